#pragma once

#include "engine_under_test.h"

// A slow, plain check of the closed-form counters at the level of hand
// columns: every draw of a hold is dealt out and the final hand is put in
// its columns by a classifier written from the plain description of each
// model's classes (which four of a kind with which kicker goes where), not
// from the counters' routing rules.

#include "engine/counter_family.h"
#include "engine/engine_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace column_check {

using engine_test::eng;

struct ModelSetup {
    int model;
    engine::Family family;
};

inline const std::vector<ModelSetup>& models()
{
    static const std::vector<ModelSetup> all = {
        {1, engine::Family::Base},           {2, engine::Family::Base},    {3, engine::Family::Base},
        {4, engine::Family::Kicker},         {5, engine::Family::Kicker},  {6, engine::Family::Kicker},
        {12, engine::Family::Kicker},        {13, engine::Family::Kicker}, {51, engine::Family::QualifiedQuads},
        {52, engine::Family::NinesAndSixes},
    };
    return all;
}

// Sets the engine's rule flags and qualified ranks of a model by hand.
inline void installFlags(int model)
{
    Module_Count::Engine& e = eng();
    e.F_JacksorBetter = e.F_KingsorBetter = e.F_BonusQuads = e.F_HighKicker = e.F_LowKicker = false;
    e.F_AceKicker = e.F_WheelSF = e.F_Ranked3K = e.F_QuadsDetail = e.F_2PwJB = false;
    switch (model) {
    case 1: e.F_JacksorBetter = true; break;
    case 2: e.F_KingsorBetter = true; break;
    case 3: e.F_JacksorBetter = e.F_BonusQuads = true; break;
    case 4: e.F_JacksorBetter = e.F_BonusQuads = e.F_LowKicker = true; break;
    case 5: e.F_JacksorBetter = e.F_BonusQuads = e.F_HighKicker = true; break;
    case 6: e.F_KingsorBetter = e.F_BonusQuads = e.F_LowKicker = true; break;
    case 12:
    case 13:
        (model == 12 ? e.F_JacksorBetter : e.F_KingsorBetter) = true;
        e.F_BonusQuads = e.F_HighKicker = e.F_LowKicker = e.F_AceKicker = e.F_WheelSF = e.F_Ranked3K = e.F_QuadsDetail =
            e.F_2PwJB = true;
        break;
    case 51:
        e.F_JacksorBetter = e.F_BonusQuads = e.F_HighKicker = true;
        e.qualifiedquads = {0, 1, 8, 7, 0};
        break;
    case 52:
        e.F_BonusQuads = e.F_HighKicker = e.F_WheelSF = e.F_Ranked3K = true;
        e.qualifiedquads = {0, 6, 9, 1, 0};
        break;
    }
}

inline int group(int rank)  // 0 aces, 1 twos to fours, 2 fives to tens, 3 jacks to kings
{
    return rank == 1 ? 0 : rank <= 4 ? 1 : rank <= 10 ? 2 : 3;
}

// At most two columns: a four of a kind is also kept in column 3.
struct Columns {
    Columns() = default;
    Columns(std::initializer_list<int> list)
    {
        for (int c : list)
            column[size++] = c;
    }
    int size = 0;
    int column[2] = {};
    const int* begin() const { return column; }
    const int* end() const { return column + size; }
};

// Five natural cards by rank (1..13, the ace as 1), and whether they are
// all of one suit.
struct RankCount {
    int count[14] = {};
    bool flush = true;
};

inline RankCount countRanks(const std::array<int, 5>& cards)
{
    RankCount r;
    for (int i = 0; i < 5; ++i) {
        ++r.count[(cards[i] - 1) % 13 + 1];
        if ((cards[i] - 1) / 13 != (cards[0] - 1) / 13)
            r.flush = false;
    }
    return r;
}

