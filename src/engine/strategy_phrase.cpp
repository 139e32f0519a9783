// The strategy phrase of the best hold of a hand without a joker: a short
// English name of what the hold keeps ("Redraw", "Single Ace",
// "2SF Open", "Pair Jacks thru Kings", "3RF 1gap 2Hi (TJKs,TQKs)", ...).

#include "engine/strategy_phrase.h"

#include "engine/startup_tables.h"
#include "rules/engine_model.h"

#include <utility>

namespace Module_Count {

namespace {

// Ranks run from 1 for the ace to 13 for the king. The ace sorts lowest, so a held ace and king
// span 12.
constexpr int A = 1, T = 10, J = 11, Q = 12, K = 13;

// The ace is not counted here; each caller tests it separately.
bool high(int rank) { return rank >= J && rank <= K; }  // jack, queen or king

// The held cards of the best hold, summarised.
struct HeldCards {
    // Held cards counted, 0..5; when jokers are left out, only natural cards count.
    int n = 0;
    int R[6] = {};  // ranks, ascending, R[1..n]
    // Unordered equal-rank pairs: one pair gives 1, two pair 2, three of a kind 3 and four of a
    // kind 6, which is how natural() tells them apart.
    int pairs = 0;  // pairs of held cards of equal rank
    // True only when at least two cards are held and all of them share one suit.
    bool suited = false;
    // Distance from the lowest held rank to the highest: for two cards, 1 means adjacent and 2
    // means one gap.
    int span() const { return R[n] - R[1]; }
};

// These overloads test only the lowest two, three or four ranks, so any held rank above those is
// not checked.
bool is(const HeldCards& h, int a, int b) { return h.R[1] == a && h.R[2] == b; }
bool is(const HeldCards& h, int a, int b, int c) { return is(h, a, b) && h.R[3] == c; }
bool is(const HeldCards& h, int a, int b, int c, int d) { return is(h, a, b, c) && h.R[4] == d; }

// An ace with the rest of the held cards among 2..5 (a wheel draw).
bool aceAndWheelCards(const HeldCards& h) { return h.R[1] == A && h.R[2] >= 2 && h.R[h.n] <= 5; }
// The lowest held rank is a deuce and the highest is at most 5, e.g. 2-3-5 or 2-4-5.
bool deuceAndWheelCards(const HeldCards& h) { return h.R[1] == 2 && h.R[h.n] <= 5; }

// The phrase of one engine's best hold, written into its Predrawhand.
class Phrasing {
public:
    // Holds only a reference, so the engine must outlive the object; each public entry point
    // builds one per call.
    explicit Phrasing(Engine& engine) : e(engine) {}

    // Walks positions 1..5, keeping each held card and, when asked, skipping positions with a
    // joker. Held ranks go to e.ND in hold order, which is a side effect on the engine, and to R,
    // which an insertion sort then orders. Pairs are counted from e.ND. Holding the king, nine and
    // jack of one suit gives R = 9, J, K, pairs 0 and suited true.
    HeldCards summarise(bool jokersLeftOut)
    {
        HeldCards h;
        int suits[6] = {};
        for (int p = 1; p <= 5; ++p) {
            if (!e.Hold_EVstrategy[p])
                continue;
            if (jokersLeftOut && e.XJoker[p] != 0)
                continue;
            ++h.n;
            e.ND[h.n] = e.D[p];
            h.R[h.n] = e.D[p];
            suits[h.n] = e.E[p];
        }
        int sameSuit = 0;
        for (int i = 1; i < h.n; ++i) {
            for (int j = i + 1; j <= h.n; ++j)
                if (e.ND[i] == e.ND[j])
                    ++h.pairs;
            // Counts equal suits of neighbours in hold order; n - 1 of them means every held card
            // has one suit.
            if (suits[i] == suits[i + 1])
                ++sameSuit;
        }
        for (int i = 2; i <= h.n; ++i)  // ascending, the ace lowest
            for (int j = i; j > 1 && h.R[j] < h.R[j - 1]; --j)
                std::swap(h.R[j], h.R[j - 1]);
        h.suited = h.n >= 2 && sameSuit == h.n - 1;
        return h;
    }

