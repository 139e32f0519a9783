/*
 * Classifies a five-card hand into a hand-rank code under the game in force. classify checks the
 * codes and decodes each one by table. Hands without wild cards go to classifyNatural, which
 * counts matching rank pairs; hands with wild cards go to classifyWild, which works on the natural
 * cards' sorted ranks. fourOfAKind splits quads by rank and kicker. The rule flags and qualified
 * ranks are read from rules() and Module_Count::shared() through InForce on each call. Description
 * takes the hand from shared().D_Cards and writes the rank, wild count, paired marks and decoded
 * cards back into both.
 */
#include "rules/evaluator.h"

#include "platform/services.h"
#include "rules/count_shared.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"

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

namespace hand_rank = rules::hand_rank;

// A decoded card; wild codes 53..56 come out with suit 5 and ranks 1..4.
struct Card {
    int rank;  // 1 ace .. 13 king; a wild card 1..4
    int suit;  // 1..4, 5 for a wild card
};

// Built at compile time: the suit is the code divided by 13 and rounded up, and the rank is what
// is left. Code 27 gives suit 3, rank 1 (an ace); code 55 gives suit 5, rank 3. Entry 0 is never
// read, because classify refuses code 0 before decoding.
constexpr std::array<Card, 57> kDecode = [] {
    std::array<Card, 57> table{};
    for (int code = 1; code <= 56; ++code) {
        const int suit = (code + 12) / 13;
        table[code] = {code - 13 * (suit - 1), suit};
    }
    return table;
}();

constexpr int kFirstWild = 53;

// Jacks to kings and the ace count as high; a ten does not.
constexpr bool isHigh(int rank) { return rank == 1 || rank > 10; }

// Bit r is set for the ace, ten, jack, queen and king: the ace-high straight, which the span test
// misses because its low is 1 and its high is 13.
constexpr unsigned kRoyalRanks = (1u << 1) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13);

// The flags and qualified ranks of the game in force, read once per call.
struct InForce : rules::RuleFlags {
    bool deucesWild;
    // The qualified ranks X, Y and Z from shared().qualifiedquads[1..3], which stay 0 until a
    // qualified-quads game stores them.
    int x, y, z;

    InForce(const Rules& state, const Module_Count::Shared& shared)
        : rules::RuleFlags(state), deucesWild(state.R_DucesWild), x(shared.qualifiedquads[1]),
          y(shared.qualifiedquads[2]), z(shared.qualifiedquads[3])
    {
    }
};

// Splits quads by rank and kicker, and later tests win. Four 3s with an ace kicker (kicker 1)
// first take the low-kicker code, then the high-kicker code when F_QuadsDetail is set, since an
// ace also counts as high. Games with neither bonus quads nor qualified ranks get the plain four
// of a kind.
int fourOfAKind(const InForce& game, int rank, int kicker)
{
    if (game.F_BonusQuads) {
        if (rank == 1) {
            int code = hand_rank::FourAces;
            if (game.F_HighKicker && kicker >= 11)
                code = hand_rank::FourAcesHighKicker;
            if (game.F_LowKicker && kicker <= 4)
                code = hand_rank::FourAcesLowKicker;
            return code;
        }
        if (rank <= 4) {
            int code = hand_rank::Four2sTo4s;
            if (game.F_LowKicker && kicker <= 4)
                code = hand_rank::Four2sTo4sLowKicker;
            if (game.F_QuadsDetail && isHigh(kicker))
                code = hand_rank::Four2sTo4sHighKicker;
            return code;
        }
        if (rank <= 10)
            return game.F_QuadsDetail && isHigh(kicker) ? hand_rank::Four5sTo10sHighKicker : hand_rank::Four5sTo10s;
        return game.F_HighKicker && isHigh(kicker) ? hand_rank::FourJacksToKingsHighKicker
                                                   : hand_rank::FourJacksToKings;
    }
    // Reached only without F_BonusQuads, which returns above. A quad rank that is none of X, Y or
    // Z falls through to the plain code.
    if (game.F_AcesandEights) {
        if (rank == game.x || rank == game.y)
            return game.F_QuadsDetail && (kicker == game.x || kicker == game.y) ? hand_rank::FourXorYWithTheOther
                                                                                : hand_rank::FourXorY;
        if (rank == game.z)
            return hand_rank::FourZ;
    }
    return hand_rank::FourOfAKind;
}

