// The engine's classifiers of a dealt hand: the hand-rank code under the
// installed model's flags, and the ranks and suits of the five positions
// that the availability table and the counters read.

#include "engine/engine.h"

#include <algorithm>

namespace Module_Count {

namespace {

// Suit 1..4 (5 for a wild card) and rank 1..13 of a card code; the suit is
// the ceiling of code / 13, so a multiple of 13 is a king.
void decode(int code, int& rank, int& suit)
{
    // Floor division that also holds for codes below 1.
    const long long c = code;
    // Floor of (code + 12) / 13, computed separately for negative numerators because C++ division
    // truncates toward zero. For example, code 13 gives q = 1, so suit 1 and rank 13. Code 14
    // gives q = 2 and rank 1. Code 53 gives q = 5 (the wild suit) and rank 1. Any code yields a
    // rank in 1..13.
    const long long q = (c + 12 >= 0) ? (c + 12) / 13 : -((-(c + 12) + 12) / 13);
    suit = static_cast<int>(q);
    rank = static_cast<int>(c - 13 * (q - 1));
}

void decodeDealtHand()
{
    // Fills only indices 1..5 of D and E; index 0 is left as it was.
    for (int i = 1; i <= 5; ++i) decode(D_Cards[i], D[i], E[i]);
}

enum class Variant { Natural, QualifiedQuads, NinesAndSixes };

struct RuleFlags {
    bool jacks, kings, twoPairJB, threeJA, ranked3K, bonusQuads, highKicker, lowKicker,
        aceKicker, quadsDetail, wheelSF;
};

// Reads the global rule flags at each call, so a change of model takes effect on the next
// classification.
RuleFlags installedFlags()
{
    return {F_JacksorBetter, F_KingsorBetter, F_2PwJB,      F_ThreeJA,
            F_Ranked3K,      F_BonusQuads,    F_HighKicker, F_LowKicker,
            F_AceKicker,     F_QuadsDetail,   F_WheelSF};
}

bool isHigh(int rank) { return rank == 1 || rank > 10; }

// Four of a kind of rank m with kicker k under the natural-hand flags.
int bonusQuadsCode(const RuleFlags& f, int m, int k)
{
    // Within a branch, a later matching flag overrides an earlier one. For example, four 3s with
    // an ace kicker, with both lowKicker and aceKicker set, first get 32 (k <= 4) and end with 36.
    int code;
    if (m == 1) {
        code = 18;
        if (f.highKicker && k >= 11) code = 31;
        if (f.lowKicker && k <= 4) code = 33;
    } else if (m <= 4) {
        code = 26;
        if (f.lowKicker && k <= 4) code = 32;
        if (f.aceKicker && k == 1) code = 36;
        if (f.quadsDetail && k >= 11) code = 47;
    } else if (m <= 10) {
        code = 27;
        // For quads of 5..10, the kicker codes apply only when aceKicker is set, even for the high
        // and low kicker flags.
        if (f.aceKicker) {
            if (k == 1) code = 37;
            if (f.lowKicker && k >= 2 && k <= 4) code = 42;
            if (f.highKicker && k >= 11) code = 41;
        }
    } else {
        code = 29;
        if (f.highKicker && (k == 1 || k >= 11)) code = 30;
        if (f.aceKicker && k == 1) code = 38;
        if (f.quadsDetail && k >= 2 && k <= 4) code = 48;
    }
    return code;
}

// Five natural cards (ranks d[1..5], suits e[1..5]); X, Y, Z are the qualified
// ranks of the qualified-quads variants.
int classifyNatural(const std::array<int, 6>& d, const std::array<int, 6>& e, const RuleFlags& f,
                    Variant variant, int X, int Y, int Z)
{
    // S serves two checks: with no pair, it finds ace-ten-jack-queen-king (the only distinct ranks
    // containing an ace that sum to 47), and with quads it gives the kicker.
    int S = 0;
    for (int i = 1; i <= 5; ++i) S += d[i];
    // Starts from d[5] because the loop below visits only positions 1..4.
    int lo = d[5], hi = d[5];
    int P = 0, m = 0, F = 0;
    bool highMark = false, xMark = false, yMark = false;
    // P counts equal pairs among the five cards: 1 for a pair, 2 for two pair, 3 for trips, 4 for
    // a full house (3 + 1), 6 for quads. F counts adjacent equal suits, so F == 4 means a flush.
    // In the natural variant X and Y are 0, which matches no rank.
    for (int i = 1; i <= 4; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            if (d[i] == d[j]) {
                ++P;
                m = d[i];
                if (isHigh(m)) highMark = true;
                if (m == X) xMark = true;
                else if (m == Y) yMark = true;
            }
        }
        hi = std::max(hi, d[i]);
        lo = std::min(lo, d[i]);
        if (e[i] == e[i + 1]) ++F;
    }
    const bool qualified = variant != Variant::Natural;

