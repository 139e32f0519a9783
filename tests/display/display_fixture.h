#pragma once

// The fixture of the table display's tests: an offscreen application, a
// table of 800 x 600 with the display's canvases at their places on the
// window, fake platform services, and resource sheets written into the
// data folder's "Resources" so that every cut can be checked by colour.

#include "display/table.h"
#include "display/table_surface.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace platform::qt {
class BackdropWidget;
class CanvasWidget;
}  // namespace platform::qt

namespace display_test {

// The colour of the synthetic card sheet's cell of card code 1..56 (the
// cell's inside; its 3-pixel border is pure white).
QColor cardCellColour(int code);
inline const QColor kBackColour(0, 0, 200);
// The colour of message strip k's cell.
QColor messageColour(int k);
// The colour of card-turn frame k inside its card-sized middle.
QColor frameColour(int k);
// The colour of the wild overlay's band (rows 60..79; the rest is white).
inline const QColor kOverlayColour(250, 0, 250);

class DisplayTest : public ::testing::Test {
protected:
    DisplayTest();
    ~DisplayTest() override;

    // Writes the synthetic sheets into the data folder's "Resources".
    void writeSheets();
    // Sets up game kind with its factory pays, limits 50 / 500 / 5000.
    void setGame(int kind);

    QColor pixel(platform::qt::CanvasWidget* canvas, int x, int y);
    // The bounding box of the pixels brighter than `level` in all three
    // channels inside `area` of the canvas (null when there are none).
    QRect litPixels(platform::qt::CanvasWidget* canvas, const QRect& area, int level = 150);

    testing_support::FakePlatform platform;
    std::unique_ptr<platform::qt::BackdropWidget> window;
    std::array<platform::qt::CanvasWidget*, 5> cards{};
    platform::qt::CanvasWidget* message = nullptr;
    platform::qt::CanvasWidget* bet = nullptr;
    platform::qt::CanvasWidget* win = nullptr;
    platform::qt::CanvasWidget* credits = nullptr;
    platform::qt::CanvasWidget* payTable = nullptr;
    platform::qt::CanvasWidget* tutorBox = nullptr;
    QLabel* instruction = nullptr;
    QLabel* winCaption = nullptr;
    std::unique_ptr<display::Resources> resources;
    std::unique_ptr<display::Table> table;
};

// Records what a painter draws: each text with its place, each fill.
class RecordingSurface final : public display::TableSurface {
public:
    struct Text {
        std::string text;
        int x, y, wrap;
        bool condensed;
        rules::Rgb colour;
    };
    struct Fill {
        int x, y, w, h;
        rules::Rgb colour;
    };
    void setForeColor(rules::Rgb c) override { colour = c; }
    void setTextSize(int points) override { size = points; }
    void fillRoundRect(int x, int y, int w, int h, int, int) override { fills.push_back({x, y, w, h, colour}); }
    void drawString(std::string_view t, int x, int y, int wrap) override
    {
        texts.push_back({std::string(t), x, y, wrap, false, colour});
    }
    void drawStringCondensed(std::string_view t, int x, int y, int wrap) override
    {
        texts.push_back({std::string(t), x, y, wrap, true, colour});
    }

    // The characters drawn one by one on baseline y whose cells end at
    // `rightEdge`, joined back into the text they spell; x of its first.
    std::string rightAligned(int rightEdge, int pitch, int y, int* firstX = nullptr) const;

    rules::Rgb colour;
    int size = 0;
    std::vector<Text> texts;
    std::vector<Fill> fills;
};

}  // namespace display_test