// Five natural cards (r and s indexed 0..4); marks the paired positions in g.
int classifyNatural(const InForce& game, const int* r, const int* s, int* g)
{
    // tally counts matching pairs of positions: 1 for a pair, 2 for two pair, 3 for trips, 4 for a
    // full house (3 + 1) and 6 for quads. paired keeps the rank of the last match, and highPair
    // records whether any match was high.
    int tally = 0;
    int paired = 0;
    bool highPair = false;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (r[i] == r[j]) {
                ++tally;
                paired = r[i];
                highPair |= isHigh(paired);
                // Every position in any match is marked, so two pair marks four positions.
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
        int code = flush ? hand_rank::Flush : hand_rank::Nothing;
        // Ten to ace is found by the bit test, since its low (1) and high (13) are twelve apart.
        if (ranks == kRoyalRanks)
            code = flush ? hand_rank::RoyalFlush : hand_rank::Straight;
        // Five distinct ranks whose span is four are consecutive, for example 1 to 5 (the wheel)
        // or 9 to 13.
        if (high == low + 4) {
            code = hand_rank::Straight;
            if (flush) {
                code = hand_rank::StraightFlush;
                if (game.F_NaturalStrFlush)
                    code = hand_rank::NaturalStraightFlush;
                // The same flag picks the wheel in other games, and a nine- or ten-high straight
                // flush in aces-and-eights games.
                if (!game.F_AcesandEights) {
                    if (game.F_WheelStrFlush && high == 5)
                        code = hand_rank::WheelStraightFlush;
                } else if (game.F_WheelStrFlush && (high == 9 || high == 10)) {
                    code = hand_rank::StraightFlushNineOrTenHigh;
                }
            }
        }
        return code;
    }
    case 1: {
        int code = hand_rank::LowPair;
        if (highPair && game.F_JacksorBetter)
            code = hand_rank::JacksOrBetter;
        // Replaces the jacks-or-better code for kings and aces when both flags are set.
        if ((paired == 13 || paired == 1) && game.F_KingsorBetter)
            code = hand_rank::KingsOrBetter;
        // A pair of X or Y pays only where jacks-or-better is off.
        if (game.F_AcesandEights && !game.F_JacksorBetter && (paired == game.x || paired == game.y))
            code = hand_rank::PairXorY;
        return code;
    }
    // highPair is true if either of the two pairs is jacks or better.
    case 2: return highPair && game.F_TwoPairwJB ? hand_rank::TwoPairJacksOrBetter : hand_rank::TwoPair;
    case 3:
        if (game.F_AcesandEights && game.F_Ranked3K) {
            // paired is the trips' rank, since all three matches share it.
            if (paired == game.x)
                return hand_rank::ThreeX;
            if (paired == game.y)
                return hand_rank::ThreeY;
            if (paired == game.z)
                return hand_rank::ThreeZ;
            return hand_rank::ThreeOfAKind;
        }
        return game.F_ThreeJA && isHigh(paired) ? hand_rank::ThreeJacksToAces : hand_rank::ThreeOfAKind;
    case 4: {
        if (game.F_AcesandEights && game.F_QualifiedFH) {
            int low = r[0], high = r[0];
            for (int i = 1; i < 5; ++i) {
                low = r[i] < low ? r[i] : low;
                high = r[i] > high ? r[i] : high;
            }
            // low and high are the two ranks of the full house; X over Y and Y over X both
            // qualify.
            if ((low == game.x && high == game.y) || (low == game.y && high == game.x))
                return hand_rank::FullHouseXandY;
        }
        return hand_rank::FullHouse;
    }
    case 6: {
        // The sum of all five ranks less the four quad cards leaves the kicker: four 7s and a king
        // give 41 - 28 = 13.
        const int kicker = r[0] + r[1] + r[2] + r[3] + r[4] - 4 * paired;
        return fourOfAKind(game, paired, kicker);
    }
    default: return hand_rank::Nothing;  // five of one rank: only repeated codes give it, and those are refused
    }
}

