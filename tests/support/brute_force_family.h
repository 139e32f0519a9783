#pragma once

// A counter family that counts by enumeration: it rebuilds the stock from the
// availability table as the frame leaves it, walks every draw of the row and
// classifies each final hand with the oracle's classifier. It stands in for
// the closed-form counters, so that the frame, the pricing, the order, the
// best hold and the phrases can be proved exact on their own.
//
// It also checks the frame's side of the contract: that the table, the
// thrown count, the stock and the draw size agree with the held positions.
// Every disagreement is recorded in `violations`.

#include "engine/counter_family.h"

#include <string>
#include <vector>

namespace testing_support {

class BruteForceFamily final : public engine::CounterFamily {
public:
    void countRow(const engine::HoldContext& ctx) override;

    std::vector<std::string> violations;
    int rowsCounted = 0;
};

// Installs the brute-force family for every family of models while alive.
class UseBruteForce {
public:
    UseBruteForce();
    ~UseBruteForce();
    UseBruteForce(const UseBruteForce&) = delete;
    UseBruteForce& operator=(const UseBruteForce&) = delete;

    BruteForceFamily family;
};

}  // namespace testing_support
