/*
 * Tests the promotions tool window. Its command opens it with the title, size and empty results.
 * Calc_Prom fills the results for the hands chosen and refuses an entry that is not a number. File
 * > Close only hides the window, and its menu can open the statistics window.
 */
#include "tool_window_fixture.h"

#include "tools/module_statics.h"
#include "tools/number_text.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_promotion.h"
#include "tools/qt/window_statics.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using M = play::MenuItem;

using namespace tools_qt_test;

class PromotionWindow : public ToolWindowTest {};

TEST_F(PromotionWindow, ItsCommandOpensItWithNothingPromoted)
{
    tools::qt::Tool_Promotion_Action();
    tools::qt::Window_Promotion* w = tools::qt::promotionWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Promotions");
    EXPECT_EQ(w->size(), QSize(480, 320));
    // Rows 1 and 2 are the two promotions. Results 0 to 2 start at "0", and results 3 to 5 start
    // at "-".
    for (int row : {1, 2}) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(text(w->result(row, k)), "0");
        for (int k = 3; k < 6; ++k)
            EXPECT_EQ(text(w->result(row, k)), "-");  // the hand never comes
        EXPECT_FALSE(w->popup(row, 2)->isVisible());
    }
    EXPECT_EQ(text(w->field(1, 0)), "10");
    EXPECT_EQ(text(w->field(2, 0)), "500");
    EXPECT_EQ(text(w->StaticText4(0)), "0");
    // The game's return from the Jacks or Better frequencies and the pays in force.
    const std::string original = tools::shortNumberText(100.0 * Module_Statics::returnFigure(), 12);
    EXPECT_EQ(text(w->StaticText4(1)), original);
    EXPECT_EQ(text(w->StaticText4(2)), original);
}

TEST_F(PromotionWindow, AnalyzePricesThePromotions)
{
    tools::qt::Tool_Promotion_Action();
    tools::qt::Window_Promotion* w = tools::qt::promotionWindow();
    w->popup(1, 0)->setCurrentIndex(4);     // FOUR OF A KIND, "All"
    w->popup(2, 0)->setCurrentIndex(2);     // ROYAL FLUSH
    EXPECT_EQ(text(w->result(1, 4)), "-");  // nothing changes before "Analyze"
    w->Calc_Prom();
    // These figures hold with the fields left at their defaults, 10 and 500.
    EXPECT_NEAR(std::stod(text(w->result(1, 0))), 2.89625, 1e-5);
    EXPECT_NEAR(std::stod(text(w->result(1, 2))), 5.21326, 1e-5);
    EXPECT_EQ(text(w->result(1, 4)), "35 min");
    EXPECT_EQ(text(w->result(1, 5)), "173 min");
    EXPECT_EQ(text(w->result(2, 4)), "5180 min");
    // The total is promotion 1's 5.21326 plus 0.96542.
    EXPECT_NEAR(std::stod(text(w->StaticText4(0))), 5.21326 + 0.96542, 1e-4);

    // One bad entry refuses the whole analysis: the message names the field, and the earlier
    // results stay.
    w->field(2, 1)->setText("x");
    w->Calc_Prom();
    EXPECT_EQ(platform.messages.messages,
              (std::vector<std::string>{"Promotion 2, Off mode Period: please enter a number from 0 to 1000000."}));
    EXPECT_EQ(text(w->result(1, 4)), "35 min");
}

TEST_F(PromotionWindow, ShowStaticsOpensTheBonusDealStatistics)
{
    tools::qt::Tool_Promotion_Action();
    tools::qt::Window_Promotion* w = tools::qt::promotionWindow();
    EXPECT_TRUE(w->handleMenuCommand(M::Option_showstatics));
    EXPECT_NE(tools::qt::staticsWindow(), nullptr);
    EXPECT_TRUE(w->handleMenuCommand(M::File_Close));
    EXPECT_FALSE(w->isVisible());
    tools::qt::Tool_Promotion_Action();
    // Opening again returns the same object, so close did not destroy it.
    EXPECT_EQ(tools::qt::promotionWindow(), w);  // only hidden
}

}  // namespace
