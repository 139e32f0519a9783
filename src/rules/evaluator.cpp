#include "rules/evaluator.h"

#include "platform/services.h"
#include "rules/engine_link.h"
#include "rules/module1.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

// The evaluator runs millions of times in the automatic game and the
// simulators, so it decodes by table, checks the hand with one bit mask and
// keeps to plain comparisons. The order of its tests is the rule: where a
// hand qualifies for several classes, the later test wins.

namespace Module1 {

namespace {

struct Card {
    int rank;  // 1 ace .. 13 king; a wild card 1..4
    int suit;  // 1..4, 5 for a wild card
};

constexpr std::array<Card, 57> kDecode = [] {
    std::array<Card, 57> table{};
    for (int code = 1; code <= 56; ++code) {
        const int suit = (code + 12) / 13;
        table[code] = {code - 13 * (suit - 1), suit};
    }
    return table;
}();

constexpr int kFirstWild = 53;

constexpr bool isHigh(int rank)
{
    return rank == 1 || rank > 10;
}

constexpr unsigned kRoyalRanks = (1u << 1) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13);

// The flags and qualified ranks of the game in force, read once per call.
struct Rules {
    bool jacks = F_JacksorBetter;
    bool kings = F_KingsorBetter;
    bool jokerAnything = F_JokerAnything;
    bool jokerRoyal = F_JokerRoyal;
    bool bonusQuads = F_BonusQuads;
    bool highKicker = F_HighKicker;
    bool lowKicker = F_LowKicker;
    bool threeJA = F_ThreeJA;
    bool bonusDeuces = F_BonusDeuces;
    bool naturalStrFlush = F_NaturalStrFlush;
    bool wheelStrFlush = F_WheelStrFlush;
    bool twoPairJB = F_TwoPairwJB;
    bool quadsDetail = F_QuadsDetail;
    bool acesEights = F_AcesandEights;
    bool qualifiedFH = F_QualifiedFH;
    bool ranked3K = F_Ranked3K;
    bool deucesWild = R_DucesWild;
    int x = Module_Count::qualifiedquads[1];
    int y = Module_Count::qualifiedquads[2];
    int z = Module_Count::qualifiedquads[3];
};

int fourOfAKind(const Rules& rules, int rank, int kicker)
{
    if (rules.bonusQuads) {
        if (rank == 1) {
            int code = 18;
            if (rules.highKicker && kicker >= 11)
                code = 31;
            if (rules.lowKicker && kicker <= 4)
                code = 33;
            return code;
        }
        if (rank <= 4) {
            int code = 26;
            if (rules.lowKicker && kicker <= 4)
                code = 32;
            if (rules.quadsDetail && isHigh(kicker))
                code = 47;
            return code;
        }
        if (rank <= 10)
            return rules.quadsDetail && isHigh(kicker) ? 41 : 27;
        return rules.highKicker && isHigh(kicker) ? 30 : 29;
    }
    if (rules.acesEights) {
        if (rank == rules.x || rank == rules.y)
            return rules.quadsDetail && (kicker == rules.x || kicker == rules.y) ? 54 : 55;
        if (rank == rules.z)
            return 58;
    }
    return 7;
}

// Five natural cards (r and s indexed 0..4); marks the paired positions in g.
int classifyNatural(const Rules& rules, const int* r, const int* s, int* g)
{
    int tally = 0;
    int paired = 0;
    bool highPair = false;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (r[i] == r[j]) {
                ++tally;
                paired = r[i];
                highPair |= isHigh(paired);
                g[i] = g[j] = 1;
            }

    switch (tally) {
    case 0: {
        const bool flush = s[0] == s[1] && s[1] == s[2] && s[2] == s[3] && s[3] == s[4];
        int low = r[0], high = r[0];
        unsigned ranks = 0;
        for (int i = 0; i < 5; ++i) {
            low = r[i] < low ? r[i] : low;
            high = r[i] > high ? r[i] : high;
            ranks |= 1u << r[i];
        }
        int code = flush ? 5 : 0;
        if (ranks == kRoyalRanks)
            code = flush ? 10 : 4;
        if (high == low + 4) {
            code = 4;
            if (flush) {
                code = 8;
                if (rules.naturalStrFlush)
                    code = 19;
                if (!rules.acesEights) {
                    if (rules.wheelStrFlush && high == 5)
                        code = 20;
                } else if (rules.wheelStrFlush && (high == 9 || high == 10)) {
                    code = 61;
                }
            }
        }
        return code;
    }
    case 1: {
        int code = 1;
        if (highPair && rules.jacks)
            code = 11;
        if ((paired == 13 || paired == 1) && rules.kings)
            code = 16;
        if (rules.acesEights && !rules.jacks && (paired == rules.x || paired == rules.y))
            code = 57;
        return code;
    }
    case 2:
        return highPair && rules.twoPairJB ? 49 : 2;
    case 3:
        if (rules.acesEights && rules.ranked3K) {
            if (paired == rules.x)
                return 62;
            if (paired == rules.y)
                return 63;
            if (paired == rules.z)
                return 64;
            return 3;
        }
        return rules.threeJA && isHigh(paired) ? 35 : 3;
    case 4: {
        if (rules.acesEights && rules.qualifiedFH) {
            int low = r[0], high = r[0];
            for (int i = 1; i < 5; ++i) {
                low = r[i] < low ? r[i] : low;
                high = r[i] > high ? r[i] : high;
            }
            if ((low == rules.x && high == rules.y) || (low == rules.y && high == rules.x))
                return 56;
        }
        return 6;
    }
    case 6: {
        const int kicker = r[0] + r[1] + r[2] + r[3] + r[4] - 4 * paired;
        return fourOfAKind(rules, paired, kicker);
    }
    default:
        return 0;  // five of one rank: only repeated codes give it, and those are refused
    }
}

// A hand with wild cards: the natural cards' ranks sorted ascending in s,
// n of them, wild = 5 - n.
int classifyWild(const Rules& rules, const int* s, int n, int tally, bool flush)
{
    switch (5 - n) {
    case 1: {
        int code = 0;
        switch (tally) {
        case 0:
            if (rules.jokerAnything)
                code = 12;
            if (flush)
                code = 5;
            if (s[0] == 1 && s[1] >= 10) {
                code = 4;
                if (flush)
                    code = rules.jokerRoyal ? 13 : 10;
            }
            if (s[3] - s[0] == 3 || s[3] - s[0] == 4) {
                code = 4;
                if (flush) {
                    code = 8;
                    if (s[0] >= 10)
                        code = rules.jokerRoyal ? 13 : 10;
                }
            }
            break;
        case 1: {
            const int pair = s[0] == s[1] ? s[0] : s[1] == s[2] ? s[1] : s[2];
            code = rules.threeJA && isHigh(pair) ? 35 : 3;
            break;
        }
        case 2:
            code = 6;
            break;
        case 3:  // three of a kind and a single: s[1] is one of the three
            code = 7;
            if (rules.bonusQuads) {
                if (s[1] == 1)
                    code = 18;
                else if (s[1] >= 11)
                    code = 29;
            }
            break;
        case 6:
            code = 9;
            if (rules.bonusQuads) {
                if (s[0] == 1)
                    code = 50;
                else if (s[0] >= 11)
                    code = 51;
            }
            break;
        }
        if (code == 0 && rules.jacks && (isHigh(s[0]) || isHigh(s[1]) || isHigh(s[2]) || isHigh(s[3])))
            code = 11;
        return code;
    }
    case 2: {
        if (tally == 1) {  // a pair and a single: s[1] belongs to the pair
            if (rules.bonusQuads && s[1] == 1)
                return 18;
            if (rules.bonusQuads && s[1] >= 11)
                return 29;
            return 7;
        }
        if (tally == 3) {
            if (rules.bonusQuads && s[0] == 1)
                return 50;
            if (rules.bonusQuads && s[0] >= 11)
                return 51;
            return 9;
        }
        int code = 3;
        if (rules.threeJA && (isHigh(s[0]) || isHigh(s[1]) || isHigh(s[2])))
            code = 35;
        if (flush)
            code = 5;
        const int span = s[2] - s[0];
        if (span == 2 || span == 3) {
            code = 4;
            if (flush) {
                code = 8;
                if (s[0] >= 10)
                    code = rules.jokerRoyal ? 13 : 10;
            }
        }
        if (span == 4)
            code = flush ? 8 : 4;
        if (s[0] == 1 && s[1] >= 10) {
            code = 4;
            if (flush)
                code = rules.jokerRoyal ? 13 : 10;
        }
        return code;
    }
    case 3: {
        if (tally == 1)
            return 9;
        int code = 7;
        if (flush && s[1] - s[0] <= 4)
            code = 8;
        if (flush && s[0] >= 10)
            code = rules.jokerRoyal ? 13 : 10;
        if (flush && s[0] == 1 && s[1] >= 10)
            code = rules.jokerRoyal ? 13 : 10;
        return code;
    }
    case 4: {
        int code = 9;
        if (s[0] == 1 || s[0] >= 10)
            code = rules.jokerRoyal ? 13 : 10;
        if (rules.deucesWild) {
            code = 59;
            if (rules.bonusDeuces)
                code = s[0] == 1 ? 22 : s[0] < 11 ? 24 : 23;
        }
        return code;
    }
    default:
        return 60;
    }
}

// Decodes any integer as the formulas do, for a hand that is refused.
void decodeAnyway(const int* codes)
{
    for (int i = 1; i <= 5; ++i) {
        const long long code = codes[i];
        const long long suit = static_cast<long long>(std::ceil(static_cast<double>(code) / 13.0));
        Module_Count::E[i] = static_cast<int>(suit);
        Module_Count::D[i] = static_cast<int>(code - 13 * (suit - 1));
    }
}

}  // namespace

