// The instruction line's texts and the table's number texts.

#include "display_fixture.h"

#include "display/colours_and_fonts.h"
#include "display/instruction_line.h"
#include "display/number_text.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/game_catalogue.h"
#include "rules/rules_state.h"
#include "support/game_status_print.h"

#include <QLabel>

#include <deque>

namespace display_test {
namespace {

using display::InstructionState;
using namespace Module1::game_status;

// Scripted random draws. Each call takes the next value; once the script runs out it returns 0.99.
// Every call is counted, including those past the end.
struct Draws {
    std::deque<double> values;
    int used = 0;
    double operator()()
    {
        ++used;
        if (values.empty())
            return 0.99;
        const double v = values.front();
        values.pop_front();
        return v;
    }
};

// The script is taken by value, so each call starts fresh.
std::string textOf(const InstructionState& s, std::deque<double> values, int* used = nullptr)
{
    Draws draws{std::move(values)};
    // std::ref makes instructionText's calls land on this draws, so used counts them.
    const std::string text = display::instructionText(s, std::ref(draws));
    if (used)
        *used = draws.used;
    return text;
}

// These limits match the 50 / 500 / 5000 that setGame sets. Every other field keeps its default.
InstructionState ready()
{
    InstructionState s;
    s.maxBet = 50;
    s.rideMax = 500;
    s.doubleMax = 5000;
    return s;
}

TEST(InstructionLine, TheReadyLineSometimesWishesAGoodGame)
{
    const InstructionState s = ready();
    int used = 0;
    // 0.05 ends the wish at its first draw. The hint's draw then finds the script empty and gets
    // 0.99.
    EXPECT_EQ(textOf(s, {0.05}, &used), "Ready. Play 1 to 50 Credits.");
    EXPECT_EQ(used, 2);  // the wish's two draws stop at the first, then the hint's draw
    // 0.5 sends the wish on to a second draw, where 0.29 brings the wish and 0.3 does not.
    EXPECT_EQ(textOf(s, {0.5, 0.29}), "Ready. Play 1 to 50 Credits. Wish you were enjoy to play game.");
    EXPECT_EQ(textOf(s, {0.5, 0.3}), "Ready. Play 1 to 50 Credits.");
}

TEST(InstructionLine, AWagerPlacedShowsAHoldHintOrTheDeckOrAFeature)
{
    // The first two draws, 0.5 each, pass over the wish. A third draw of 0.1 brings the hold hint
    // and 0.3 moves on. A fourth draw of 0.4 then picks the feature line, while 0.6 or a missing
    // draw (0.99) picks the deck line.
    struct Case {
        int kind, jokers;
        bool duces, bonus, kicker, multi;
        std::deque<double> draws;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, false, false, false, false, {0.5, 0.5, 0.1}, "Please Hold a card which you want to keep and Draw new."},
        {1, 0, false, false, false, false, {0.5, 0.5, 0.3}, "This game uses One 52 cards deck."},
        {31, 0, false, true, false, false, {0.5, 0.5, 0.3, 0.4},
         "Any Three of a Kind after draw activates BONUS DRAW FEATURE."},
        {33, 0, false, false, true, false, {0.5, 0.5, 0.3, 0.4},
         "Any Four of a Kind w/2-10 after draw activates KICKER BONUS DRAW FEATURE."},
        {9, 1, false, false, false, false, {0.5, 0.5, 0.3, 0.4}, "Winning hand with DOUBLE Joker pays 2x prize."},
        {9, 1, false, false, false, false, {0.5, 0.5, 0.3, 0.6}, "This game uses One 53 cards deck with 1 Wild Joker."},
        {41, 1, false, false, false, true, {0.5, 0.5, 0.3, 0.4}, "Winning hand with Joker pays 2.70x average prize."},
        {42, 2, false, false, false, true, {0.5, 0.5, 0.3}, "This game uses One 54 cards deck with 2 Wild Jokers."},
        {22, 2, false, false, false, false, {0.5, 0.5, 0.3, 0.2}, "Winning hand with DOUBLE Joker pays 2x prize."},
        {12, 4, true, false, false, false, {0.5, 0.5, 0.3}, "This game uses One 52 cards deck. All Deuces are Wild."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InstructionState s = ready();
        s.status = Wagered;
        // wildWin comes from the catalogue's entry for the kind, not from the case.
        s.wildWin = rules::findGame(c.kind)->wildWin;
        s.jokers = c.jokers;
        s.ducesWild = c.duces;
        s.bonusDraw = c.bonus;
        s.kickerBonusDraw = c.kicker;
        s.jokerMultiTimes = c.multi;
        EXPECT_EQ(textOf(s, c.draws), c.text);
    }
}

TEST(InstructionLine, AWinPendingOffersRideDoubleOrCollectByItsSize)
{
    InstructionState s = ready();
    s.status = WinPending;
    // 500 equals rideMax, so ride is still offered. From 501 to doubleMax 5000 only the double is
    // offered, and above 5000 the congratulation shows.
    s.win = 500;
    EXPECT_EQ(textOf(s, {}),
              "Winnings Ride Bet up to 500 Credits, Play Double or Nothing Game or Collect your winnings.");
    s.win = 501;
    EXPECT_EQ(textOf(s, {}), "Play Double or Nothing Game up to 5000 Credits or Collect your winnings.");
    s.win = 5000;
    EXPECT_EQ(textOf(s, {}), "Play Double or Nothing Game up to 5000 Credits or Collect your winnings.");
    s.win = 5001;
    EXPECT_EQ(textOf(s, {}), "Congratulations! Double or Nothing Game up to 5000 Credits.");
    // In DoublePick with a win of 5001 the congratulation still shows, ahead of the dealer's-deck
    // line tested below.
    s.status = DoublePick;
    EXPECT_EQ(textOf(s, {}), "Congratulations! Double or Nothing Game up to 5000 Credits.");
}

TEST(InstructionLine, TheDoubleUpPickNamesTheDealersDeck)
{
    InstructionState s = ready();
    s.status = DoublePick;
    s.win = 10;
    // Games with 0 jokers and with 4 both name 3's as the missing cards.
    for (auto [jokers, missing] : {std::pair{0, "3's."}, {4, "3's."}, {1, "2's and Joker."}, {2, "2's."}}) {
        s.jokers = jokers;
        EXPECT_EQ(textOf(s, {}), std::string("Select a Card. Dealer uses a special deck which isn't include ") + missing
                                     + " Player uses an another normal deck.");
    }
}

TEST(InstructionLine, ModeNoticesShowWhereTheyShouldWithCtrlAndAlt)
{
    InstructionState s = ready();
    s.status = Dealt;
    EXPECT_EQ(textOf(s, {}), "Thank you supporting this software.");
    // The hard-hand notice replaces the Dealt and Ready lines but not the win-pending offer.
    s.hardHands = true;
    EXPECT_EQ(textOf(s, {}), "HARD-HAND MODE TURNED ON.");
    s.status = Ready;
    EXPECT_EQ(textOf(s, {}), "HARD-HAND MODE TURNED ON.");
    s.status = WinPending;
    s.win = 10;
    EXPECT_EQ(textOf(s, {}).rfind("Winnings Ride", 0), 0u);
    s.hardHands = false;
    s.autoPlay = true;
    s.status = Dealt;
    EXPECT_EQ(textOf(s, {}), "AUTO MODE: Press Ctrl-key to stop AUTO PLAY.");
    // autoFast gives the same line under every status, and it wins over autoPlay.
    for (const Module1::GameStatusCode status : testing_support::kAllStatuses) {
        s.status = status;
        s.autoFast = true;
        EXPECT_EQ(textOf(s, {}), "AUTO MODE: Press Alt-key to pause and press Ctrl-key to stop auto fast play.");
    }
}

class InstructionLabelTest : public DisplayTest {};

TEST_F(InstructionLabelTest, TheLineIsWhiteInTheTableFontAtFourteenPoints)
{
    // The table state is set after setGame, so the line is worked out for game 1 as dealt, with
    // neither deal mode nor auto play on.
    setGame(1);
    Module1::table().GameStatus = Module1::game_status::Dealt;
    Module1::settings().F_DealMode = false;
    Module1::table().OK_AutoPlay = false;
    // Italic is set before the line is drawn, and the drawn text must keep it.
    table->setItalic(play::ports::StyledControl::InstructionLine, true);
    table->Draw_Instruction();
    EXPECT_EQ(instruction->text(), "Thank you supporting this software.");
    EXPECT_EQ(instruction->font().pixelSize(), 14);
    EXPECT_TRUE(instruction->font().italic());
    EXPECT_EQ(instruction->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // Status goes back to Ready so that later tests start from it.
    Module1::table().GameStatus = Module1::game_status::Ready;
}

TEST_F(InstructionLabelTest, TheTextStyleShowsAtOnceOnWhatTheLineSays)
{
    // The start-up sets the style before anything is written there: the
    // window's opening words take it, in the line's own font and size.
    instruction->setFont(display::tableFont("Gill Sans", 12, true, false));
    instruction->setText("POWER");
    struct Case {
        bool italic, bold;
    };
    // All four combinations, each set while the same text stands. The text and the 12-pixel size
    // must never change.
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.italic ? "italic" : "upright") + (c.bold ? " bold" : " regular"));
        table->setItalic(play::ports::StyledControl::InstructionLine, c.italic);
        table->setBold(play::ports::StyledControl::InstructionLine, c.bold);
        EXPECT_EQ(instruction->text(), "POWER");
        EXPECT_EQ(instruction->font().italic(), c.italic);
        EXPECT_EQ(instruction->font().bold(), c.bold);
        EXPECT_EQ(instruction->font().pixelSize(), 12);
        EXPECT_EQ(instruction->font(), display::tableFont("Gill Sans", 12, c.italic, c.bold));
    }
}

