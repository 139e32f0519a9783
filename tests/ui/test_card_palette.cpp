// The card palette: a row is taken only whole (whole numbers, cards of the
// game's deck, no card twice) with one message naming the bad field; the
// random row is thirteen distinct cards of the deck; Apply shows, loads and
// evaluates the row, has the engine analyse it only in a game the engine
// analyses, and is refused while a game step runs.

#include "engine/engine.h"
#include "engine/engine_state.h"
#include "play/analysis_gate.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/count_shared.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "rules/rules_test_support.h"
#include "support/fake_platform.h"
#include "support/fake_play_ports.h"
#include "support/qt_test_app.h"
#include "ui/card_palette.h"
#include "ui/card_row_entry.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using ui::Cardpalette;
using ui::CardRowTexts;

// Each test starts on game 1 with the table Ready and not busy, and with an empty log, so checks
// such as log.lines.empty() see only what the test itself caused.
class CardPaletteTest : public ::testing::Test {
protected:
    CardPaletteTest()
    {
        // A function-local static is initialised once per run, so the count engine is set up by
        // the first fixture only and the later fixtures reuse it.
        static const bool engineReady = [] {
            Module_Count::COUNT_INITIALIZE(play::tableEngine());
            return true;
        }();
        (void)engineReady;
        // A table left busy makes applyCardRow answer Busy, as ApplyWaitsForARunningStep shows, so
        // every test clears the flag first.
        Module1::table().F_Game_Busy = false;
        Module1::table().GameStatus = Module1::game_status::Ready;
        setGame(1);
        // Cleared after setGame, so nothing recorded while choosing the game is counted.
        log.clear();
    }
    // The game set here would be the next test's at its start.
    ~CardPaletteTest() override { rules_test::clearRuleState(); }

    void setGame(int kind)
    {
        Module1::rules().gamekind = kind;
        Module1::Set_Games();
    }

    // Fills the fields in order from index 0. Fields past the given texts keep their default
    // value.
    static CardRowTexts row(std::initializer_list<const char*> texts)
    {
        CardRowTexts t;
        std::size_t i = 0;
        for (const char* s : texts)
            t[i++] = s;
        return t;
    }

    // A good row in every deck: a royal flush in spades, then diamonds
    // without the deuce.
    static CardRowTexts goodRow()
    {
        return row({"1", "10", "11", "12", "13", "14", "16", "17", "18", "19", "20", "21", "22"});
    }

    testing_support::FakePlatform platform;
    testing_support::FakePlayPorts ports;
    testing_support::PlayLog& log = ports.log;
};

// Each case changes one field of goodRow in one game and names the field the check must blame.
struct CheckCase {
    int game;
    int field;         // the field changed from the good row
    const char* text;  // its text
    int badField;      // -1: the row is good
    const char* says;  // part of the message
};

