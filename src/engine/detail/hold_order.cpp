// The order of the 32 holds: best return first, equal returns with the
// higher strategy index first; and the choice of the best and second hold.

#include "engine/detail/hold_order.h"

#include "engine/startup_tables.h"

#include <cstring>
#include <limits>

namespace Module_Count {

namespace {

// Two doubles and two 64-bit lanes in the portable vector extension, which
// the compiler maps to the machine's vector unit; a comparison gives -1 in
// each lane where it holds.
typedef double Doubles __attribute__((vector_size(16)));
typedef long long Lanes __attribute__((vector_size(16)));

// Holds in the order of the returns one by one, each after those it does
// not beat; also right when a return is not a number.
void insertHolds(Engine& e)
{
    const auto& C_EV = e.C_EV;
    auto& Order = e.Order;
    int count = 0;
    for (int h = 31; h >= 0; --h) {
        int j = count++;
        while (j > 0 && C_EV[Order[j - 1]] < C_EV[h]) {
            Order[j] = Order[j - 1];
            --j;
        }
        Order[j] = h;
    }
}

}  // namespace

void Sort_EV(Engine& e)
{
    // Each hold's place is the number of holds that go before it: those with
    // a higher return, and those with an equal return and a higher index.
    // Counting them compares every pair, two at a time and without a branch
    // that depends on the returns, which is faster than sorting 32 entries
    // whose order no branch predictor can guess.
    alignas(16) double ev[32];
    std::memcpy(ev, e.C_EV.data(), sizeof ev);
    int place[32];
    unsigned placed = 0;
    for (int h = 0; h < 32; ++h) {
        const double x = ev[h];
        const Doubles v = {x, x};
        Lanes before = {0, 0};
        const int pair = h >> 1;  // the pair of entries that holds h
        for (int b = 0; b < pair; ++b) {
            Doubles e;
            std::memcpy(&e, ev + 2 * b, sizeof e);
            before -= (e > v);
        }
        for (int b = pair + 1; b < 16; ++b) {
            Doubles e;
            std::memcpy(&e, ev + 2 * b, sizeof e);
            before -= (e >= v);
        }
        int p = static_cast<int>(before[0] + before[1]);
        p += (h & 1) ? (ev[h - 1] > x) : (ev[h + 1] >= x);
        place[h] = p;
        placed |= 1u << (p & 31);
    }
    if (placed != 0xFFFFFFFFu) {
        // A return that is not a number compares with nothing.
        insertHolds(e);
        return;
    }
    for (int h = 0; h < 32; ++h)
        e.Order[place[h]] = h;
}

}  // namespace Module_Count

namespace engine::detail {

namespace {

// FirstTwoHolds over the returns; false when one is not a number, which
// only the order places right.
bool firstTwoHolds(const Module_Count::Engine& e, int& best, int& second)
{
    const auto& ev = e.C_EV;
    FirstTwoHolds scan(ev[31]);
    bool numbers = ev[31] == ev[31];
    for (int h = 30; h >= 0; --h) {
        numbers = numbers && ev[h] == ev[h];
        scan.offer(h, ev[h]);
    }
    best = scan.best;
    second = scan.second;
    return numbers;
}

}  // namespace

void chooseBestHold(Module_Count::Engine& e, bool oneJoker, bool order)
{
    int first = 0, next = 0;
    if (order || !firstTwoHolds(e, first, next)) {
        Module_Count::Sort_EV(e);
        first = e.Order[0];
        next = e.Order[1];
    }
    e.maxEVstrategy = first;
    e.max2EVstrategy = next;
    addBestChances(e, oneJoker);
}

void addBestChances(Module_Count::Engine& e, bool oneJoker)
{
    const int best = e.maxEVstrategy;
    const int n = e.C_N_HandswithReturn;
    if (oneJoker) {
        const double draws = Module_Count::C_Variation_J[best];
        for (int k = 1; k <= n; ++k) {
            e.F_Count[k] += e.C_Count_T[best][k] / draws;
            e.F_Count_J[k] += e.C_Count_Multi[best][k] / draws;
        }
    } else {
        const double draws = Module_Count::C_Variation[best];
        for (int k = 1; k <= n; ++k)
            e.F_Count[k] += e.C_Count[best][e.Inv_C[k]] / draws;
    }
}

}  // namespace engine::detail
