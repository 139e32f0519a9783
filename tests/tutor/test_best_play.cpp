// The best-play marks over the cards and the automatic hold.

#include "tutor_fixture.h"

#include "engine/engine_state.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/tutor_modes.h"
#include "tutor/best_play.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tutor_test {
namespace {

class BestPlayTest : public TutorTest {
protected:
    // Positions (0..4) that got a mark, from the card surfaces' log lines.
    std::string markedCards() const
    {
        std::string marked;
        for (int p = 0; p < 5; ++p)
            if (log.has("card" + std::to_string(p) + " fill 0,10,104,6 arc 0,0"))
                marked += std::to_string(p);
        return marked;
    }
};

TEST_F(BestPlayTest, MarksInTheHoldPhaseCoverEveryCardOfTheBestHold)
{
    Module_StatStrategy::modes().F_ShowBestPlay_beforeDraw = true;
    Module1::rules().DrawColor[5] = {207, 207, 0};
    dealHand("As Ks Qs Js Ts");
    EXPECT_EQ(markedCards(), "01234");
    const long colour = log.find("card3 color 207,207,0");
    ASSERT_GE(colour, 0);
    EXPECT_GT(log.find("card3 fill 0,10,104,6 arc 0,0"), colour);

    // Hold nothing is best: no mark at all.
    Module1::table().GameStatus = Module1::game_status::Ready;
    log.clear();
    dealHand("6h 9h 3h 8c 2s");
    ASSERT_EQ(play::tableEngine().maxEVstrategy, 0);
    EXPECT_EQ(markedCards(), "");
}

TEST_F(BestPlayTest, AfterTheDrawOnlyTheHeldCardsOfTheBestHoldAreMarked)
{
    Module_StatStrategy::modes().F_ShowBestPlay = true;
    dealHand("Ah 4d 9h Td Qh");  // best: the ace and queen of hearts
    ASSERT_EQ(play::tableEngine().maxEVstrategy, 9);
    drawWith({0, 2});  // the ace and the nine
    log.clear();
    tutor.Draw_StatStrategy();
    EXPECT_EQ(markedCards(), "0");

    // Holding none of the best hold's cards leaves no mark.
    dealHand("Ah 4d 9h Td Qh");
    drawWith({1, 3});
    log.clear();
    tutor.Draw_StatStrategy();
    EXPECT_EQ(markedCards(), "");

    // The draw itself marks the whole best hold before the cards turn.
    dealHand("Ah 4d 9h Td Qh");
    log.clear();
    drawWith({0, 4});
    EXPECT_EQ(markedCards(), "04");
    EXPECT_LT(log.find("card4 fill 0,10,104,6 arc 0,0"), log.find("Show_Cardi 1 0"));
}

TEST_F(BestPlayTest, TheAutomaticHoldAddsTheBestHoldAndReleasesNothing)
{
    dealHand("Ah 4d 9h Td Qh");
    holdPositions({1});  // the four, outside the best hold
    tutor.Auto_Hold();
    EXPECT_EQ(Module_DoubleDown::doubleDown().Btn_Select, (std::array<bool, 6>{true, true, false, false, true, false}));

    Module1::table().GameStatus = Module1::game_status::Ready;
    dealHand("As Ks Qs Js Ts");
    holdPositions({});
    tutor.Auto_Hold();
    EXPECT_EQ(Module_DoubleDown::doubleDown().Btn_Select, (std::array<bool, 6>{true, true, true, true, true, false}));

    Module1::table().GameStatus = Module1::game_status::Ready;
    dealHand("6h 9h 3h 8c 2s");
    holdPositions({});
    tutor.Auto_Hold();
    EXPECT_EQ(Module_DoubleDown::doubleDown().Btn_Select, (std::array<bool, 6>{}));
}

TEST_F(BestPlayTest, TheAutomaticGameHoldsTheBestAndRecordsABestPlay)
{
    dealNext("Ah 4d 9h Td Qh");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[0]);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[4]);
    const tutor::SessionTallies& t = Module_StatSession::tallies();
    EXPECT_EQ(t.N_Error, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.Your_E_po, t.Best_E_po);
    EXPECT_EQ(t.Your_E_hit, t.Best_E_hit);
}

}  // namespace
}  // namespace tutor_test
