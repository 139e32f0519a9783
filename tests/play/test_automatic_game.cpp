// The one complete automatic game and the sessions that run it: the
// engine's best hold, the credits, what is shown in Auto Fast and Very
// Fast, the multi-times games, and a hand in play never being dropped.

#include "play_fixture.h"

#include "engine/counter_family.h"
#include "engine/engine.h"
#include "engine/hold_index.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/double/double_state.h"
#include "play/menu_texts.h"
#include "play/multi_times.h"
#include "play/payout.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/startup.h"
#include "play/state_machine.h"
#include "play/statistics_reset.h"
#include "play/step_guard.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"

#include <limits>
#include <numeric>

namespace play_test {
namespace {

class AutomaticGameTest : public PlayTest {
protected:
    // Display and sound lines, which a game that is not shown must not make.
    long shownLines() const
    {
        long n = 0;
        for (const std::string& line : log.lines)
            if (!line.starts_with("tutor "))
                ++n;
        return n;
    }

    // The engine's analysis of this hand can not be made (as for a game
    // whose counters do not exist yet): the game holds nothing.
    void withoutAnalysis() { Module_Count::shared().C_gamekind = 0; }
};

// Plays 150 unshown Very Fast games on a table whose credits start at zero. After each game it
// rebuilds the engine's analysis from the dealt cards and checks the recorded hold and the drawn
// hand against it.
TEST_F(AutomaticGameTest, HoldsTheEnginesBestHoldAndKeepsTheBooks)
{
    Module1::table().VeryFast = true;
    Module1::settings().P_DuringVFPlay = 0;
    constexpr int games = 150;
    long long wins = 0;
    // Each game must leave the table Ready with a wager of exactly 1, so the books below can be
    // checked game by game.
    for (int g = 0; g < games; ++g) {
        ASSERT_TRUE(Module1::Play_1Game());
        wins += Module1::table().N_Win;
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
        EXPECT_EQ(Module1::table().N_Wager, 1);

        // Both are copied first, because the next loop writes the dealt cards back into D_Cards
        // for a fresh analysis.
        const std::array<bool, 6> held = Module_DoubleDown::doubleDown().Btn_Select;
        const std::array<int, 5> final = hand();
        // RowCards[0..4] are the dealt cards; D_Cards is indexed from 1, so position p goes to
        // D_Cards[p + 1].
        for (int p = 0; p < 5; ++p)
            Module_Count::shared().D_Cards[p + 1] = Module1::rules().RowCards[p];
        play::analyseOnTable();
        ASSERT_TRUE(play::tableEngine().C_Analysed);
        // The best hold's mask has bit p set when position p is kept, matching the mask built from
        // Btn_Select below.
        const engine::HoldShape& best = engine::kHolds[play::tableEngine().maxEVstrategy];
        unsigned mask = 0;
        for (int p = 0; p < 5; ++p)
            if (held[p])
                mask |= 1u << p;
        EXPECT_EQ(mask, best.mask) << "game " << g;
        // k walks the replacement cards from RowCards[5] in order, one per position not held. For
        // example, holding positions 0 and 3 gives positions 1, 2 and 4 the cards RowCards[5], [6]
        // and [7].
        int k = 0;
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(final[p], held[p] ? Module1::rules().RowCards[p] : Module1::rules().RowCards[5 + k++]);
    }
    // Each game takes one credit from a start of zero, so after 150 games the credits are the
    // summed wins minus 150.
    EXPECT_EQ(Module1::table().N_Credits, -games + wins);
    EXPECT_EQ(Module1::table().N_GamePlayed, games);
    // S0_FREQ gains exactly one count per game, whatever the hand ranked.
    EXPECT_EQ(std::accumulate(Module1::table().S0_FREQ.begin(), Module1::table().S0_FREQ.end(), 0.0), games);
    EXPECT_EQ(log.count("tutor Record_Return"), games);
}

// A losing Very Fast game takes its one credit (5 becomes 4) and writes no line other than tutor
// calls.
TEST_F(AutomaticGameTest, VeryFastDrawsNothingForALosingGame)
{
    Module1::table().VeryFast = true;
    Module1::table().N_Credits = 5;
    dealNext("2c 7d 9h Jc Ks 3d 4s 6h 8c Qs");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Win, 0);
    EXPECT_EQ(Module1::table().N_Credits, 4);
    EXPECT_EQ(shownLines(), 0);

