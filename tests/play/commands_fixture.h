#pragma once

// The fixture of the main window's command tests: the play fixture with
// fakes of the commands' ports (windows that log their opening, a host
// that logs the palettes and the close, default pays that tell the game and
// row apart) and the main window's own state fresh.

#include "play_fixture.h"

#include "play/commands/command_ports.h"
#include "play/commands/mainwindow_state.h"

#include <optional>
#include <set>
#include <string>

namespace play_test {

class FakeWindowSeams final : public play::commands::WindowSeams {
public:
    explicit FakeWindowSeams(testing_support::PlayLog& log) : log_(log) {}

    play::commands::Opener Window_Detail() override { return opener("Window_Detail"); }
    play::commands::Opener Window_Freq() override { return opener("Window_Freq"); }
    play::commands::Opener Dialog_Records() override { return opener("Dialog_Records"); }
    play::commands::Opener Dialog_Preferences() override { return opener("Dialog_Preferences"); }
    play::commands::Opener Dialog_SelectBack() override { return opener("Dialog_SelectBack"); }
    play::commands::Opener Window_Paytable() override { return opener("Window_Paytable"); }
    play::commands::Opener Dialog_SetCredits() override { return opener("Dialog_SetCredits"); }
    play::commands::Opener Window_Short() override { return opener("Window_Short"); }
    play::commands::Opener Window_Bankrupt() override { return opener("Window_Bankrupt"); }
    play::commands::Opener Window_Statics() override { return opener("Window_Statics"); }
    play::commands::Opener Window_Promotion() override { return opener("Window_Promotion"); }
    play::commands::Opener Window_SoundTest() override { return opener("Window_SoundTest"); }
    play::commands::Opener window_About() override { return opener("window_About"); }
    play::commands::Opener Cardpalette() override { return opener("Cardpalette"); }

    // Windows the program does not have.
    std::set<std::string> missing;

private:
    play::commands::Opener opener(const std::string& name)
    {
        if (missing.count(name))
            return {};
        return [this, name] { log_.add("open " + name); };
    }
    testing_support::PlayLog& log_;
};

class FakeCommandHost final : public play::commands::CommandHost {
public:
    explicit FakeCommandHost(testing_support::PlayLog& log) : log_(log) {}
    void showControlPalette() override { log_.add("host showControlPalette"); }
    void hideControlPalette() override { log_.add("host hideControlPalette"); }
    void showCounterPalette() override;
    void hideCounterPalette() override { log_.add("host hideCounterPalette"); }
    void flipSound() override
    {
        log_.add("host flipSound");
        play::commands::CommandHost::flipSound();
    }
    void closeMainWindow() override { log_.add("host closeMainWindow"); }

private:
    testing_support::PlayLog& log_;
};

// Default pays that name their game and row: kind x 1000 + row; none
// stored while `stored` is false.
class FakeDefaultPaySource final : public play::commands::DefaultPaySource {
public:
    std::optional<double> Default_RHO(int kind, int row) override
    {
        if (!stored)
            return std::nullopt;
        return kind * 1000.0 + row;
    }
    bool stored = true;
};

class CommandsTest : public PlayTest {
protected:
    CommandsTest();
    ~CommandsTest() override;

    // Puts the table in a status with a known hand: Ready; Wagered, one
    // credit bet; Dealt, "Js Jd 4c 7h 9s"; WinPending, three jacks won (3
    // credits); DoublePick, the double-up of that win, no pick yet. Credits
    // 100 before the hand. The log is cleared afterwards.
    void enterStatus(Module1::GameStatusCode status);

    FakeWindowSeams seams{log};
    FakeCommandHost host{log};
    FakeDefaultPaySource pays;

private:
    play::commands::CommandPorts previous_;
};

}  // namespace play_test
