#include "play/commands/fast_play.h"

#include "platform/services.h"
#include "play/automatic_game.h"
#include "play/commands/mainwindow_state.h"
#include "play/ports/ports.h"
#include "play/step_guard.h"
#include "play/table_state.h"

namespace play::commands {

namespace {

long gamesOfLastRun = 0;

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
// and on every pass of a wait), but the window's events run only when the
// clock has moved on since they last ran, or after `mostCallsBetween`
// yields, so that a clock that moves only with the events still moves.
class RunPump final : public platform::EventPump {
public:
    RunPump(platform::EventPump& events, long mostCallsBetween)
        : events_(events), clock_(platform::clock()), mostCallsBetween_(mostCallsBetween), lastTick_(clock_.ticks())
    {
    }

    void yield() override
    {
        if (++calls_ < mostCallsBetween_ && clock_.ticks() == lastTick_)
            return;
        calls_ = 0;
        events_.yield();
        lastTick_ = clock_.ticks();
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
    platform::Clock& clock_;
    long mostCallsBetween_;
    long calls_ = 0;
    std::int64_t lastTick_;
    bool eventsRan_ = false;
    bool ctrlPressed_ = false;
    bool inGame_ = false;
    bool altPressed_ = false;
};

// Installs the run's pump for the length of the run.
class PumpScope {
public:
    explicit PumpScope(platform::EventPump* pump) : previous_(platform::services().pump)
    {
        platform::services().pump = pump;
    }
    ~PumpScope() { platform::services().pump = previous_; }
    PumpScope(const PumpScope&) = delete;
    PumpScope& operator=(const PumpScope&) = delete;

private:
    platform::EventPump* previous_;
};

void playUntilStopped(const FastPacing& pacing)
{
    platform::KeyState& keys = platform::keys();
    const MainwindowState& state = mainwindowState();
    RunPump pump(platform::pump(), pacing.mostCallsBetween);
    PumpScope installed(&pump);

    // Ctrl is looked at before the first game, then whenever the events
    // have run; Alt after a game, at the same moments.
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
        ++gamesOfLastRun;
        pump.yield();
        look = pump.takeEventsRan();
        if (pump.takeAltPressed() || (look && keys.option())) {
            play::ports::display().Draw_GameCounter();
            platform::messageBox().show("Paused by user.");
        }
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

    play::showTableAfterRun();
    return true;
}

bool Option_AutoFast_Action() { return runFastPlay(FastMode::AutoFast); }

bool Option_VeryFast_Action() { return runFastPlay(FastMode::VeryFast); }

long lastRunGames() { return gamesOfLastRun; }

}  // namespace play::commands
