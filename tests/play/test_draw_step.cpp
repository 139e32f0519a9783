// The draw and the accounting of the finished hand: replacements, the
// tutor's check of the hold and its retry, wild-card multipliers, streaks,
// statistics, outcome sounds and the payout of a win above the limit.

#include "play_fixture.h"

#include "engine/engine_state.h"
#include "play/analysis_gate.h"
#include "play/animation_options.h"
#include "play/automatic_game.h"
#include "play/detail/controller_state.h"
#include "play/detail/draw_step.h"
#include "play/detail/pays.h"
#include "play/detail/win_sounds.h"
#include "play/double/double_state.h"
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
#include "rules/rules_state.h"

namespace play_test {
namespace {

// Adds one helper that plays a whole one-credit hand through the public controls, so each test
// only scripts the deal and the holds.
class DrawStepTest : public PlayTest {
protected:
    // Bets one credit, deals the scripted hand and draws with the given holds.
    void play(std::initializer_list<int> held)
    {
        // A hand that won leaves its win pending, and the next bet needs it collected first; this
        // lets one test play several hands in a row.
        if (Module1::table().GameStatus == Module1::game_status::WinPending) {
            ASSERT_TRUE(Module1::Ctrl_Collect());
        }
        ASSERT_TRUE(Module1::Ctrl_1Bet());
        ASSERT_TRUE(Module1::Ctrl_Deal());
        holdPositions(held);
        // The second Deal is the draw: it replaces every position not held with the next scripted
        // cards.
        ASSERT_TRUE(Module1::Ctrl_Deal());
    }
};

TEST_F(DrawStepTest, HoldingAllFiveReplacesNothing)
{
    dealNext("2h 5h 8h Jh Kh");
    play({0, 1, 2, 3, 4});
    EXPECT_EQ(hand(), fiveCards("2h 5h 8h Jh Kh"));
    EXPECT_EQ(Module1::table().N_Holdcard, 5);
    // No log line starts with "open", so finishing this hand opens no window.
    EXPECT_EQ(log.countPrefix("open"), 0);
    // Card 0 is the face-down value a discard takes, so no position is turned over when all five
    // are held.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(log.has("Show_Cardi " + std::to_string(i) + " 0"));
    // A flush at one credit; the win is taken from the pay table without any draw.
    EXPECT_EQ(Module1::table().N_Win, 6);
}

TEST_F(DrawStepTest, ReplacementsFillTheDiscardsLeftToRight)
{
    // The first five codes are dealt and the next five are the replacements in order. Holding 7d
    // and Jc leaves positions 0, 2 and 4, which get 3d, 4d and 5d.
    dealNext("2c 7d 9h Jc Ks 3d 4d 5d 6d 8s");
    play({1, 3});
    EXPECT_EQ(hand(), fiveCards("3d 7d 4d Jc 5d"));
    // Reveal order: the held cards first, then the replacements.
    EXPECT_EQ(Module1::rules().H_cards[1], cards("7d")[0]);
    EXPECT_EQ(Module1::rules().H_cards[2], cards("Jc")[0]);
    EXPECT_EQ(Module1::rules().H_cards[3], cards("3d")[0]);
    EXPECT_EQ(Module1::rules().H_cards[5], cards("5d")[0]);

    dealNext("2c 7d 9h Jc Ks 3d 4d 5d 6d 8s");
    // With nothing held, all five replacements are used in their scripted order.
    play({});
    EXPECT_EQ(hand(), fiveCards("3d 4d 5d 6d 8s"));
}

// Holding only the 4c breaks up the pair of jacks. Because F_StopOnMiss is set and the tutor
// answers retry, the draw is undone back to the hold phase.
TEST_F(DrawStepTest, RetryAfterAnInferiorHoldChangesNothing)
{
    Module1::table().F_ShowControlPalette = true;
    Module_StatStrategy::modes().F_StopOnMiss = true;
    ports.tutor.retry = true;
    dealNext("Js Jd 4c 7h 9s 2c 3d 5h");
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    ASSERT_TRUE(Module1::Ctrl_Deal());
    // The credits are read after the bet, so the check shows that the retry neither charges nor
    // pays.
    const int credits = Module1::table().N_Credits;
    log.clear();
    holdPositions({2});  // throws the jacks away
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_TRUE(log.has("sound Bubibubi"));
    EXPECT_TRUE(log.has("tutor Show_StopDialog"));
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(hand(), fiveCards("Js Jd 4c 7h 9s"));
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[2]);
    EXPECT_TRUE(log.has("select buttons on"));
    EXPECT_FALSE(log.has("tutor Record_Return"));
    // S0_FREQ stays all zero, so a hand that is retried adds nothing to the statistics.
    EXPECT_EQ(Module1::table().S0_FREQ, (std::array<double, 41>{}));
    EXPECT_EQ(Module1::table().N_Credits, credits);
    EXPECT_FALSE(Module1::table().F_Game_Busy);

