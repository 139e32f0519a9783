// The engine's classifiers of a dealt hand: the hand-rank code under the
// installed model's flags, and the ranks and suits of the five positions
// that the availability table and the counters read.

#include "engine/detail/classifiers.h"

#include "rules/hand_rank.h"

#include <algorithm>
#include <utility>

namespace Module_Count {

namespace {

// Suit 1..4 (5 for a wild card) and rank 1..13 of a card code; the suit is
// the ceiling of code / 13, so a multiple of 13 is a king.
void decode(int code, int& rank, int& suit)
{
    // Floor division that also holds for codes below 1.
    const long long c = code;
    // Example: code 27 gives q = 39 / 13 = 3, so suit 3 and rank 27 - 26 = 1, an ace; code 53
    // gives suit 5 and rank 1.
    const long long q = (c + 12 >= 0) ? (c + 12) / 13 : -((-(c + 12) + 12) / 13);
    suit = static_cast<int>(q);
    // Subtracting the codes of the q - 1 earlier suits leaves the rank 1..13 within suit q.
    rank = static_cast<int>(c - 13 * (q - 1));
}

// Fills the ranks D[1..5] and suits E[1..5] from the dealt codes in D_Cards[1..5]; every
// classifier below calls it before reading D and E.
void decodeDealtHand(Engine& e)
{
    for (int i = 1; i <= 5; ++i)
        decode(e.D_Cards[i], e.D[i], e.E[i]);
}

// Natural ignores X, Y and Z; the two qualified variants read them, and NinesAndSixes also changes
// the wheel straight flush, two-pair and trips rules.
enum class Variant { Natural, QualifiedQuads, NinesAndSixes };

namespace hand_rank = rules::hand_rank;

// Ace (1) or jack, queen, king (11..13); ten is not high.
bool isHigh(int rank) { return rank == 1 || rank > 10; }

// Four of a kind of rank m with kicker k under the natural-hand flags.
int bonusQuadsCode(const ModelFlags& f, int m, int k)
{
    // Each later test overrides the earlier ones, so the order of the ifs sets precedence: four 2s
    // with an ace kicker under both F_LowKicker and F_AceKicker ends as Four2sTo4sWithAce, not the
    // low-kicker code.
    int code;
    if (m == 1) {
        code = hand_rank::FourAces;
        if (f.F_HighKicker && k >= 11)
            code = hand_rank::FourAcesHighKicker;
        if (f.F_LowKicker && k <= 4)
            code = hand_rank::FourAcesLowKicker;
    } else if (m <= 4) {
        code = hand_rank::Four2sTo4s;
        if (f.F_LowKicker && k <= 4)
            code = hand_rank::Four2sTo4sLowKicker;
        if (f.F_AceKicker && k == 1)
            code = hand_rank::Four2sTo4sWithAce;
        if (f.F_QuadsDetail && k >= 11)
            code = hand_rank::Four2sTo4sHighKicker;
    } else if (m <= 10) {
        code = hand_rank::Four5sTo10s;
        // For fives to tens every kicker class needs F_AceKicker, even the low and high ones.
        if (f.F_AceKicker) {
            if (k == 1)
                code = hand_rank::Four5sTo10sWithAce;
            if (f.F_LowKicker && k >= 2 && k <= 4)
                code = hand_rank::Four5sTo10sLowKicker;
            if (f.F_HighKicker && k >= 11)
                code = hand_rank::Four5sTo10sHighKicker;
        }
    } else {
        code = hand_rank::FourJacksToKings;
        // Here an ace kicker counts as high; F_AceKicker then gives it its own code.
        if (f.F_HighKicker && (k == 1 || k >= 11))
            code = hand_rank::FourJacksToKingsHighKicker;
        if (f.F_AceKicker && k == 1)
            code = hand_rank::FourJacksToKingsWithAce;
        if (f.F_QuadsDetail && k >= 2 && k <= 4)
            code = hand_rank::FourJacksToKingsLowKicker;
    }
    return code;
}

// Five natural cards (ranks d[1..5], suits e[1..5]); X, Y, Z are the qualified
// ranks of the qualified-quads variants.
int classifyNatural(const std::array<int, 6>& d, const std::array<int, 6>& suit, const ModelFlags& f, Variant variant,
                    int X, int Y, int Z)
{
    // S serves two checks: the ace-high straight (1 + 10 + 11 + 12 + 13 = 47) and the quads kicker
    // (S - 4m).
    int S = 0;
    for (int i = 1; i <= 5; ++i)
        S += d[i];
    // The loop only reaches positions 1..4, so lo and hi start from position 5.
    int lo = d[5], hi = d[5];
    int P = 0, m = 0, F = 0;
    bool highMark = false, xMark = false, yMark = false;
    // P counts equal pairs of positions: one pair 1, two pair 2, trips 3, full house 4, quads 6,
    // five alike 10. m is the rank of the last pair found, exact for trips and quads but not for a
    // full house.
    for (int i = 1; i <= 4; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            if (d[i] == d[j]) {
                ++P;
                m = d[i];
                if (isHigh(m))
                    highMark = true;
                // With else-if, a pair whose rank equals both X and Y sets only xMark.
                if (m == X)
                    xMark = true;
                else if (m == Y)
                    yMark = true;
            }
        }
        hi = std::max(hi, d[i]);
        lo = std::min(lo, d[i]);
        // F counts adjacent positions of one suit; F == 4 means all five share a suit.
        if (suit[i] == suit[i + 1])
            ++F;
    }
    const bool qualified = variant != Variant::Natural;

