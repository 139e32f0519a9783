// The tutor box: its texts, what it shows at each moment of a hand, and the
// number formats of the returns and the statistics.

#include "tutor_fixture.h"

#include "engine/engine_state.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/tutor_modes.h"
#include "tutor/decimal_text.h"
#include "tutor/tutor_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tutor_test {
namespace {

using testing_support::PlayLog;
using testing_support::RecordingTutorBox;

TEST(ReturnText, ThreeDecimalsBelowAHundredOneFromThere)
{
    const std::vector<std::pair<double, std::string>> table = {
        {0.0, ".000"},    {0.4567, ".457"}, {1.5319148936, "1.532"}, {19.5957446809, "19.596"}, {99.9996, "100.000"},
        {100.0, "100.0"}, {800.0, "800.0"}, {4000.0, "4000.0"},      {12345.67, "12345.7"},
    };
    for (const auto& [value, text] : table)
        EXPECT_EQ(tutor::returnText(value), text) << value;
}

TEST(DecimalText, PlainDigitsNeverAnExponent)
{
    const std::vector<std::pair<double, std::string>> table = {
        {0.0, "0"},
        {-0.0, "0"},
        {98.5, "98.5"},
        {1417563.0, "1417563"},
        {0.23404255319148937, "0.2340426"},
        {72.0 / 47.0, "1.531915"},
        {1.0 / 178365.0, "0.000005606481"},
        {99.543904, "99.5439"},
        {1e20, "100000000000000000000"},
        {-2.5, "-2.5"},
        {std::nan(""), "-"},
        {std::numeric_limits<double>::infinity(), "-"},
    };
    for (const auto& [value, text] : table)
        EXPECT_EQ(tutor::decimalText(value), text) << value;
}

TEST(DecimalText, AFieldKeepsTheDecimalsItHasRoomFor)
{
    const std::vector<std::tuple<double, std::size_t, std::string>> table = {
        {98.5, 12, "98.5"},                    // fits as it is
        {1.0 / 178365.0, 12, "0.0000056065"},  // 0.000005606481, rounded
        {1.0 / 178365.0, 8, "0.000006"},       // fewer still
        {99.9999999, 6, "100"},                // the carry takes the point's room
        {1234567.891, 6, "1234568"},           // a whole part is never shortened
        {-0.00000001, 6, "0"},                 // no sign left on a zero
        {std::nan(""), 6, "-"},
    };
    for (const auto& [value, width, text] : table)
        EXPECT_EQ(tutor::decimalText(value, width), text) << value << " in " << width;
}

TEST(TutorBox, FrameCaptionsValuesAndPictures)
{
    PlayLog log;
    RecordingTutorBox box(log);
    const tutor::BoxLook look{{0x33, 0x33, 0x33}, "Gill Sans", 12};

    tutor::drawStatBox(box, look, true);
    tutor::showReturn(box, look, 1.5319148936, 800.0);
    tutor::showGrade(box, tutor::DecisionGrade::Serious);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "box fill 0,0,157,60 51,51,51",
                             "box frame 0,0,157,60 127,127,127",
                             "box text \"Your Play Return:\" 2,14 wrap 98 condensed 255,255,255",
                             "box text \"Best Play Return:\" 2,28 wrap 98 condensed 255,255,255",
                             "box fill 100,1,55,28 51,51,51",
                             "box picture 0 1,31",
                             "box text \"1.532\" 120,14 wrap 35 255,255,255",
                             "box text \"800.0\" 120,28 wrap 35 255,255,255",
                             "box picture 1 1,31",
                         }));

    // A game the tutor does not analyse: grey captions. A best play leaves
    // the neutral picture.
    log.clear();
    tutor::drawStatBox(box, look, false);
    tutor::showGrade(box, tutor::DecisionGrade::Best);
    EXPECT_TRUE(log.has("box text \"Your Play Return:\" 2,14 wrap 98 condensed 95,95,95"));
    EXPECT_EQ(log.countPrefix("box picture"), 0);
}