TEST_F(InstructionLabelTest, TheDoubleJokerLineBelongsToTheGamesThatDoubleAJokersWin)
{
    // Every draw 0.4: no wish, no hold hint, and each feature line that the
    // game has.
    const std::string doubleJoker = "Winning hand with DOUBLE Joker pays 2x prize.";
    const std::string oneJoker = "This game uses One 53 cards deck with 1 Wild Joker.";
    const std::string twoJokers = "This game uses One 54 cards deck with 2 Wild Jokers.";
    const std::pair<int, std::string> cases[] = {
        {9, doubleJoker},
        {10, doubleJoker},
        {22, doubleJoker},
        {7, oneJoker},
        {8, oneJoker},
        {20, oneJoker},
        {41, "Winning hand with Joker pays 2.70x average prize."},
        {11, twoJokers},
        {21, twoJokers},
        {42, twoJokers},
    };
    Module1::settings().F_DealMode = false;
    Module1::table().OK_AutoPlay = false;
    Module1::table().AutoFast = Module1::table().VeryFast = false;
    for (const auto& [kind, text] : cases) {
        setGame(kind);
        Module1::table().GameStatus = Module1::game_status::Wagered;
        // The fake platform's random draws give 0.4 on every call in this line.
        platform.random.script.assign(16, 0.4);
        table->Draw_Instruction();
        EXPECT_EQ(instruction->text().toStdString(), text) << "game " << kind;
    }
    // Status goes back to Ready so that later tests start from it.
    Module1::table().GameStatus = Module1::game_status::Ready;
}

