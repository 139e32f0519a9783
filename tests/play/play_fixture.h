#pragma once

// The fixture of the play controller's tests: fake platform and ports, the
// engine's tables built once, every module value of the controller back to
// a fresh start, and deals scripted card by card.

#include "support/fake_platform.h"
#include "support/fake_play_ports.h"
#include "support/game_status_print.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace play_test {

// Advances the fake clock one tick per yield, like the platform fake, and
// runs a hook (not re-entered) so that a test can act "during" a step.
class HookPump final : public platform::EventPump {
public:
    explicit HookPump(testing_support::FakeClock& clock) : clock_(clock) {}
    void yield() override;
    std::function<void()> hook;
    long yields = 0;

private:
    testing_support::FakeClock& clock_;
    bool inHook_ = false;
};

// Every value the controller keeps, back to what a fresh start gives, with
// the limits 50 / 500 / 5000, sound on, animations and teasers off.
void resetPlayState();

// Card codes from text: "As Kd Tc 9h 2s", "W" for the next wild card.
std::vector<int> cards(std::string_view text);
std::array<int, 5> fiveCards(std::string_view text);

class PlayTest : public ::testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    void setGame(int kind);

    // The next deal of thirteen cards (dealt five, five replacements, three
    // bonus-draw cards), topped up with the lowest free codes of the deck.
    void dealNext(std::string_view text);
    // The same with card codes.
    void dealCodes(std::vector<int> codes) { scriptCodes(std::move(codes), 13); }
    // The next Generate_5Cards of the double-up (topped up the same way).
    void dealFiveNext(std::string_view text);
    // A value the random source returns next, after those scripted before.
    void randomNext(double r) { platform.random.script.push_back(r); }
    // The random value that draws card `code` from the current deck.
    double drawing(int code) const;
    std::size_t randomLeft() const { return platform.random.script.size(); }

    // Sets the hold marks of the given positions (0..4) straight.
    void holdPositions(std::initializer_list<int> positions);
    std::array<int, 5> hand() const;

    testing_support::FakePlatform platform;
    testing_support::FakePlayPorts ports;
    HookPump pump{platform.clock};
    testing_support::PlayLog& log = ports.log;

private:
    void scriptCodes(std::vector<int> codes, int count);
};

}  // namespace play_test
