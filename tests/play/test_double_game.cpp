// The double-or-nothing game: its rule sets and special odds, whole rounds
// from a pending win to the collect, and its view on the pay-table canvas.

#include "play_fixture.h"

#include "engine/engine_state.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/double/double_rules.h"
#include "play/double/double_state.h"
#include "play/double/double_view.h"
#include "play/hold_toggles.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/evaluator.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <limits>

namespace play_test {
namespace {

using namespace Module_DoubleDown;

// Returns the first code that cards() reads from the text.
int card(std::string_view text) { return cards(text)[0]; }

struct OddsCase {
    int kind;
    const char* hand;  // "W" counts up from 53
    // The odds that DD_Odds is expected to give for the code the evaluator assigns to the hand.
    int odds;
};

class SpecialOddsTest : public PlayTest, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(SpecialOddsTest, TheRuleSetOfTheDeckPricesTheFiveCards)
{
    const OddsCase c = GetParam();
    setGame(c.kind);
    // The double game's rule set follows the deck of the game chosen just before.
    DD_Set_Rule();
    const std::vector<int> five = cards(c.hand);
    for (int p = 0; p < 5; ++p)
        Module_Count::shared().D_Cards[p + 1] = five[static_cast<std::size_t>(p)];
    // Description_Or_Report evaluates D_Cards and sets HRank, which DD_Odds maps to odds; the
    // failure message prints that code.
    ASSERT_TRUE(Module1::Description_Or_Report());
    EXPECT_EQ(DD_Odds(Module1::rules().HRank), c.odds) << "code " << Module1::rules().HRank;
}

INSTANTIATE_TEST_SUITE_P(
    Decks, SpecialOddsTest,
    ::testing::Values(
        // 52 cards
        OddsCase{1, "As Ad Ac Ah 5s", 30}, OddsCase{1, "Ks Kd Kc Kh 5s", 30}, OddsCase{1, "7s 7d 7c 7h 5s", 15},
        OddsCase{1, "Qs Qd Qc 5h 2s", 2}, OddsCase{1, "7s 7d 7c 5h 2s", 1}, OddsCase{1, "7s 7d 5c 5h 2s", 0},
        OddsCase{1, "Ks Kd 4c 5h 2s", 0}, OddsCase{1, "2h 5h 8h Jh Kh", 4}, OddsCase{1, "Ts Js Qs Ks As", 200},
        // Double Double Quads Bonus splits fours by kicker; those codes get no row
        OddsCase{17, "7s 7d 7c 7h As", 0},
        // one joker
        OddsCase{8, "W Qd Qc 5h 2s", 1}, OddsCase{8, "W 7d 7c 5h 2s", 0}, OddsCase{8, "W Ks Qs Js Ts", 50},
        OddsCase{8, "As Ks Qs Js Ts", 200}, OddsCase{8, "7s 7d 4c 5h 2s", 0},
        // two jokers
        OddsCase{11, "3s 4d 5c 6h 7s", 1}, OddsCase{11, "As Ad Ac 5h 2s", 1}, OddsCase{11, "3s 4s 5s 6s 7s", 8},
        // deuces wild
        OddsCase{12, "W W W W As", 100}, OddsCase{12, "3s 4d 5c 6h 7s", 1}, OddsCase{12, "7s 7d 7c 5h 9s", 0}));

// Checks that switching from the 52-card set to the 53-card set leaves no code of 0 to 70 without
// a row from 1 to 10.
TEST_F(PlayTest, EveryCodeHasARowWhicheverRuleSetCameBefore)
{
    setGame(1);
    DD_Set_Rule();
    setGame(8);
    DD_Set_Rule();
    EXPECT_EQ(Module1::rules().Rule_Name, "Uses 53 cards 1 deck");
    EXPECT_EQ(Module1::rules().N_HandswithReturn, 10);
    EXPECT_TRUE(log.has("showCard53AsCard54"));
    for (int code = 0; code <= 70; ++code) {
        EXPECT_GE(Module_DoubleDown::doubleDown().DD_InvRH[code], 1) << code;
        EXPECT_LE(Module_DoubleDown::doubleDown().DD_InvRH[code], 10) << code;
    }
    EXPECT_EQ(DD_Odds(1), 0);  // a pair, though the 52-card set paid nothing for it either

    // A snapshot of all three tables, so that calling DD_Set_Rule again can be shown to change
    // nothing.
    const auto tables = std::make_tuple(Module_DoubleDown::doubleDown().DD_RH, Module_DoubleDown::doubleDown().DD_RHO,
                                        Module_DoubleDown::doubleDown().DD_InvRH);
    DD_Set_Rule();
    EXPECT_EQ(tables, std::make_tuple(Module_DoubleDown::doubleDown().DD_RH, Module_DoubleDown::doubleDown().DD_RHO,
                                      Module_DoubleDown::doubleDown().DD_InvRH));

    setGame(12);
    DD_Set_Rule();
    EXPECT_EQ(Module1::rules().Rule_Name, "1d52c4w");
    EXPECT_TRUE(Module1::rules().R_DucesWild);
}

TEST(DoubleUpRank, AcesRankAboveKingsAndWildCardsAboveAll)
{
    // Aces rank 14 and twos rank 2, suits do not change a rank, and the codes 53 to 56 all rank
    // 15.
    EXPECT_EQ(DD_Rank(card("As")), 14);
    EXPECT_EQ(DD_Rank(card("Kh")), 13);
    EXPECT_EQ(DD_Rank(card("2c")), 2);
    EXPECT_EQ(DD_Rank(card("7d")), DD_Rank(card("7h")));
    for (int wild = 53; wild <= 56; ++wild)
        EXPECT_EQ(DD_Rank(wild), 15);
}

class DoubleRoundTest : public PlayTest {
protected:
    // Leaves a win waiting to be collected or doubled, the state from which Ctrl_Deal starts a
    // double round.
    void pending(int win)
    {
        Module1::table().GameStatus = Module1::game_status::WinPending;
        Module1::table().N_Win = win;
    }