TEST_F(CardPaletteTest, ARowIsTakenOnlyWholeWithOneMessageNamingTheField)
{
    // The messages show the field layout. Fields 0 to 4 are dealt cards 1 to 5, 5 to 9 are
    // replacement cards 1 to 5, and 10 to 12 are bonus-draw cards 1 to 3. For example, field 6 is
    // replacement card 6-5+1=2. A duplicate is blamed on the later field, so field 11 set to "1"
    // repeats field 0.
    const CheckCase cases[] = {
        {1, 0, "1", -1, ""},
        {1, 3, " 12 ", -1, ""},  // spaces around a number are fine
        {1, 2, "", 2, "Dealt card 3: the field is empty"},
        {1, 6, "abc", 6, "Replacement card 2: \"abc\" is not a whole number"},
        {1, 6, "7x", 6, "not a whole number"},
        {1, 6, "-3", 6, "not a whole number"},
        {1, 6, "2.5", 6, "not a whole number"},
        {1, 12, "0", 12, "Bonus-draw card 3: 0 is not a card of this game"},
        {1, 12, "53", 12, "53 is not a card of this game. The cards of this game are 1 to 52."},
        {1, 12, "99999999999999999999", 12, "is not a card of this game"},
        {1, 11, "1", 11, "Bonus-draw card 2: card 1 is already dealt card 1"},
        {7, 12, "53", -1, ""},  // one joker
        {7, 12, "54", 12, "1 to 52, and 53 for the joker"},
        {11, 12, "54", -1, ""},                 // two jokers
        {12, 12, "56", -1, ""},                 // the four wild deuces
        {12, 0, "2", 0, "without the deuces"},  // a deuce of the deck is wild
        {12, 9, "41", 9, "Replacement card 5: 41 is not a card of this game"},
    };
    for (const CheckCase& c : cases) {
        // The trace names the game, field and text, so a failing entry can be told apart from the
        // others.
        SCOPED_TRACE(std::to_string(c.game) + " field " + std::to_string(c.field) + " '" + c.text + "'");
        // The game is set before the check, because the check judges codes against the current
        // game's deck.
        setGame(c.game);
        CardRowTexts texts = goodRow();
        texts[static_cast<std::size_t>(c.field)] = c.text;
        const ui::CardRowCheck check = ui::checkCardRow(texts);
        EXPECT_EQ(check.ok, c.badField < 0);
        EXPECT_EQ(check.badField, c.badField);
        // An empty says matches every message, because find("") returns 0, so the good rows are
        // judged only by ok and badField.
        EXPECT_NE(check.message.find(c.says), std::string::npos) << check.message;
    }
}

TEST_F(CardPaletteTest, TheRandomRowIsThirteenDistinctCardsOfTheDeck)
{
    for (int game : {1, 7, 11, 12, 41}) {
        setGame(game);
        const std::vector<int> deck = ui::currentDeck();
        // Fifty rows per game, so a repeat or an out-of-deck code that comes up only by chance is
        // likely to show.
        for (int k = 0; k < 50; ++k) {
            const ui::CardRow r = ui::randomCardRow();
            const std::set<int> distinct(r.begin(), r.end());
            EXPECT_EQ(distinct.size(), 13u);
            for (int code : r)
                EXPECT_TRUE(std::binary_search(deck.begin(), deck.end(), code)) << game << ": " << code;
        }
    }
    // Deuces Wild keeps 52 cards, but its top code is 56. This matches the check cases, which
    // refuse 2 and take 56.
    setGame(12);
    EXPECT_EQ(ui::currentDeck().size(), 52u);
    EXPECT_EQ(ui::currentDeck().back(), 56);
}

