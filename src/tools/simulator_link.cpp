#include "tools/simulator_link.h"

#include "platform/services.h"
#include "play/automatic_game.h"
#include "play/step_guard.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "tools/module_statics.h"

namespace tools {

bool LiveTable::playGame() { return Module1::Play_1Game(); }
int LiveTable::credits() { return Module1::table().N_Credits; }
int LiveTable::wager() { return Module1::table().N_Wager; }
double LiveTable::returnFigure() { return Module_Statics::returnFigure(); }

bool canStartSimulator() { return play::canStartAutomaticPlay(); }

namespace {

// Passes a yield on to the event loop only now and then (the session's own
// pump makes the engine's results whole before the events run); afterwards
// Ctrl is noted.
class PacedPump final : public platform::EventPump {
public:
    PacedPump(platform::EventPump& events, Pacing pacing) : events_(events), pacing_(pacing)
    {
        lastTick_ = platform::clock().ticks();
        command_ = platform::keys().command();
    }

    void yield() override
    {
        ++calls_;
        if (calls_ < pacing_.mostCallsBetween) {
            if (calls_ % pacing_.callsPerClockLook != 0)
                return;
            if (platform::clock().ticks() == lastTick_)
                return;
        }
        runEvents();
    }

    void runEvents()
    {
        calls_ = 0;
        events_.yield();
        lastTick_ = platform::clock().ticks();
        command_ = platform::keys().command();
    }

    bool command() const { return command_; }
    void noteCommand(bool held) { command_ = held; }

private:
    platform::EventPump& events_;
    Pacing pacing_;
    long calls_ = 0;
    std::int64_t lastTick_ = 0;
    bool command_ = false;
};

}  // namespace

struct SimulatorSession::Parts {
    explicit Parts(Pacing pacing) : session(play::ShowGames::Never), pump(platform::pump(), pacing) {}
    play::AutomaticSession session;
    PacedPump pump;
    platform::EventPump* previousPump = nullptr;
};

SimulatorSession::SimulatorSession(Pacing pacing)
{
    if (!canStartSimulator())
        return;
    parts_ = std::make_unique<Parts>(pacing);
    if (!parts_->session) {
        parts_.reset();
        return;
    }
    Module1::table().VeryFast = true;
    parts_->previousPump = platform::services().pump;
    platform::services().pump = &parts_->pump;
}

SimulatorSession::~SimulatorSession()
{
    if (!parts_)
        return;
    platform::services().pump = parts_->previousPump;
    play::tableDecisions().complete();  // the last analysis whole
    Module1::table().VeryFast = false;
    play::showTableAfterRun();
}

SimulatorSession::operator bool() const { return parts_ != nullptr; }

bool SimulatorSession::stopKeyHeld() const { return parts_ && parts_->pump.command(); }

bool SimulatorSession::stopKeyHeldNow()
{
    if (!parts_)
        return false;
    const bool held = platform::keys().command();
    parts_->pump.noteCommand(held);
    return held;
}

void LiveRunObserver::afterGame() { platform::pump().yield(); }

StopRequest LiveRunObserver::stopRequest()
{
    if (closing_)
        return StopRequest::Close;
    return session_.stopKeyHeld() ? StopRequest::Key : StopRequest::None;
}

StopRequest LiveRunObserver::stopRequestAfterSample()
{
    if (closing_)
        return StopRequest::Close;
    return session_.stopKeyHeldNow() ? StopRequest::Key : StopRequest::None;
}

void LiveRunObserver::runBroken() { platform::messageBox().show(std::string(kBreakMessage)); }

}  // namespace tools
