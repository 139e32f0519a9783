#include "tools/simulator_link.h"

#include "platform/services.h"
#include "play/automatic_game.h"
#include "play/step_guard.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "tools/automatic_return.h"

#include <optional>

namespace tools {

bool LiveTable::playGame() { return Module1::Play_1Game(); }
int LiveTable::credits() { return Module1::table().N_Credits; }
int LiveTable::wager() { return Module1::table().N_Wager; }
// A game the engine does not analyse is played without holds, every card
// drawn again, which returns far less than it bets.
double LiveTable::returnFigure() { return automaticGameReturn().value_or(0.0); }

bool canStartSimulator() { return play::canStartAutomaticPlay(); }

namespace {

// Passes the games' yields on to the event loop when the throttle says the
// events are due (the session's own pump makes the engine's results whole
// before they run), and notes Ctrl afterwards.
class PacedPump final : public platform::EventPump {
public:
    PacedPump(platform::EventPump& events, play::EventPacing pacing)
        : events_(events), throttle_(pacing), command_(platform::keys().command())
    {
    }

    void yield() override
    {
        if (!throttle_.due())
            return;
        events_.yield();
        throttle_.ran();
        command_ = platform::keys().command();
    }

    bool command() const { return command_; }
    void noteCommand(bool held) { command_ = held; }

private:
    platform::EventPump& events_;
    play::EventThrottle throttle_;
    bool command_;
};

}  // namespace

struct SimulatorSession::Parts {
    explicit Parts(play::EventPacing pacing) : session(play::ShowGames::Never), pump(platform::pump(), pacing) {}
    play::AutomaticSession session;
    PacedPump pump;
    std::optional<platform::InstalledPump> installed;
};

SimulatorSession::SimulatorSession(play::EventPacing pacing)
{
    if (!canStartSimulator())
        return;
    parts_ = std::make_unique<Parts>(pacing);
    if (!parts_->session) {
        parts_.reset();
        return;
    }
    Module1::table().VeryFast = true;
    parts_->installed.emplace(parts_->pump);
}

SimulatorSession::~SimulatorSession()
{
    if (!parts_)
        return;
    parts_->installed.reset();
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
