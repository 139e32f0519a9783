// Every hold of seeded random hands, biased towards pairs, trips, suited and
// straight-ish hands, under every model without wild cards, against the
// draws dealt out one by one.

#include "../closed_form_oracle_check.h"
#include "../column_brute_force.h"
#include "engine/counters/closed_form_family.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using oracle_check::biasedHand;

TEST(ClosedFormCountersSlow, EveryHoldOfRandomHandsMatchesDealtOutDraws)
{
    std::mt19937 rng(20261213);
    for (int round = 0; round < 6; ++round) {
        const auto hand = biasedHand(rng);
        for (const auto& setup : column_check::models()) {
            column_check::installFlags(setup.model);
            engine::counters::ClosedFormFamily family(setup.family);
            column_check::expectRowsMatch(family, setup.model, hand, 0, 30);
        }
    }
}

TEST(ClosedFormCountersSlow, BaseFamilyUnderEveryFlagMix)
{
    std::mt19937 rng(99);
    for (int mix = 0; mix < 16; ++mix) {
        const auto hand = biasedHand(rng);
        column_check::installBaseFlagMix(mix);
        engine::counters::ClosedFormFamily family(engine::Family::Base);
        column_check::expectRowsMatch(family, 0, hand, 0, 30);
    }
}

}  // namespace
