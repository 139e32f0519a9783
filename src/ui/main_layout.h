#pragma once

// The main window's controls: where each one lies on the 800 x 600 table,
// its size, text and style, in the order they are created (a control made
// later lies on top of one made earlier: the meters over their captions).
//
// Map: Canvas1(0..4) cards | Canvas2 message strip | Canvas3/4/5 BET/WIN/CREDITS
// meters | Canvas6 pay table or double-or-nothing view | Canvas7 tutor box |
// StaticText6/7/8(0) meter captions | StaticText9 instruction line |
// StaticText6/7/8(1), StaticText2(0) unseen | PushButton1/2 Return/Escape.

#include <array>
#include <string_view>

namespace ui {

enum class ControlKind { Canvas, Label, Button };
enum class Align { Left, Centre, Right };

// One control of the table, as the window creates it.
struct MainControl {
    std::string_view name;  // the control's name; arrays carry their index
    int index;              // member of a control array, or -1
    ControlKind kind;
    int left, top, width, height;
    std::string_view text;
    std::string_view font;
    int points;
    bool italic;
    int grey;  // text colour: white (255) or grey (85)
    Align align;
};

inline constexpr int kTableWidth = 800;
inline constexpr int kTableHeight = 600;

// Everything at top 618 or lower lies below the window and is never seen:
// the two buttons only take the Return and Escape keys.
inline constexpr std::array<MainControl, 21> kMainControls{{
    {"Canvas7", -1, ControlKind::Canvas, 501, 510, 157, 60, "", "", 0, false, 255, Align::Left},
    {"Canvas1", 2, ControlKind::Canvas, 348, 320, 104, 180, "", "", 0, false, 255, Align::Left},
    {"Canvas1", 3, ControlKind::Canvas, 462, 320, 104, 180, "", "", 0, false, 255, Align::Left},
    {"Canvas1", 4, ControlKind::Canvas, 576, 320, 104, 180, "", "", 0, false, 255, Align::Left},
    {"StaticText8", 1, ControlKind::Label, 180, 620, 60, 13, "000000", "System", 10, false, 85, Align::Right},
    {"StaticText7", 1, ControlKind::Label, 30, 619, 50, 13, "000000", "System", 10, false, 85, Align::Centre},
    {"StaticText6", 1, ControlKind::Label, 86, 620, 40, 13, "000", "System", 10, false, 85, Align::Centre},
    {"PushButton1", -1, ControlKind::Button, 329, 644, 60, 16, "Default", "System", 10, false, 0, Align::Centre},
    {"PushButton2", -1, ControlKind::Button, 249, 644, 60, 16, "Cancel", "System", 10, false, 0, Align::Centre},
    {"StaticText9", -1, ControlKind::Label, 10, 572, 780, 18, "POWER", "Gill Sans", 12, true, 255, Align::Left},
    {"StaticText7", 0, ControlKind::Label, 106, 515, 40, 16, "WIN", "Gill Sans", 12, true, 255, Align::Centre},
    {"StaticText6", 0, ControlKind::Label, 22, 515, 40, 16, "BET", "Gill Sans", 12, true, 255, Align::Centre},
    {"StaticText8", 0, ControlKind::Label, 686, 515, 80, 16, "CREDITS", "Gill Sans", 12, true, 255, Align::Centre},
    {"Canvas2", -1, ControlKind::Canvas, 178, 510, 320, 60, "", "", 0, false, 255, Align::Left},
    {"Canvas3", -1, ControlKind::Canvas, 10, 530, 64, 40, "", "", 0, false, 255, Align::Left},
    {"Canvas4", -1, ControlKind::Canvas, 78, 530, 96, 40, "", "", 0, false, 255, Align::Left},
    {"Canvas5", -1, ControlKind::Canvas, 662, 530, 128, 40, "", "", 0, false, 255, Align::Left},
    {"StaticText2", 0, ControlKind::Label, 158, 618, 35, 14, "100", "System", 10, false, 255, Align::Centre},
    {"Canvas6", -1, ControlKind::Canvas, 20, 4, 760, 310, "", "", 0, false, 255, Align::Left},
    {"Canvas1", 0, ControlKind::Canvas, 120, 320, 104, 180, "", "", 0, false, 255, Align::Left},
    {"Canvas1", 1, ControlKind::Canvas, 234, 320, 104, 180, "", "", 0, false, 255, Align::Left},
}};

// Timer1, the Auto Play clock, repeats every second while the window exists.
inline constexpr int kAutoPlayPeriodMs = 1000;

}  // namespace ui
