#include "rules/teasers.h"

#include "rules/count_shared.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Module1 {

namespace {

constexpr bool isHigh(int rank) { return rank == 1 || rank > 10; }

// Rank and suit of a card code: suit = ceiling(code / 13), rank = code -
// 13 * (suit - 1), for any code a damaged H_cards may hold.
struct Decoded {
    int rank;
    int suit;
};

Decoded decode(long long code)
{
    const long long s = static_cast<long long>(std::ceil(static_cast<double>(code) / 13.0));
    return {static_cast<int>(code - 13 * (s - 1)), static_cast<int>(s)};
}

// The first cards of a hand, decoded, with what the decision tables ask.
struct Partial {
    int wild = 0;        // w
    int naturals = 0;    // m
    int pairs = 0;       // p: pairs of natural cards of equal rank
    int sorted[4] = {};  // natural ranks ascending, the ace as 1
    bool suited = false;
    bool aceHigh = false;    // an ace with cards from ten to king
    bool span = false;       // within four (three cards) or five (four cards) ranks
    bool royalSpan = false;  // span, from ten up, with a wild card to fill it

    bool anyHigh() const { return std::any_of(sorted, sorted + naturals, isHigh); }
};

// The first n of `cards` (reveal order), n 3 or 4.
Partial partialOf(const std::array<int, 5>& cards, int n)
{
    Partial hand;
    int suit[4] = {};
    for (int i = 0; i < n; ++i) {
        const Decoded card = decode(cards[i]);
        if (card.suit == 5) {
            ++hand.wild;
        } else {
            suit[hand.naturals] = card.suit;
            hand.sorted[hand.naturals] = card.rank;
            ++hand.naturals;
        }
    }

    const int m = hand.naturals;
    for (int i = 0; i < m; ++i)
        for (int j = i + 1; j < m; ++j)
            hand.pairs += hand.sorted[i] == hand.sorted[j];
    int equalNeighbours = 0;
    for (int i = 1; i < m; ++i)
        equalNeighbours += suit[i] == suit[i - 1];
    hand.suited = equalNeighbours == m - 1;
    for (int i = 1; i < m; ++i)
        for (int j = i; j > 0 && hand.sorted[j - 1] > hand.sorted[j]; --j)
            std::swap(hand.sorted[j - 1], hand.sorted[j]);

    if (m >= 2) {
        const int low = hand.sorted[0];
        const int high = hand.sorted[m - 1];
        hand.aceHigh = low == 1 && hand.sorted[1] >= 10;
        hand.span = high - low <= (n == 3 ? 3 : 4);
        // Without a wild card a suited run from ten to king is no royal
        // draw yet: only the ace makes one.
        hand.royalSpan = hand.span && low >= 10 && hand.wild > 0;
    }
    return hand;
}

// The draw lines of the hands without pairs: royal (with or without the
// wild card named), straight flush, straight, flush. Empty when none
// applies.
std::string drawLine(const Partial& hand, char size, bool wildRoyal)
{
    const std::string n(1, size);
    if (hand.aceHigh && hand.suited)
        return n + (wildRoyal ? "RJ" : "RF");
    if (hand.aceHigh)
        return n + "ST";
    if (hand.royalSpan && hand.suited)
        return n + (wildRoyal ? "RJ" : "RF");
    if (hand.span && hand.suited)
        return n + "SF";
    if (hand.span)
        return n + "ST";
    if (hand.suited)
        return n + "FL";
    return {};
}

std::string threeOfAKind(int rank) { return rules().F_ThreeJA && isHigh(rank) ? "3JB" : "3K"; }

std::string pairOf(int rank) { return rules().F_JacksorBetter && isHigh(rank) ? "JB" : "1P"; }

// One wild card, no pair: a draw, else the joker alone, else jacks or better.
std::string oneWildNoPair(const Partial& hand, char size)
{
    const Rules& state = rules();
    std::string code = drawLine(hand, size, state.F_JokerRoyal);
    if (!code.empty())
        return code;
    if (state.F_JokerAnything)
        return "JA";
    if (state.F_JacksorBetter && hand.anyHigh())
        return "JB";
    return {};
}

std::string classifyThree(const Partial& hand)
{
    switch (hand.wild) {
    case 0:
        if (hand.pairs == 3)
            return threeOfAKind(hand.sorted[0]);
        if (hand.pairs == 1)
            return pairOf(hand.sorted[1]);  // the middle card belongs to the pair
        return drawLine(hand, '3', false);
    case 1:
        if (hand.pairs == 1)
            return threeOfAKind(hand.sorted[0]);
        return oneWildNoPair(hand, '3');
    case 2: return threeOfAKind(hand.sorted[0]);
    default: return "3J";
    }
}

std::string classifyFour(const Partial& hand)
{
    switch (hand.wild) {
    case 0:
        switch (hand.pairs) {
        case 6: return "4K";
        case 3: return threeOfAKind(hand.sorted[1]);  // the middle two belong to the three
        case 2: return "2P";
        case 1: {
            const int* s = hand.sorted;
            const int pair = s[0] == s[1] ? s[0] : s[1] == s[2] ? s[1] : s[2];
            return pairOf(pair);
        }
        default: return drawLine(hand, '4', false);
        }
    case 1:
        if (hand.pairs == 3)
            return "4K";
        if (hand.pairs == 1)
            return threeOfAKind(hand.sorted[1]);
        return oneWildNoPair(hand, '4');
    case 2: {
        if (hand.pairs == 1)
            return "4K";
        std::string code = drawLine(hand, '4', rules().F_JokerRoyal);
        if (!code.empty())
            return code;
        return rules().F_ThreeJA && hand.anyHigh() ? "3JB" : "3K";
    }
    case 3: {
        const int rank = hand.sorted[0];
        if (rank == 1 || rank >= 10)
            return rules().F_JokerRoyal ? "4RJ" : "4RF";
        return "4K";
    }
    default: return "4J";
    }
}

std::array<int, 5> handInRevealOrder()
{
    const Rules& state = rules();
    return {state.H_cards[1], state.H_cards[2], state.H_cards[3], state.H_cards[4], state.H_cards[5]};
}

// What the teasers' routines leave besides the code: the first n cards of
// H_cards decoded into D and E (1..n), and their wild cards in HN_Jokers.
void writeDecodedPartial(int n)
{
    Rules& state = rules();
    Module_Count::Shared& shared = Module_Count::shared();
    int wild = 0;
    for (int i = 1; i <= n; ++i) {
        const Decoded card = decode(state.H_cards[i]);
        shared.D[i] = card.rank;
        shared.E[i] = card.suit;
        wild += card.suit == 5;
    }
    state.HN_Jokers = wild;
}

}  // namespace

std::string threeCardCode(const std::array<int, 5>& cards) { return classifyThree(partialOf(cards, 3)); }

std::string fourCardCode(const std::array<int, 5>& cards) { return classifyFour(partialOf(cards, 4)); }

void Description_3()
{
    rules().HRank_3 = threeCardCode(handInRevealOrder());
    writeDecodedPartial(3);
}

void Description_4()
{
    rules().HRank_4 = fourCardCode(handInRevealOrder());
    writeDecodedPartial(4);
}

}  // namespace Module1
