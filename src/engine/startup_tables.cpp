// Tables the engine needs and never changes: binomials, draws per hold,
// straight flushes still possible in a suit, and the names of the hand-rank
// codes. All are worked out at compile time and shared by every engine.

#include "engine/startup_tables.h"

#include "engine/detail/binomials.h"
#include "engine/hold_index.h"

#include <iterator>

namespace Module_Count {

namespace {

// Counts five-rank runs, ace low so they start at ace through nine, in which no cell of suit 1
// equals 1. A marked rank r ends a stretch of r - last - 1 free ranks, which holds r - last - 5
// runs; the tail after the last mark holds 9 - last. With only rank 5 marked, ranks 1..4 hold no
// run and 6..13 hold 4, so the result is 4.
constexpr int countStraightFlushes(const DiscardTable& discards)
{
    int count = 0;
    // Rank of the latest marked cell; 0 before any mark, so the first stretch starts at the ace.
    int last = 0;
    for (int r = 1; r <= 13; ++r) {
        if (discards[r][1] == 1) {
            if (r - last > 5)
                count += r - last - 5;
            last = r;
        }
    }
    if (14 - last > 5)
        count += 9 - last;
    return count;
}

// Slides a five-rank window from ace-five to nine-king and sums its cells of suit 1. A set is
// counted for each upper place p whose own cell equals that sum. With cells of 0 or 1, a clear
// window yields 4, and a window whose one mark is in an upper place yields 1. A marked lowest rank
// or two marks yield none. With rank 5 marked, windows starting at 1..4 give 1 each, the one at 5
// gives 0, and 6..9 give 4 each, 20 in all.
constexpr int countJokerStraightFlushes(const DiscardTable& discards)
{
    // The joker takes one of the four upper places of a run, so every set
    // is counted once.
    int count = 0;
    for (int low = 1; low <= 9; ++low) {
        int marks = 0;
        for (int r = low; r <= low + 4; ++r)
            marks += discards[r][1];
        for (int j = 0; j <= 3; ++j) {
            const int p = low + 4 - j;
            if (marks == discards[p][1])
                ++count;
        }
    }
    return count;
}

// Column 0 of each rank r: the count with card r of suit 1 out.
template <int (*Count)(const DiscardTable&)>
constexpr std::array<std::array<int, 14>, 14> straightFlushTable()
{
    std::array<std::array<int, 14>, 14> table{};
    // Each rank gets a fresh table with its single card of suit 1 marked, so by the traces above
    // K_SF[5][0] is 4 and K_SF_J[5][0] is 20; row 0 and columns 1..13 stay 0.
    for (int r = 1; r <= 13; ++r) {
        DiscardTable discards{};
        discards[r][1] = 1;
        discards[r][0] = 1;
        discards[0][1] = 1;
        table[r][0] = Count(discards);
    }
    return table;
}

// Entry h is C(stock, 5 - held) for hold h of kHolds; entries 0..31 are filled and entry 32 stays
// 0. Holding three cards from 47 gives C(47, 2) = 1081, and holding none gives 1,533,939, or
// 1,712,304 from 48.
template <typename Value>
constexpr std::array<Value, 33> drawsPerHold(int stock)
{
    std::array<Value, 33> draws{};
    for (int h = 0; h <= 31; ++h)
        draws[h] = static_cast<Value>(engine::detail::binomial(stock, 5 - engine::kHolds[h].held));
    return draws;
}

// Codes 0..21 and 26..60 get names, and codes 22..25 and 61..70 stay empty views.
constexpr std::array<std::string_view, 71> handNames()
{
    constexpr std::string_view kNames[] = {"Garbage",          "One Pair",       "Two Pair",      "Three of a Kind",
                                           "Straight",         "Flush",          "Full House",    "Four of a Kind",
                                           "Straight Flush",   "Five of a Kind", "Natural Royal", "Jacks or Better",
                                           "Joker Alone",      "Joker Royal",    "Five Jokers",   "Four Duces",
                                           "Kings or Better",  "Aces or Better", "Four Aces",     "Natural Str. Flush",
                                           "Wheel Str. Flush", "Xs or Better"};
    // Entry i names code 26 + i, so "4RF" is code 40.
    constexpr std::string_view kNames26[] = {"Four 2s-4s",
                                             "Four 5s-10s",
                                             "Four 7s",
                                             "Four Js-Ks",
                                             "Four Js-Ks w/high kicker",
                                             "Four As w/high kicker",
                                             "Four 2s-4s w/low kicker",
                                             "Four As w/low kicker",
                                             "Three 2s-10s",
                                             "Three Js-As",
                                             "Four 2s-4s w/Ace",
                                             "Four 5s-10s w/Ace",
                                             "Four Js-Ks w/Ace",
                                             "Garbage",
                                             "4RF",
                                             "Four 5s-10s w/high kicker",
                                             "Four 5s-10s w/low kicker",
                                             "Three Aces",
                                             "Three 2s-4s",
                                             "Three 5s-10s",
                                             "Three Js-Ks",
                                             "Four 2s-4s w/high kicker",
                                             "Four Js-Ks w/low kicker",
                                             "Two Pair w/JB",
                                             "Five Aces",
                                             "Five Js-Ks",
                                             "Five 5s-10s",
                                             "Five 2s-4s",
                                             "Four Xs w/Y, Ysw/X",
                                             "Four Xs or Ys",
                                             "XXXYY, YYYXX",
                                             "Pair of Xs or Ys",
                                             "Four Zs",
                                             "Four Wilds",
                                             "Five Wilds"};
    // Keeps the list lengths equal to the ranges the loops copy, so a name added without widening
    // a loop fails to compile.
    static_assert(std::size(kNames) == 22 && std::size(kNames26) == 35);
    std::array<std::string_view, 71> names{};
    for (int code = 0; code <= 21; ++code)
        names[code] = kNames[code];
    for (int code = 26; code <= 60; ++code)
        names[code] = kNames26[code - 26];
    return names;
}

}  // namespace

// constinit forces this lambda to run during constant initialisation; CombinB[13][5] is 1287 and
// CombinB[4][2] is 6.
constinit const std::array<std::array<int, 14>, 14> CombinB = [] {
    std::array<std::array<int, 14>, 14> table{};
    for (int n = 1; n <= 13; ++n)
        for (int k = 1; k <= n; ++k)
            table[n][k] = static_cast<int>(engine::detail::binomial(n, k));
    return table;
}();

// Both tables are filled only at indices 0..31, so index 32 stays 0 in each.
constinit const std::array<int, 33> C_Variation = drawsPerHold<int>(47);
constinit const std::array<double, 33> C_Variation_J = drawsPerHold<double>(48);
constinit const std::array<std::array<int, 14>, 14> K_SF = straightFlushTable<countStraightFlushes>();
constinit const std::array<std::array<int, 14>, 14> K_SF_J = straightFlushTable<countJokerStraightFlushes>();
constinit const std::array<std::string_view, 71> C_HS = handNames();

// Runtime entry points to the same counts that build K_SF and K_SF_J, for tables other than the
// single-card ones.
int Countup_SF_hold0(const DiscardTable& discards) { return countStraightFlushes(discards); }

int Countup_SF_hold0_J(const DiscardTable& discards) { return countJokerStraightFlushes(discards); }

// Clears every row of Discards and both previous-hand arrays, so a new count starts with no cell
// marked.
void Initialize_Discards(Engine& e)
{
    for (auto& row : e.Discards)
        row.fill(0);
    e.prehand_D.fill(0);
    e.prehand_E.fill(0);
}

// Zeroes only indices 1..C_N_HandswithReturn; index 0 and cells past that count keep their values,
// and nothing changes when the count is 0 or less.
void Initialize_Count_J(Engine& e)
{
    for (int k = 1; k <= e.C_N_HandswithReturn; ++k) {
        e.F_Count[k] = 0.0;
        e.F_Count_J[k] = 0.0;
    }
}

}  // namespace Module_Count