// A hand with wild cards: the natural cards' ranks sorted ascending in s,
// n of them, wild = 5 - n.
int classifyWild(const InForce& game, const int* s, int n, int tally, bool flush)
{
    // Cases by wild count. tally counts matching pairs among the natural cards only, and flush
    // says whether they share a suit, which is true at once for a single natural card.
    switch (5 - n) {
    case 1: {
        int code = hand_rank::Nothing;
        switch (tally) {
        case 0:
            if (game.F_JokerAnything)
                code = hand_rank::JokerAlone;
            if (flush)
                code = hand_rank::Flush;
            // An ace with three of ten to king: the wild card supplies the missing card of the
            // ace-high straight.
            if (s[0] == 1 && s[1] >= 10) {
                code = hand_rank::Straight;
                if (flush)
                    code = game.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
            }
            // Four distinct ranks spanning three or four leave one end or one gap for the wild
            // card to fill, for example 5 6 8 9.
            if (s[3] - s[0] == 3 || s[3] - s[0] == 4) {
                code = hand_rank::Straight;
                if (flush) {
                    code = hand_rank::StraightFlush;
                    if (s[0] >= 10)
                        code = game.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
                }
            }
            break;
        case 1: {
            const int pair = s[0] == s[1] ? s[0] : s[1] == s[2] ? s[1] : s[2];
            code = game.F_ThreeJA && isHigh(pair) ? hand_rank::ThreeJacksToAces : hand_rank::ThreeOfAKind;
            break;
        }
        case 2: code = hand_rank::FullHouse; break;
        case 3:  // three of a kind and a single: s[1] is one of the three
            code = hand_rank::FourOfAKind;
            if (game.F_BonusQuads) {
                if (s[1] == 1)
                    code = hand_rank::FourAces;
                else if (s[1] >= 11)
                    code = hand_rank::FourJacksToKings;
            }
            break;
        case 6:
            code = hand_rank::FiveOfAKind;
            if (game.F_BonusQuads) {
                if (s[0] == 1)
                    code = hand_rank::FiveAces;
                else if (s[0] >= 11)
                    code = hand_rank::FiveJacksToKings;
            }
            break;
        }
        // A high single card pairs with the wild card for jacks or better. This applies only while
        // the code is still Nothing, so not after JokerAlone, a flush or a straight.
        if (code == hand_rank::Nothing && game.F_JacksorBetter
            && (isHigh(s[0]) || isHigh(s[1]) || isHigh(s[2]) || isHigh(s[3])))
            code = hand_rank::JacksOrBetter;
        return code;
    }
    case 2: {
        if (tally == 1) {  // a pair and a single: s[1] belongs to the pair
            if (game.F_BonusQuads && s[1] == 1)
                return hand_rank::FourAces;
            if (game.F_BonusQuads && s[1] >= 11)
                return hand_rank::FourJacksToKings;
            return hand_rank::FourOfAKind;
        }
        if (tally == 3) {
            if (game.F_BonusQuads && s[0] == 1)
                return hand_rank::FiveAces;
            if (game.F_BonusQuads && s[0] >= 11)
                return hand_rank::FiveJacksToKings;
            return hand_rank::FiveOfAKind;
        }
        // With three distinct natural ranks the two wilds make trips at least; a flush and then a
        // straight override that, since later tests win.
        int code = hand_rank::ThreeOfAKind;
        if (game.F_ThreeJA && (isHigh(s[0]) || isHigh(s[1]) || isHigh(s[2])))
            code = hand_rank::ThreeJacksToAces;
        if (flush)
            code = hand_rank::Flush;
        // Spans 2 and 3 leave room for the wilds at the ends or in gaps; a span of 4 such as 5 7 9
        // needs both wilds inside.
        const int span = s[2] - s[0];
        if (span == 2 || span == 3) {
            code = hand_rank::Straight;
            if (flush) {
                code = hand_rank::StraightFlush;
                if (s[0] >= 10)
                    code = game.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
            }
        }
        // This is never a royal, because a span of four starting at ten would need a rank of 14.
        if (span == 4)
            code = flush ? hand_rank::StraightFlush : hand_rank::Straight;
        // An ace and two of ten to king: the wilds complete the ace-high straight or royal.
        if (s[0] == 1 && s[1] >= 10) {
            code = hand_rank::Straight;
            if (flush)
                code = game.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
        }
        return code;
    }
    case 3: {
        if (tally == 1)
            return hand_rank::FiveOfAKind;
        // With two distinct natural ranks, a single card and three wilds make quads, unless both
        // cards fit one straight flush, for example a 6 and a 9 of one suit.
        int code = hand_rank::FourOfAKind;
        if (flush && s[1] - s[0] <= 4)
            code = hand_rank::StraightFlush;
        if (flush && s[0] >= 10)
            code = game.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
        if (flush && s[0] == 1 && s[1] >= 10)
            code = game.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
        return code;
    }
    case 4: {
        // One natural card makes five of a kind, or a royal when it is an ace or ten to king.
        int code = hand_rank::FiveOfAKind;
        if (s[0] == 1 || s[0] >= 10)
            code = game.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
        // In deuces wild the four deuces override both results, split by the natural card when
        // F_BonusDeuces is set.
        if (game.deucesWild) {
            code = hand_rank::FourWildDeuces;
            if (game.F_BonusDeuces)
                code = s[0] == 1   ? hand_rank::FourDeucesWithAce
                       : s[0] < 11 ? hand_rank::FourDeucesWithOther
                                   : hand_rank::FourDeucesWithJackToKing;
        }
        return code;
    }
    default: return hand_rank::FiveWildCards;
    }
}