    // The dealer's card (after any codes its deck refuses), the player's five.
    void startRound(std::vector<int> dealer, std::string_view five)
    {
        // Each dealer code, including the refused ones listed first, is queued as the draw that
        // yields it, ahead of the player's five cards.
        for (int code : dealer)
            randomNext(drawing(code));
        dealFiveNext(five);
        ASSERT_TRUE(Module1::Ctrl_Deal());
        ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::DoublePick);
    }
};

TEST_F(DoubleRoundTest, TwoWonRoundsThenACollect)
{
    Module1::table().N_Credits = 100;
    pending(10);
    // The dealer's nine is shown at 328,68. The stake is the whole pending win of 10, and winning
    // would make it 20.
    startRound({card("9s")}, "2c Kd 4h 8c 6s");
    EXPECT_EQ(Module_DoubleDown::doubleDown().OriginalWin, 10);
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 1);
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_Wager, 10);
    EXPECT_EQ(Module_DoubleDown::doubleDown().NextLuckWin, 20);
    EXPECT_EQ(Module1::rules().Rule_Name, "Uses 52 cards 1 deck");
    EXPECT_TRUE(log.has("table card " + std::to_string(card("9s")) + " 328,68"));
    EXPECT_TRUE(log.has("Show_Msg 4"));

    // Index 1 is the Kd among the player's five cards.
    B_SelectToggle(1);  // the king beats the nine
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);
    EXPECT_EQ(Module1::table().N_Win, 20);
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 2);
    EXPECT_EQ(Module_DoubleDown::doubleDown().NextLuckWin, 40);
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_PlayerSelected, 1);
    EXPECT_TRUE(log.has("sound Join"));
    EXPECT_TRUE(log.has("card1 text \"PLAYER\" 24,179 wrap 120"));

    // OriginalWin keeps the win the series started from, 10, across rounds.
    startRound({card("Ks")}, "2c Kd 4h 8c 6s");
    EXPECT_EQ(Module_DoubleDown::doubleDown().OriginalWin, 10);
    B_SelectToggle(1);  // a king against a king: a push
    EXPECT_EQ(Module1::table().N_Win, 20);
    // A push leaves the win at 20, while the round counter goes from 2 to 4.
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 4);
    EXPECT_TRUE(log.has("sound Surprize"));
    EXPECT_TRUE(log.has("Show_Msg 8"));

    ASSERT_TRUE(Module1::Ctrl_Collect());
    // Collecting adds the win of 20 to the 100 credits and records 20 as the best double win, with
    // the main-game record left at 0.
    EXPECT_EQ(Module1::table().N_Credits, 120);
    EXPECT_EQ(Module_Records::records().MaxWins_Doublegame[0], "20");
    EXPECT_EQ(Module_Records::records().MaxSucceeds_Doublegame[0], "4");
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[0], "0");
    EXPECT_EQ(Module1::rules().Rule_Name, "JACKS OR BETTER");

    // The next game puts the pay table back.
    log.clear();
    // Starting the next game resets the round counter, erases the dealer's table and takes one
    // credit, so 120 becomes 119.
    ASSERT_TRUE(play::Return_Action());
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 0);
    EXPECT_TRUE(log.has("table erase"));
    EXPECT_EQ(Module1::table().N_Credits, 119);
}