    // Only these two models consult qualifiedquads, so the X, Y and Z phrases appear only for
    // them.
    bool qualifiedModel() const
    {
        return e.C_gamekind == rules::engine_model::AcesAndEights || e.C_gamekind == rules::engine_model::NinesAndSixes;
    }

    // Each branch below assigns this string in full and may then append a suffix, so the last
    // assignment wins.
    std::string& phrase() { return e.Predrawhand; }

    void dealtHandPhrase()
    {
        // A rank code outside 0..70 falls back to code 0, and codes without a name give just
        // "Dealt ".
        const std::string_view name = (e.HRank >= 0 && e.HRank <= 70) ? C_HS[e.HRank] : C_HS[0];
        // A straight alone gets two spaces after "Dealt".
        if (name == "Straight") {
            phrase() = "Dealt  Straight";
        } else {
            phrase() = "Dealt ";
            phrase() += name;
        }
    }

    void singleCard(int r)
    {
        // Indexed by rank 1..13; five through nine share one phrase.
        static constexpr const char* kSingle[14] = {
            "",           "Single Ace", "Single Two", "Single Three", "Single Four", "Single 5-9",   "Single 5-9",
            "Single 5-9", "Single 5-9", "Single 5-9", "Single Ten",   "Single Jack", "Single Queen", "Single King"};
        phrase() = kSingle[r];
    }

    void twoSuited(const HeldCards& h)
    {
        const bool kings = e.F_KingsorBetter;
        const int r1 = h.R[1], r2 = h.R[2];
        // Spans of 5 or more start as "2FL"; every ace hold is renamed below whatever its span.
        switch (h.span()) {
        case 1: phrase() = "2SF Open"; break;
        case 2: phrase() = "2SF 1gap"; break;
        case 3: phrase() = "2SF 2gaps"; break;
        case 4: phrase() = "2SF 3gaps"; break;
        default: phrase() = "2FL"; break;
        }
        // Wheel names replace the plain ones for the 4-5, 3-5 and 2-5 holds.
        if (e.F_WheelSF) {
            if (h.span() == 1 && r1 == 4)
                phrase() = "2WSF Open (45s)";
            if (h.span() == 2 && r2 == 5)
                phrase() = "2WSF 1gap (35s)";
            if (h.span() == 3 && r2 == 5)
                phrase() = "2WSF 2gaps (25s)";
        }
        // Under kings or better, only a king as the upper card earns the suffix. Under jacks or
        // better, a jack, queen or king does, and with neither flag nothing is added. Under jacks
        // or better, a suited nine and jack become "2SF 1gap 1Hi" and match no case below.
        if (kings) {
            if (r2 == K)
                phrase() += " 1Hi";
        } else if (e.F_JacksorBetter && high(r2)) {
            phrase() += " 1Hi";
        }

        // These cases overwrite the whole phrase, dropping any suffix added above; they are tested
        // in order and the first match wins.
        if (r1 == A) {
            if (r2 >= 2 && r2 <= 5) {
                static constexpr const char* kAceLow[6] = {
                    "", "", "2SF 3gaps 1Hi (A2s)", "2SF 3gaps 1Hi (A3s)", "2SF 3gaps 1Hi (A4s)", "2SF 3gaps 1Hi (A5s)"};
                phrase() = kAceLow[r2];
            } else if (r2 >= 6 && r2 <= 9) {
                phrase() = "2FL 1Hi (AXs)";
            } else if (r2 == T) {
                phrase() = "2RF 3gaps 1Hi (ATs)";
            } else if (r2 == J || r2 == Q) {
                phrase() = kings ? "2RF 3gaps 1Hi (AJs,AQs)" : "2RF 3gaps 2Hi (AJs,AQs,AKs)";
            } else {
                phrase() = kings ? "2RF 3gaps 2Hi (AKs)" : "2RF 3gaps 2Hi (AJs,AQs,AKs)";
            }
        } else if (is(h, 2, 3) || is(h, 2, 4)) {
            phrase() = "2SF 2gaps (23s,24s)";
        } else if (is(h, 3, 4)) {
            phrase() = "2SF 1gap (34s)";
        } else if (is(h, T, J)) {
            phrase() = kings ? "2RF Open (TJs)" : "2RF Open 1Hi (TJs)";
        } else if (is(h, T, Q)) {
            phrase() = kings ? "2RF 1gap (TQs,JQs)" : "2RF 1gap 1Hi (TQs)";
        } else if (is(h, T, K)) {
            phrase() = kings ? "2RF 2gaps 1Hi (TKs,JKs,QKs)" : "2RF 2gaps 1Hi (TKs)";
        } else if (is(h, J, Q)) {
            phrase() = kings ? "2RF 1gap (TQs,JQs)" : "2RF 1gap 2Hi (JQs)";
        } else if (is(h, J, K) || is(h, Q, K)) {
            phrase() = kings ? "2RF 2gaps 1Hi (TKs,JKs,QKs)" : "2RF 2gaps 2Hi (JKs,QKs)";
        }
    }

