#pragma once

// The engine tests that prove the frame, the pricing and the order on their
// own: the engine counts with the brute-force family (every final hand of
// the deck dealt out), and every breach of the frame's contract that the
// family noticed fails the test.

#include "engine_fixture.h"
#include "support/brute_force_family.h"

#include <gtest/gtest.h>

namespace engine_test {

class BruteForceEngineTest : public EngineTest {
protected:
    testing_support::UseBruteForce bruteForce{eng()};

    void TearDown() override
    {
        EngineTest::TearDown();
        for (const auto& v : bruteForce.family.violations)
            ADD_FAILURE() << v;
    }
};

}  // namespace engine_test