TEST_F(DoubleRoundTest, ALowerCardLosesTheStake)
{
    Module1::table().N_Credits = 5;
    pending(10);
    startRound({card("As")}, "2c Kd 4h 8c 6s");
    B_SelectToggle(1);
    // A loss ends the series at Ready with no win, and the credits are unchanged because the stake
    // was never part of them.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Win, 0);
    EXPECT_EQ(Module1::table().N_Credits, 5);
    EXPECT_TRUE(log.has("Show_Msg 0"));
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 1);
}

TEST_F(DoubleRoundTest, ARoundCounterAtTheTopOfItsRangeStaysThereAndIsShown)
{
    pending(10);
    Module_DoubleDown::doubleDown().DD_TryLuck = std::numeric_limits<int>::max();
    startRound({card("9s")}, "2c Kd 4h 8c 6s");
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, std::numeric_limits<int>::max());
    // The shown try number is DD_TryLuck / 2 + 1 in integer division, so INT_MAX gives 1073741824.
    // The view test below shows the same rule for 1, 2, 3 and 4.
    EXPECT_TRUE(log.has("table text \"Next Try Luck 1073741824\" 466,130 wrap 150"));

    B_SelectToggle(1);  // the king beats the nine
    EXPECT_EQ(Module1::table().N_Win, 20);
    // A won round leaves the counter at INT_MAX instead of letting it wrap.
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, std::numeric_limits<int>::max());
}

TEST_F(DoubleRoundTest, TheDealersDeckHasNoThreesInA52CardGame)
{
    pending(10);
    // The 3h is refused, so the next draw, 2h, becomes the dealer's card.
    startRound({card("3h"), card("2h")}, "5c Kd 4h 8c 6s");
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_DealerCard, card("2h"));
}

TEST_F(DoubleRoundTest, TheDealersDeckHasNoDeucesAndNoJokerWithOneJoker)
{
    setGame(8);
    pending(10);
    // Both the joker (53) and the 2d are refused in the one-joker game.
    startRound({53, card("2d"), card("3d")}, "5c Kd 4h 8c 6s");
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_DealerCard, card("3d"));
}

struct SpecialCase {
    const char* dealer;
    const char* five;
    // The index of the player's card that is picked against the dealer's.
    int pick;
    int factor;  // the new win in stakes
    int message;
};

class SpecialHandTest : public DoubleRoundTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialHandTest, ASpecialHandPaysItsOddsAndCountsAsWon)
{
    const SpecialCase c = GetParam();
    pending(10);
    startRound({card(c.dealer)}, c.five);
    B_SelectToggle(c.pick);
    EXPECT_EQ(Module1::table().N_Win, 10 * c.factor);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::WinPending);
    EXPECT_TRUE(log.has("Show_Msg " + std::to_string(c.message)));
}