    // Asked again on the next draw; this time the player goes on.
    ports.tutor.retry = false;
    log.clear();
    // The same inferior hold is still in place, so the dialog comes back. This time the answer
    // lets the draw finish and record its return.
    ASSERT_TRUE(Module1::Ctrl_Deal());
    EXPECT_TRUE(log.has("tutor Show_StopDialog"));
    EXPECT_NE(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_TRUE(log.has("tutor Record_Return"));
}

TEST_F(DrawStepTest, DelayIfMissWaitsOnlyAfterAnInferiorHold)
{
    Module_StatStrategy::modes().F_ShowEV = true;
    Module1::settings().F_Pause_beforeDraw = true;
    // Returns the ticks that the draw takes. Both holds keep two cards and draw three, so the
    // replacement animation costs the same and only the miss delay can differ.
    auto drawTicks = [&](std::initializer_list<int> held) {
        dealNext("Js Jd 4c 7h 9s 2c 3d 5h");
        EXPECT_TRUE(Module1::Ctrl_1Bet());
        EXPECT_TRUE(Module1::Ctrl_Deal());
        holdPositions(held);
        const auto start = platform.clock.now;
        EXPECT_TRUE(Module1::Ctrl_Deal());
        // Forcing Ready lets the next call bet without collecting the jacks' win.
        Module1::table().GameStatus = Module1::game_status::Ready;
        return platform.clock.now - start;
    };
    const auto best = drawTicks({0, 1});      // the jacks
    const auto inferior = drawTicks({2, 3});  // the four and the seven: as many replacements
    EXPECT_EQ(inferior - best, 40);
    EXPECT_TRUE(log.has("sound Bubibubi"));
    // F_StopOnMiss is off here, so a miss gives only the sound and the delay and no dialog.
    EXPECT_FALSE(log.has("tutor Show_StopDialog"));
}

TEST_F(DrawStepTest, AHoldAsGoodAsTheBestIsNoMiss)
{
    Module_StatStrategy::modes().F_StopOnMiss = true;
    dealNext("As Ad Ac Ah 5s");
    // Four aces pay 25 whatever the fifth card is. Discarding the 5s therefore returns exactly
    // what the best hold returns, and only a lower return counts as a miss.
    play({0, 1, 2, 3});  // the best hold keeps all five; the same return
    EXPECT_FALSE(log.has("sound Bubibubi"));
    EXPECT_EQ(Module1::table().N_Win, 25);
}

TEST_F(DrawStepTest, AHandTheEngineCannotAnalyseGetsNoTutorVerdict)
{
    setGame(8);  // one joker
    Module_StatStrategy::modes().F_ShowEV = true;
    Module_StatStrategy::modes().F_ShowBestPlay = true;
    Module_StatStrategy::modes().F_StopOnMiss = true;
    Module1::table().N_Credits = 10;
    Module_Count::shared().C_gamekind = 0;  // whatever the engine can do for this game, not this hand
    dealNext("W 2s 5d 9c Kh 3c 4d 6h 8s");
    // The joker and Kh are held, so 3c, 4d and 6h fill positions 1 to 3.
    play({0, 4});
    EXPECT_FALSE(play::currentHandAnalysed());
    for (const char* line :
         {"sound Bubibubi", "tutor Show_StopDialog", "tutor Show_Return", "tutor Show_BestPlay", "tutor Record_Return"})
        EXPECT_FALSE(log.has(line)) << line;
    EXPECT_EQ(hand(), fiveCards("W 3c 4d 6h Kh"));
    if (Module1::table().GameStatus == Module1::game_status::WinPending) {
        ASSERT_TRUE(Module1::Ctrl_Collect());
    }
    // Whether or not the hand pays, the credits end at the start less the one-credit bet plus the
    // win.
    EXPECT_EQ(Module1::table().N_Credits, 10 - 1 + Module1::table().N_Win);
}

// kind is the game to set, dealt is the five card codes dealt, and factor is what the plain pay
// must be multiplied by.
struct MultiplierCase {
    int kind;
    std::vector<int> dealt;
    int factor;
};

class WildMultiplierTest : public DrawStepTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(WildMultiplierTest, TheDrawPaysTheGamesWildCardMultiplier)
{
    const MultiplierCase& c = GetParam();
    setGame(c.kind);
    dealCodes(c.dealt);
    play({0, 1, 2, 3, 4});
    // The plain pay is the one-credit RHO entry at the row InvRH gives for the final hand's HRank.
    const int plain = static_cast<int>(Module1::rules().RHO[Module1::rules().InvRH[Module1::rules().HRank]]);
    // A hand that pays nothing would pass for any factor.
    ASSERT_GT(plain, 0);
    EXPECT_EQ(Module1::table().N_Win, plain * c.factor);
}

// Three kings made with a wild card: 13 + 26 are kings, 5 and 35 odd cards.
INSTANTIATE_TEST_SUITE_P(
    Games, WildMultiplierTest,
    ::testing::Values(MultiplierCase{9, {53, 13, 26, 5, 35}, 2}, MultiplierCase{10, {53, 13, 26, 5, 35}, 2},
                      MultiplierCase{8, {53, 13, 26, 5, 35}, 1}, MultiplierCase{22, {53, 13, 26, 5, 35}, 2},
                      MultiplierCase{22, {54, 13, 26, 5, 35}, 1}, MultiplierCase{22, {53, 54, 13, 26, 35}, 2}));

// Each hand holds all five, so the dealt hand is the final hand.
TEST_F(DrawStepTest, StreaksSetTheirRecordsAsTheyGrow)
{
    for (int i = 0; i < 2; ++i) {
        dealNext("2c 7d 9h Jc Ks");
        play({0, 1, 2, 3, 4});  // nothing: a miss
    }
    EXPECT_EQ(Module_Records::records().MaxTimes_SeqNonHits[0], "2");
    EXPECT_EQ(Module_Records::records().R_Times_SeqNonHits, 2);
    // Records are written once for each miss that grows the streak record, so two misses give two
    // writes.
    EXPECT_EQ(log.count("files Write_Records"), 2);

    dealNext("2c 2d 9h Jc Ks");
    play({0, 1, 2, 3, 4});  // a low pair is no hit either
    EXPECT_EQ(Module_Records::records().MaxTimes_SeqNonHits[0], "3");

    dealNext("2c 2d 9h 9c Ks");
    play({0, 1, 2, 3, 4});  // two pair is
    EXPECT_EQ(Module_Records::records().R_Times_SeqNonHits, 0);
    EXPECT_EQ(Module_Records::records().R_Times_SeqHits, 1);
    EXPECT_EQ(Module_Records::records().MaxTimes_SeqHits[0], "1");
    // The hit ends the miss streak but keeps its record of 3.
    EXPECT_EQ(Module_Records::records().MaxTimes_SeqNonHits[0], "3");
    EXPECT_EQ(Module1::table().lastgameHRank, 2);
}

TEST_F(DrawStepTest, FinalHandsAreCountedByTheirWildCards)
{
    setGame(12);  // Deuces Wild
    dealCodes({53, 54, 55, 9, 23});
    play({0, 1, 2, 3, 4});
    // The Deuces Wild hand is counted once in S2_FREQ, at the row of its final rank.
    EXPECT_EQ(Module1::table().S2_FREQ[static_cast<std::size_t>(Module1::rules().InvRH[Module1::rules().HRank])], 1.0);

    setGame(8);  // one joker, final hand without it
    dealNext("2c 7d 9h Jc Ks");
    play({0, 1, 2, 3, 4});
    EXPECT_EQ(Module1::table().S0_FREQ[static_cast<std::size_t>(Module1::rules().InvRH[Module1::rules().HRank])], 1.0);
}

TEST_F(DrawStepTest, AWinAboveTheDoubleMaximumIsPaidAtOnce)
{
    // The straight flush pays 50 at one credit. That is above N_DoubleMax of 40, so it is credited
    // at once instead of being left pending for a double: 10 - 1 + 50 = 59.
    Module1::settings().N_RideMax = 10;
    Module1::settings().N_DoubleMax = 40;
    Module1::table().N_Credits = 10;
    dealNext("5c 6c 7c 8c 9c");
    play({0, 1, 2, 3, 4});
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Ready);
    EXPECT_EQ(Module1::table().N_Credits, 10 - 1 + 50);
    const long won = log.find("Show_Msg 3");
    ASSERT_GE(won, 0);
    // Message 10 must come after message 3 in the log.
    EXPECT_GT(log.find("Show_Msg 10", won), won);
    EXPECT_TRUE(log.has("sound Newsintro"));
}

TEST_F(DrawStepTest, AutoPlayPausesAfterTheOutcome)
{
    auto drawTicks = [&](bool autoPlay) {
        Module1::table().OK_AutoPlay = autoPlay;
        dealNext("2c 7d 9h Jc Ks");
        EXPECT_TRUE(Module1::Ctrl_1Bet());
        EXPECT_TRUE(Module1::Ctrl_Deal());
        holdPositions({0, 1, 2, 3, 4});
        const auto start = platform.clock.now;
        EXPECT_TRUE(Module1::Ctrl_Deal());
        return platform.clock.now - start;
    };
    Module1::settings().P_DealSpeed = 1;
    // At P_DealSpeed 1 the same hand takes 50 more ticks with auto play on, which is the pause
    // after the outcome.
    EXPECT_EQ(drawTicks(true) - drawTicks(false), 50);
}

// win is the amount graded. The three names are the sounds expected from the draw, automatic and
// double graders, and "none" means no sound.
struct SoundCase {
    int win;
    const char* draw;
    const char* automatic;
    const char* doubled;
};

class WinSoundTest : public PlayTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(WinSoundTest, WinsAreGradedAtTheLimits)
{
    const SoundCase c = GetParam();
    // Returns the name after "sound " on the first sound line the grader logs, or "none".
    auto sound = [&](void (*grade)(int)) {
        log.clear();
        grade(c.win);
        for (const std::string& line : log.lines)
            if (line.starts_with("sound "))
                return line.substr(6);
        return std::string("none");
    };
    EXPECT_EQ(sound(play::detail::drawWinSound), c.draw);
    EXPECT_EQ(sound(play::detail::automaticWinSound), c.automatic);
    EXPECT_EQ(sound(play::detail::doubleWinSound), c.doubled);
}

// Ride maximum 500, double maximum 5000.
INSTANTIATE_TEST_SUITE_P(Limits, WinSoundTest,
                         ::testing::Values(SoundCase{499, "Attain", "Attain", "Join"},
                                           SoundCase{500, "Join", "Attain", "Join"},
                                           SoundCase{999, "Join", "Join", "Join"},
                                           SoundCase{1000, "Trimph", "Trimph", "Trimph"},
                                           SoundCase{5000, "Trimph", "Newsintro", "Trimph"},
                                           SoundCase{5001, "Newsintro", "Newsintro", "Newsintro"},
                                           SoundCase{10000, "Fanfare", "Fanfare", "Fanfare"}));

TEST_F(PlayTest, BigWinSoundsSilenceTheSmallerOnes)
{
    // Both smaller sounds are marked as still playing, so a bigger win must stop them.
    ports.sound.playing = {play::ports::Sound::Trimph, play::ports::Sound::Newsintro};
    play::detail::drawWinSound(6000);
    EXPECT_TRUE(log.has("stop Trimph"));
    play::detail::drawWinSound(20000);
    EXPECT_TRUE(log.has("stop Newsintro"));
    // The Fanfare starts only after the Newsintro is stopped.
    EXPECT_EQ(log.lines.back(), "sound Fanfare");

    log.clear();
    Module1::table().AutoFast = true;
    // A 500 win under Auto Fast is graded Attain, and that grade logs nothing, not even a stop.
    play::detail::automaticWinSound(500);
    EXPECT_TRUE(log.lines.empty());  // Auto Fast keeps its small wins quiet
}

}  // namespace
}  // namespace play_test
