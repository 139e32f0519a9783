// The BET, WIN and CREDITS meters and the game counter.

#include "display_fixture.h"

#include "display/meters.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "play/table_state.h"
#include "rules/rules_state.h"
#include "ui_free_counter.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace display_test {
namespace {

const QColor kBox(31, 31, 47);
const QColor kBackground(51, 51, 51);

class MeterTest : public DisplayTest {
protected:
    platform::qt::CanvasWidget* canvasOf(display::Meter m)
    {
        return m == display::Meter::Bet ? bet : m == display::Meter::Win ? win : credits;
    }
    void show(display::Meter m, int value)
    {
        switch (m) {
        case display::Meter::Bet:
            Module1::table().N_Wager = value;
            table->Show_Wager();
            break;
        case display::Meter::Win:
            Module1::table().N_Win = value;
            table->Show_Win();
            break;
        case display::Meter::Credits:
            Module1::table().N_Credits = value;
            table->Show_Credits();
            break;
        }
    }
};

TEST_F(MeterTest, DigitsStandInNinePixelCellsEndingFourPixelsFromTheRightEdge)
{
    struct Case {
        display::Meter meter;
        int value;
        int firstCell;  // x of the first character's cell
        int right;      // where the last cell ends
    };
    const Case cases[] = {
        {display::Meter::Bet, 0, 51, 60},
        {display::Meter::Win, 0, 83, 92},
        {display::Meter::Credits, 0, 115, 124},
        {display::Meter::Credits, -25, 97, 124},
        {display::Meter::Credits, 12345, 79, 124},
        {display::Meter::Win, 1234567890, 2, 92},
        {display::Meter::Credits, std::numeric_limits<int>::min(), 25, 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        platform::qt::CanvasWidget* canvas = canvasOf(c.meter);
        show(c.meter, c.value);
        const int chars = static_cast<int>(std::to_string(c.value).size());
        ASSERT_EQ(c.firstCell + 9 * chars, c.right);
        // Every cell holds a glyph, and nothing is drawn left of the first
        // cell (a slanted glyph may lean a pixel or two past its cell).
        for (int k = 0; k < chars; ++k) {
            const QRect cell(c.firstCell + 9 * k, 0, 9, 28);
            EXPECT_FALSE(litPixels(canvas, cell).isNull()) << "cell " << k;
        }
        const QRect lit = litPixels(canvas, QRect(0, 0, canvas->width(), 28));
        EXPECT_GE(lit.left(), c.firstCell - 2);
        EXPECT_LE(lit.right(), c.right + 2);
        // Glyphs sit on the baseline 20 inside the box.
        EXPECT_LE(lit.bottom(), 22);
        EXPECT_GE(lit.top(), 3);
    }
}

// The columns of the box that hold ink, as runs from left to right: one run
// per glyph while glyphs do not run into each other.
std::vector<std::pair<int, int>> inkRuns(const QImage& image, int width)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < width; ++x) {
        bool ink = false;
        for (int y = 0; y < 28 && !ink; ++y) {
            const QColor c(image.pixel(x, y));
            ink = c.red() > 150 && c.green() > 150 && c.blue() > 150;
        }
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

TEST_F(MeterTest, AFigureLongerThanItsMeterIsDrawnWholeInNarrowerCells)
{
    // A ridden win of a million credits or more is a wager of seven or eight
    // digits, more than the BET meter's six cells hold.
    struct Case {
        display::Meter meter;
        int value;
    };
    const Case cases[] = {
        {display::Meter::Bet, 1000000},    {display::Meter::Bet, 8888888},
        {display::Meter::Bet, 10000000},   {display::Meter::Bet, 2147483647},
        {display::Meter::Win, 2147483647}, {display::Meter::Credits, -2147483647 - 1},
    };
    for (const bool slanted : {false, true}) {
        for (const auto control : {play::ports::StyledControl::BetMeter, play::ports::StyledControl::WinMeter,
                                   play::ports::StyledControl::CreditsMeter}) {
            table->setItalic(control, slanted);
            table->setBold(control, slanted);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.value) + (slanted ? " italic bold" : ""));
            platform::qt::CanvasWidget* canvas = canvasOf(c.meter);
            show(c.meter, c.value);
            const display::MeterGeometry g = display::MeterGeometry::of(c.meter);
            const QRect lit = litPixels(canvas, QRect(0, 0, canvas->width(), 28));
            // Clear of the box's left edge, where a cut glyph would end.
            EXPECT_GE(lit.left(), 2);
            EXPECT_LE(lit.right(), g.rightEdge + 2);
            EXPECT_LE(lit.bottom(), 22);
            EXPECT_GE(lit.top(), 3);
            // Every character a glyph of its own.
            if (!slanted) {
                EXPECT_EQ(inkRuns(canvas->image(), canvas->width()).size(), std::to_string(c.value).size());
            }
        }
    }
}

TEST_F(MeterTest, TheBoxIsRedrawnWholeAndNothingBelowRow28)
{
    for (display::Meter m : {display::Meter::Bet, display::Meter::Win, display::Meter::Credits}) {
        platform::qt::CanvasWidget* canvas = canvasOf(m);
        show(m, 888888);
        show(m, 7);
        const int w = canvas->width();
        // A shorter number leaves no trace of the longer one.
        EXPECT_TRUE(litPixels(canvas, QRect(0, 0, w - 14, 28)).isNull());
        EXPECT_EQ(pixel(canvas, 3, 2), kBox);
        EXPECT_EQ(pixel(canvas, w - 3, 27), kBox);
        for (int y : {28, 35, 39})
            EXPECT_EQ(pixel(canvas, w / 2, y), kBackground);
        // Rounded corners: the very corner pixel keeps what lay there.
        EXPECT_EQ(pixel(canvas, 0, 0), kBackground);
    }
}

TEST_F(MeterTest, SameValueTwiceGivesTheSamePicture)
{
    show(display::Meter::Credits, 4711);
    const QImage first = credits->image().copy();
    show(display::Meter::Credits, 4711);
    EXPECT_EQ(credits->image(), first);
}

TEST_F(MeterTest, TheGameCounterDrawsOnlyWhileItsPaletteIsShown)
{
    CounterFixture counter(*table);
    Module1::table().N_GamePlayed = 1234;
    Module1::table().F_ShowCounter = false;
    table->Draw_GameCounter();
    EXPECT_EQ(pixel(counter.canvas, 60, 10), QColor(1, 2, 3));

    Module1::table().F_ShowCounter = true;
    table->Draw_GameCounter();
    EXPECT_EQ(pixel(counter.canvas, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(pixel(counter.canvas, 118, 18), QColor(0, 0, 0));
    EXPECT_EQ(pixel(counter.canvas, 119, 19), QColor(255, 255, 255));
    // 1234 right-aligned by 8 pixels a character: from x 73 to about 105.
    const QImage& image = counter.canvas->image();
    int left = 120, right = -1;
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 118; ++x)
            if (QColor(image.pixel(x, y)).lightness() < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GE(left, 72);
    EXPECT_LE(left, 76);
    EXPECT_LE(right, 107);

    // A count back to 0 leaves no digit of the old one.
    Module1::table().N_GamePlayed = 0;
    table->Draw_GameCounter();
    for (int x = 10; x < 95; ++x)
        EXPECT_EQ(pixel(counter.canvas, x, 10), QColor(255, 255, 255)) << x;
    Module1::table().F_ShowCounter = false;
}

}  // namespace
}  // namespace display_test