    int code = hand_rank::Nothing;
    switch (P) {
    case 0:
        if (F == 4)
            code = hand_rank::Flush;
        // With no pairs and an ace, the other four ranks can only reach 46 as 10, J, Q, K, so the
        // sum alone identifies the ace-high straight.
        if (lo == 1 && S == 47) {  // ace, ten, jack, queen, king
            code = (F == 4) ? hand_rank::RoyalFlush : hand_rank::Straight;
        } else if (hi == lo + 4) {
            if (F != 4) {
                code = hand_rank::Straight;
            } else {
                code = hand_rank::StraightFlush;
                if (f.F_WheelSF) {
                    if (variant == Variant::NinesAndSixes) {
                        if (hi == 9 || hi == 10)
                            code = hand_rank::StraightFlushNineOrTenHigh;
                    } else if (hi == 5) {
                        code = hand_rank::WheelStraightFlush;
                    }
                }
            }
        }
        break;
    case 1:
        code = hand_rank::LowPair;
        if (highMark && f.F_JacksorBetter)
            code = hand_rank::JacksOrBetter;
        if ((m == 1 || m == 13) && f.F_KingsorBetter)
            code = hand_rank::KingsOrBetter;
        // This overrides jacks or kings or better, but only where F_JacksorBetter is off.
        if (qualified && (xMark || yMark) && !f.F_JacksorBetter)
            code = hand_rank::PairXorY;
        break;
    case 2:
        code = hand_rank::TwoPair;
        if (f.F_2PwJB) {
            if (variant == Variant::NinesAndSixes) {
                // Nines and sixes needs both pairs to be X and Y; otherwise any high pair
                // qualifies.
                if (xMark && yMark)
                    code = hand_rank::TwoPairXandY;
            } else if (highMark) {
                code = hand_rank::TwoPairJacksOrBetter;
            }
        }
        break;
    case 3:
        code = hand_rank::ThreeOfAKind;
        if (isHigh(m) && f.F_ThreeJA)
            code = hand_rank::ThreeJacksToAces;
        // F_Ranked3K overrides the ThreeJacksToAces code set just above.
        if (f.F_Ranked3K) {
            if (variant == Variant::NinesAndSixes) {
                code = (m == X)   ? hand_rank::ThreeX
                       : (m == Y) ? hand_rank::ThreeY
                       : (m == Z) ? hand_rank::ThreeZ
                                  : hand_rank::ThreeOfAKind;
            } else {
                code = (m == 1)    ? hand_rank::ThreeAces
                       : (m <= 4)  ? hand_rank::Three2sTo4s
                       : (m <= 10) ? hand_rank::Three5sTo10s
                                   : hand_rank::ThreeJacksToKings;
            }
        }
        break;
    case 4: {
        code = hand_rank::FullHouse;
        if (qualified) {
            // The two ranks of the full house, whatever the order of the cards.
            const int a = d[1];
            int b = a;
            for (int i = 2; i <= 5; ++i)
                if (d[i] != a)
                    b = d[i];
            if ((a == X && b == Y) || (a == Y && b == X))
                code = hand_rank::FullHouseXandY;
        }
        break;
    }
    case 6: {
        if (!f.F_BonusQuads) {
            code = hand_rank::FourOfAKind;
            break;
        }
        // Example: four 5s and a king give S = 33 and kicker 33 - 20 = 13.
        const int kicker = S - 4 * m;
        if (!qualified) {
            code = bonusQuadsCode(f, m, kicker);
        } else if (m == X || m == Y) {
            code = hand_rank::FourXorY;
            if (f.F_HighKicker && (kicker == X || kicker == Y))
                code = hand_rank::FourXorYWithTheOther;
        } else {
            code = (m == Z) ? hand_rank::FourZ : hand_rank::FourOfAKind;
        }
        break;
    }
    default:
        // Five cards of one rank: not a hand of natural cards. No code.
        break;
    }
    return code;
}

// Picks the code by rank group: ace, 2..4, 5..10, jack..king.
int groupCode(int rank, int ace, int low, int mid, int high)
{
    return (rank == 1) ? ace : (rank <= 4) ? low : (rank <= 10) ? mid : high;
}

// Four and five of a kind made with wild cards, by the rank group of the
// natural cards' rank m where the model pays bonus quads.
int wildFour(const Engine& e, int m)
{
    if (!e.F_BonusQuads)
        return hand_rank::FourOfAKind;
    return groupCode(m, hand_rank::FourAces, hand_rank::Four2sTo4s, hand_rank::Four5sTo10s,
                     hand_rank::FourJacksToKings);
}

int wildFive(const Engine& e, int m)
{
    if (!e.F_BonusQuads)
        return hand_rank::FiveOfAKind;
    return groupCode(m, hand_rank::FiveAces, hand_rank::Five2sTo4s, hand_rank::Five5sTo10s,
                     hand_rank::FiveJacksToKings);
}

// A hand with W >= 1 wild cards and n = 5 - W natural cards.
int classifyWild(const Engine& e, int W)
{
    // r and s collect the natural cards in dealt order at 1..n; W counts the suit-5 cards, so
    // count ends equal to n.
    const int n = 5 - W;
    int r[6] = {}, s[6] = {};
    int count = 0;
    for (int i = 1; i <= 5; ++i) {
        if (e.E[i] != 5) {
            ++count;
            r[count] = e.D[i];
            s[count] = e.E[i];
        }
    }
    // Insertion sort, so q[1] is the lowest natural rank and q[n] the highest; spans below are
    // read from q.
    int q[6] = {};  // the natural ranks, ascending
    for (int i = 1; i <= n; ++i) {
        q[i] = r[i];
        for (int j = i; j > 1 && q[j] < q[j - 1]; --j)
            std::swap(q[j], q[j - 1]);
    }
    // Pairs and suit runs are taken over the natural cards only. With one natural card F = 0 = n -
    // 1, so it counts as suited.
    int P = 0, m = 0, F = 0;
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (r[i] == r[j]) {
                ++P;
                m = r[i];
            }
        }
        if (s[i] == s[i + 1])
            ++F;
    }
    const bool suited = (F == n - 1);
    // Royal flushes made with a wild card take their own code only under F_JokerRoyal.
    const int royal = e.F_JokerRoyal ? hand_rank::WildRoyalFlush : hand_rank::RoyalFlush;
    bool anyHigh = false, anyKingOrAce = false;
    for (int i = 1; i <= n; ++i) {
        anyHigh |= isHigh(r[i]);
        anyKingOrAce |= (r[i] == 1 || r[i] == 13);
    }

    int code = hand_rank::Nothing;
    switch (W) {
    case 1:
        switch (P) {
        case 0:
            if (e.F_JokerAnything)
                code = hand_rank::JokerAlone;
            if (suited)
                code = hand_rank::Flush;
            // With four distinct naturals, an ace and q[2] >= 10 leaves three of 10..K, and the
            // joker fills the fourth.
            if (q[1] == 1 && q[2] >= 10)
                code = suited ? royal : hand_rank::Straight;
            // A span of 3 or 4 among four distinct ranks fits in five consecutive ranks; a suited
            // span starting at 10 or more is 10..K, completed to a royal by the joker.
            if (q[4] - q[1] == 3 || q[4] - q[1] == 4)
                code = !suited ? hand_rank::Straight : (q[1] >= 10) ? royal : hand_rank::StraightFlush;
            // The joker pairs a high card only when no check set a code, so not when
            // F_JokerAnything set JokerAlone.
            if (code == hand_rank::Nothing) {
                if (e.F_JacksorBetter) {
                    if (anyHigh)
                        code = hand_rank::JacksOrBetter;
                } else if (e.F_KingsorBetter && anyKingOrAce) {
                    code = hand_rank::KingsOrBetter;
                }
            }
            break;
        case 1:
            code = hand_rank::ThreeOfAKind;
            // Unlike natural trips, F_Ranked3K applies here only when ThreeJacksToAces did not.
            if (isHigh(m) && e.F_ThreeJA)
                code = hand_rank::ThreeJacksToAces;
            else if (e.F_Ranked3K)
                code = groupCode(m, hand_rank::ThreeAces, hand_rank::Three2sTo4s, hand_rank::Three5sTo10s,
                                 hand_rank::ThreeJacksToKings);
            break;
        // Two natural pairs plus the joker make a full house; a natural trips (P 3) makes four,
        // four alike (P 6) five.
        case 2: code = hand_rank::FullHouse; break;
        case 3: code = wildFour(e, m); break;
        case 6: code = wildFive(e, m); break;
        default: break;
        }
        break;
    case 2:
        switch (P) {
        case 0:
            code = hand_rank::ThreeOfAKind;
            if (e.F_ThreeJA && anyHigh)
                code = hand_rank::ThreeJacksToAces;
            if (suited)
                code = hand_rank::Flush;
            // Three distinct ranks spanning 2 or 3 need two fillers, which the two wild cards
            // give.
            if (q[3] - q[1] == 2 || q[3] - q[1] == 3)
                code = !suited ? hand_rank::Straight : (q[1] >= 10) ? royal : hand_rank::StraightFlush;
            // A span of 4 with three ranks can start at 9 at most, so no royal is possible here.
            if (q[3] - q[1] == 4)
                code = suited ? hand_rank::StraightFlush : hand_rank::Straight;
            if (q[1] == 1 && q[2] >= 10)
                code = suited ? royal : hand_rank::Straight;
            break;
        case 1: code = wildFour(e, m); break;
        case 3: code = wildFive(e, m); break;
        default: break;
        }
        break;
    case 3:
        // With two natural cards, P == 1 means they pair and three wild cards make five alike.
        if (P == 1) {
            code = hand_rank::FiveOfAKind;
        } else {
            code = hand_rank::FourOfAKind;
            if (suited) {
                // Two suited ranks at most 4 apart fit in one straight flush; the royal tests
                // after it override.
                if (q[2] - q[1] <= 4)
                    code = hand_rank::StraightFlush;
                if (q[1] >= 10)
                    code = royal;
                if (q[1] == 1 && q[2] >= 10)
                    code = royal;
            }
        }
        break;
    case 4:
        code = hand_rank::FiveOfAKind;
        // A single natural ten or higher, or an ace, completes a royal with four wild cards;
        // R_DucesWild then overrides with its own code.
        if (isHigh(q[1]) || q[1] == 10)
            code = royal;
        if (e.R_DucesWild)
            code = hand_rank::FourWildDeuces;
        break;
    // Five wild cards, no natural card left.
    default: code = hand_rank::FiveWildCards; break;
    }
    return code;
}

}  // namespace

