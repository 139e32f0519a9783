#pragma once

// The program's own pictures and sounds: file names, sheet sizes and the grid
// each sheet is cut by. The generator in resources/ draws the sheets to these
// numbers, the display code cuts them by the same numbers, and the tests
// check the generated files against them. Plain data, no Qt.
//
// The pictures are PNG data kept under the file names the program has always
// looked for ("card_104.pict"); Qt's image reader recognises them by their
// content. Pure white (255, 255, 255) is the transparent colour of every
// sprite, so nothing that should show is ever pure white.

#include <array>
#include <string_view>

namespace display::resources {

// The folder beside the executable that holds every file below.
inline constexpr std::string_view kFolder = "Resources";

// A picture file cut into a grid of equal cells, read row by row from the
// top left. A single picture is a sheet of one cell.
struct Sheet {
    std::string_view accessor;  // the name the program reaches it by
    std::string_view file;
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;
    bool transparent;  // drawn with pure white left out

    constexpr int width() const { return cellWidth * columns; }
    constexpr int height() const { return cellHeight * rows; }
    constexpr int cells() const { return columns * rows; }
};

// Card faces: 13 columns by rank (ace .. king), 4 rows by suit (spades,
// diamonds, clubs, hearts), so card code c = 13 * row + column + 1; the
// fourteenth column holds the four wild-card faces (see kWildRow*).
inline constexpr Sheet kCardFaces{"card_104", "card_104.pict", 104, 144, 14, 4, true};
inline constexpr Sheet kCardBack{"cardback_0", "cardback_0.pict", 104, 144, 1, 1, true};
// Six frames of a card turning over, on the whole card canvas (the card's
// 104 x 144 sits at y 18); frame 5 is nearly the back, frame 0 nearly the face.
inline constexpr Sheet kTurnFrames{"cardback", "bcb.pict", 104, 180, 6, 1, true};
// Small pips shown above a card: same grid as the faces, no wild column.
inline constexpr Sheet kSmallPips{"smallpips2", "smallpips2.pict", 32, 18, 13, 4, true};
// Thirteen message strips in one column, drawn opaque (kMessage* below).
inline constexpr Sheet kMessages{"messages12", "messages12.pict", 320, 60, 1, 13, false};
// Nine multiplier labels in one column (kMultipliers), shown doubled at a
// card's top left.
inline constexpr Sheet kMultiplierLabels{"multip", "multip.pct", 52, 16, 1, 9, true};
// Drawn over a deuce in the deuces-wild games, card-sized.
inline constexpr Sheet kWildOverlay{"wildcard", "wildcard.pict", 104, 144, 1, 1, true};
// Drawn over jacks, queens and kings at the card's top left.
inline constexpr Sheet kRibbon{"p800", "800.pict", 104, 144, 1, 1, true};
// Unlit and lit cells of the simulators' bar charts.
inline constexpr Sheet kBarCellOff{"p500", "500.pict", 6, 3, 1, 1, false};
inline constexpr Sheet kBarCellOn{"p501", "501.pict", 6, 3, 1, 1, false};
// The tutor box's plates: 0 neutral, 1..5 the grades serious, major,
// moderate, minor, allowable.
inline constexpr std::array<Sheet, 6> kTutorPlates{{
    {"p900", "900.pict", 155, 28, 1, 1, false},
    {"p901", "901.pict", 155, 28, 1, 1, false},
    {"p902", "902.pict", 155, 28, 1, 1, false},
    {"p903", "903.pict", 155, 28, 1, 1, false},
    {"p904", "904.pict", 155, 28, 1, 1, false},
    {"p905", "905.pict", 155, 28, 1, 1, false},
}};
// The About window's picture, drawn at (2, 0) of a 318 x 100 canvas.
inline constexpr Sheet kTitle{"titleimage", "KLVNtitle.pict", 314, 100, 1, 1, false};

inline constexpr std::array<Sheet, 17> kPictures{{
    kBarCellOff,
    kBarCellOn,
    kRibbon,
    kTutorPlates[0],
    kTutorPlates[1],
    kTutorPlates[2],
    kTutorPlates[3],
    kTutorPlates[4],
    kTutorPlates[5],
    kMultiplierLabels,
    kCardFaces,
    kMessages,
    kCardBack,
    kTurnFrames,
    kWildOverlay,
    kTitle,
    kSmallPips,
}};

// A cell of a sheet by column and row, and the pixels it covers.
struct Cell {
    int column;
    int row;
};
struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};
constexpr PixelRect cellRect(const Sheet& sheet, Cell cell)
{
    return {cell.column * sheet.cellWidth, cell.row * sheet.cellHeight, sheet.cellWidth, sheet.cellHeight};
}

