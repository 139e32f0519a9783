#pragma once

// The tutor box: a 157 x 60 panel of the main window with the expected
// return of the player's hold and of the best hold, and below them the
// picture of the decision grade. The routines here draw it onto a surface
// the window supplies; what to draw at a moment of the game is planned by
// planStatStrategy from explicit values.
//
//   (0, 0) 157 x 60   background, frame in grey 127
//   "Your Play Return:" at (2, 14), "Best Play Return:" at (2, 28)
//   value area (100, 1) 55 x 28: the returns at (120, 14) and (120, 28)
//   grade area (1, 31) 155 x 28: tutor picture 0 (neutral) or 1..5 (grades)

#include "play/game_status.h"
#include "rules/rgb.h"
#include "tutor/decision_grade.h"

#include <string>
#include <string_view>

namespace tutor {

// Where the tutor box is drawn. Coordinates are pixels of the box; a text
// position is the left end of its baseline.
class TutorBoxSurface {
public:
    virtual ~TutorBoxSurface() = default;
    virtual void fillRect(int x, int y, int width, int height, rules::Rgb colour) {}
    // A one-pixel outline just inside the rectangle.
    virtual void frameRect(int x, int y, int width, int height, rules::Rgb colour) {}
    // Text in `font` at `size` points. A condensed text is squeezed
    // sideways to fit the wrap width on one line; otherwise it breaks onto
    // further lines at blanks, and a word wider than the wrap width on its
    // own is squeezed to it, so a word is never split or run past the width.
    virtual void drawText(std::string_view text, int x, int y, int wrapWidth, bool condensed, std::string_view font,
                          int size, rules::Rgb colour)
    {
    }
    // Tutor picture k (0 the neutral picture, 1..5 the grades), its top-left
    // 155 x 28 pixels with their top-left corner at (x, y).
    virtual void drawTutorPicture(int k, int x, int y) {}
};

// What the box is drawn with: the window's background colour and the
// table's text font and size.
struct BoxLook {
    rules::Rgb background{0x33, 0x33, 0x33};
    std::string font;
    int size = 12;
};

namespace box {
inline constexpr int kWidth = 157;
inline constexpr int kHeight = 60;
inline constexpr rules::Rgb kFrame{127, 127, 127};
inline constexpr rules::Rgb kCaption{255, 255, 255};
inline constexpr rules::Rgb kCaptionOff{95, 95, 95};  // a game the tutor does not analyse
inline constexpr rules::Rgb kValue{255, 255, 255};
inline constexpr int kValueX = 100, kValueY = 1, kValueWidth = 55, kValueHeight = 28;
// The captions are squeezed to end before the value area, which is cleared
// on its own and would otherwise cut off their last letters.
inline constexpr int kCaptionWidth = kValueX - 2;
// The returns start at x 120, on the baselines 14 and 28. They are kept to
// the value area, which ends one pixel inside the frame: a figure may take
// the 35 pixels up to there, and one wider in a broad or bold font is
// narrowed to them (see TutorBoxSurface::drawText), never wrapped or cut.
inline constexpr int kReturnX = 120;
inline constexpr int kReturnWidth = kValueX + kValueWidth - kReturnX;
inline constexpr int kGradeX = 1, kGradeY = 31;
inline constexpr int kPictureWidth = 155, kPictureHeight = 28;
}  // namespace box

// The whole box with its frame and captions, no values and no picture.
void drawStatBox(TutorBoxSurface& surface, const BoxLook& look, bool tutored);
// Empties the value area and shows the neutral picture.
void clearReturn(TutorBoxSurface& surface, const BoxLook& look);
// The two returns, after clearing the value area.
void showReturn(TutorBoxSurface& surface, const BoxLook& look, double yourReturn, double bestReturn);
// The grade picture in the grade area; a best play draws nothing, so the
// neutral picture stays.
void showGrade(TutorBoxSurface& surface, DecisionGrade grade);

// --- what the box shows at a moment of the game ---------------------------------

// The tutor's display modes: each pair is off, after the draw, or before and
// after the draw.
struct TutorFlags {
    bool showEV = false;                  // returns and grade at and after the draw
    bool showEVBeforeDraw = false;        // returns in the hold phase
    bool showBestPlay = false;            // marks at and after the draw
    bool showBestPlayBeforeDraw = false;  // marks in the hold phase
};

struct BoxMoment {
    bool tutored = false;  // the game is one the tutor analyses
    Module1::GameStatusCode status = Module1::game_status::Ready;
    int doubleRounds = 0;  // double-or-nothing rounds of the hand (DD_TryLuck)
    TutorFlags flags;
};

enum class ValueArea {
    Untouched,        // not a tutored game: the box is left as it is
    Cleared,          // empty values, neutral picture
    Returns,          // both returns, neutral picture
    ReturnsAndGrade,  // both returns and the grade picture
};

enum class BestPlayMarks {
    None,
    BestHold,      // every card of the best hold (hold phase)
    HeldBestHold,  // only the cards of the best hold the player held (after the draw)
};

struct BoxPlan {
    ValueArea values = ValueArea::Untouched;
    BestPlayMarks marks = BestPlayMarks::None;
};

// The redraw of the box and the marks for the current status.
BoxPlan planStatStrategy(const BoxMoment& moment);

}  // namespace tutor
