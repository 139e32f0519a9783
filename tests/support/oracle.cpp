/*
 * Builds, once for each distinct rule set, a table of the hand-rank code of every five-card hand
 * of the deck. For a dealt hand it then walks that table once, crediting each final hand to the
 * mask of dealt positions it keeps. analyse folds the codes into the engine's pay categories
 * through C_RH and prices them with C_RHO and C_RHOM. installedRules snapshots the engine and
 * tableFor caches by key. StrategyIndexes maps hold masks to the engine's strategy order.
 */
#include "support/oracle.h"

#include "engine/engine_state.h"
#include "support/choose.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace oracle {

namespace {

// ---------------------------------------------------------------------------
// What the installed model says about classifying a hand.

enum class Kind { Natural, AcesAndEights, NinesAndSixes, OneJoker };

// Holds the engine flags that steer classification. x, y and z are the qualified ranks; they are
// read only for the two qualified kinds and stay 0 otherwise.
struct Rules {
    Kind kind = Kind::Natural;
    bool jacks = false, kings = false, threeJA = false, bonusQuads = false, highKicker = false, lowKicker = false,
         aceKicker = false, quadsDetail = false, wheelSF = false, ranked3K = false, twoPairJB = false,
         jokerAnything = false, jokerRoyal = false;
    int x = 0, y = 0, z = 0;

