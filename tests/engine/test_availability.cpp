// The availability table as the frame walks it from hold to hold.

#include "engine/counter_family.h"
#include "engine_fixture.h"
#include "support/brute_force_family.h"

#include <map>

using namespace engine_test;
namespace M = Module_Count;

namespace {

// Keeps a copy of the table and the context of every row it is asked for.
class Recorder final : public engine::CounterFamily {
public:
    void countRow(Module_Count::Engine& e, const engine::HoldContext& ctx) override
    {
        (ctx.joker ? jokerRows : rows)[ctx.row] = {ctx, e.Discards};
    }
    struct Seen {
        engine::HoldContext ctx;
        std::array<std::array<int, 6>, 14> table;
    };
    std::map<int, Seen> rows, jokerRows;
};

class Availability : public EngineTest {
protected:
    Recorder recorder;
    void useRecorder()
    {
        for (auto f : {engine::Family::Base, engine::Family::Kicker, engine::Family::OneJoker})
            eng().setCounterFamily(f, &recorder);
    }
    void TearDown() override
    {
        for (auto f : {engine::Family::Base, engine::Family::Kicker, engine::Family::OneJoker})
            eng().setCounterFamily(f, nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(Availability, PreparedHandAndAHoldOfTwo)
{
    install(1);
    deal(hand("As Ks Qh Qd 2c"));
    M::Description_DB0(eng());
    M::Prepare_DB(eng());
    for (auto [r, s] : {std::pair{1, 1}, {13, 1}, {12, 4}, {12, 2}, {2, 3}})
        EXPECT_EQ(eng().Discards[r][s], 1);
    EXPECT_EQ(eng().Discards[12][0], 2);
    EXPECT_EQ(eng().Discards[1][0], 1);
    EXPECT_EQ(eng().Discards[13][0], 1);
    EXPECT_EQ(eng().Discards[2][0], 1);
    EXPECT_EQ(eng().Discards[0][1], 2);
    EXPECT_EQ(eng().Discards[0][2], 1);
    EXPECT_EQ(eng().Discards[0][3], 1);
    EXPECT_EQ(eng().Discards[0][4], 1);
    EXPECT_EQ(eng().Discards[0][0], 0);

    // While the hold of positions 3 and 4 (strategy index 13) is counted.
    useRecorder();
    analyse(hand("As Ks Qh Qd 2c"));
    ASSERT_TRUE(eng().C_Analysed);
    const auto& seen = recorder.rows.at(13);
    EXPECT_EQ(seen.ctx.held, 2);
    EXPECT_EQ(seen.ctx.positions[0], 3);
    EXPECT_EQ(seen.ctx.positions[1], 4);
    EXPECT_EQ(seen.ctx.draw, 3);
    EXPECT_EQ(seen.ctx.stock, 47);
    EXPECT_EQ(seen.table[12][4], 0);
    EXPECT_EQ(seen.table[12][2], 0);
    EXPECT_EQ(seen.table[12][0], 0);
    EXPECT_EQ(seen.table[0][4], 0);
    EXPECT_EQ(seen.table[0][2], 0);
    EXPECT_EQ(seen.table[0][0], 3);
    EXPECT_EQ(seen.table[1][1], 1);
    EXPECT_EQ(recorder.rows.size(), 31u);  // every hold that draws, once
}

TEST_F(Availability, ANewHandLeavesNothingOfTheOldOne)
{
    install(1);
    useRecorder();
    analyse(hand("As Ks Qh Qd 2c"));
    analyse(hand("3d 4d 5d 6d 7s"));
    const auto& table = recorder.rows.at(0).table;
    int marked = 0;
    for (int r = 1; r <= 13; ++r)
        for (int s = 1; s <= 5; ++s)
            marked += table[r][s];
    EXPECT_EQ(marked, 5);
    EXPECT_EQ(table[1][1], 0);
    EXPECT_EQ(table[12][4], 0);
    EXPECT_EQ(table[3][2], 1);
}

// With the joker dealt, holds that throw it away draw from 48 naturals, holds
// that keep it count the joker's draws; the joker is in no rank total.
TEST_F(Availability, JokerDealt)
{
    install(14);
    useRecorder();
    analyse(hand("As W Kd 7c 2h"));
    ASSERT_TRUE(eng().C_Analysed);
    ASSERT_EQ(recorder.rows.size() + recorder.jokerRows.size(), 31u);
    const auto& thrown = recorder.rows.at(0);  // nothing held
    EXPECT_EQ(thrown.ctx.stock, 48);
    EXPECT_EQ(thrown.ctx.draw, 5);
    EXPECT_EQ(thrown.table[1][5], 1);
    EXPECT_EQ(thrown.table[0][5], 1);
    EXPECT_EQ(thrown.table[1][0], 1);  // the ace alone
    EXPECT_EQ(thrown.table[0][0], 4);
    const auto& kept = recorder.jokerRows.at(2);  // the joker alone
    EXPECT_EQ(kept.ctx.held, 0);
    EXPECT_EQ(kept.ctx.draw, 4);
    EXPECT_EQ(kept.ctx.stock, 48);
    EXPECT_EQ(kept.table[1][5], 0);
    EXPECT_EQ(kept.table[0][5], 0);
    EXPECT_EQ(kept.table[1][0], 1);
    const auto& keptWithAce = recorder.jokerRows.at(6);  // positions 1 and 2
    EXPECT_EQ(keptWithAce.ctx.held, 1);
    EXPECT_EQ(keptWithAce.ctx.positions[0], 1);
    EXPECT_EQ(keptWithAce.ctx.draw, 3);
    EXPECT_EQ(eng().Comp_JW[6], 6);
    EXPECT_EQ(eng().Comp_JW[7], 32);
    EXPECT_EQ(eng().Comp_JW[31], 31);
}

// The brute-force family checks the table at every row; here it walks the
// joker to every position and hands of every kind one after another.
TEST_F(Availability, StaysRightAcrossHandsAndModels)
{
    testing_support::UseBruteForce bruteForce{eng()};
    const std::pair<int, const char*> sequence[] = {
        {14, "W As Ad 7c 2h"}, {14, "As W Ad 7c 2h"}, {1, "As Ad 7c 2h 9s"},
        {15, "As Ad 7c W 2h"}, {15, "As Ad 7c 2h W"}, {12, "As Ad Ac 2h 9s"},
    };
    for (auto [model, cards] : sequence) {
        install(model);
        analyse(hand(cards));
        EXPECT_TRUE(eng().C_Analysed) << cards;
    }
    for (const auto& v : bruteForce.family.violations)
        ADD_FAILURE() << v;
}

}  // namespace