void Description_DB0(Engine& e)
{
    decodeDealtHand(e);
    // The engine is passed as its own model flags; the qualified ranks are unused by the Natural
    // variant.
    e.HRank = classifyNatural(e.D, e.E, e, Variant::Natural, 0, 0, 0);
}

void Description_96(Engine& e)
{
    decodeDealtHand(e);
    // qualifiedquads[1..3] give X, Y and Z.
    e.HRank = classifyNatural(e.D, e.E, e, Variant::QualifiedQuads, e.qualifiedquads[1], e.qualifiedquads[2],
                              e.qualifiedquads[3]);
}

void Description_96B(Engine& e)
{
    decodeDealtHand(e);
    e.HRank = classifyNatural(e.D, e.E, e, Variant::NinesAndSixes, e.qualifiedquads[1], e.qualifiedquads[2],
                              e.qualifiedquads[3]);
}

void Description(Engine& e)
{
    decodeDealtHand(e);
    int W = 0;
    for (int i = 1; i <= 5; ++i) {
        // XJoker marks the positions that hold a wild card (suit 5); their count is W.
        e.XJoker[i] = (e.E[i] == 5) ? 1 : 0;
        W += e.XJoker[i];
    }
    e.HN_Jokers = W;
    if (W == 0) {
        // The one-joker models know no wheel, ranked-trips or kicker-detail
        // classes among natural hands.
        ModelFlags f = e;
        f.F_WheelSF = f.F_2PwJB = f.F_Ranked3K = f.F_AceKicker = f.F_QuadsDetail = false;
        e.HRank = classifyNatural(e.D, e.E, f, Variant::Natural, 0, 0, 0);
    } else {
        e.HRank = classifyWild(e, W);
    }
}

void classifyHand(Engine& e, engine::Family family)
{
    // Clears the joker marks so none from an earlier one-joker hand remain when a natural family
    // classifies.
    auto forgetJokers = [&e] {
        e.HN_Jokers = 0;
        e.XJoker.fill(0);
    };
    switch (family) {
    // Base and Kicker share one classifier; their differences come only from the flags.
    case engine::Family::Base:
    case engine::Family::Kicker:
        forgetJokers();
        Description_DB0(e);
        return;
    case engine::Family::QualifiedQuads:
        forgetJokers();
        Description_96(e);
        return;
    case engine::Family::NinesAndSixes:
        forgetJokers();
        Description_96B(e);
        return;
    // The one-joker classifier sets HN_Jokers and XJoker itself. No default: a family outside
    // these cases leaves HRank unchanged.
    case engine::Family::OneJoker: Description(e); return;
    }
}

}  // namespace Module_Count