    // Every hundredth game refreshes the counter and the instruction line.
    Module1::table().N_GamePlayed = 99;
    // Only the hundredth game's lines are looked at: with 99 games played, the next game is number
    // 100, and the list must match exactly and in order.
    log.clear();
    dealNext("2c 7d 9h Jc Ks 3d 4s 6h 8c Qs");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Draw_GameCounter", "Draw_Instruction", "tutor Auto_Hold",
                                                   "tutor Record_Return"}));
}

// With P_DuringVFPlay at 0, a straight flush paying 50 stays hidden, while a royal flush paying
// 800 is shown with its caption and cards.
TEST_F(AutomaticGameTest, VeryFastShowsOnlyTheRowsItIsAskedFor)
{
    Module1::table().VeryFast = true;
    Module1::settings().P_DuringVFPlay = 0;  // "Show Topline Only"
    dealNext("9c Tc Jc Qc Kc");              // a straight flush: row 2
    ASSERT_TRUE(Module1::Play_1Game());
    // One credit bet, 50 won, from a start of zero.
    EXPECT_EQ(Module1::table().N_Credits, -1 + 50);
    EXPECT_EQ(shownLines(), 0);

    dealNext("Tc Jc Qc Kc Ac");  // a royal flush: row 1
    ASSERT_TRUE(Module1::Play_1Game());
    // The second game adds its own bet and the royal flush's 800 to the first game's result.
    EXPECT_EQ(Module1::table().N_Credits, -2 + 50 + 800);
    EXPECT_TRUE(log.has("caption WON"));
    // Position 4 is the fifth card, the Ac that completes the royal flush.
    EXPECT_TRUE(log.has("Show_Cardi 4 " + std::to_string(cards("Ac")[0])));
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
}

// A losing Auto Fast game shows the pay panels, the five card backs and message 1, but never a
// card face.
TEST_F(AutomaticGameTest, AutoFastShowsALosingGameOnlyFaceDown)
{
    Module1::table().AutoFast = true;
    dealNext("2c 7d 9h Jc Ks 3d 4s 6h 8c Qs");
    ASSERT_TRUE(Module1::Play_1Game());
    for (const char* line : {"caption WIN", "Show_Win", "Show_Wager", "Show_Credits", "Deal_5BackCards", "Show_Msg 1"})
        EXPECT_TRUE(log.has(line)) << line;
    EXPECT_EQ(log.countPrefix("Show_Cardi"), 0);
}

// Two pair, jacks and nines, wins 2. The Attain sound is heard for it in a plain automatic game
// but not in Auto Fast.
TEST_F(AutomaticGameTest, SmallWinsAreQuietOnlyInAutoFast)
{
    Module1::table().AutoFast = true;
    dealNext("Jc Jd 9h 9c Ks");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Win, 2);
    EXPECT_FALSE(log.has("sound Attain"));

    Module1::table().AutoFast = false;  // paused Auto Fast plays on as a plain automatic game
    dealNext("Jc Jd 9h 9c Ks");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_TRUE(log.has("sound Attain"));
}

// A game the table shows reveals the dealt cards with the dealt hand's own
// pay (its sound, its row), which the automatic game works out only for a
// shown game; the final hand's code, marks and wild cards stay those of the
// final hand.
TEST_F(AutomaticGameTest, AShownGameRevealsTheDealtHandWithItsOwnPay)
{
    // One dealt hand with the sound its own pay makes and the rank the final hand must reach.
    struct Case {
        const char* deal;
        const char* dealtSound;  // nullptr: the dealt hand pays nothing
        int finalRank;
    };
    namespace hand_rank = rules::hand_rank;
    // Holding the dealt two pair draws the 9s for a full house. Holding the dealt pair of threes,
    // which pays nothing, draws 3h for three of a kind. The royal flush is kept as dealt.
    for (const Case& c : {Case{"Jc Jd 9h 9c Ks 9s", "Pipipi", hand_rank::FullHouse},
                          Case{"3c 3d 8h Ks 5s 3h 9c 2d", nullptr, hand_rank::ThreeOfAKind},
                          Case{"Tc Jc Qc Kc Ac", "Syarapon", hand_rank::RoyalFlush}}) {
        log.clear();
        Module1::table().AutoFast = true;
        dealNext(c.deal);
        ASSERT_TRUE(Module1::Play_1Game());
        // At most one of the two pay sounds is heard, and none when the dealt hand pays nothing.
        EXPECT_EQ(log.countPrefix("sound Pipipi") + log.countPrefix("sound Syarapon"), c.dealtSound ? 1 : 0) << c.deal;
        if (c.dealtSound) {
            EXPECT_TRUE(log.has(std::string("sound ") + c.dealtSound)) << c.deal;
        }
        EXPECT_EQ(Module1::table().lastgameHRank, c.finalRank) << c.deal;
        EXPECT_EQ(Module1::rules().HRank, c.finalRank) << c.deal;
        const std::array<int, 5> final = hand();
        // D holds each final card's rank from 1 to 13 as (code - 1) % 13 + 1. For example, code 14
        // gives 1 and code 13 gives 13.
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(Module_Count::shared().D[p + 1], (final[p] - 1) % 13 + 1) << c.deal;
    }
}