// The columns a final hand of five natural cards counts in under a model.
inline Columns columnsOf(int model, const std::array<int, 5>& cards)
{
    const RankCount ranks = countRanks(cards);
    const int* count = ranks.count;
    const bool flush = ranks.flush;
    struct Group {
        int rank[5];
        int n = 0;
        bool empty() const { return n == 0; }
        std::size_t size() const { return std::size_t(n); }
        int operator[](int i) const { return rank[i]; }
        void push_back(int r) { rank[n++] = r; }
    };
    Group groupsBySize[5];
    for (int r = 1; r <= 13; ++r)
        if (count[r])
            groupsBySize[count[r]].push_back(r);
    const int X = eng().qualifiedquads[1], Y = eng().qualifiedquads[2];
    const int Z = eng().qualifiedquads[3];
    const bool qualified = model == 51 || model == 52;
    const bool kingsOrBetter = model == 2 || model == 6 || model == 13;

    if (!groupsBySize[4].empty()) {
        const int q = groupsBySize[4][0], k = groupsBySize[1][0];
        if (qualified) {
            if (q == X || q == Y)
                return {((k == X || k == Y) ? 17 : 11)};
            if (q == Z)
                return {12};
            return {3};
        }
        if (model <= 2)
            return {3};
        static const int model3[4] = {11, 12, 13, 14};
        // [quad group][kicker group]
        static const int models46[4][4] = {{0, 15, 11, 11}, {16, 16, 12, 12}, {13, 13, 13, 13}, {14, 14, 14, 14}};
        static const int model5[4][4] = {{0, 11, 11, 17}, {12, 12, 12, 12}, {13, 13, 13, 13}, {18, 14, 14, 18}};
        static const int models1213[4][4] = {{0, 15, 11, 17}, {20, 16, 12, 29}, {21, 23, 13, 24}, {22, 30, 14, 18}};
        const int qg = group(q), kg = group(k);
        int column = 0;
        switch (model) {
        case 3: column = model3[qg]; break;
        case 4:
        case 6: column = models46[qg][kg]; break;
        case 5: column = model5[qg][kg]; break;
        default: column = models1213[qg][kg]; break;
        }
        return {3, column};
    }
    if (!groupsBySize[3].empty() && !groupsBySize[2].empty()) {
        const int t = groupsBySize[3][0], p = groupsBySize[2][0];
        if (qualified && ((t == X && p == Y) || (t == Y && p == X)))
            return {15};
        return {4};
    }

    bool straight = false;
    int low = 0;
    if (groupsBySize[1].size() == 5) {
        const auto& r = groupsBySize[1];
        if (r[4] - r[0] == 4) {
            straight = true;
            low = r[0];
        } else if (r[0] == 1 && r[1] == 10) {
            straight = true;
            low = 10;
        }
    }
    if (straight && flush) {
        if (low == 10)
            return {1};
        if (model == 52)
            return {(low == 5 || low == 6) ? 19 : 2};
        if (model == 12 || model == 13)
            return {low == 1 ? 19 : 2};
        return {2};
    }
    if (flush)
        return {5};
    if (straight)
        return {6};
    if (!groupsBySize[3].empty()) {
        const int t = groupsBySize[3][0];
        if (model == 52)
            return {t == X ? 25 : t == Y ? 26 : t == Z ? 28 : 7};
        if (model == 12 || model == 13) {
            static const int ranked[4] = {25, 26, 7, 28};
            return {ranked[group(t)]};
        }
        return {7};
    }
    if (groupsBySize[2].size() == 2) {
        const int p1 = groupsBySize[2][0], p2 = groupsBySize[2][1];
        if ((model == 12 || model == 13) && (group(p1) == 0 || group(p1) == 3 || group(p2) == 0 || group(p2) == 3))
            return {27};
        return {8};
    }
    if (groupsBySize[2].size() == 1) {
        const int p = groupsBySize[2][0];
        bool pays;
        if (model == 52)
            pays = p == X || p == Y;
        else if (kingsOrBetter)
            pays = p == 1 || p == 13;
        else
            pays = p == 1 || p >= 11;
        if (pays)
            return {9};
    }
    return {};
}

// The columns of the base family under any mix of the four flags it reads
// (wheel straight flush, bonus quads, ranked trips, kings or better), read
// from the engine's flags rather than from a model.
inline Columns baseColumnsOf(const std::array<int, 5>& cards)
{
    Module_Count::Engine& e = eng();
    const RankCount ranks = countRanks(cards);
    const int* count = ranks.count;
    const bool flush = ranks.flush;
    int quads = 0, trips = 0, pairs = 0, pairRank = 0, singles = 0, low = 14, high = 0;
    for (int r = 1; r <= 13; ++r) {
        if (count[r] == 4)
            quads = r;
        if (count[r] == 3)
            trips = r;
        if (count[r] == 2)
            ++pairs, pairRank = r;
        if (count[r] == 1) {
            ++singles;
            low = std::min(low, r);
            high = std::max(high, r);
        }
    }
    static const int groupColumn[4] = {11, 12, 13, 14};
    static const int rankedTrips[4] = {25, 26, 7, 28};
    if (quads)
        return e.F_BonusQuads ? Columns{3, groupColumn[group(quads)]} : Columns{3};
    if (trips && pairs)
        return {4};
    const bool broadway = singles == 5 && count[1] && count[10] && count[11] && count[12] && count[13];
    const bool straight = singles == 5 && (high - low == 4 || broadway);
    if (straight && flush)
        return {broadway ? 1 : (e.F_WheelSF && low == 1) ? 19 : 2};
    if (flush)
        return {5};
    if (straight)
        return {6};
    if (trips)
        return {e.F_Ranked3K ? rankedTrips[group(trips)] : 7};
    if (pairs == 2)
        return {8};
    if (pairs == 1 && (pairRank == 1 || pairRank == 13 || (!e.F_KingsorBetter && pairRank >= 11)))
        return {9};
    return {};
}