TEST_F(CardPaletteTest, ApplyShowsLoadsAndAnalysesTheTypedHand)
{
    // The codes from the check are the ones applyCardRow loads.
    const ui::CardRowCheck check = ui::checkCardRow(goodRow());
    ASSERT_TRUE(check.ok);
    ASSERT_EQ(ui::applyCardRow(check.codes), ui::CardRowApply::Applied);
    // RowCards is indexed from 0, while D_Cards is one higher. Field i lands at D_Cards[i+1], so
    // field 0 (code 1) goes to D_Cards[1].
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(Module1::rules().RowCards[static_cast<std::size_t>(i)], check.codes[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Module_Count::shared().D_Cards[static_cast<std::size_t>(i + 1)],
                  check.codes[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(Module1::rules().HRank, 10);  // the royal flush
    EXPECT_TRUE(play::currentHandAnalysed());
    EXPECT_EQ(play::tableEngine().maxEVstrategy, 31);
    // The first and fifth dealt positions show codes 1 and 13, the first and fifth fields of
    // goodRow.
    EXPECT_TRUE(log.has("Show_Cardi 0 1"));
    EXPECT_TRUE(log.has("Show_Cardi 4 13"));
    EXPECT_TRUE(log.has("tutor Draw_StatStrategy"));
    // The log position of the odds table must be at or after that of the hands table.
    EXPECT_GE(log.find("Draw_OddsTable"), log.find("Draw_HandsTable"));
    // The busy flag is down again once the apply has finished.
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

TEST_F(CardPaletteTest, GamesTheEngineDoesNotAnalyseKeepTheirTutorBox)
{
    for (int game : {11, 12, 32}) {  // two jokers, wild deuces, a bonus draw
        SCOPED_TRACE(game);
        setGame(game);
        // The log is cleared for each game, so each pass checks only its own apply.
        log.clear();
        ui::CardRowTexts texts = goodRow();
        const ui::CardRowCheck check = ui::checkCardRow(texts);
        ASSERT_TRUE(check.ok);
        // The result is not checked here. D_Cards[1] holding 1 shows that the row was still
        // loaded, though the tutor box was not redrawn.
        ui::applyCardRow(check.codes);
        EXPECT_FALSE(play::currentHandAnalysed());
        EXPECT_FALSE(log.has("tutor Draw_StatStrategy"));
        EXPECT_TRUE(log.has("Draw_HandsTable"));
        EXPECT_EQ(Module_Count::shared().D_Cards[1], 1);
    }
}

TEST_F(CardPaletteTest, ApplyWaitsForARunningStep)
{
    // RowCards is zeroed so that RowCards[0] staying 0 proves nothing was loaded, since goodRow
    // starts with 1.
    Module1::rules().RowCards = {};
    // A raised busy flag stands for a game step in progress.
    Module1::table().F_Game_Busy = true;
    const ui::CardRowCheck check = ui::checkCardRow(goodRow());
    EXPECT_EQ(ui::applyCardRow(check.codes), ui::CardRowApply::Busy);
    EXPECT_EQ(Module1::rules().RowCards[0], 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(Module1::table().F_Game_Busy);
    Module1::table().F_Game_Busy = false;
}

TEST_F(CardPaletteTest, TheWindowReportsABadFieldOnceAndChangesNothing)
{
    // The Qt application must exist before any widget is made.
    testing_support::qtApp();
    Cardpalette palette;
    EXPECT_EQ(palette.size(), QSize(314, 120));
    EXPECT_EQ(palette.EditField1(7)->geometry(), QRect(132, 35, 50, 16));
    EXPECT_EQ(palette.PushButton1()->text(), "Apply");
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(palette.EditField1(i)->text(), "0");

    // RowCards is zeroed so the first refusal can be seen to load nothing.
    Module1::rules().RowCards = {};
    const CardRowTexts good = goodRow();
    for (int i = 0; i < 13; ++i)
        palette.EditField1(i)->setText(QString::fromStdString(good[static_cast<std::size_t>(i)]));
    // Field 8 is replacement card 8-5+1=4, the one the message must name.
    palette.EditField1(8)->setText("14");  // already replacement card 1
    // A refused row gives false and exactly one message box.
    EXPECT_FALSE(palette.PushButton1_Action());
    ASSERT_EQ(platform.messages.messages.size(), 1u);
    EXPECT_NE(platform.messages.messages[0].find("Replacement card 4"), std::string::npos);
    EXPECT_EQ(Module1::rules().RowCards[0], 0);
    EXPECT_TRUE(log.lines.empty());

    // 40 is not in goodRow, so the row is whole and is applied.
    palette.EditField1(8)->setText("40");
    EXPECT_TRUE(palette.PushButton1_Action());
    EXPECT_EQ(Module1::rules().RowCards[8], 40);
}

TEST_F(CardPaletteTest, RundomFillsTheFieldsAndAppliesNothing)
{
    testing_support::qtApp();
    Cardpalette palette;
    Module1::rules().RowCards = {};
    // PushButton3 only fills the fields. RowCards and the log stay untouched.
    palette.PushButton3()->click();
    std::set<int> codes;
    for (int i = 0; i < 13; ++i)
        codes.insert(palette.EditField1(i)->text().toInt());
    EXPECT_EQ(codes.size(), 13u);
    EXPECT_EQ(Module1::rules().RowCards[0], 0);
    EXPECT_TRUE(log.lines.empty());
    // The filled texts pass the same check that Apply uses.
    EXPECT_TRUE(ui::checkCardRow(palette.texts()).ok);
}

}  // namespace