// The same losing deal is played twice at deal speed 2, and the only thing changed between the two
// runs is the previous hand's rank.
TEST_F(AutomaticGameTest, TheTablePausesLongerAfterABetterHand)
{
    Module1::table().AutoFast = true;
    Module1::settings().P_DealSpeed = 2;
    // Sets the previous hand's rank, plays one losing game and returns the clock ticks it used.
    auto gameTicks = [&](int lastHand) {
        Module1::table().lastgameHRank = lastHand;
        dealNext("2c 7d 9h Jc Ks 3d 4s 6h 8c Qs");
        const auto start = platform.clock.now;
        EXPECT_TRUE(Module1::Play_1Game());
        return platform.clock.now - start;
    };
    // After a previous rank of 5 the game takes 2 * 5 + 25 + 5 = 40 ticks more than after a rank
    // of 1.
    EXPECT_EQ(gameTicks(5) - gameTicks(1), 2 * 5 + 25 + 5);  // after a flush
}

// With F_DealMode set, 101 identical deals are queued. One game leaves 13 scripted values unused,
// so it does not consume every queued deal.
TEST_F(AutomaticGameTest, HardHandModeAnalysesUpToOneHundredDeals)
{
    Module1::table().VeryFast = true;
    Module1::settings().F_DealMode = true;
    for (int i = 0; i < 101; ++i)
        dealNext("As Ks Qs Js Ts");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(randomLeft(), 13u);
}

// Game 41 without analysis: nothing is held, and the drawn W Kd Ks 5c 8h makes trips. Unshown, the
// trips pay twice the plain pay with no multiplier drawn. Shown, the drawn value 0.9 gives the
// joker at position 0 a factor of 4, labelled 3.
TEST_F(AutomaticGameTest, MultiTimesJokerPokerPaysTheStandInOrTheDrawnMultiplier)
{
    setGame(41);
    withoutAnalysis();
    const char* cards = "2c 7d 9h Jc 4s W Kd Ks 5c 8h";

    Module1::table().VeryFast = true;  // trips are not on the top line: not shown
    dealNext(cards);
    ASSERT_TRUE(Module1::Play_1Game());
    // The plain pay of the final hand, looked up through InvRH from its rank into RHO.
    const int plain = static_cast<int>(Module1::rules().RHO[Module1::rules().InvRH[Module1::rules().HRank]]);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(Module1::table().N_Win, 2 * plain);

    Module1::table().VeryFast = false;
    Module1::table().AutoFast = true;
    dealNext(cards);
    randomNext(0.9);  // x4
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Win, 4 * plain);
    EXPECT_TRUE(log.has("times 0 3"));
    // Each of the two games cost one credit.
    EXPECT_EQ(Module1::table().N_Credits, -2 + 2 * plain + 4 * plain);
}