    // Holds every field, so engines whose rules are equal share one cached table.
    auto key() const
    {
        return std::make_tuple(static_cast<int>(kind), jacks, kings, threeJA, bonusQuads, highKicker, lowKicker,
                               aceKicker, quadsDetail, wheelSF, ranked3K, twoPairJB, jokerAnything, jokerRoyal, x, y,
                               z);
    }
    int deckSize() const { return kind == Kind::OneJoker ? 53 : 52; }
};

Rules installedRules(const Module_Count::Engine& engine)
{
    Rules r;
    // Kinds 14 and 15 are the one-joker games, and 51 and 52 the qualified games; every other kind
    // classifies as natural.
    switch (engine.C_gamekind) {
    case 14:
    case 15: r.kind = Kind::OneJoker; break;
    case 51: r.kind = Kind::AcesAndEights; break;
    case 52: r.kind = Kind::NinesAndSixes; break;
    default: r.kind = Kind::Natural; break;
    }
    r.jacks = engine.F_JacksorBetter;
    r.kings = engine.F_KingsorBetter;
    r.threeJA = engine.F_ThreeJA;
    r.bonusQuads = engine.F_BonusQuads;
    r.highKicker = engine.F_HighKicker;
    r.lowKicker = engine.F_LowKicker;
    r.aceKicker = engine.F_AceKicker;
    r.quadsDetail = engine.F_QuadsDetail;
    r.wheelSF = engine.F_WheelSF;
    r.ranked3K = engine.F_Ranked3K;
    r.twoPairJB = engine.F_2PwJB;
    r.jokerAnything = engine.F_JokerAnything;
    r.jokerRoyal = engine.F_JokerRoyal;
    if (r.kind == Kind::AcesAndEights || r.kind == Kind::NinesAndSixes) {
        // Index 0 of qualifiedquads is not read.
        r.x = engine.qualifiedquads[1];
        r.y = engine.qualifiedquads[2];
        r.z = engine.qualifiedquads[3];
    }
    if (r.kind == Kind::OneJoker) {
        // These flags mean nothing to the one-joker games.
        r.wheelSF = r.twoPairJB = r.ranked3K = r.aceKicker = r.quadsDetail = false;
    }
    return r;
}

// ---------------------------------------------------------------------------
// The classifier: the best class of the five cards, named by its code.

int rankOf(int card) { return (card - 1) % 13 + 1; }
// Cards run through all thirteen ranks of one suit before the next suit: card 14 gives rank 1,
// suit 2. Rank 1 is the ace.
int suitOf(int card) { return (card - 1) / 13 + 1; }

// Because the ace is rank 1, "face" here means jack through ace.
bool isFace(int rank) { return rank == 1 || rank >= 11; }  // jack to ace
bool isJackToKing(int rank) { return rank >= 11 && rank <= 13; }
bool isTwoToFour(int rank) { return rank >= 2 && rank <= 4; }
bool isFiveToTen(int rank) { return rank >= 5 && rank <= 10; }

// Picks one of four codes by rank group: ace, two to four, five to ten, and the rest, which are
// jack to king.
int byRankGroup(int rank, int aces, int twoToFour, int fiveToTen, int jackToKing)
{
    if (rank == 1)
        return aces;
    if (isTwoToFour(rank))
        return twoToFour;
    if (isFiveToTen(rank))
        return fiveToTen;
    return jackToKing;
}

// The ten straights as rank sets: ace-low wheel .. ten to ace.
bool straightWindow(int low, int rank)
{
    // The window starting at 10 wraps to the ace, giving 10, J, Q, K, A. Low 1 is the wheel, A to
    // 5.
    if (low == 10)
        return rank == 1 || rank >= 10;
    return rank >= low && rank <= low + 4;
}

int fourOfAKind(const Rules& r, int quad, int kicker)
{
    // Checks run in order and the first match wins. For example, a quad of threes with an ace
    // kicker, under both aceKicker and lowKicker, gives 36, not 32.
    if (!r.bonusQuads)
        return 7;
    if (r.kind == Kind::AcesAndEights || r.kind == Kind::NinesAndSixes) {
        // In the qualified kinds only x or y quads qualify; a z quad gets 58 and any other quad
        // the plain 7.
        const bool qualified = quad == r.x || quad == r.y;
        if (qualified && r.highKicker && (kicker == r.x || kicker == r.y))
            return 54;
        if (qualified)
            return 55;
        if (quad == r.z)
            return 58;
        return 7;
    }
    if (quad == 1) {
        if (r.highKicker && isJackToKing(kicker))
            return 31;
        if (r.lowKicker && isTwoToFour(kicker))
            return 33;
        return 18;
    }
    if (isTwoToFour(quad)) {
        if (r.aceKicker && kicker == 1)
            return 36;
        if (r.quadsDetail && isJackToKing(kicker))
            return 47;
        if (r.lowKicker && (kicker == 1 || isTwoToFour(kicker)))
            return 32;
        return 26;
    }
    if (isFiveToTen(quad)) {
        if (r.aceKicker && kicker == 1)
            return 37;
        if (r.aceKicker && r.lowKicker && isTwoToFour(kicker))
            return 42;
        if (r.aceKicker && r.highKicker && isJackToKing(kicker))
            return 41;
        return 27;
    }
    // Only jack, queen and king quads reach here.
    if (r.aceKicker && kicker == 1)
        return 38;
    if (r.highKicker && (kicker == 1 || isJackToKing(kicker)))
        return 30;
    if (r.quadsDetail && isTwoToFour(kicker))
        return 48;
    return 29;
}

int threeOfAKind(const Rules& r, int trips)
{
    // ranked3K is checked before threeJA, so it decides whenever it is on.
    if (r.ranked3K) {
        if (r.kind == Kind::NinesAndSixes) {
            if (trips == r.x)
                return 62;
            if (trips == r.y)
                return 63;
            if (trips == r.z)
                return 64;
            return 3;
        }
        return byRankGroup(trips, 43, 44, 45, 46);
    }
    if (r.threeJA && isFace(trips))
        return 35;
    return 3;
}

int onePair(const Rules& r, int pair)
{
    const bool qualifiedGame = r.kind == Kind::AcesAndEights || r.kind == Kind::NinesAndSixes;
    // The qualified-pair code 57 applies only when jacks-or-better is off, and it comes before
    // kings (16) and jacks (11).
    if (qualifiedGame && !r.jacks && (pair == r.x || pair == r.y))
        return 57;
    if (r.kings && (pair == 1 || pair == 13))
        return 16;
    if (r.jacks && isFace(pair))
        return 11;
    return 1;
}

// Five natural cards.
int classifyNatural(const Rules& r, const std::array<int, 5>& cards)
{
    // Indexed by rank 1..13, with slot 0 unused; each card's suit is compared with the first
    // card's suit.
    int count[14] = {};
    bool flush = true;
    for (int c : cards) {
        ++count[rankOf(c)];
        flush = flush && suitOf(c) == suitOf(cards[0]);
    }
    // kicker keeps the last rank seen exactly once, which is only read for a quad, where one such
    // rank exists. Five cards hold at most two pairs, so pairRank cannot overflow.
    int quad = 0, trips = 0, kicker = 0, pairs = 0, pairRank[2] = {};
    for (int rank = 1; rank <= 13; ++rank) {
        switch (count[rank]) {
        case 4: quad = rank; break;
        case 3: trips = rank; break;
        case 2: pairRank[pairs++] = rank; break;
        case 1: kicker = rank; break;
        default: break;
        }
    }
    if (quad)
        return fourOfAKind(r, quad, kicker);
    if (trips && pairs) {
        // In a full house pairs is 1, so pairRank[0] is the pair. Code 56 needs the trips and the
        // pair to be x and y in either order.
        const bool xy = (trips == r.x && pairRank[0] == r.y) || (trips == r.y && pairRank[0] == r.x);
        return (xy && (r.kind == Kind::AcesAndEights || r.kind == Kind::NinesAndSixes)) ? 56 : 6;
    }
    if (trips)
        return threeOfAKind(r, trips);
    if (pairs == 2) {
        if (!r.twoPairJB)
            return 2;
        if (r.kind == Kind::NinesAndSixes) {
            const bool xy = (pairRank[0] == r.x && pairRank[1] == r.y) || (pairRank[0] == r.y && pairRank[1] == r.x);
            return xy ? 65 : 2;
        }
        // With twoPairJB, two pair pays 49 when either pair is jack or better; in nines-and-sixes
        // only the x-and-y pair pays, as 65.
        return (isFace(pairRank[0]) || isFace(pairRank[1])) ? 49 : 2;
    }
    if (pairs == 1)
        return onePair(r, pairRank[0]);

    // Five different ranks.
    int straightLow = 0;
    // With five distinct ranks at most one window can hold all five, so the first fit is the only
    // fit.
    for (int low = 1; low <= 10 && !straightLow; ++low) {
        bool all = true;
        for (int c : cards)
            all = all && straightWindow(low, rankOf(c));
        if (all)
            straightLow = low;
    }
    if (straightLow && flush) {
        // A suited ten-to-ace straight gives 10 whatever the flags.
        if (straightLow == 10)
            return 10;
        if (r.wheelSF && r.kind == Kind::NinesAndSixes) {
            // In nines-and-sixes, straight flushes from 5 or 6 (5–9 and 6–10) give 61; any other,
            // the wheel included, gives 8.
            return (straightLow == 5 || straightLow == 6) ? 61 : 8;
        }
        if (r.wheelSF && straightLow == 1)
            return 20;
        return 8;
    }
    if (flush)
        return 5;
    if (straightLow)
        return 4;
    return 0;
}

// Four natural cards and the joker, which may stand for any card.
int classifyWithJoker(const Rules& r, const std::array<int, 4>& naturals)
{
    int count[14] = {};
    bool suited = true;
    for (int c : naturals) {
        ++count[rankOf(c)];
        suited = suited && suitOf(c) == suitOf(naturals[0]);
    }
    int most = 0, mostRank = 0, pairs = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        if (count[rank] > most) {
            most = count[rank];
            mostRank = rank;
        }
        if (count[rank] == 2)
            ++pairs;
    }
    // Four naturals of one rank plus the joker make five of a kind: grouped codes under bonus
    // quads, otherwise 9.
    if (most == 4)
        return r.bonusQuads ? byRankGroup(mostRank, 50, 53, 52, 51) : 9;