    // Names are layered: a base name, then under bonus quads a run of overrides in which later
    // tests win. A pair of 3s under jacks or better with bonus quads goes from "Pair 2s thru Tens"
    // to "Pair 5s thru Tens" to "Pair 2s thru 4s". Aces are tested last, so under bonus quads they
    // always end as "Pair Aces", even when a qualified model lists them.
    void heldPair(int r)
    {
        phrase() = "One Pair";
        if (e.F_JacksorBetter) {
            phrase() = "Pair 2s thru Tens";
            if (r == A || high(r))
                phrase() = "Pair Jacks,Queens,Kings or Aces";
        } else if (e.F_KingsorBetter) {
            phrase() = "Pair 2s thru Queens";
            if (r == A || r == K)
                phrase() = "Pair Kings or Aces";
        }
        // Without bonus quads, the qualifier names above are final.
        if (!e.F_BonusQuads)
            return;
        if (e.F_JacksorBetter) {
            phrase() = "Pair 5s thru Tens";
            if (high(r))
                phrase() = "Pair Jacks thru Kings";
        }
        if (e.F_KingsorBetter) {
            phrase() = "Pair 5s thru Queens";
            if (r == K)
                phrase() = "Pair Kings";
        }
        if (r >= 2 && r <= 4)
            phrase() = "Pair 2s thru 4s";
        if (qualifiedModel()) {
            if (r == e.qualifiedquads[1] || r == e.qualifiedquads[2])
                phrase() = "Pair Xs or Ys";
            else if (r == e.qualifiedquads[3])
                phrase() = "Pair Zs";
        }
        if (r == A)
            phrase() = "Pair Aces";
    }

    void twoUnsuited(const HeldCards& h)
    {
        const bool kings = e.F_KingsorBetter;
        const int r1 = h.R[1], r2 = h.R[2];
        switch (h.span()) {
        case 1: phrase() = "2ST Open"; break;
        case 2: phrase() = "2ST 1gap"; break;
        case 3: phrase() = "2ST 2gaps"; break;
        case 4: phrase() = "2ST 3gaps"; break;
        default: phrase() = "4gaps+"; break;
        }
        // Under kings or better, only a king as the upper card earns the suffix; otherwise a jack,
        // queen or king does.
        if (kings ? r2 == K : high(r2))
            phrase() += " 1Hi";

        // Every ace hold is renamed by its other rank, e.g. ace and seven become "Ace with Kicker
        // (AX)"; a pair of aces never reaches here because natural() tests pairs first.
        if (r1 == A) {
            if (r2 >= 2 && r2 <= 5) {
                static constexpr const char* kAceLow[6] = {
                    "", "", "2ST 3gaps 1Hi (A2)", "2ST 3gaps 1Hi (A3)", "2ST 3gaps 1Hi (A4)", "2ST 3gaps 1Hi (A5)"};
                phrase() = kAceLow[r2];
            } else if (r2 >= 6 && r2 <= 9) {
                phrase() = "Ace with Kicker (AX)";
            } else if (r2 == T) {
                phrase() = "2ST 3gaps 1Hi (AT)";
            } else if (r2 == J || r2 == Q) {
                phrase() = kings ? "2ST 3gaps 1Hi (AJ,AQ)" : "2ST 3gaps 2Hi (AJ,AQ,AK)";
            } else {
                phrase() = kings ? "2ST 3gaps 2Hi (AK)" : "2ST 3gaps 2Hi (AJ,AQ,AK)";
            }
        } else if (is(h, 2, 3)) {
            phrase() = "2ST 2gaps (23)";
        } else if (is(h, 2, 4)) {
            phrase() = "2ST 2gaps(24)";
        } else if (is(h, 3, 4)) {
            phrase() = "2ST 1gap (34)";
        } else if (is(h, T, J)) {
            phrase() = kings ? "2ST Open (TJ)" : "2ST Open 1Hi (TJ)";
        } else if (is(h, T, Q)) {
            phrase() = kings ? "2ST 1gap (TQ,JQ)" : "2ST 1gap 1Hi (TQ)";
        } else if (is(h, T, K)) {
            phrase() = kings ? "2ST 2gaps 1Hi (TK,JK,QK)" : "2ST 2gaps 1Hi (TK)";
        } else if (is(h, J, Q)) {
            phrase() = kings ? "2ST 1gap (TQ,JQ)" : "2ST 1gap 2Hi (JQ)";
        } else if (is(h, J, K) || is(h, Q, K)) {
            phrase() = kings ? "2ST 2gaps 1Hi (TK,JK,QK)" : "2ST 2gaps 2Hi (JK,QK)";
        }
    }