// The flush pays its 4 stakes even though its pick, 5h, is below the dealer's ace. Three sevens
// pay 2 stakes against an equal card and 3 against a higher one.
INSTANTIATE_TEST_SUITE_P(Hands, SpecialHandTest,
                         ::testing::Values(SpecialCase{"7s", "7h 2d 4c 9s Jd", 0, 1, 8},    // push, no special hand
                                           SpecialCase{"As", "2h 5h 8h Jh Kh", 1, 4, 3},    // flush, lower card
                                           SpecialCase{"7s", "7h 7d 7c 2s 9d", 0, 2, 3},    // three sevens, equal card
                                           SpecialCase{"2s", "7h 7d 7c 2d 9d", 0, 3, 3}));  // three sevens, higher card

TEST_F(DoubleRoundTest, AWinDoubledPastTheLimitIsPaidAtOnce)
{
    // Doubling 5000 reaches 10000, which ends the series at once.
    pending(5000);
    startRound({card("2s")}, "7h Kd 4c 9s Jd");
    B_SelectToggle(1);
    EXPECT_EQ(Module1::table().N_Win, 10000);
    EXPECT_EQ(Module1::table().N_Credits, 10000);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 1);
    EXPECT_EQ(Module_DoubleDown::doubleDown().NextLuckWin, 10000);
    // The limit message comes after the win message.
    EXPECT_GT(log.find("Show_Msg 10"), log.find("Show_Msg 3"));
    EXPECT_TRUE(log.has("sound Fanfare"));
    EXPECT_EQ(Module_Records::records().MaxSucceeds_Doublegame[0], "1");
}

TEST_F(DoubleRoundTest, AHugeStakeSaturatesInsteadOfWrappingAround)
{
    pending(10);
    startRound({card("2s")}, "As Ks Qs Js Ts");  // a royal flush: odds 200
    // A stake far above any double maximum the table takes.
    Module1::table().N_Win = 2000000000;
    B_SelectToggle(1);
    EXPECT_EQ(Module1::table().N_Win, std::numeric_limits<int>::max());
    // Paid at once, being above the double maximum.
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Credits, std::numeric_limits<int>::max());
}

TEST_F(DoubleRoundTest, ClicksDuringTheRevealAreIgnored)
{
    pending(10);
    startRound({card("9s")}, "2c Kd 4h 8c 6s");
    // The hook clicks every card while the pick is being revealed; the checks below show that only
    // the first pick counts and plays its sound.
    pump.hook = [] {
        for (int i = 0; i < 5; ++i)
            B_SelectToggle(i);
    };
    B_SelectToggle(1);
    pump.hook = nullptr;
    EXPECT_EQ(Module_DoubleDown::doubleDown().DD_PlayerSelected, 1);
    EXPECT_EQ(Module1::table().N_Win, 20);
    EXPECT_EQ(log.count("sound Puwa2"), 1);
}

TEST_F(DoubleRoundTest, AWildCardAmongTheFiveMayBeHintedAt)
{
    setGame(8);
    Module_Animation::options().Notice = true;
    pending(10);
    randomNext(drawing(card("9s")));
    for (int code : cards("W Kd 4h 8c 6s"))
        randomNext(drawing(code));
    randomNext(0.7);  // below 3/4
    ASSERT_TRUE(Module1::Ctrl_Deal());
    // One joker among the five gives two flashes, as in the main deal's notice.
    EXPECT_EQ(log.count("Show_Msg 6"), 2);
}

class DoubleViewTest : public PlayTest {
protected:
    void SetUp() override
    {
        DD_Set_Rule();
        // Gives row 10 a name so that its text can be looked for in the drawn table.
        Module1::rules().HS[10] = "Royal Flush";
        Module_DoubleDown::doubleDown().DD_Wager = 10;
        Module_DoubleDown::doubleDown().DD_TryLuck = 1;
    }
};

