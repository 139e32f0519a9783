#pragma once

// A counter family that counts by enumeration: for each dealt hand it walks
// every final hand of the deck once (the oracle's walk), and a row's draws are
// the final hands that keep exactly the row's cards of the dealt hand. It
// stands in for the closed-form counters, so that the frame, the pricing, the
// order, the best hold and the phrases can be proved exact on their own.
//
// It also checks the frame's side of the contract at every row: that the
// availability table, its totals, the thrown count, the joker's cell, the
// stock and the draw size agree with the held positions, and that the row's
// draws number C(stock, draw). Every disagreement is recorded in
// `violations`.

#include "engine/counter_family.h"
#include "engine/engine_state.h"
#include "support/oracle.h"

#include <array>
#include <string>
#include <vector>

namespace testing_support {

class BruteForceFamily final : public engine::CounterFamily {
public:
    void countRow(Module_Count::Engine& e, const engine::HoldContext& ctx) override;

    std::vector<std::string> violations;
    int rowsCounted = 0;

private:
    oracle::FinalHands hands_;
    std::array<int, 5> dealt_{};
    bool haveHands_ = false;
};

// Has an engine count every family of models with the brute-force family
// while alive.
class UseBruteForce {
public:
    explicit UseBruteForce(Module_Count::Engine& e);
    ~UseBruteForce();
    UseBruteForce(const UseBruteForce&) = delete;
    UseBruteForce& operator=(const UseBruteForce&) = delete;

    BruteForceFamily family;

private:
    Module_Count::Engine& engine_;
};

}  // namespace testing_support
