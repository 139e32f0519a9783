#include "play/commands/fast_play.h"

#include "platform/services.h"
#include "play/automatic_game.h"
#include "play/commands/mainwindow_state.h"
#include "play/ports/ports.h"
#include "play/step_guard.h"
#include "play/table_state.h"

namespace play::commands {

namespace {

// The mode's own flag is up for exactly the run, the other one down.
class ModeFlags {
public:
    explicit ModeFlags(FastMode mode)
        : own_(mode == FastMode::AutoFast ? Module1::table().AutoFast : Module1::table().VeryFast)
    {
        Module1::table().AutoFast = mode == FastMode::AutoFast;
        Module1::table().VeryFast = mode == FastMode::VeryFast;
    }
    ~ModeFlags() { own_ = false; }
    ModeFlags(const ModeFlags&) = delete;
    ModeFlags& operator=(const ModeFlags&) = delete;

private:
    bool& own_;
};

// The run's event pump: the games yield as they always do (once per deal,
// and on every pass of a wait), and the window's events run when the
// throttle says they are due.
class RunPump final : public platform::EventPump {
public:
    RunPump(platform::EventPump& events, EventPacing pacing) : events_(events), throttle_(pacing) {}

    void yield() override
    {
        if (!throttle_.due())
            return;
        events_.yield();
        throttle_.ran();
        eventsRan_ = true;
        // The run looks at the keys between games; a short press of Ctrl
        // while a shown game runs its reveals would fall between two looks,
        // so it is noted here and ends the run after that game.
        if (platform::keys().command())
            ctrlPressed_ = true;
        // Alt likewise, inside a game; between games the run looks itself.
        if (inGame_ && platform::keys().option())
            altPressed_ = true;
    }

    // A wait's pause between its passes stays a pause.
    void rest() override { events_.rest(); }

    // Whether Ctrl was seen down while the events ran.
    bool ctrlPressed() const { return ctrlPressed_; }

    // A game is under way (Alt is noted) or not.
    void setInGame(bool inGame) { inGame_ = inGame; }
    // Whether Alt was seen down inside a game since the last question.
    bool takeAltPressed()
    {
        const bool pressed = altPressed_;
        altPressed_ = false;
        return pressed;
    }

    // Whether the events have run since the last question.
    bool takeEventsRan()
    {
        const bool ran = eventsRan_;
        eventsRan_ = false;
        return ran;
    }

private:
    platform::EventPump& events_;
    EventThrottle throttle_;
    bool eventsRan_ = false;
    bool ctrlPressed_ = false;
    bool inGame_ = false;
    bool altPressed_ = false;
};

// The games until Ctrl, or a request to close the main window, stops them.
long playUntilStopped(EventPacing pacing)
{
    platform::KeyState& keys = platform::keys();
    const MainwindowState& state = mainwindowState();
    RunPump pump(platform::pump(), pacing);
    platform::InstalledPump installed(pump);

    // Ctrl is looked at before the first game, then whenever the events
    // have run; Alt after a game, at the same moments.
    long games = 0;
    bool look = true;
    while (true) {
        if ((look && keys.command()) || pump.ctrlPressed())
            break;
        if (state.closeRequested)
            break;
        pump.setInGame(true);
        const bool played = Module1::Play_1Game();
        pump.setInGame(false);
        if (!played)
            break;
        ++games;
        pump.yield();
        look = pump.takeEventsRan();
        if (pump.takeAltPressed() || (look && keys.option())) {
            play::ports::display().Draw_GameCounter();
            platform::messageBox().show("Paused by user.");
        }
    }
    return games;
}

}  // namespace

std::optional<long> runFastPlay(FastMode mode, EventPacing pacing)
{
    if (!play::canStartAutomaticPlay())
        return std::nullopt;
    long games = 0;
    {
        ModeFlags flags(mode);
        play::AutomaticSession session;
        if (!session)
            return std::nullopt;
        platform::messageBox().show("Press Alt-key to pause and press Ctrl-key to stop auto fast play. ");
        games = playUntilStopped(pacing);
    }
    play::showTableAfterRun();
    return games;
}

bool Option_AutoFast_Action() { return runFastPlay(FastMode::AutoFast).has_value(); }

bool Option_VeryFast_Action() { return runFastPlay(FastMode::VeryFast).has_value(); }

}  // namespace play::commands