    int code = 0;
    switch (P) {
    case 0:
        if (F == 4) code = 5;
        if (lo == 1 && S == 47) {  // ace, ten, jack, queen, king
            code = (F == 4) ? 10 : 4;
        } else if (hi == lo + 4) {
            if (F != 4) {
                code = 4;
            } else {
                code = 8;
                if (f.wheelSF) {
                    if (variant == Variant::NinesAndSixes) {
                        if (hi == 9 || hi == 10) code = 61;
                    } else if (hi == 5) {
                        code = 20;
                    }
                }
            }
        }
        break;
    case 1:
        code = 1;
        if (highMark && f.jacks) code = 11;
        if ((m == 1 || m == 13) && f.kings) code = 16;
        // Overrides the jacks and kings codes only when neither jacks nor kings or better is on.
        if (qualified && (xMark || yMark) && !f.jacks) code = 57;
        break;
    case 2:
        code = 2;
        if (f.twoPairJB) {
            if (variant == Variant::NinesAndSixes) {
                if (xMark && yMark) code = 65;
            } else if (highMark) {
                code = 49;
            }
        }
        break;
    case 3:
        code = 3;
        if (isHigh(m) && f.threeJA) code = 35;
        if (f.ranked3K) {
            if (variant == Variant::NinesAndSixes) {
                code = (m == X) ? 62 : (m == Y) ? 63 : (m == Z) ? 64 : 3;
            } else {
                code = (m == 1) ? 43 : (m <= 4) ? 44 : (m <= 10) ? 45 : 46;
            }
        }
        break;
    case 4: {
        code = 6;
        if (qualified) {
            // The two ranks of the full house, whatever the order of the cards.
            const int a = d[1];
            // With only two ranks present, b ends as the rank different from d[1], in any order of
            // the cards.
            int b = a;
            for (int i = 2; i <= 5; ++i)
                if (d[i] != a) b = d[i];
            if ((a == X && b == Y) || (a == Y && b == X)) code = 56;
        }
        break;
    }
    case 6: {
        if (!f.bonusQuads) {
            code = 7;
            break;
        }
        // For example, four 7s and a 2 give S = 30 and a kicker of 30 - 28 = 2.
        const int kicker = S - 4 * m;
        if (!qualified) {
            code = bonusQuadsCode(f, m, kicker);
        } else if (m == X || m == Y) {
            code = 55;
            if (f.highKicker && (kicker == X || kicker == Y)) code = 54;
        } else {
            code = (m == Z) ? 58 : 7;
        }
        break;
    }
    default:
        // Five cards of one rank: not a hand of natural cards. No code.
        break;
    }
    return code;
}

// Buckets a rank as ace, 2..4, 5..10 or jack..king, the same bands bonusQuadsCode uses.
int groupCode(int rank, int ace, int low, int mid, int high)
{
    return (rank == 1) ? ace : (rank <= 4) ? low : (rank <= 10) ? mid : high;
}

// A hand with W >= 1 wild cards and n = 5 - W natural cards.
int classifyWild(int W)
{
    const int n = 5 - W;
    // Compacts the natural cards into r and s at 1..n, in dealt order.
    int r[6] = {}, s[6] = {};
    int count = 0;
    for (int i = 1; i <= 5; ++i) {
        if (E[i] != 5) {
            ++count;
            r[count] = D[i];
            s[count] = E[i];
        }
    }
    // q holds the naturals sorted, for the straight spans; r stays unsorted for the pair count.
    int q[6] = {};
    std::copy(r, r + 6, q);
    std::sort(q + 1, q + 1 + n);
    int P = 0, m = 0, F = 0;
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (r[i] == r[j]) {
                ++P;
                m = r[i];
            }
        }
        if (s[i] == s[i + 1]) ++F;
    }
    // With one natural card (W = 4), the loop never runs, so F = 0 = n - 1 and the hand counts as
    // suited.
    const bool suited = (F == n - 1);
    const int royal = F_JokerRoyal ? 13 : 10;
    bool anyHigh = false, anyKingOrAce = false;
    for (int i = 1; i <= n; ++i) {
        anyHigh |= isHigh(r[i]);
        anyKingOrAce |= (r[i] == 1 || r[i] == 13);
    }

    int code = 0;
    switch (W) {
    case 1:
        switch (P) {
        case 0:
            if (F_JokerAnything) code = 12;
            if (suited) code = 5;
            // An ace with naturals of 10 or above is completed by the joker into ace-high; a span
            // of 3 or 4 in four distinct naturals is a straight.
            if (q[1] == 1 && q[2] >= 10) code = suited ? royal : 4;
            if (q[4] - q[1] == 3 || q[4] - q[1] == 4)
                code = !suited ? 4 : (q[1] >= 10) ? royal : 8;
            // With no straight or flush, the joker pairs the highest card. So any jack..ace
            // qualifies for jacks or better, and a king or ace for kings or better.
            if (code == 0) {
                if (F_JacksorBetter) {
                    if (anyHigh) code = 11;
                } else if (F_KingsorBetter && anyKingOrAce) {
                    code = 16;
                }
            }
            break;
        case 1:
            // The joker lifts the existing group one step: a pair becomes trips, two pair a full
            // house, trips quads, and quads five of a kind (9, or the bonus five-of-a-kind codes).
            code = 3;
            if (isHigh(m) && F_ThreeJA) code = 35;
            else if (F_Ranked3K) code = groupCode(m, 43, 44, 45, 46);
            break;
        case 2: code = 6; break;
        case 3: code = F_BonusQuads ? groupCode(m, 18, 26, 27, 29) : 7; break;
        case 6: code = F_BonusQuads ? groupCode(m, 50, 53, 52, 51) : 9; break;
        default: break;
        }
        break;
    case 2:
        switch (P) {
        case 0:
            // Two jokers with any natural card make at least trips; the later straight, flush and
            // royal checks override it.
            code = 3;
            if (F_ThreeJA && anyHigh) code = 35;
            if (suited) code = 5;
            if (q[3] - q[1] == 2 || q[3] - q[1] == 3)
                code = !suited ? 4 : (q[1] >= 10) ? royal : 8;
            if (q[3] - q[1] == 4) code = suited ? 8 : 4;
            if (q[1] == 1 && q[2] >= 10) code = suited ? royal : 4;
            break;
        // Two jokers turn a pair into quads, and trips into five of a kind.
        case 1: code = F_BonusQuads ? groupCode(m, 18, 26, 27, 29) : 7; break;
        case 3: code = F_BonusQuads ? groupCode(m, 50, 53, 52, 51) : 9; break;
        default: break;
        }
        break;
    case 3:
        // Three jokers with a pair make five of a kind; otherwise at least quads, improved when
        // the two naturals are suited and close enough for a straight flush.
        if (P == 1) {
            code = 9;
        } else {
            code = 7;
            if (suited) {
                if (q[2] - q[1] <= 4) code = 8;
                if (q[1] >= 10) code = royal;
                if (q[1] == 1 && q[2] >= 10) code = royal;
            }
        }
        break;
    case 4:
        code = 9;
        // Four jokers make five of a kind, or a royal when the natural card is ten or higher;
        // R_DucesWild overrides both.
        if (isHigh(q[1]) || q[1] == 10) code = royal;
        if (R_DucesWild) code = 59;
        break;
    default:
        // Reached only with five wild cards.
        code = 60;
        break;
    }
    return code;
}

}  // namespace