// Game 42 with two jokers in the drawn hand. Unshown, the win is the plain pay. Shown, each joker
// draws its own factor, here 3 and 2, for six times the plain pay.
TEST_F(AutomaticGameTest, MultiTimesDoubleJokersMultipliesByEachJoker)
{
    setGame(42);
    const char* cards = "2c 7d 9h Jc 4s W W Kd 5c 8h";
    Module1::table().VeryFast = true;
    dealNext(cards);
    ASSERT_TRUE(Module1::Play_1Game());
    const int plain = static_cast<int>(Module1::rules().RHO[Module1::rules().InvRH[Module1::rules().HRank]]);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(Module1::table().N_Win, plain);

    Module1::table().VeryFast = false;
    Module1::table().AutoFast = true;
    dealNext(cards);
    randomNext(0.7);   // the first joker: x3
    randomNext(0.55);  // the second: x2
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Win, 6 * plain);
}

// Without analysis the dealt royal flush is thrown away and the five drawn cards are the hand. No
// tutor hold or return is recorded for such a game.
TEST_F(AutomaticGameTest, AGameTheEngineCannotAnalyseHoldsNothing)
{
    withoutAnalysis();
    Module1::table().VeryFast = true;
    dealNext("As Ks Qs Js Ts 2c 3d 4h 6s 8d");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(hand(), fiveCards("2c 3d 4h 6s 8d"));
    EXPECT_FALSE(log.has("tutor Auto_Hold"));
    EXPECT_FALSE(log.has("tutor Record_Return"));
}

// The pending 7 is paid first (10 + 7), then the game's bet of 1 is taken. The collected 7 also
// becomes the main game's top win record.
TEST_F(AutomaticGameTest, APendingWinIsCollectedBeforeTheGame)
{
    Module1::table().VeryFast = true;
    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = 7;
    Module1::table().N_Credits = 10;
    dealNext("2c 7d 9h Jc Ks 3d 4s 6h 8c Qs");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_Credits, 10 + 7 - 1);
    EXPECT_EQ(Module_Records::records().MaxWins_MainorFG[0], "7");
}

// The second game finds the counter already at the int maximum and leaves it there instead of
// overflowing.
TEST_F(AutomaticGameTest, TheGameCounterStopsAtTheTopOfItsRange)
{
    Module1::table().VeryFast = true;
    Module1::table().N_GamePlayed = std::numeric_limits<int>::max() - 1;
    ASSERT_TRUE(Module1::Play_1Game());
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_EQ(Module1::table().N_GamePlayed, std::numeric_limits<int>::max());
}

// With cards out in the hold phase or the double-up pick, Play_1Game refuses and changes no
// status, credits or counter.
TEST_F(AutomaticGameTest, CardsOnTheTableAreNeverDropped)
{
    for (const Module1::GameStatusCode status : {Module1::game_status::Dealt, Module1::game_status::DoublePick}) {
        Module1::table().GameStatus = status;
        Module1::table().N_Credits = 10;
        EXPECT_FALSE(Module1::Play_1Game());
        EXPECT_EQ(Module1::table().GameStatus, status);
        EXPECT_EQ(Module1::table().N_Credits, 10);
        EXPECT_EQ(Module1::table().N_GamePlayed, 0);
    }
}