// The counts per column of every draw of one hold, dealt out one by one;
// model 0 classifies by the base family's flags.
inline std::array<long long, 31> bruteForceRow(int model, const std::array<int, 5>& dealt,
                                               const std::vector<int>& heldPositions)
{
    std::vector<int> stock;
    for (int c = 1; c <= 52; ++c)
        if (std::find(dealt.begin(), dealt.end(), c) == dealt.end())
            stock.push_back(c);
    std::array<int, 5> hand{};
    int k = 0;
    for (int p : heldPositions)
        hand[k++] = dealt[p - 1];
    const int draw = 5 - k;
    std::array<long long, 31> counts{};
    std::vector<int> pick(draw);
    for (int i = 0; i < draw; ++i)
        pick[i] = i;
    const int n = static_cast<int>(stock.size());
    if (draw == 0) {
        for (int c : model ? columnsOf(model, hand) : baseColumnsOf(hand))
            ++counts[c];
        return counts;
    }
    while (true) {
        for (int i = 0; i < draw; ++i)
            hand[k + i] = stock[pick[i]];
        for (int c : model ? columnsOf(model, hand) : baseColumnsOf(hand))
            ++counts[c];
        int i = draw - 1;
        while (i >= 0 && pick[i] == n - draw + i)
            --i;
        if (i < 0)
            break;
        ++pick[i];
        for (int j = i + 1; j < draw; ++j)
            pick[j] = pick[j - 1] + 1;
    }
    return counts;
}

// The positions held by each strategy index 0..30.
inline std::vector<int> positionsOf(int strategy)
{
    std::vector<std::vector<int>> all = {{}};
    for (int a = 1; a <= 5; ++a)
        all.push_back({a});
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 5; ++b)
            all.push_back({a, b});
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 4; ++b)
            for (int c = b + 1; c <= 5; ++c)
                all.push_back({a, b, c});
    for (int a = 1; a <= 2; ++a)
        for (int b = a + 1; b <= 3; ++b)
            for (int c = b + 1; c <= 4; ++c)
                for (int d = c + 1; d <= 5; ++d)
                    all.push_back({a, b, c, d});
    return all[strategy];
}

// Lays the dealt hand out for one hold and runs a counter family on it.
inline std::array<int, 31> countedRow(engine::CounterFamily& family, const std::array<int, 5>& dealt, int strategy)
{
    Module_Count::Engine& e = eng();
    for (int p = 1; p <= 5; ++p) {
        e.E[p] = (dealt[p - 1] + 12) / 13;
        e.D[p] = dealt[p - 1] - 13 * (e.E[p] - 1);
    }
    for (auto& rank : e.Discards)
        rank.fill(0);
    const std::vector<int> held = positionsOf(strategy);
    for (int p = 1; p <= 5; ++p) {
        if (std::find(held.begin(), held.end(), p) != held.end())
            continue;
        e.Discards[e.D[p]][e.E[p]] = 1;
        ++e.Discards[e.D[p]][0];
        ++e.Discards[0][e.E[p]];
    }
    engine::HoldContext ctx;
    ctx.row = strategy;
    ctx.held = static_cast<int>(held.size());
    for (int i = 0; i < ctx.held; ++i)
        ctx.positions[i] = held[i];
    ctx.draw = 5 - ctx.held;
    ctx.stock = std::find(dealt.begin(), dealt.end(), 53) == dealt.end() ? 47 : 48;
    e.Discards[0][0] = ctx.draw;
    if (strategy != 0) {
        // An analysis always starts with the hold of nothing.
        engine::HoldContext nothing;
        nothing.draw = 5;
        nothing.stock = ctx.stock;
        e.C_Count[0].fill(0);
        family.countRow(eng(), nothing);
    }
    e.C_Count[strategy].fill(0);
    family.countRow(eng(), ctx);
    return e.C_Count[strategy];
}

inline std::string cardsText(const std::array<int, 5>& cards)
{
    std::string text;
    for (int c : cards)
        text += std::to_string(c) + " ";
    return text;
}

// The base family's flags over model 1: bit 0 wheel straight flush, 1 bonus
// quads, 2 ranked trips, 3 kings or better.
inline void installBaseFlagMix(int mix)
{
    Module_Count::Engine& e = eng();
    installFlags(1);
    e.F_WheelSF = mix & 1;
    e.F_BonusQuads = mix & 2;
    e.F_Ranked3K = mix & 4;
    e.F_KingsorBetter = mix & 8;
}

// Counts the holds `first`..`last` of a hand with the family and checks every
// column but the closing one against the dealt-out draws (model 0: the base
// family's flags).
inline void expectRowsMatch(engine::CounterFamily& family, int model, const std::array<int, 5>& hand, int first,
                            int last)
{
    for (int strategy = first; strategy <= last; ++strategy) {
        const auto counted = countedRow(family, hand, strategy);
        const auto expected = bruteForceRow(model, hand, positionsOf(strategy));
        for (int c = 1; c <= 30; ++c) {
            if (c == 10)
                continue;
            ASSERT_EQ(counted[c], expected[c])
                << "model " << model << " hand " << cardsText(hand) << " strategy " << strategy << " column " << c;
        }
    }
}

}  // namespace column_check