// Rows sit 18 units apart from y 50, the header at 50 and rows 1 to 9 at 68 to 212. A flush, code
// 5, lights row 6 at 50 + 6 * 18 = 158.
TEST_F(DoubleViewTest, TheSpecialOddsTableLaysOutNineRowsAndTheBanner)
{
    DD_Draw_SpeOdds();
    for (const char* line : {"table fill 0,50,240,18 arc 4,4", "table fill 242,50,78,18 arc 4,4",
                             "table fill 0,68,240,18 arc 4,4", "table fill 0,212,240,18 arc 4,4",
                             "table text \"SPECIAL BONUS\" 4,65 wrap 160", "table text \"Royal Flush\" 4,83 wrap 192",
                             "table text \"2\" 280,83 wrap 78", "table text \"0\" 307,83 wrap 78",
                             "table text \"BONUS DOUBLE-UP GAMBLE\" 4,42 wrap 400", "table rect 0,48,320,184"})
        EXPECT_TRUE(log.has(line)) << line;
    EXPECT_FALSE(log.has("table fill 0,230,240,18 arc 4,4"));  // row 10 is never drawn
    EXPECT_FALSE(log.has("table color 255,63,63"));            // nothing lit before the five are dealt

    log.clear();
    Module_DoubleDown::doubleDown().DD_TryLuck = 2;
    Module_DoubleDown::doubleDown().DD_HRank = 5;  // a flush lights its row
    DD_Draw_SpeOdds();
    // The banner is drawn only for the first try, not the second.
    EXPECT_FALSE(log.has("table text \"BONUS DOUBLE-UP GAMBLE\" 4,42 wrap 400"));
    const long lit = log.find("table color 255,63,63");
    ASSERT_GE(lit, 0);
    // The red color is set just before the lit row's fill.
    EXPECT_EQ(log.lines[static_cast<std::size_t>(lit + 1)], "table fill 0,158,240,18 arc 4,4");  // row 6
}

TEST_F(DoubleViewTest, TheBoxNamesTheStakeOrTheCollectableWinAndTheTry)
{
    struct Case {
        Module1::GameStatusCode status;
        int tryLuck;
        const char* label;
        const char* tryText;
    };
    using namespace Module1::game_status;
    // DoublePick labels the box as the stake, and any other status labels it as the collectable
    // win. The try text follows DD_TryLuck / 2 + 1: 1, 2, 2 and 3.
    for (const Case& c : {Case{DoublePick, 1, "Double-game Bet", "Next Try Luck 1"},
                          Case{WinPending, 2, "Collectable", "Next Try Luck 2"},
                          Case{DoublePick, 3, "Double-game Bet", "Next Try Luck 2"},
                          Case{Ready, 4, "Collectable", "Next Try Luck 3"}}) {
        log.clear();
        Module1::table().GameStatus = c.status;
        Module_DoubleDown::doubleDown().DD_TryLuck = c.tryLuck;
        Module1::table().N_Win = 0;
        DD_Draw_DealerTable();
        EXPECT_TRUE(log.has(std::string("table text \"") + c.label + "\" 466,100 wrap 150")) << c.tryLuck;
        EXPECT_TRUE(log.has(std::string("table text \"") + c.tryText + "\" 466,130 wrap 150")) << c.tryLuck;
        EXPECT_TRUE(log.has("table text \"0\" 740,100 wrap 50"));
    }
}

TEST_F(DoubleViewTest, RedrawingTheViewLeavesTheRulesAlone)
{
    // Resume_Rules puts back the main game's rules, which drawing the view must leave unchanged.
    Module1::Resume_Rules();
    Module_DoubleDown::doubleDown().DD_DealerCard = card("Qh");
    DD_Draw_View();
    EXPECT_EQ(Module1::rules().Rule_Name, "JACKS OR BETTER");
    EXPECT_TRUE(log.has("table card " + std::to_string(card("Qh")) + " 328,68"));
    EXPECT_TRUE(log.has("table text \"DEALER\" 352,64 wrap 100"));
}

}  // namespace
}  // namespace play_test