TEST(NumberText, PaysPrintWholeWithoutExponentAndFractionsAsShortAsTheyAre)
{
    EXPECT_EQ(display::payText(0.0), "0");
    EXPECT_EQ(display::payText(4000.0), "4000");
    EXPECT_EQ(display::payText(1000000.0), "1000000");
    EXPECT_EQ(display::payText(1e13), "10000000000000");
    EXPECT_EQ(display::payText(0.5), "0.5");
    // 0.1 * 3 is 0.30000000000000004 in binary, yet it prints as 0.3.
    EXPECT_EQ(display::payText(0.1 * 3), "0.3");
    EXPECT_EQ(display::payText(2.75 * 7), "19.25");
    EXPECT_EQ(display::payText(-1.5), "-1.5");
    // NaN prints as 0.
    EXPECT_EQ(display::payText(std::nan("")), "0");
}

TEST(NumberText, LongFractionsAreRoundedToTwelveDigitsCountingTheWholePart)
{
    // Twelve digits in all, the whole part's (a lone 0 included) first;
    // the last one kept is rounded, and zeros the cut leaves at the end go.
    struct Case {
        double value;
        const char* text;
    };
    // 1234567.5 * 37 / 36 is 1268861.041666..., so seven whole digits leave five decimals, and the
    // fifth is rounded up to 7.
    const Case cases[] = {
        {1.0 / 3.0, "0.33333333333"},
        {2.0 / 3.0, "0.66666666667"},             // rounded, not cut short
        {-0.123456789012345, "-0.12345678901"},   // the sign takes no digit
        {0.000123456789012345, "0.00012345679"},  // leading zeros count as decimals
        {1.23456789012999, "1.23456789013"},      // the carry runs into the kept digits
        {12.3456789012345, "12.3456789012"},      // two whole digits, ten decimals
        {123.456789012345, "123.456789012"},
        {5000000.123456789, "5000000.12346"},  // seven whole digits, five decimals
        {2.5000000001, "2.5000000001"},        // within the twelve digits: kept
        {7.25000000000001, "7.25"},            // past them: the zeros go too
        {123456789012.75, "123456789013"},     // twelve whole digits: the fraction rounds away
        {1234567.5 * 37.0 / 36.0, "1268861.04167"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(display::payText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace display_test