// Opening a session returns the wager of 4 to the credits (6 + 4 = 10). It also clears the
// double-up and replaces the rules, so RHO[1] is back to 800.
TEST_F(AutomaticGameTest, ASessionSettlesTheHandHoldsTheTableAndPutsTheGameBack)
{
    Module1::table().GameStatus = Module1::game_status::Wagered;
    Module1::table().N_Wager = 4;
    Module1::table().N_Credits = 6;
    Module_DoubleDown::doubleDown().DD_TryLuck = 2;
    Module1::rules().RHO[1] = 123.0;  // a user's pay, which the session's fresh rules replace
    {
        play::AutomaticSession session;
        ASSERT_TRUE(session);
        EXPECT_EQ(Module1::table().N_Credits, 10);
        EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
        EXPECT_EQ(Module_DoubleDown::doubleDown().DD_TryLuck, 0);
        EXPECT_EQ(Module1::rules().RHO[1], 800.0);
        // While the session lives the table is busy, and the manual bet and Return_Action are both
        // refused; only Play_1Game plays.
        EXPECT_TRUE(Module1::table().F_Game_Busy);
        EXPECT_FALSE(Module1::Ctrl_1Bet());
        EXPECT_FALSE(play::Return_Action());
        Module1::table().VeryFast = true;
        EXPECT_TRUE(Module1::Play_1Game());
        EXPECT_TRUE(Module1::Play_1Game());
        EXPECT_EQ(Module1::table().N_GamePlayed, 2);
    }
    // Leaving the session's scope clears the busy flag.
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

// A session is refused while a hand is in play, and automatic play is refused for game 11 and game
// 31.
TEST_F(AutomaticGameTest, ASessionIsRefusedWhereItCouldLoseAHandOrCannotHold)
{
    for (const Module1::GameStatusCode status : {Module1::game_status::Dealt, Module1::game_status::DoublePick}) {
        Module1::table().GameStatus = status;
        play::AutomaticSession session;
        EXPECT_FALSE(session);
        EXPECT_FALSE(Module1::table().F_Game_Busy);
    }
    Module1::table().GameStatus = Module1::game_status::Ready;
    setGame(11);  // two jokers: the engine does not analyse it
    EXPECT_FALSE(play::canStartAutomaticPlay());
    EXPECT_FALSE(play::AutomaticSession());
    setGame(31);  // a bonus-draw game
    EXPECT_FALSE(play::canStartAutomaticPlay());
    setGame(2);
    EXPECT_TRUE(play::canStartAutomaticPlay());
}

// A game is offered automatic play only while its engine model has counters:
// the hold of automatic play is the engine's best hold.
TEST_F(AutomaticGameTest, AutomaticPlayOnlyWhereTheEngineCounts)
{
    // Game 8 starts eligible for both the tutor and automatic play.
    setGame(8);  // Joker Wild: one joker
    EXPECT_TRUE(play::isTutorEligible());
    EXPECT_TRUE(play::canStartAutomaticPlay());
    // Setting no counters for the one-joker family takes away tutor eligibility and automatic
    // play, and the session is refused too. Passing nullptr makes automatic play available again.
    play::tableEngine().setCounterFamily(engine::Family::OneJoker, engine::noCounters());
    EXPECT_FALSE(play::isTutorEligible());
    EXPECT_FALSE(play::canStartAutomaticPlay());
    EXPECT_FALSE(play::AutomaticSession());
    play::tableEngine().setCounterFamily(engine::Family::OneJoker, nullptr);
    EXPECT_TRUE(play::canStartAutomaticPlay());
}

// The engine's best hold is index 26, which keeps positions 0 to 3: the joker and the three
// spades. Only the 3d is drawn for, and it is replaced by the 4c.
TEST_F(AutomaticGameTest, AOneJokerGameHoldsTheEnginesBestHold)
{
    setGame(8);
    Module1::table().VeryFast = true;
    // The joker dealt: keeping it with the three spades beats everything else.
    dealNext("W Ks Qs Js 3d 4c 5h 6d 7s 8c");
    ASSERT_TRUE(Module1::Play_1Game());
    EXPECT_TRUE(play::currentHandAnalysed());
    EXPECT_EQ(play::tableEngine().maxEVstrategy, 26);
    const std::array<bool, 6> held = Module_DoubleDown::doubleDown().Btn_Select;
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(held[p], p < 4) << p;
    EXPECT_EQ(hand(), fiveCards("W Ks Qs Js 4c"));
}

// A game change first returns a wager of 5 to zero credits, then collects a pending win of 9 (5 +
// 9 = 14). In the hold phase or the double-up pick it is refused, and the credits stay at 14.
TEST_F(AutomaticGameTest, AGameChangeReturnsTheWagerOrCollectsTheWin)
{
    Module1::table().GameStatus = Module1::game_status::Wagered;
    Module1::table().N_Wager = 5;
    Module1::table().N_Credits = 0;
    EXPECT_TRUE(play::Prepare_GameChange());
    EXPECT_EQ(Module1::table().N_Credits, 5);
    EXPECT_EQ(Module1::table().N_Wager, 0);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);

    Module1::table().GameStatus = Module1::game_status::WinPending;
    Module1::table().N_Win = 9;
    EXPECT_TRUE(play::Prepare_GameChange());
    EXPECT_EQ(Module1::table().N_Credits, 14);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);

    for (const Module1::GameStatusCode status : {Module1::game_status::Dealt, Module1::game_status::DoublePick}) {
        Module1::table().GameStatus = status;
        EXPECT_FALSE(play::canChangeGame());
        EXPECT_FALSE(play::Prepare_GameChange());
        EXPECT_EQ(Module1::table().N_Credits, 14);
    }
}

}  // namespace
}  // namespace play_test