    void threeSuited(const HeldCards& h)
    {
        const bool kings = e.F_KingsorBetter;
        const int r1 = h.R[1], r2 = h.R[2], r3 = h.R[3];
        switch (h.span()) {
        // Span 2 is three in a row; with wheel straight flushes on, only 3-4-5 is named a wheel
        // draw.
        case 2: phrase() = (e.F_WheelSF && r1 == 3) ? "3WSF Open" : "3SF Open"; break;
        case 3: phrase() = "3SF 1gap"; break;
        case 4: phrase() = "3SF 2gaps"; break;
        default: phrase() = "3FL"; break;
        }
        // The suffix counts high cards. Under kings or better, an ace and a king each count.
        // Otherwise an ace plus a high top card gives 2Hi, and without an ace a high middle card
        // means two high cards.
        if (kings) {
            if (r1 == A && r3 == K)
                phrase() += " 2Hi";
            else if (r1 == A || r3 == K)
                phrase() += " 1Hi";
        } else if (r1 == A) {
            phrase() += high(r3) ? " 2Hi" : " 1Hi";
        } else if (high(r2)) {
            phrase() += " 2Hi";
        } else if (high(r3)) {
            phrase() += " 1Hi";
        }

        // Ace-to-5, deuce-to-5 and ten-or-better cases overwrite the phrase. A suited ace, 2 and 4
        // give "3SF 2gaps 1Hi", or "3WSF 2gaps 1Hi" only when both kings or better and wheel
        // straight flushes are on.
        if (aceAndWheelCards(h)) {
            phrase() = (kings && e.F_WheelSF) ? "3WSF 2gaps 1Hi" : "3SF 2gaps 1Hi";
        } else if (is(h, A, T, J) || is(h, A, T, Q)) {
            phrase() = kings ? "3RF 2gaps 1Hi (ATJs,ATQs,AJQs)" : "3RF 2gaps 2Hi (ATJs,ATQs,ATKs)";
        } else if (is(h, A, T, K)) {
            phrase() = kings ? "3RF 2gaps 2Hi (ATKs,AJKs,AQKs)" : "3RF 2gaps 2Hi (ATJs,ATQs,ATKs)";
        } else if (is(h, A, J, Q)) {
            phrase() = kings ? "3RF 2gaps 1Hi (ATJs,ATQs,AJQs)" : "3RF 2gaps 3Hi (AJQs,AJKs,AQKs)";
        } else if (is(h, A, J, K) || is(h, A, Q, K)) {
            phrase() = kings ? "3RF 2gaps 2Hi (ATKs,AJKs,AQKs)" : "3RF 2gaps 3Hi (AJQs,AJKs,AQKs)";
        } else if (deuceAndWheelCards(h)) {
            phrase() = e.F_WheelSF ? "3WSF 1gap" : "3SF 1gap";
        } else if (is(h, T, J, Q)) {
            phrase() = "3RF Open (TJQs)";
        } else if (is(h, T, J, K) || is(h, T, Q, K)) {
            phrase() = kings ? "3RF 1gap 1Hi (TJKs,TQKs,JQKs)" : "3RF 1gap 2Hi (TJKs,TQKs)";
        } else if (is(h, J, Q, K)) {
            phrase() = kings ? "3RF 1gap 1Hi (TJKs,TQKs,JQKs)" : "3RF 1gap 3Hi (JQKs)";
        }
    }

