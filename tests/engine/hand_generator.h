#pragma once

// Seeded random dealt hands, biased towards the hands whose holds are hard
// to count: pairs, trips, fours, suited and straight-ish hands.

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace engine_test {

inline std::array<int, 5> biasedHand(std::mt19937_64& random, bool jokerDeck)
{
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<int> cards;
    auto add = [&](int code) {
        if (std::find(cards.begin(), cards.end(), code) == cards.end() && cards.size() < 5)
            cards.push_back(code);
    };
    auto card = [](int rank, int suit) { return (suit - 1) * 13 + rank; };
    const int rank = 1 + pick(13), suit = 1 + pick(4);
    switch (pick(7)) {
    case 0: break;  // anything
    case 1:         // a pair
        add(card(rank, 1 + pick(4)));
        add(card(rank, 1 + pick(4)));
        break;
    case 2:  // trips
        for (int i = 0; i < 3; ++i)
            add(card(rank, 1 + pick(4)));
        break;
    case 3:  // four of a kind
        for (int s = 1; s <= 4; ++s)
            add(card(rank, s));
        break;
    case 4:  // mostly one suit
        for (int i = 0; i < 5; ++i)
            add(card(1 + pick(13), suit));
        break;
    case 5: {  // ranks inside a window of six, ace high or low
        const int low = 1 + pick(10);
        for (int i = 0; i < 5; ++i)
            add(card((low + pick(6) - 1) % 13 + 1, 1 + pick(4)));
        break;
    }
    default:  // two pair
        add(card(rank, 1));
        add(card(rank, 2));
        add(card(rank % 13 + 1, 3));
        add(card(rank % 13 + 1, 4));
        break;
    }
    while (cards.size() < 5)
        add(1 + pick(52));
    std::array<int, 5> hand{cards[0], cards[1], cards[2], cards[3], cards[4]};
    if (jokerDeck && pick(2) == 0)
        hand[pick(5)] = 53;
    std::shuffle(hand.begin(), hand.end(), random);
    return hand;
}

}  // namespace engine_test
