// Every hold of seeded random hands, biased towards pairs, trips, suited and
// straight-ish hands, under every model without wild cards, against the
// draws dealt out one by one.

#include "../column_brute_force.h"
#include "engine/counters/closed_form_family.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

std::array<int, 5> biasedHand(std::mt19937& rng)
{
    std::uniform_int_distribution<int> kindOf(0, 4), rankOf(1, 13), suitOf(1, 4);
    std::set<int> cards;
    const int kind = kindOf(rng);
    auto add = [&](int rank, int suit) { cards.insert((suit - 1) * 13 + rank); };
    if (kind == 1) {  // a pair or trips
        const int r = rankOf(rng);
        add(r, 1);
        add(r, 2);
        if (rng() % 2) add(r, 3);
    } else if (kind == 2) {  // four or five suited
        const int s = suitOf(rng);
        while (cards.size() < 4) add(rankOf(rng), s);
    } else if (kind == 3) {  // straight-ish
        const int low = std::uniform_int_distribution<int>(1, 10)(rng);
        for (int i = 0; i < 4; ++i) add(low + i > 13 ? 1 : low + i, suitOf(rng));
    }
    std::uniform_int_distribution<int> any(1, 52);
    while (cards.size() < 5) cards.insert(any(rng));
    std::array<int, 5> hand{};
    std::vector<int> shuffled(cards.begin(), cards.end());
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    std::copy(shuffled.begin(), shuffled.begin() + 5, hand.begin());
    return hand;
}

TEST(ClosedFormCountersSlow, EveryHoldOfRandomHandsMatchesDealtOutDraws)
{
    std::mt19937 rng(20261213);
    for (int round = 0; round < 6; ++round) {
        const auto hand = biasedHand(rng);
        for (const auto& setup : column_check::models()) {
            column_check::installFlags(setup.model);
            engine::counters::ClosedFormFamily family(setup.family);
            for (int strategy = 0; strategy <= 30; ++strategy) {
                const auto counted = column_check::countedRow(family, hand, strategy);
                const auto expected =
                    column_check::bruteForceRow(setup.model, hand, column_check::positionsOf(strategy));
                for (int c = 1; c <= 30; ++c) {
                    if (c == 10) continue;
                    ASSERT_EQ(counted[c], expected[c])
                        << "model " << setup.model << " hand " << column_check::cardsText(hand) << " strategy "
                        << strategy << " column " << c;
                }
            }
        }
    }
}

TEST(ClosedFormCountersSlow, BaseFamilyUnderEveryFlagMix)
{
    using namespace Module_Count;
    std::mt19937 rng(99);
    for (int mix = 0; mix < 16; ++mix) {
        const auto hand = biasedHand(rng);
        column_check::installFlags(1);
        F_WheelSF = mix & 1;
        F_BonusQuads = mix & 2;
        F_Ranked3K = mix & 4;
        F_KingsorBetter = mix & 8;
        engine::counters::ClosedFormFamily family(engine::Family::Base);
        for (int strategy = 0; strategy <= 30; ++strategy) {
            const auto counted = column_check::countedRow(family, hand, strategy);
            const auto expected = column_check::bruteForceRow(0, hand, column_check::positionsOf(strategy));
            for (int c = 1; c <= 30; ++c)
                if (c != 10)
                    ASSERT_EQ(counted[c], expected[c]) << "flag mix " << mix << " hand "
                                                       << column_check::cardsText(hand) << " strategy " << strategy
                                                       << " column " << c;
        }
    }
}

}  // namespace