    // Only bonus quads or ranked three of a kind give names by rank. A rank outside aces, 2s-4s
    // and jacks-kings keeps the "except Bonus quads" phrase, and under a qualified model the X, Y
    // and Z names override every rank name.
    void threeOfAKind(int r)
    {
        phrase() = "Three of a Kind";
        if (!e.F_BonusQuads && !e.F_Ranked3K)
            return;
        phrase() = "Three of a Kind except Bonus quads";
        if (r == A)
            phrase() = "Three Aces";
        else if (r >= 2 && r <= 4)
            phrase() = "Three 2s thru 4s";
        else if (high(r))
            phrase() = "Three Jacks thru Kings";
        if (qualifiedModel()) {
            if (r == e.qualifiedquads[1] || r == e.qualifiedquads[2])
                phrase() = "Three Xs or Ys";
            else if (r == e.qualifiedquads[3])
                phrase() = "Three Zs";
        }
    }

    void threeUnsuited(const HeldCards& h)
    {
        const int r2 = h.R[2], r3 = h.R[3];
        switch (h.span()) {
        case 2: phrase() = "3ST open"; break;
        case 3: phrase() = "3ST 1gap"; break;
        case 4: phrase() = "3ST 2gaps"; break;
        default: phrase() = "3gaps+"; break;
        }
        if (e.F_KingsorBetter) {
            if (r3 == K)
                phrase() += " 1Hi";
        } else if (high(r2)) {
            phrase() += " 2Hi";
        } else if (high(r3)) {
            phrase() += " 1Hi";
        }

        // The wheel and J-Q-K cases replace the whole phrase, suffix included.
        if (aceAndWheelCards(h))
            phrase() = "3ST 2gaps 1Hi";
        else if (deuceAndWheelCards(h))
            phrase() = "3ST 1gap";
        else if (is(h, J, Q, K))
            phrase() = e.F_KingsorBetter ? "3ST 1gap 1Hi" : "3ST 1gap 3Hi (JQK)";
    }

    void fourSuited(const HeldCards& h)
    {
        const bool kings = e.F_KingsorBetter;
        const int r1 = h.R[1], r2 = h.R[2], r3 = h.R[3], r4 = h.R[4];
        switch (h.span()) {
        // Span 3 is four in a row, and 2-3-4-5 is the wheel draw; span 4 with a top rank of at
        // most 5 can only be ace through 5 with one gap.
        case 3: phrase() = (e.F_WheelSF && r4 == 5) ? "4WSF Open" : "4SF Open"; break;
        case 4: phrase() = (e.F_WheelSF && r4 <= 5) ? "4WSF 1gap" : "4SF 1gap"; break;
        default: phrase() = "4FL"; break;
        }
        // Under jacks or better with an ace, the suffix counts the ace plus the high cards among
        // the rest. For ace, ten, jack and queen this gives "4FL 3Hi", because the span is 11. The
        // A, T, J, Q case below then renames it "4RF 1gap 3Hi (ATJQs,ATJKs,ATQKs)".
        if (kings) {
            if (r1 == A)
                phrase() += (r4 == K) ? " 2Hi" : " 1Hi";
            else if (r4 == K)
                phrase() += " 1Hi";
        } else if (r1 == A) {
            if (!high(r2) && high(r3))
                phrase() += " 3Hi";
            else if (!high(r3) && high(r4))
                phrase() += " 2Hi";
            else if (!high(r4))
                phrase() += " 1Hi";
        } else {
            if (high(r2))
                phrase() += " 3Hi";
            else if (high(r3))
                phrase() += " 2Hi";
            else if (high(r4))
                phrase() += " 1Hi";
        }

        if (aceAndWheelCards(h)) {
            phrase() = e.F_WheelSF ? "4WSF 1gap" : "4SF 1gap 1Hi";
        } else if (is(h, A, T, J, Q)) {
            phrase() = kings ? "4RF 1gap 1Hi (ATJQs)" : "4RF 1gap 3Hi (ATJQs,ATJKs,ATQKs)";
        } else if (is(h, A, T, J, K) || is(h, A, T, Q, K)) {
            phrase() = kings ? "4RF 1gap 2Hi (ATJKs,ATQKs,AJQKs)" : "4RF 1gap 3Hi (ATJQs,ATJKs,ATQKs)";
        } else if (is(h, A, J, Q, K)) {
            phrase() = kings ? "4RF 1gap 2Hi (ATJKs,ATQKs,AJQKs)" : "4RF 1gap 4Hi (AJQKs)";
        } else if (is(h, T, J, Q, K)) {
            phrase() = "4RF Open (TJQKs)";
        }
    }