// Decodes any integer as the formulas do, for a hand that is refused.
void decodeAnyway(const std::array<int, 5>& cards, Evaluation& hand)
{
    // Uses the division formula rather than the table, so codes outside 1..56 decode too; code 60
    // gives suit 5, rank 8.
    for (int i = 0; i < 5; ++i) {
        const long long code = cards[i];
        const long long suit = static_cast<long long>(std::ceil(static_cast<double>(code) / 13.0));
        hand.suits[i] = static_cast<int>(suit);
        hand.ranks[i] = static_cast<int>(code - 13 * (suit - 1));
    }
}

// The evaluation, made where it is used, so that Description() writes its
// fields to the module state without a copy of the whole result between.
[[gnu::always_inline]] inline Evaluation classify(const std::array<int, 5>& cards)
{
    Evaluation hand;
    // One bit per code 1..56 fits in 64 bits and finds a repeated code with one test.
    std::uint64_t seen = 0;
    for (int i = 0; i < 5; ++i) {
        const int code = cards[i];
        if (code < 1 || code > 56) {
            hand.check = HandCheck::CodeOutOfRange;
            // Stops at the first out-of-range code before that code is used as a shift count;
            // later codes are not checked.
            break;
        }
        const std::uint64_t bit = std::uint64_t{1} << code;
        // A repeat does not stop the loop, so a later out-of-range code still turns the check into
        // CodeOutOfRange.
        if (seen & bit)
            hand.check = HandCheck::RepeatedCode;
        seen |= bit;
    }
    if (hand.check != HandCheck::Valid) {
        decodeAnyway(cards, hand);
        // A refused hand has every position marked as paired and keeps its decoded ranks and
        // suits.
        hand.paired.fill(1);
        return hand;
    }

    const InForce game(rules(), Module_Count::shared());
    int wild = 0;
    for (int i = 0; i < 5; ++i) {
        const Card card = kDecode[cards[i]];
        hand.ranks[i] = card.rank;
        hand.suits[i] = card.suit;
        // Codes 53 and up are the wild cards.
        wild += cards[i] >= kFirstWild;
    }

    if (wild == 0) {
        hand.rank = classifyNatural(game, hand.ranks.data(), hand.suits.data(), hand.paired.data());
    } else {
        // The natural cards in position order, with their positions.
        int n = 0;
        int naturalRank[5];
        int naturalSuit[5];
        int position[5];
        // The natural cards are gathered with their positions, so that the matches below mark the
        // right positions in paired.
        for (int i = 0; i < 5; ++i)
            if (hand.suits[i] != 5) {
                naturalRank[n] = hand.ranks[i];
                naturalSuit[n] = hand.suits[i];
                position[n] = i;
                ++n;
            }
        int tally = 0;
        for (int i = 0; i + 1 < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (naturalRank[i] == naturalRank[j]) {
                    ++tally;
                    hand.paired[position[i]] = hand.paired[position[j]] = 1;
                }
        bool flush = true;
        for (int i = 1; i < n; ++i)
            flush &= naturalSuit[i] == naturalSuit[i - 1];
        // Insertion sort of at most four ranks.
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && naturalRank[j - 1] > naturalRank[j]; --j)
                std::swap(naturalRank[j - 1], naturalRank[j]);
        // classifyWild gets the ranks sorted ascending; tally and flush were taken before the
        // sort.
        hand.rank = classifyWild(game, naturalRank, n, tally, flush);
    }
    hand.wildCards = wild;
    return hand;
}

}  // namespace

// Returns the evaluation itself, for callers that do not go through the module state.
Evaluation evaluate(const std::array<int, 5>& cards) { return classify(cards); }

HandCheck Description()
{
    Rules& state = rules();
    Module_Count::Shared& shared = Module_Count::shared();
    const Evaluation hand =
        classify({shared.D_Cards[1], shared.D_Cards[2], shared.D_Cards[3], shared.D_Cards[4], shared.D_Cards[5]});
    state.HRank = hand.rank;
    state.HN_Jokers = hand.wildCards;
    for (int i = 0; i < 5; ++i) {
        state.G[i + 1] = hand.paired[i];
        shared.D[i + 1] = hand.ranks[i];
        shared.E[i + 1] = hand.suits[i];
    }
    return hand.check;
}

// Shows the error message box for any refusal and returns false; a valid hand returns true without
// a message.
bool reportIfRefused(HandCheck check)
{
    if (check == HandCheck::Valid)
        return true;
    platform::messageBox().show("Error in Hand Description");
    return false;
}

// Runs Description and reports a refused hand through the message box.
bool Description_Or_Report() { return reportIfRefused(Description()); }

}  // namespace Module1