    // Distinct ranks inside one straight window: the joker fills the gap.
    bool royalWindow = false, lowWindow = false;
    // Windows are tried only when all four ranks differ, so the joker can fill the fifth place.
    // For example 2, 3, 4, 6 fits the window starting at 2, with the joker as the 5.
    if (most == 1) {
        for (int low = 1; low <= 10; ++low) {
            bool all = true;
            for (int c : naturals)
                all = all && straightWindow(low, rankOf(c));
            if (all)
                (low == 10 ? royalWindow : lowWindow) = true;
        }
    }
    if (suited && royalWindow)
        return r.jokerRoyal ? 13 : 10;
    if (suited && lowWindow)
        return 8;
    if (most == 3)
        return r.bonusQuads ? byRankGroup(mostRank, 18, 26, 27, 29) : 7;
    // Two pair plus the joker make a full house.
    if (pairs == 2)
        return 6;
    if (suited)
        return 5;
    if (royalWindow || lowWindow)
        return 4;
    // One pair plus the joker make three of a kind, coded as in the natural game.
    if (most == 2) {
        if (r.threeJA && isFace(mostRank))
            return 35;
        if (r.ranked3K)
            return byRankGroup(mostRank, 43, 44, 45, 46);
        return 3;
    }
    // The joker pairs the best card, and nothing better can be made.
    if (r.jokerAnything)
        return 12;
    bool anyFace = false, anyKingOrAce = false;
    for (int c : naturals) {
        anyFace = anyFace || isFace(rankOf(c));
        anyKingOrAce = anyKingOrAce || rankOf(c) == 1 || rankOf(c) == 13;
    }
    // With jacks the joker pairs any jack-to-ace card for 11; with kings it pairs a king or ace
    // for 16.
    if (r.jacks)
        return anyFace ? 11 : 0;
    if (r.kings && anyKingOrAce)
        return 16;
    return 0;
}