TEST(TutorBox, WhatEachMomentShows)
{
    using tutor::BestPlayMarks;
    using tutor::ValueArea;
    struct Case {
        bool tutored;
        Module1::GameStatusCode status;
        int rounds;
        tutor::TutorFlags flags;
        ValueArea values;
        BestPlayMarks marks;
    };
    const tutor::TutorFlags off{}, after{true, false, true, false}, before{true, true, true, true};
    const tutor::TutorFlags oddPair{false, true, false, true};  // a pair the menus cannot give
    using namespace Module1::game_status;
    const std::vector<Case> table = {
        {false, Ready, 0, before, ValueArea::Untouched, BestPlayMarks::None},
        {false, Dealt, 0, before, ValueArea::Untouched, BestPlayMarks::None},
        {true, Ready, 0, after, ValueArea::ReturnsAndGrade, BestPlayMarks::HeldBestHold},
        {true, WinPending, 0, after, ValueArea::ReturnsAndGrade, BestPlayMarks::HeldBestHold},
        {true, WinPending, 2, after, ValueArea::Cleared, BestPlayMarks::HeldBestHold},  // after a double-up round
        {true, Ready, 0, off, ValueArea::Cleared, BestPlayMarks::None},
        {true, Wagered, 0, before, ValueArea::Cleared, BestPlayMarks::None},
        {true, Dealt, 0, after, ValueArea::Cleared, BestPlayMarks::None},
        {true, Dealt, 0, before, ValueArea::Returns, BestPlayMarks::BestHold},
        {true, Dealt, 0, oddPair, ValueArea::Returns, BestPlayMarks::BestHold},
        {true, Ready, 0, oddPair, ValueArea::Cleared, BestPlayMarks::None},
        {true, DoublePick, 1, before, ValueArea::Cleared, BestPlayMarks::None},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Case& c = table[i];
        const tutor::BoxPlan plan = tutor::planStatStrategy({c.tutored, c.status, c.rounds, c.flags});
        EXPECT_EQ(plan.values, c.values) << "case " << i;
        EXPECT_EQ(plan.marks, c.marks) << "case " << i;
    }
}

class TutorBoxAtTheTable : public TutorTest {};

TEST_F(TutorBoxAtTheTable, ReturnsFollowTheHoldsBeforeTheDrawAndTheGradeAfterIt)
{
    Module_StatStrategy::modes().F_ShowEV = true;
    Module_StatStrategy::modes().F_ShowEV_beforeDraw = true;
    dealHand("As Ks Qs Js Ts");
    // The deal ends with the box for the hold phase: no holds yet.
    EXPECT_TRUE(
        log.has("box text \"" + tutor::returnText(play::tableEngine().C_EV[0]) + "\" 120,14 wrap 35 255,255,255"));
    EXPECT_TRUE(log.has("box text \"800.0\" 120,28 wrap 35 255,255,255"));

    // Each toggle shows the return of the holds now marked, never a grade.
    log.clear();
    for (int p : {1, 2, 3, 4})
        Module_DoubleDown::B_SelectToggle(p);
    EXPECT_TRUE(log.has("box text \"2.660\" 120,14 wrap 35 255,255,255"));
    EXPECT_EQ(log.countPrefix("box picture 1"), 0);

    // The draw shows the returns and the grade of the hold drawn with.
    log.clear();
    ASSERT_TRUE(Module1::Ctrl_Deal());
    const long returns = log.find("box text \"2.660\" 120,14 wrap 35 255,255,255");
    ASSERT_GE(returns, 0);
    EXPECT_GT(log.find("box picture 1 1,31"), returns);

    // A repaint after the draw shows the same.
    log.clear();
    tutor.Draw_StatStrategy();
    EXPECT_TRUE(log.has("box text \"2.660\" 120,14 wrap 35 255,255,255"));
    EXPECT_TRUE(log.has("box picture 1 1,31"));
}

TEST_F(TutorBoxAtTheTable, AGameTheTutorDoesNotAnalyseGetsGreyCaptionsAndNoValues)
{
    Module_StatStrategy::modes().F_ShowEV = true;
    Module_StatStrategy::modes().F_ShowEV_beforeDraw = true;
    dealHand("As Ks Qs Js Ts");  // analysed, in Jacks or Better
    Module1::table().GameStatus = Module1::game_status::Ready;
    setGame(12);  // Deuces Wild
    log.clear();
    tutor.Draw_StatBox();
    tutor.Draw_StatStrategy();
    EXPECT_TRUE(log.has("box text \"Best Play Return:\" 2,28 wrap 98 condensed 95,95,95"));
    EXPECT_EQ(log.countPrefix("box text \""), 2);  // the captions only
    EXPECT_EQ(log.countPrefix("box picture"), 0);

    // The controller's own clearing still shows the neutral picture.
    tutor.Clear_Return();
    EXPECT_TRUE(log.has("box picture 0 1,31"));
}

}  // namespace
}  // namespace tutor_test