// Where a card's picture lies in kCardFaces: codes 1..52 by suit and rank,
// 53..56 the fourteenth column top to bottom.
constexpr Cell cardCell(int code)
{
    if (code >= 53)
        return {13, code - 53};
    return {(code - 1) % 13, (code - 1) / 13};
}

// Rows of the wild-card column: a plain wild card, the joker, the doubling
// joker (the first wild card of the joker-doubles games) and a spare joker.
inline constexpr int kWildRowPlain = 0;
inline constexpr int kWildRowJoker = 1;
inline constexpr int kWildRowDoublingJoker = 2;
inline constexpr int kWildRowSpare = 3;

// The value each multiplier label shows, by label index.
inline constexpr std::array<int, 9> kMultipliers{1, 2, 3, 4, 5, 10, 20, 30, 50};

// Message strips by index; 5, 7 and 9 are spares the table never shows.
enum Message : int {
    kMessageReady = 0,
    kMessageBetPlaced = 1,
    kMessageHold = 2,
    kMessageWin = 3,
    kMessageDoubleChoice = 4,
    kMessageSpare5 = 5,
    kMessageWildNotice = 6,
    kMessageSpare7 = 7,
    kMessageDoublePush = 8,
    kMessageSpare9 = 9,
    kMessageOverLimit = 10,
    kMessageBonusDraw = 11,
    kMessageBonusNotice = 12,
};

// Rounded corners of a card: the pixels cut off outside this radius are pure
// white; everything inside the card's outline is visible.
inline constexpr int kCardCornerRadius = 7;

// A sound file and the range its length is planned to lie in.
struct SoundFile {
    std::string_view accessor;
    std::string_view file;
    int minMilliseconds;
    int maxMilliseconds;
};

inline constexpr int kSampleRate = 44100;

inline constexpr std::array<SoundFile, 16> kSounds{{
    {"syarapon", "A1_17272.WAV", 500, 1200},    // dealt hand pays 8 or more
    {"puwa", "A1_18278.WAV", 60, 160},          // payout step, card held
    {"pipipi", "A1_18281.WAV", 250, 600},       // dealt hand pays
    {"bubibubi", "A1_20308.WAV", 300, 800},     // tutor's alert
    {"poi", "A1_19289.WAV", 60, 160},           // hold released
    {"itemget", "A5_02035.wav", 400, 1000},     // credits added
    {"patax", "A5_05155.wav", 60, 120},         // card turned face up
    {"kotox", "A5_05158.wav", 60, 200},         // a credit bet
    {"trimph", "A5_06176.wav", 1500, 3000},     // large win
    {"attain", "A5_06180.wav", 400, 1000},      // small win
    {"rescue", "A5_06181.wav", 600, 1400},      // bonus draw starts
    {"join", "A5_06183.wav", 800, 1600},        // medium win
    {"surprize", "A5_06185.wav", 300, 900},     // double-up push
    {"newsintro", "C4_03031.WAV", 2000, 3500},  // win above the double limit
    {"fanfare", "C4_04042.WAV", 3000, 5000},    // win of twice the double limit
    {"switch", "C4_11206.WAV", 150, 450},       // a multiplier drawn
}};

}  // namespace display::resources