int classifyWith(const Rules& r, const std::array<int, 5>& cards)
{
    // naturals is used only when a joker is seen, and then it holds the other four cards.
    std::array<int, 4> naturals{};
    int n = 0;
    bool joker = false;
    for (int c : cards) {
        if (c == 53)
            joker = true;
        else if (n < 4)
            naturals[n++] = c;
    }
    return joker ? classifyWithJoker(r, naturals) : classifyNatural(r, cards);
}

// ---------------------------------------------------------------------------
// Tables of the codes of every five-card hand, by colex index.

using testing_support::choose;

std::vector<std::uint8_t> buildTable(const Rules& r)
{
    const int n = r.deckSize();
    // Hands a<b<c<d<e are numbered in loop order with e outermost, the same walk finalHands makes,
    // so index i names the same hand in both. Sizes are C(52,5) = 2,598,960 or C(53,5) =
    // 2,869,685.
    std::vector<std::uint8_t> table(choose(n, 5));
    std::size_t i = 0;
    std::array<int, 5> hand{};
    for (int e = 4; e < n; ++e)
        for (int d = 3; d < e; ++d)
            for (int c = 2; c < d; ++c)
                for (int b = 1; b < c; ++b)
                    for (int a = 0; a < b; ++a) {
                        hand = {a + 1, b + 1, c + 1, d + 1, e + 1};
                        table[i++] = static_cast<std::uint8_t>(classifyWith(r, hand));
                    }
    return table;
}

const std::vector<std::uint8_t>& tableFor(const Rules& r)
{
    // Kept for the program's lifetime, so each model's table is built once.
    static std::map<decltype(r.key()), std::vector<std::uint8_t>> cache;
    auto it = cache.find(r.key());
    if (it == cache.end())
        it = cache.emplace(r.key(), buildTable(r)).first;
    return it->second;
}

// Strategy index of each set of held positions (bit p - 1 for position p).
struct StrategyIndexes {
    // ofMask gives the strategy index of a held-position mask, and mask is its inverse.
    std::array<int, 32> ofMask{};
    std::array<unsigned, 32> mask{};
    StrategyIndexes()
    {
        // Indexes run by set size and then in lexicographic order: the one-card sets take 1..5,
        // {1,2} is 6, {4,5} is 15 and all five is 31.
        int index = 0;
        for (int size = 0; size <= 5; ++size) {
            // Sets of this size in lexicographic order of their positions.
            std::vector<std::vector<int>> sets;
            std::vector<int> current;
            auto walk = [&](auto&& self, int from) -> void {
                if (static_cast<int>(current.size()) == size) {
                    sets.push_back(current);
                    return;
                }
                for (int p = from; p <= 5; ++p) {
                    current.push_back(p);
                    self(self, p + 1);
                    current.pop_back();
                }
            };
            walk(walk, 1);
            for (const auto& set : sets) {
                unsigned m = 0;
                for (int p : set)
                    m |= 1u << (p - 1);
                mask[index] = m;
                ofMask[m] = index++;
            }
        }
    }
};