    // Only bonus quads names four of a kind by rank, and under a qualified model the X, Y and Z
    // names override the rank names.
    void fourOfAKind(int r)
    {
        phrase() = "Four of a Kind";
        if (!e.F_BonusQuads)
            return;
        phrase() = "Four of a Kind except Bonus quads";
        if (r == A)
            phrase() = "Four Aces";
        else if (r >= 2 && r <= 4)
            phrase() = "Four 2s thru 4s";
        else if (high(r))
            phrase() = "Four Jacks thru Kings";
        if (qualifiedModel()) {
            if (r == e.qualifiedquads[1] || r == e.qualifiedquads[2])
                phrase() = "Four Xs or Ys";
            else if (r == e.qualifiedquads[3])
                phrase() = "Four Zs";
        }
    }

    // Called with R[2]: in four sorted ranks holding three of a kind, the second rank always
    // belongs to the three. Rank names need one of the kicker flags or ranked three of a kind.
    void threeWithKicker(int r)
    {
        phrase() = "Three of a Kind with kicker";
        if (!e.F_HighKicker && !e.F_LowKicker && !e.F_Ranked3K)
            return;
        if (r == A)
            phrase() = "Three Aces with Kicker";
        else if (r >= 2 && r <= 4)
            phrase() = "Three 2s thru 4s with Kicker";
        else if (high(r))
            phrase() = "Three Jacks thru Kings with Kicker";
    }

    // Any ace, jack, queen or king among the four ranks qualifies, but the name changes only when
    // F_2PwJB is set.
    void twoPair(const HeldCards& h)
    {
        phrase() = "Two Pair";
        bool jacksOrBetter = false;
        for (int i = 1; i <= 4; ++i)
            jacksOrBetter |= (h.R[i] == A || high(h.R[i]));
        if (e.F_2PwJB && jacksOrBetter)
            phrase() = "Two Pair w/JB";
    }

    void fourUnsuited(const HeldCards& h)
    {
        const bool kings = e.F_KingsorBetter;
        const int r2 = h.R[2], r3 = h.R[3], r4 = h.R[4];
        // Span 3 is four in a row and 4 is one gap; anything wider starts as "2gaps+".
        switch (h.span()) {
        case 3: phrase() = "4ST Open"; break;
        case 4: phrase() = "4ST 1gap"; break;
        default: phrase() = "2gaps+"; break;
        }
        if (kings) {
            if (r4 == K)
                phrase() += " 1Hi (9JQK)";
        } else if (high(r2)) {
            phrase() += " 3Hi (9JQK)";
        } else if (high(r3)) {
            phrase() += " 2Hi";
        } else if (high(r4)) {
            phrase() += " 1Hi";
        }

        // Ace-to-5 holds and holds of an ace or ten with picture cards overwrite the phrase,
        // suffix included.
        if (aceAndWheelCards(h)) {
            phrase() = "4ST 1gap 1Hi";
        } else if (is(h, A, T, J, Q)) {
            phrase() = kings ? "4ST 1gap 1Hi (ATJQ)" : "4ST 1gap 3Hi (ATJQ,ATJK,ATQK)";
        } else if (is(h, A, T, J, K) || is(h, A, T, Q, K)) {
            phrase() = kings ? "4ST 1gap 2Hi (ATJK,ATQK,AJQK)" : "4ST 1gap 3Hi (ATJQ,ATJK,ATQK)";
        } else if (is(h, A, J, Q, K)) {
            phrase() = kings ? "4ST 1gap 2Hi (ATJK,ATQK,AJQK)" : "4ST 1gap 4Hi (AJQK)";
        } else if (is(h, T, J, Q, K)) {
            phrase() = kings ? "4ST Open 1Hi (TJQK)" : "4ST Open 3Hi (TJQK)";
        }
    }

