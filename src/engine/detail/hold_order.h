#pragma once

// The order of the 32 holds and the choice of the best and second hold.

#include "engine/engine_state.h"

#include <limits>

namespace Module_Count {

// Order(0..31): the holds by falling return, equal returns with the higher
// strategy index first; also right when a return is not a number.
void Sort_EV(Engine& e);

}  // namespace Module_Count

namespace engine::detail {

// Orders the holds (Sort_EV) and takes the best and the runner-up from the
// order; adds the best hold's chances to F_Count (and F_Count_J). Without
// `order`, the two are found by a scan with the same rule and Order is left
// as it was.
void chooseBestHold(Module_Count::Engine& e, bool oneJoker, bool order = true);

// The first two holds of the order without the order: the returns offered
// from hold 31 down, it keeps the two best met so far (a return equal to
// one kept comes from a lower index and goes behind it), so the best return
// comes first and the higher strategy index among equal ones. Right only
// for returns that are numbers.
struct FirstTwoHolds {
    explicit FirstTwoHolds(double keepAll) : top(keepAll) {}
    void offer(int h, double x)
    {
        if (x > top) {
            next = top;
            second = best;
            top = x;
            best = h;
        } else if (x > next || second < 0) {
            next = x;
            second = h;
        }
    }
    double top;
    double next = -std::numeric_limits<double>::infinity();
    int best = 31;
    int second = -1;
};

// Adds the chances of the best hold (maxEVstrategy) to F_Count (and
// F_Count_J), from its row of C_Count (C_Count_T and C_Count_Multi).
void addBestChances(Module_Count::Engine& e, bool oneJoker);

}  // namespace engine::detail
