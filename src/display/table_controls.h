#pragma once

#include <array>

class QLabel;

namespace platform::qt {
class BackdropWidget;
class CanvasWidget;
}  // namespace platform::qt

namespace display {

// The main window's controls the table display draws on. The window owns
// them; the display only draws.
struct TableControls {
    platform::qt::BackdropWidget* window = nullptr;
    std::array<platform::qt::CanvasWidget*, 5> cards{};  // Canvas1(0..4)
    platform::qt::CanvasWidget* message = nullptr;       // Canvas2
    platform::qt::CanvasWidget* bet = nullptr;           // Canvas3
    platform::qt::CanvasWidget* win = nullptr;           // Canvas4
    platform::qt::CanvasWidget* credits = nullptr;       // Canvas5
    platform::qt::CanvasWidget* payTable = nullptr;      // Canvas6
    platform::qt::CanvasWidget* tutorBox = nullptr;      // Canvas7
    QLabel* instruction = nullptr;                       // StaticText9
    QLabel* winCaption = nullptr;                        // StaticText7(0)
};

// The Game Counter palette's canvas, on its own white window.
struct CounterControls {
    platform::qt::BackdropWidget* window = nullptr;
    platform::qt::CanvasWidget* canvas = nullptr;
};

}  // namespace display