void Description_DB0()
{
    decodeDealtHand();
    // Zeros for X, Y and Z match no rank, so no qualified code can arise.
    HRank = classifyNatural(D, E, installedFlags(), Variant::Natural, 0, 0, 0);
}

void Description_96()
{
    decodeDealtHand();
    HRank = classifyNatural(D, E, installedFlags(), Variant::QualifiedQuads, qualifiedquads[1],
                            qualifiedquads[2], qualifiedquads[3]);
}

void Description_96B()
{
    decodeDealtHand();
    HRank = classifyNatural(D, E, installedFlags(), Variant::NinesAndSixes, qualifiedquads[1],
                            qualifiedquads[2], qualifiedquads[3]);
}

void Description()
{
    decodeDealtHand();
    int W = 0;
    for (int i = 1; i <= 5; ++i) {
        // XJoker marks each wild position, and HN_Jokers keeps their count for the wild classifier
        // and the engine's readers.
        XJoker[i] = (E[i] == 5) ? 1 : 0;
        W += XJoker[i];
    }
    HN_Jokers = W;
    if (W == 0) {
        // The one-joker models know no wheel, ranked-trips or kicker-detail
        // classes among natural hands.
        RuleFlags f = installedFlags();
        // Clears these flags on a copy, leaving the installed globals unchanged.
        f.wheelSF = f.twoPairJB = f.ranked3K = f.aceKicker = f.quadsDetail = false;
        HRank = classifyNatural(D, E, f, Variant::Natural, 0, 0, 0);
    } else {
        HRank = classifyWild(W);
    }
}

}  // namespace Module_Count