    // Dispatches on the number of natural held cards, then tests suit before pair count, so each
    // hold reaches exactly one namer.
    void natural()
    {
        phrase().clear();
        const HeldCards h = summarise(false);
        switch (h.n) {
        case 0: phrase() = "Redraw"; break;
        case 1: singleCard(h.R[1]); break;
        case 2:
            if (h.suited)
                twoSuited(h);
            else if (h.pairs == 1)
                heldPair(h.R[1]);
            else
                twoUnsuited(h);
            break;
        case 3:
            if (h.suited)
                threeSuited(h);
            else if (h.pairs == 3)
                threeOfAKind(h.R[1]);
            else if (h.pairs == 1)
                phrase() = "Pair and Kicker";
            else
                threeUnsuited(h);
            break;
        case 4:
            if (h.suited)
                fourSuited(h);
            else if (h.pairs == 6)
                fourOfAKind(h.R[1]);
            else if (h.pairs == 3)
                threeWithKicker(h.R[2]);
            else if (h.pairs == 2)
                twoPair(h);
            else if (h.pairs == 1)
                phrase() = "Pair and 2 cards";
            else
                fourUnsuited(h);
            break;
        // Holding all five cards names the dealt hand from its rank code.
        default: dealtHandPhrase(); break;
        }
    }

