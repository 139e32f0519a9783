#pragma once

// The program's picture resources: file names in the resources folder and
// the sheets' cell grids. The picture set-up cuts every sheet by these
// figures, and a sheet that is missing is replaced by one of exactly this
// size.

#include <array>
#include <string_view>

namespace display {

struct SheetLayout {
    std::string_view accessor;  // the accessor's name
    std::string_view file;      // file name in the resources folder, case exact
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;

    constexpr int width() const { return cellWidth * columns; }
    constexpr int height() const { return cellHeight * rows; }
};

enum class Sheet {
    Off,          // p500: unlit cell of the simulators' bars
    On,           // p501: lit cell
    Ribbon,       // p800: drawn over face cards
    Tutor0,       // p900..p905: the tutor box's neutral picture and grades
    Tutor1,
    Tutor2,
    Tutor3,
    Tutor4,
    Tutor5,
    Multipliers,  // multip: x1 x2 x3 x4 x5 x10 x20 x30 x50, one column
    Cards,        // card_104: 13 ranks x 4 suits, wild faces in a 14th column
    Messages,     // messages12: 13 message strips, one column
    CardBack,     // cardback_0
    TurnFrames,   // cardback (bcb.pict): six card-turn frames in a row
    WildOverlay,  // wildcard: laid over the deuces of the deuces-wild games
    Title,        // titleimage: the About window's picture
    SmallPips,    // smallpips2: 13 ranks x 4 suits of small pips
};

inline constexpr int kSheetCount = 17;

// Sizes of the pictures that are not cut (tutor plates, bar cells, ribbon,
// title) are those this program's own resources have; they only matter for
// the stand-in of a missing file.
inline constexpr std::array<SheetLayout, kSheetCount> kSheets{{
    {"p500", "500.pict", 8, 8, 1, 1},
    {"p501", "501.pict", 8, 8, 1, 1},
    {"p800", "800.pict", 104, 180, 1, 1},
    {"p900", "900.pict", 157, 60, 1, 1},
    {"p901", "901.pict", 157, 60, 1, 1},
    {"p902", "902.pict", 157, 60, 1, 1},
    {"p903", "903.pict", 157, 60, 1, 1},
    {"p904", "904.pict", 157, 60, 1, 1},
    {"p905", "905.pict", 157, 60, 1, 1},
    {"multip", "multip.pct", 52, 16, 1, 9},
    {"card_104", "card_104.pict", 104, 144, 14, 4},
    {"messages12", "messages12.pict", 320, 60, 1, 13},
    {"cardback_0", "cardback_0.pict", 104, 144, 1, 1},
    {"cardback", "bcb.pict", 104, 180, 6, 1},
    {"wildcard", "wildcard.pict", 104, 144, 1, 1},
    {"titleimage", "KLVNtitle.pict", 320, 120, 1, 1},
    {"smallpips2", "smallpips2.pict", 32, 18, 13, 4},
}};

constexpr const SheetLayout& layoutOf(Sheet sheet)
{
    return kSheets[static_cast<int>(sheet)];
}

// Cells of the pictures cut from the sheets.
inline constexpr int kCardWidth = 104;
inline constexpr int kCardHeight = 144;
inline constexpr int kCanvasCardTop = 18;  // the card's top in its canvas
inline constexpr int kFrameHeight = 180;   // card-turn frame: the whole canvas
// A multiplier label is shown at nearly twice its size, 102 x 32, at the
// top left of a card-sized picture.
inline constexpr int kLabelShownWidth = 102;
inline constexpr int kLabelShownHeight = 32;

}  // namespace display
