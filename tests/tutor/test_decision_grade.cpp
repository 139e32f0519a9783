// The grade of a hold against the best hold, by the return it gives up and
// the hit chance it trades for it, and the session tallies it feeds.

#include "tutor_fixture.h"

#include "engine/engine_state.h"
#include "play/table_engine.h"
#include "tutor/decision_grade.h"
#include "tutor/session_tallies.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tutor_test {
namespace {

using tutor::DecisionGrade;

struct GradeCase {
    const char* what;
    double yours, yourHit, best, bestHit;
    DecisionGrade grade;
};

// Values chosen so that the differences are exact in binary: a loss equal to
// a threshold is the more serious grade.
TEST(DecisionGrade, ThresholdsAndTheAllowableTrade)
{
    const std::vector<GradeCase> table = {
        {"the best hold itself", 1.5, 0.4, 1.5, 0.4, DecisionGrade::Best},
        {"another hold as good", 1.5, 0.9, 1.5, 0.4, DecisionGrade::Best},
        {"a hold better than the 'best'", 2.0, 0.1, 1.5, 0.4, DecisionGrade::Best},
        {"loss of exactly 0.2", 0.0, 0.0, 0.2, 0.0, DecisionGrade::Serious},
        {"loss of 0.2 however often it hits", 0.0, 1.0, 0.2, 0.0, DecisionGrade::Serious},
        {"loss just below 0.2", 0.0, 0.0, 0.19999, 0.0, DecisionGrade::Major},
        {"loss of exactly 0.02", 0.0, 0.0, 0.02, 0.0, DecisionGrade::Major},
        {"major loss with a better hit chance", 0.0, 1.0, 0.02, 0.0, DecisionGrade::Major},
        {"loss of exactly 0.002", 0.0, 0.0, 0.002, 0.0, DecisionGrade::Moderate},
        {"loss just below 0.002", 0.0, 0.0, 0.00199, 0.0, DecisionGrade::Minor},
        {"moderate loss, hit chance made up exactly", 0.0, 0.25, 0.0078125, 0.2421875, DecisionGrade::Allowable},
        {"moderate loss, hit chance short by a little", 0.0, 0.25, 0.0078125, 0.2421875 + 0.0000001,
         DecisionGrade::Moderate},
        {"minor loss, hit chance made up exactly", 0.0, 0.5, 0.0009765625, 0.4990234375, DecisionGrade::Allowable},
        {"minor loss, hit chance made up with room", 0.0, 0.6, 0.001, 0.5, DecisionGrade::Allowable},
        {"minor loss, hit chance short by a little", 0.0, 0.5, 0.0009765625, 0.4990234375 + 0.0000001,
         DecisionGrade::Minor},
    };
    for (const GradeCase& c : table)
        EXPECT_EQ(tutor::gradeDecision(c.yours, c.yourHit, c.best, c.bestHit), c.grade) << c.what;
}

// Holds of real Jacks or Better hands, with the engine's exact returns.
struct HandCase {
    const char* hand;
    std::vector<int> held;  // positions 0..4
    DecisionGrade grade;
};

class GradeOfHandsTest : public TutorTest {};

TEST_F(GradeOfHandsTest, HoldsOfDealtHands)
{
    const std::vector<HandCase> table = {
        {"As Ks Qs Js Ts", {0, 1, 2, 3, 4}, DecisionGrade::Best},  // the royal flush
        {"As Ks Qs Js Ts", {1, 2, 3, 4}, DecisionGrade::Serious},  // breaking it for a straight flush draw
        {"As Ad Ah Ac 5s", {0, 1, 2, 3}, DecisionGrade::Best},     // four aces: the kicker is worth nothing
        {"As Ad Ah Ac 5s", {0, 1, 2}, DecisionGrade::Serious},
        {"Ah 4d 9h Td Qh", {0}, DecisionGrade::Major},           // the ace alone, not ace-queen suited
        {"6h 9h 3h 8c 2s", {0, 1, 2}, DecisionGrade::Moderate},  // three to a flush, not a fresh five
        {"4d Ts 9h 6s Ks", {1, 4}, DecisionGrade::Minor},        // ten-king suited, not the king
        {"Ac Js Ts 4d 5s", {0, 1}, DecisionGrade::Allowable},    // ace-jack, not jack-ten suited
        {"4c 7s Ks Ts 3h", {2}, DecisionGrade::Allowable},       // the king alone, not king-ten suited
    };
    for (const HandCase& c : table) {
        SCOPED_TRACE(std::string(c.hand));
        dealHand(c.hand);
        holdPositions({});
        for (int p : c.held)
            Module_DoubleDown::doubleDown().Btn_Select[p] = true;
        const std::optional<tutor::Decision> d = tutor.currentDecision();
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->grade, c.grade);
        EXPECT_EQ(d->bestHold, play::tableEngine().maxEVstrategy);
        EXPECT_EQ(d->yourReturn, play::tableEngine().C_EV[d->yourHold]);
        EXPECT_EQ(d->bestHit, play::tableEngine().C_Hit[d->bestHold]);
        Module1::table().GameStatus = Module1::game_status::Ready;
    }
}

TEST(SessionTallies, OneDecisionAddsOneCountAndItsFourValues)
{
    tutor::SessionTallies t;
    t.N_Error[2] = 5;
    t.Your_E_po = 3.0;
    t.clear();
    const tutor::Decision d{7, 9, 0.5, 0.25, 0.75, 0.125, DecisionGrade::Major};
    t.record(d);
    EXPECT_EQ(t.N_Error, (std::array<int, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(t.Your_E_po, 0.5);
    EXPECT_EQ(t.Your_E_hit, 0.25);
    EXPECT_EQ(t.Best_E_po, 0.75);
    EXPECT_EQ(t.Best_E_hit, 0.125);

    // A count at the top of its range stays there.
    t.N_Error[0] = std::numeric_limits<int>::max();
    t.record({1, 1, 1.0, 1.0, 1.0, 1.0, DecisionGrade::Best});
    EXPECT_EQ(t.N_Error[0], std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tutor_test
