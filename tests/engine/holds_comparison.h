#pragma once

// What an analysis of the holds leaves in the engine, kept to compare the
// decision table's two ways of working a deal out by subsets of the dealt
// hand with the engine's own analysis of the same deal: the returns and
// chances bit for bit, the best and second hold, the hand's code, jokers and
// running sums, and the draws in the columns the analysis promises
// (engine/hand_analysis.h).

#include "engine_fixture.h"

#include <array>
#include <cstring>
#include <string>

namespace engine_test {

// The columns of a row of C_Count (or of C_Count_J with `joker`) that the
// analysis promises: those the model's categories read, column 0, which
// holds no draws, and the closing column 10.
inline std::array<bool, 31> promisedColumns(const Module_Count::Engine& e, bool joker)
{
    std::array<bool, 31> read{};
    read[0] = read[10] = true;
    const auto& columnOf = joker ? e.Inv_C_J : e.Inv_C;
    const int n = joker ? e.C_N_HandswithReturn_J : e.C_N_HandswithReturn;
    for (int k = 1; k <= n && k <= 30; ++k)
        if (columnOf[k] >= 0 && columnOf[k] <= 30)
            read[columnOf[k]] = true;
    return read;
}

struct HoldsAnalysis {
    std::array<double, 33> ev, hit;
    int best, second, handRank, jokers;
    std::array<bool, 6> held;
    std::array<int, 6> jokerAt;
    std::array<double, 71> sums, jokerSums;
    Module_Count::CountTable counts, jokerCounts, total, withJoker;
    bool analysed;
};

inline HoldsAnalysis holdsAnalysis(const Module_Count::Engine& e)
{
    return {e.C_EV,      e.C_Hit,           e.maxEVstrategy, e.max2EVstrategy, e.HRank,
            e.HN_Jokers, e.Hold_EVstrategy, e.XJoker,        e.F_Count,        e.F_Count_J,
            e.C_Count,   e.C_Count_J,       e.C_Count_T,     e.C_Count_Multi,  e.C_Analysed};
}

// Results an analysis must write, set to figures no analysis gives, so that
// one left unwritten shows.
inline void spoilResults(Module_Count::Engine& e)
{
    e.C_EV.fill(-7.0);
    e.C_Hit.fill(-7.0);
    e.maxEVstrategy = e.max2EVstrategy = -1;
    for (auto* table : {&e.C_Count, &e.C_Count_J, &e.C_Count_T, &e.C_Count_Multi})
        for (auto& row : *table)
            row.fill(-7);
    e.F_Count = {};
    e.F_Count_J = {};
}

// Which holds' draws are compared: every hold's (an analysis with a counter
// family in place of the engine's) or those of the holds whose return equals
// the best one (the whole-number analysis fills only those).
enum class Rows { Every, TiedForTheBest };

// The first difference of `got` from `expected` (the engine's own analysis,
// installed in `e`), or "" when there is none.
inline std::string firstDifference(const Module_Count::Engine& e, const HoldsAnalysis& expected,
                                   const HoldsAnalysis& got, Rows rows)
{
    auto sameBits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (got.analysed != expected.analysed)
        return "analysed";
    for (int h = 0; h <= 31; ++h) {
        if (!sameBits(got.ev[h], expected.ev[h]))
            return "return of hold " + std::to_string(h);
        if (!sameBits(got.hit[h], expected.hit[h]))
            return "hit chance of hold " + std::to_string(h);
    }
    if (got.best != expected.best)
        return "best hold";
    if (got.second != expected.second)
        return "second hold";
    if (got.held != expected.held)
        return "cards the best hold keeps";
    if (got.handRank != expected.handRank || got.jokers != expected.jokers || got.jokerAt != expected.jokerAt)
        return "the dealt hand's code or jokers";
    if (!sameBits(got.sums, expected.sums) || !sameBits(got.jokerSums, expected.jokerSums))
        return "running sums";

    const bool oneJoker = Module_Count::isOneJokerModel(e.C_InstalledModel);
    const std::array<bool, 31> plainColumns = promisedColumns(e, false), jokerColumns = promisedColumns(e, true);
    const int n = e.C_N_HandswithReturn;
    for (int h = 0; h <= 31; ++h) {
        if (rows == Rows::TiedForTheBest && !sameBits(expected.ev[h], expected.ev[expected.best]))
            continue;
        const std::string hold = " of hold " + std::to_string(h);
        for (int c = 0; c <= 30; ++c) {
            if (plainColumns[c] && got.counts[h][c] != expected.counts[h][c])
                return "draws in column " + std::to_string(c) + hold;
            if (oneJoker && jokerColumns[c] && got.jokerCounts[h][c] != expected.jokerCounts[h][c])
                return "joker draws in column " + std::to_string(c) + hold;
        }
        if (oneJoker)
            for (int k = 1; k <= n; ++k)
                if (got.total[h][k] != expected.total[h][k] || got.withJoker[h][k] != expected.withJoker[h][k])
                    return "merged draws of category " + std::to_string(k) + hold;
    }
    return "";
}

}  // namespace engine_test
