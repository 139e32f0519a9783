/*
 * Tests the short-session and bankruptcy simulator windows: their defaults, their chart of 32
 * columns by 40 cells, the results of a run, refused settings, breaking or closing in mid-run, and
 * the menu commands. The helpers sample one pixel per cell of the chart's backing image and count
 * the cells in the first pixel of the lit picture. pump.hook is called as a run pumps events,
 * letting a test hold Ctrl or close the window partway through.
 */
#include "tool_window_fixture.h"

#include "display/resource_layout.h"
#include "display/resources.h"
#include "platform/services.h"
#include "play/table_state.h"
#include "rules/rules_state.h"
#include "support/menu_item_output.h"
#include "tools/module_statics.h"
#include "tools/number_text.h"
#include "tools/qt/chart_canvas.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_short.h"
#include "tools/qt/window_statics.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <filesystem>

namespace {

using M = play::MenuItem;

using namespace tools_qt_test;

// Cell j (1 at the bottom) of column k spans x = 6k .. 6k + 5, y = 120 - 3j .. 122 - 3j.
QRgb cell(const tools::qt::ChartCanvas* chart, int column, int j)
{
    // The pixel sampled lies inside the cell. For column 0, row 1, that is (2, 118), within x 0..5
    // and y 117..119.
    return chart->backing().pixel(6 * column + 2, 120 - 3 * j + 1);
}

int litCells(const tools::qt::ChartCanvas* chart)
{
    int lit = 0;
    // All 32 * 40 = 1280 cells are compared with the first pixel of the lit picture only.
    for (int k = 0; k < 32; ++k)
        for (int j = 1; j <= 40; ++j)
            lit += cell(chart, k, j) == tools::qt::chartCells().lit[0];
    return lit;
}

class SimulatorWindows : public ToolWindowTest {};

TEST_F(SimulatorWindows, ShortSessionWindowOpensWithItsDefaults)
{
    tools::qt::Tool_Short_Action();
    tools::qt::Window_Short* w = tools::qt::shortSessionWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Short Session Analysis");
    EXPECT_EQ(w->size(), QSize(320, 500));
    EXPECT_EQ(text(w->settingField(0)), "100");
    EXPECT_EQ(text(w->settingField(1)), "100");
    EXPECT_EQ(text(w->result(0)), "0");
    for (int e = 2; e <= 8; ++e)
        EXPECT_EQ(text(w->result(e)), "0");
    EXPECT_FALSE(w->progress()->isVisible());
    EXPECT_EQ(w->chart()->pos(), QPoint(122, 260));
    EXPECT_EQ(litCells(w->chart()), 0);
    EXPECT_EQ(cell(w->chart(), 31, 40), tools::qt::chartCells().unlit[0]);
    // The axes: the grey bar left of the canvas, the blue one under column 0.
    const QImage shown = picture(w);
    // The grey bar is sampled 11 px left of the canvas plus 4, at (115, 270) in the window.
    EXPECT_EQ(shown.pixel(122 - 11 + 4, 260 + 10), qRgb(0x88, 0x88, 0x88));
    // This pixel is 5 px below the bottom of the cells, which end at y = 120 in the canvas.
    EXPECT_EQ(shown.pixel(122 + 2, 260 + 125), qRgb(0x5b, 0x87, 0xf2));
    // Column 15, row 40 lands at (214, 261), the top cell, which is unlit when nothing has run.
    EXPECT_EQ(shown.pixel(122 + 6 * 15 + 2, 260 + 3 * 40 - 119), tools::qt::chartCells().unlit[0]);
    // Opening again shows the same window.
    tools::qt::Tool_Short_Action();
    EXPECT_EQ(tools::qt::shortSessionWindow(), w);
}

// The chart's cells are the top-left corners of the bar-cell pictures in
// the resources folder: the lit cell of the lit picture, the unlit cell of
// the unlit one.
TEST_F(SimulatorWindows, TheChartsCellsComeFromTheirOwnPictures)
{
    namespace res = display::resources;
    // A new folder makes readChartCells find the pictures written here.
    const std::filesystem::path folder = platform.useNewFolder() / std::string(res::kFolder);
    std::filesystem::create_directories(folder);
    const auto file = [](const res::Sheet& sheet) {
        return platform::dataFolder().readOnlyFile(std::string(res::kFolder) + "/" + std::string(sheet.file));
    };
    // Pictures larger than a cell, each pixel of its own colour, the lit
    // one blue and the unlit one not.
    for (const res::Sheet& sheet : {res::kBarCellOn, res::kBarCellOff}) {
        // Each picture is 3 px wider and 2 px taller than a cell, and every pixel's colour comes
        // from its x and y. An offset corner or a lit/unlit swap would change the result.
        QImage picture(tools::kCellWidth + 3, tools::kCellHeight + 2, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(25 * x, 50 * y, sheet.file == res::kBarCellOn.file ? 255 : 0));
        ASSERT_TRUE(picture.save(QString::fromStdString(file(sheet).string()), "PNG"));
    }
    const auto corner = [&](const res::Sheet& sheet) {
        // The expected corner is read back through the program's own reader, since PNG is
        // lossless.
        const QImage picture = display::readPictureFile(file(sheet)).convertToFormat(QImage::Format_RGB32);
        tools::CellPicture cell{};
        for (int y = 0; y < tools::kCellHeight; ++y)
            for (int x = 0; x < tools::kCellWidth; ++x)
                cell[static_cast<std::size_t>(y * tools::kCellWidth + x)] = picture.pixel(x, y);
        return cell;
    };

    const tools::qt::ChartCells cells = tools::qt::readChartCells();
    EXPECT_EQ(cells.lit, corner(res::kBarCellOn));
    EXPECT_EQ(cells.unlit, corner(res::kBarCellOff));
}

TEST_F(SimulatorWindows, AShortSessionRunFillsTheChartAndTheResults)
{
    tools::qt::Tool_Short_Action();
    tools::qt::Window_Short* w = tools::qt::shortSessionWindow();
    w->settingField(0)->setText("20");
    w->settingField(1)->setText("12");
    w->Analyze();
    // 20 games times 12 sessions gives 240.
    EXPECT_EQ(Module1::table().N_GamePlayed, 240);
    EXPECT_EQ(text(w->result(0)), "240");
    EXPECT_EQ(litCells(w->chart()), 12);
    EXPECT_EQ(w->histogram().samples(), 12);
    // The grand return is 1 plus the net credits over 240 games. For example, -24 credits gives
    // 0.9, shown from 90.
    const double grand = 1.0 + Module1::table().N_Credits / 240.0;
    EXPECT_EQ(text(w->result(2)), tools::shortNumberText(grand * 100.0, 8) + "%");
    for (int e = 3; e <= 8; ++e)
        EXPECT_EQ(text(w->result(e)).back(), '%') << e;
    EXPECT_FALSE(Module1::table().VeryFast);
    EXPECT_FALSE(Module1::table().F_Game_Busy);
    EXPECT_FALSE(w->progress()->isVisible());
    EXPECT_TRUE(w->analyzeButton()->isEnabled());
    EXPECT_TRUE(w->doneButton()->isEnabled());
    EXPECT_TRUE(platform.messages.messages.empty());

    // The next run starts from an empty chart.
    w->settingField(1)->setText("3");
    w->Analyze();
    EXPECT_EQ(litCells(w->chart()), 3);
}

TEST_F(SimulatorWindows, SettingsOutOfRangeAreRefused)
{
    tools::qt::Tool_Short_Action();
    tools::qt::Window_Short* w = tools::qt::shortSessionWindow();
    // A period of 0 is below the range 1 to 1000000, so nothing is played.
    w->settingField(0)->setText("0");
    w->Analyze();
    EXPECT_EQ(platform.messages.messages,
              (std::vector<std::string>{"\"Session Period\" must be a whole number from 1 to 1000000."}));
    EXPECT_EQ(Module1::table().N_GamePlayed, 0);
    EXPECT_EQ(text(w->result(0)), "0");
}

TEST_F(SimulatorWindows, CtrlAtTheEndOfASessionBreaksTheRun)
{
    tools::qt::Tool_Short_Action();
    tools::qt::Window_Short* w = tools::qt::shortSessionWindow();
    w->settingField(0)->setText("10");
    int passes = 0;
    // Ctrl is held from the third call of the hook, and the run stops at the end of the session in
    // progress.
    pump.hook = [&] {
        if (++passes == 3)
            platform.keys.commandHeld = true;
    };
    w->Analyze();
    EXPECT_EQ(platform.messages.messages, (std::vector<std::string>{"Breaked by user."}));
    EXPECT_LT(w->histogram().samples(), 100);
    EXPECT_EQ(Module1::table().N_GamePlayed, 10 * w->histogram().samples());  // sessions always end whole
    EXPECT_EQ(litCells(w->chart()), w->histogram().samples());
    EXPECT_FALSE(w->progress()->isVisible());
}

TEST_F(SimulatorWindows, ClosingDuringARunEndsItAndThenCloses)
{
    tools::qt::Tool_Short_Action();
    QPointer<tools::qt::Window_Short> w = tools::qt::shortSessionWindow();
    w->settingField(0)->setText("10");
    // QPointer becomes null once the window is deleted, so the hook stops touching it.
    pump.hook = [&] {
        if (w && w->histogram().samples() == 2)
            w->close();
    };
    w->Analyze();
    EXPECT_TRUE(platform.messages.messages.empty());
    // At most 30 games are played: two finished sessions plus the one running when close came, at
    // 10 each.
    EXPECT_LE(Module1::table().N_GamePlayed, 30);
    // The deletion is deferred; delivering the posted events carries it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

TEST_F(SimulatorWindows, NoRunWithCardsOnTheTable)
{
    // With cards dealt, the run is refused with one message, and nothing is played.
    Module1::table().GameStatus = Module1::game_status::Dealt;
    tools::qt::Tool_Bankruptcy_Action();
    tools::qt::bankruptcyWindow()->Analyze();
    EXPECT_EQ(platform.messages.messages.size(), 1u);
    EXPECT_EQ(Module1::table().N_GamePlayed, 0);
    EXPECT_FALSE(Module1::table().VeryFast);
}

TEST_F(SimulatorWindows, BankruptcyRunLosesTheBankrollPerSample)
{
    tools::qt::Tool_Bankruptcy_Action();
    tools::qt::Window_Bankrupt* w = tools::qt::bankruptcyWindow();
    EXPECT_EQ(w->windowTitle().toStdString(), "Bankruptcy Analysis");
    EXPECT_EQ(text(w->settingField(0)), "50");
    EXPECT_EQ(text(w->settingField(1)), "100");
    EXPECT_EQ(w->chart()->pos(), QPoint(122, 249));
    w->settingField(0)->setText("4");
    w->settingField(1)->setText("5");
    w->Analyze();
    // With 5 samples, each losing a bankroll of 4, the credits end at -20.
    EXPECT_EQ(Module1::table().N_Credits, -20);
    EXPECT_EQ(w->histogram().samples(), 5);
    EXPECT_EQ(litCells(w->chart()), 5);
    EXPECT_EQ(text(w->result(0)), std::to_string(Module1::table().N_GamePlayed));
    const std::string minimum = text(w->result(3));
    // The minimum is given in bankrolls, "BR", and is at least 1.
    EXPECT_EQ(minimum.substr(minimum.size() - 2), "BR");
    EXPECT_GE(std::stod(minimum), 1.0);
}

TEST_F(SimulatorWindows, MenuCommands)
{
    tools::qt::Tool_Short_Action();
    tools::qt::Window_Short* s = tools::qt::shortSessionWindow();
    EXPECT_EQ(s->enabledMenuItems(),
              (std::vector<M>{M::About, M::File_Close, M::File_Quit, M::Control_Mainwindow, M::Option_showstatics}));
    EXPECT_TRUE(s->handleMenuCommand(M::Option_showstatics));
    EXPECT_TRUE(s->handleMenuCommand(M::Control_Mainwindow));
    EXPECT_TRUE(s->handleMenuCommand(M::About));
    EXPECT_FALSE(s->handleMenuCommand(M::Option_Clearstatics));
    // The three handled commands reach the host in order; Option_Clearstatics is not handled and
    // is not passed on.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"play statistics", "main window", "about"}));

    tools::qt::Tool_Bankruptcy_Action();
    EXPECT_TRUE(tools::qt::bankruptcyWindow()->handleMenuCommand(M::Option_showstatics));
    ASSERT_NE(tools::qt::staticsWindow(), nullptr);
    EXPECT_TRUE(tools::qt::staticsWindow()->isVisible());

    // File > Close closes: the next opening has the defaults again.
    s->settingField(0)->setText("7");
    // Unlike the promotions window, this one is deleted on close, so it opens again with its
    // default of 100.
    EXPECT_TRUE(s->handleMenuCommand(M::File_Close));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tools::qt::shortSessionWindow(), nullptr);
    tools::qt::Tool_Short_Action();
    EXPECT_EQ(text(tools::qt::shortSessionWindow()->settingField(0)), "100");
}

}  // namespace
