#include "play/commands/fast_play.h"

#include "play/commands/mainwindow_state.h"
#include "play/game_controls.h"
#include "play/play_state.h"
#include "play/ports.h"
#include "play/step_guard.h"
#include "platform/services.h"

namespace commands {

namespace {

long gamesOfLastRun = 0;

// The mode's own flag is up for exactly the run, the other one down.
class ModeFlags {
public:
    explicit ModeFlags(FastMode mode) : own_(mode == FastMode::AutoFast ? Module1::AutoFast : Module1::VeryFast)
    {
        Module1::AutoFast = mode == FastMode::AutoFast;
        Module1::VeryFast = mode == FastMode::VeryFast;
    }
    ~ModeFlags() { own_ = false; }
    ModeFlags(const ModeFlags&) = delete;
    ModeFlags& operator=(const ModeFlags&) = delete;

private:
    bool& own_;
};

void playUntilStopped(const FastPacing& pacing)
{
    platform::Clock& clock = platform::clock();
    platform::KeyState& keys = platform::keys();
    const MainwindowState& state = mainwindowState();

    std::int64_t lastLook = clock.ticks();
    long gamesSinceLook = 0;
    bool look = true;  // Ctrl is looked at before the first game
    while (true) {
        if (look && keys.command())
            break;
        if (state.closeRequested)
            break;
        if (!Module1::Play_1Game())
            break;
        ++gamesOfLastRun;

        const std::int64_t now = clock.ticks();
        look = now != lastLook || ++gamesSinceLook >= pacing.mostGamesBetween;
        if (!look)
            continue;
        if (keys.option()) {
            play::display().Draw_GameCounter();
            platform::messageBox().show("Paused by user.");
        }
        platform::pump().yield();
        lastLook = clock.ticks();
        gamesSinceLook = 0;
    }
}

}  // namespace

bool runFastPlay(FastMode mode, FastPacing pacing)
{
    if (!play::canStartAutomaticPlay())
        return false;
    gamesOfLastRun = 0;
    {
        ModeFlags flags(mode);
        play::AutomaticSession session;
        if (!session)
            return false;
        platform::messageBox().show("Press Alt-key to pause and press Ctrl-key to stop auto fast play. ");
        playUntilStopped(pacing);
    }

    play::TableDisplay& d = play::display();
    d.Draw_GameCounter();
    if (Module1::N_Win > 0)
        d.setWinCaption("WON");
    d.Show_Msg(Module1::GameStatus);
    return true;
}

bool Option_AutoFast_Action()
{
    return runFastPlay(FastMode::AutoFast);
}

bool Option_VeryFast_Action()
{
    return runFastPlay(FastMode::VeryFast);
}

long lastRunGames()
{
    return gamesOfLastRun;
}

}  // namespace commands