const StrategyIndexes& strategyIndexes()
{
    static const StrategyIndexes indexes;
    return indexes;
}

}  // namespace

int classify(const Module_Count::Engine& e, const std::array<int, 5>& cards)
{
    return classifyWith(installedRules(e), cards);
}

// at throws for any index outside 0..31.
unsigned heldMask(int strategyIndex) { return strategyIndexes().mask.at(strategyIndex); }

FinalHands finalHands(const Module_Count::Engine& engine, const std::array<int, 5>& dealt)
{
    const Rules rules = installedRules(engine);
    const std::vector<std::uint8_t>& table = tableFor(rules);
    const int deck = rules.deckSize();

    // Bit of each card of the deck that the dealt hand holds, by position.
    std::array<unsigned, 53> bit{};
    for (int p = 0; p < 5; ++p)
        bit.at(dealt[p] - 1) = 1u << p;

    FinalHands hands;
    std::size_t i = 0;
    for (int e = 4; e < deck; ++e) {
        const unsigned me = bit[e];
        // e is the largest card of the hand, so e == 52 (card 53) marks exactly the hands holding
        // the joker, and they go only to withJoker here.
        auto& counts = (e == 52) ? hands.withJoker : hands.all;  // the joker is card 53
        for (int d = 3; d < e; ++d) {
            const unsigned md = me | bit[d];
            for (int c = 2; c < d; ++c) {
                const unsigned mc = md | bit[c];
                for (int b = 1; b < c; ++b) {
                    const unsigned mb = mc | bit[b];
                    // The OR of the five cards' bits is the set of dealt positions the final hand
                    // keeps, and i follows buildTable's order, so table[i] is this hand's code.
                    for (int a = 0; a < b; ++a)
                        ++counts[mb | bit[a]][table[i++]];
                }
            }
        }
    }
    // Joker hands were counted only in withJoker, so adding them in makes all the full count.
    for (int mask = 0; mask < 32; ++mask)
        for (int code = 0; code < 66; ++code)
            hands.all[mask][code] += hands.withJoker[mask][code];
    return hands;
}

std::array<HoldOutcome, 32> analyse(const Module_Count::Engine& engine, const std::array<int, 5>& dealt)
{
    const int n = engine.C_N_HandswithReturn;
    const FinalHands hands = finalHands(engine, dealt);

    // Category of each hand-rank code.
    std::array<int, 66> categoryOf{};
    // Any code listed by no category from 1 to n-1 falls into n. The loop runs downward so the
    // lowest k wins a code listed twice; codes outside 0..65 are skipped.
    categoryOf.fill(n);
    for (int k = n - 1; k >= 1; --k)
        if (engine.C_RH[k] >= 0 && engine.C_RH[k] < 66)
            categoryOf[engine.C_RH[k]] = k;

    std::array<HoldOutcome, 32> result{};
    const auto& indexes = strategyIndexes();
    for (unsigned mask = 0; mask < 32; ++mask) {
        // Results are stored by strategy index, not by mask.
        HoldOutcome& out = result[indexes.ofMask[mask]];
        for (int code = 0; code < 66; ++code) {
            out.perCategory[categoryOf[code]] += hands.all[mask][code];
            out.perCategoryJoker[categoryOf[code]] += hands.withJoker[mask][code];
        }
        double value = 0.0;
        long long hits = 0;
        for (int k = 1; k <= n; ++k) {
            const long long all = out.perCategory[k];
            const long long withJoker = out.perCategoryJoker[k];
            out.draws += all;
            // Joker hands pay C_RHO times C_RHOM. For example, 10 draws in k with 4 holding the
            // joker, C_RHO 2 and C_RHOM 3, give 6·2 + 4·2·3 = 36.
            value += static_cast<double>(all - withJoker) * engine.C_RHO[k]
                     + static_cast<double>(withJoker) * engine.C_RHO[k] * engine.C_RHOM[k];
            if (engine.C_RHO[k] > 0.0)
                hits += all;
        }
        if (out.draws > 0) {
            out.ev = value / static_cast<double>(out.draws);
            out.hit = static_cast<double>(hits) / static_cast<double>(out.draws);
        }
    }
    return result;
}

}  // namespace oracle
