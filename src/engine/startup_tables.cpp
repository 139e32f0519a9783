// Tables the engine builds once at start-up: binomials, draws per hold,
// straight flushes still possible in a suit, and the names of the hand-rank
// codes.

#include "engine/engine.h"

#include <cstdint>
#include <iterator>

namespace Module_Count {

int Combin(int n, int k)
{
    // 13! needs more than 32 bits while CombinB is built, so both products
    // are formed in 64 bits.
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
    for (int i = 1; i <= k; ++i) {
        denominator *= k + 1 - i;
        numerator *= n + 1 - i;
    }
    return static_cast<int>(numerator / denominator);
}

void Make_CombinB()
{
    for (auto& row : CombinB) row.fill(0);
    for (int n = 1; n <= 13; ++n)
        for (int k = 1; k <= n; ++k) CombinB[n][k] = Combin(n, k);
}

namespace {

// Strategy index ranges by number of held cards.
constexpr int kFirstIndex[6] = {0, 1, 6, 16, 26, 31};
constexpr int kLastIndex[6] = {0, 5, 15, 25, 30, 31};

}  // namespace

void Set_C_Variation()
{
    for (int held = 0; held <= 5; ++held)
        for (int h = kFirstIndex[held]; h <= kLastIndex[held]; ++h)
            C_Variation[h] = Combin(47, 5 - held);
}

void Set_C_Variation_J()
{
    for (int held = 0; held <= 5; ++held)
        for (int h = kFirstIndex[held]; h <= kLastIndex[held]; ++h)
            C_Variation_J[h] = Combin(48, 5 - held);
}

int Countup_SF_hold0()
{
    // Runs of five unmarked ranks among ace (low) .. king in suit 1.
    int count = 0;
    int last = 0;
    for (int r = 1; r <= 13; ++r) {
        if (Discards[r][1] == 1) {
            if (r - last > 5) count += r - last - 5;
            last = r;
        }
    }
    if (14 - last > 5) count += 9 - last;
    return count;
}

int Countup_SF_hold0_J()
{
    // Four ranks of one suit that the joker completes to a straight flush
    // below the royal: the joker takes one of the four upper places of a run,
    // so every set is counted once.
    int count = 0;
    for (int low = 1; low <= 9; ++low) {
        int marks = 0;
        for (int r = low; r <= low + 4; ++r) marks += Discards[r][1];
        for (int j = 0; j <= 3; ++j) {
            const int p = low + 4 - j;
            if (marks == Discards[p][1]) ++count;
        }
    }
    return count;
}

namespace {

template <typename Count>
void fillStraightFlushTable(std::array<std::array<int, 14>, 14>& table, Count count)
{
    for (int r = 1; r <= 13; ++r) {
        Initialize_Discards();
        Discards[r][1] = 1;
        Discards[r][0] = 1;
        Discards[0][1] = 1;
        table[r][0] = count();
    }
}

}  // namespace

void Set_K_SF() { fillStraightFlushTable(K_SF, Countup_SF_hold0); }
void Set_K_SF_J() { fillStraightFlushTable(K_SF_J, Countup_SF_hold0_J); }

void Set_Hands()
{
    static constexpr const char* kNames[] = {
        "Garbage", "One Pair", "Two Pair", "Three of a Kind", "Straight", "Flush",
        "Full House", "Four of a Kind", "Straight Flush", "Five of a Kind",
        "Natural Royal", "Jacks or Better", "Joker Alone", "Joker Royal", "Five Jokers",
        "Four Duces", "Kings or Better", "Aces or Better", "Four Aces",
        "Natural Str. Flush", "Wheel Str. Flush", "Xs or Better"};
    for (int code = 0; code <= 21; ++code) C_HS[code] = kNames[code];

    static constexpr const char* kNames26[] = {
        "Four 2s-4s", "Four 5s-10s", "Four 7s", "Four Js-Ks", "Four Js-Ks w/high kicker",
        "Four As w/high kicker", "Four 2s-4s w/low kicker", "Four As w/low kicker",
        "Three 2s-10s", "Three Js-As", "Four 2s-4s w/Ace", "Four 5s-10s w/Ace",
        "Four Js-Ks w/Ace", "Garbage", "4RF", "Four 5s-10s w/high kicker",
        "Four 5s-10s w/low kicker", "Three Aces", "Three 2s-4s", "Three 5s-10s",
        "Three Js-Ks", "Four 2s-4s w/high kicker", "Four Js-Ks w/low kicker",
        "Two Pair w/JB", "Five Aces", "Five Js-Ks", "Five 5s-10s", "Five 2s-4s",
        "Four Xs w/Y, Ysw/X", "Four Xs or Ys", "XXXYY, YYYXX", "Pair of Xs or Ys",
        "Four Zs", "Four Wilds", "Five Wilds"};
    static_assert(std::size(kNames) == 22 && std::size(kNames26) == 35);
    for (int code = 26; code <= 60; ++code) C_HS[code] = kNames26[code - 26];
}

void Initialize_Discards()
{
    for (auto& row : Discards) row.fill(0);
    prehand_D.fill(0);
    prehand_E.fill(0);
}

void Initialize_Count_J()
{
    for (int k = 1; k <= C_N_HandswithReturn; ++k) {
        F_Count[k] = 0.0;
        F_Count_J[k] = 0.0;
    }
}

}  // namespace Module_Count