HandCheck Description()
{
    const int* codes = Module_Count::D_Cards.data();

    HandCheck check = HandCheck::Valid;
    std::uint64_t seen = 0;
    for (int i = 1; i <= 5; ++i) {
        const int code = codes[i];
        if (code < 1 || code > 56) {
            check = HandCheck::CodeOutOfRange;
            break;
        }
        const std::uint64_t bit = std::uint64_t{1} << code;
        if (seen & bit)
            check = HandCheck::RepeatedCode;
        seen |= bit;
    }
    if (check != HandCheck::Valid) {
        decodeAnyway(codes);
        HRank = 0;
        HN_Jokers = 0;
        for (int i = 1; i <= 5; ++i)
            G[i] = 1;
        return check;
    }

    const Rules rules;
    int rank[5];
    int suit[5];
    int g[5] = {0, 0, 0, 0, 0};
    int wild = 0;
    for (int i = 0; i < 5; ++i) {
        const Card card = kDecode[codes[i + 1]];
        rank[i] = card.rank;
        suit[i] = card.suit;
        Module_Count::D[i + 1] = card.rank;
        Module_Count::E[i + 1] = card.suit;
        wild += codes[i + 1] >= kFirstWild;
    }

    int code;
    if (wild == 0) {
        code = classifyNatural(rules, rank, suit, g);
    } else {
        // The natural cards in position order, with their positions.
        int n = 0;
        int naturalRank[5];
        int naturalSuit[5];
        int position[5];
        for (int i = 0; i < 5; ++i)
            if (suit[i] != 5) {
                naturalRank[n] = rank[i];
                naturalSuit[n] = suit[i];
                position[n] = i;
                ++n;
            }
        int tally = 0;
        for (int i = 0; i + 1 < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (naturalRank[i] == naturalRank[j]) {
                    ++tally;
                    g[position[i]] = g[position[j]] = 1;
                }
        bool flush = true;
        for (int i = 1; i < n; ++i)
            flush &= naturalSuit[i] == naturalSuit[i - 1];
        // Insertion sort of at most four ranks.
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && naturalRank[j - 1] > naturalRank[j]; --j)
                std::swap(naturalRank[j - 1], naturalRank[j]);
        code = classifyWild(rules, naturalRank, n, tally, flush);
    }

    HRank = code;
    HN_Jokers = wild;
    for (int i = 0; i < 5; ++i)
        G[i + 1] = g[i];
    return HandCheck::Valid;
}

bool Description_Or_Report()
{
    if (Description() == HandCheck::Valid)
        return true;
    platform::messageBox().show("Error in Hand Description");
    return false;
}

}  // namespace Module1