    // A hand with the joker.
    void withJoker()
    {
        phrase().clear();
        // Only the natural cards of the best hold name it.
        const HeldCards h = summarise(true);
        // R entries past n stay 0, so r2 and r3 read 0 when fewer cards are held; each case reads
        // only the ranks it holds.
        const int r1 = h.R[1], r2 = h.R[2], r3 = h.R[3];
        // The phrases count the joker as one more card, so n naturals are named as an n + 1 card
        // draw, e.g. a suited ten and jack become "3RF Open (W + TJs)".
        switch (h.n) {
        case 0: phrase() = "Wild Only"; break;
        case 1: {
            static constexpr const char* kWithOne[14] = {
                "",           "Wild + Ace", "Wild + Two", "Wild + Three", "Wild + Four", "Wild + 5-9",   "Wild + 5-9",
                "Wild + 5-9", "Wild + 5-9", "Wild + 5-9", "Wild + Ten",   "Wild + Jack", "Wild + Queen", "Wild + King"};
            phrase() = kWithOne[r1];
            break;
        }
        case 2:
            if (h.suited) {
                // The gap is the rank distance of the two naturals. An ace sorts low and is
                // renamed by its partner's rank, e.g. a suited ace and 4 give "3SF 3gaps (W +
                // A4s)".
                const int gap = r2 - r1;
                phrase() = gap == 1   ? "3SF Open"
                           : gap == 2 ? "3SF 1gap"
                           : gap == 3 ? "3SF 2gaps"
                           : gap == 4 ? "3SF 3gaps"
                                      : "3FL";
                if (r1 == A) {
                    static constexpr const char* kAce[14] = {"",
                                                             "",
                                                             "3SF 3gaps (W + A2s)",
                                                             "3SF 3gaps (W + A3s)",
                                                             "3SF 3gaps (W + A4s)",
                                                             "3SF 3gaps (W + A5s)",
                                                             "3FL (AXs)",
                                                             "3FL (AXs)",
                                                             "3FL (AXs)",
                                                             "3FL (AXs)",
                                                             "3RF 3gaps (W + ATs)",
                                                             "3RF 3gaps (W + AJs)",
                                                             "3RF 3gaps (W + AQs)",
                                                             "3RF 3gaps (W + AKs)"};
                    phrase() = kAce[r2];
                } else if (is(h, 2, 3)) {
                    phrase() = "3SF 2gaps (W + 23s)";
                } else if (is(h, 2, 4)) {
                    phrase() = "3SF 2gaps (W + 24s)";
                } else if (is(h, 3, 4)) {
                    phrase() = "3SF 1gap (W + 34s)";
                } else if (is(h, T, J)) {
                    phrase() = "3RF Open (W + TJs)";
                } else if (is(h, T, Q)) {
                    phrase() = "3RF 1gap (W + TQs)";
                } else if (is(h, T, K)) {
                    phrase() = "3RF 2gaps (W + TKs)";
                } else if (is(h, J, Q)) {
                    phrase() = "3RF 1gap (W + JQs)";
                } else if (is(h, J, K) || is(h, Q, K)) {
                    phrase() = "3RF 2gaps (W + JKs,QKs)";
                }
            } else if (h.pairs == 1) {
                if (!e.F_BonusQuads)
                    phrase() = "Three of a Kind";
                else if (r1 == A)
                    phrase() = "Three Aces";
                else if (r1 <= 4)
                    phrase() = "Three 2s thru 4s";
                else if (r1 <= 10)
                    phrase() = "Three 5s thru Tens";
                else
                    phrase() = "Three Js thru Ks";
            } else {
                const int gap = r2 - r1;
                phrase() = gap == 1   ? "3ST Open"
                           : gap == 2 ? "3ST 1gap"
                           : gap == 3 ? "3ST 2gaps"
                           : gap == 4 ? "3ST 3gaps"
                                      : "4gaps+";
            }
            break;
        case 3:
            if (h.suited) {
                // Gap 2 is open, 3 one gap and 4 two gaps. The ifs below do not chain, so a later
                // match wins: ace-low, ace-ten, ace-picture, deuce-to-5, ten-led and jack-led sets
                // each get a fixed name.
                const int gap = r3 - r1;
                phrase() = gap == 2 ? "4SF Open" : gap == 3 ? "4SF 1gap" : gap == 4 ? "4SF 2gaps" : "4FL";
                if (r1 == A && r3 <= 5)
                    phrase() = "4SF 2gaps";
                if (r1 == A && r2 == T)
                    phrase() = "4RF 2gaps (W + ATJs,ATQs,ATKs)";
                if (r1 == A && r2 >= J)
                    phrase() = "4RF 2gaps (W + AJQs,AJKs,AQKs)";
                if (r1 == 2 && r3 <= 5)
                    phrase() = "4SF 1gap";
                if (r1 == T)
                    phrase() = (r3 == Q) ? "4RF Open (W + TJQs)" : "4RF 1gap (W + TJKs,TQKs)";
                if (r1 == J)
                    phrase() = "4RF 1gap (W + JQKs)";
            } else if (h.pairs == 3) {
                // Three naturals of one rank plus the joker are named four of a kind, by rank only
                // under bonus quads.
                if (!e.F_BonusQuads)
                    phrase() = "Four of a Kind";
                else if (r1 == A)
                    phrase() = "Four Aces";
                else if (r1 <= 4)
                    phrase() = "Four 2s thru 4s";
                else if (r1 <= 10)
                    phrase() = "Four 5s thru Tens";
                else
                    phrase() = "Four Jacks thru Kings";
            } else if (h.pairs == 1) {
                phrase() = "W + pair + Kicker";
            } else {
                // For unsuited naturals with no pair, a spread wider than 4 is "3gaps+" unless it
                // is an ace with both other ranks ten or above, which is named "4ST 2gaps".
                const int gap = r3 - r1;
                if (gap == 2)
                    phrase() = "4ST open";
                else if (gap == 3)
                    phrase() = "4ST 1gap";
                else if (gap == 4)
                    phrase() = "4ST 2gaps";
                else
                    phrase() = (r1 == A && r2 >= T) ? "4ST 2gaps" : "3gaps+";
                if (r1 == A && r3 <= 5)
                    phrase() = "4ST 2gaps 1Hi";
                if (r1 == 2 && r3 <= 5)
                    phrase() = "4ST 1gap";
                if (r1 == J && r3 == K)
                    phrase() = "4ST 1gap 1Hi (W + JQK)";
            }
            break;
        // Four or five natural cards held fall back to the dealt-hand phrase.
        default: dealtHandPhrase(); break;
        }
    }

private:
    // The engine the flags, hold and cards are read from; Predrawhand and ND are written through
    // it.
    Engine& e;
};

}  // namespace

// The phrase lands in e.Predrawhand, and e.ND is overwritten with the held ranks in hold order.
void Predraw_Description(Engine& e) { Phrasing(e).natural(); }

// Same for a hand with the joker; the hold is named by its natural cards only.
void Predraw_Description_JW(Engine& e) { Phrasing(e).withJoker(); }

}  // namespace Module_Count
