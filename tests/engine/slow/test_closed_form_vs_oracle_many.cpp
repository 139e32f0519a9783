// Thousands of seeded hands, biased towards the hands whose draws are hard to
// count, through the whole analysis against the brute-force oracle.

#include "../closed_form_oracle_check.h"

namespace {

using engine_test::eng;

TEST(ClosedFormVsOracleSlow, ThousandsOfSeededHands)
{
    Module_Count::COUNT_INITIALIZE(eng());
    std::mt19937 rng(20261213);
    for (int model : {1, 2, 3, 4, 5, 6, 12, 13, 51, 52}) {
        oracle_check::installModel(model);
        for (int i = 0; i < 300; ++i)
            oracle_check::expectMatchesOracle(oracle_check::biasedHand(rng));
    }
}

}  // namespace
