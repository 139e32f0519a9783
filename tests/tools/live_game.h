#pragma once

// The live game for the simulators' tests: fake platform services, the
// play controller's default ports, the engine's tables and Jacks or Better
// from a fresh start, played at one credit from 0 credits.

#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tools_test {

// The values of the game state that the automatic game and the simulators
// read or write, back to a fresh start.
void resetGameState();

class LiveGameTest : public ::testing::Test {
protected:
    LiveGameTest();
    ~LiveGameTest() override;

    void setGame(int kind);
    // The random source from now on: a fresh generator with this seed.
    void reseed(std::uint64_t seed);

    testing_support::FakePlatform platform;

private:
    std::unique_ptr<platform::SeededRandom> random_;
};

}  // namespace tools_test
