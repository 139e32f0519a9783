/*
 * Draws the tutor box onto a window-supplied surface and plans what it shows. drawStatBox paints
 * background, frame and captions; clearReturn and showReturn repaint only the value area and the
 * grade picture, and showGrade lays a grade picture over the neutral one. planStatStrategy maps
 * the game status and tutor flags to a BoxPlan that the caller carries out.
 */
#include "tutor/tutor_box.h"

#include "tutor/decimal_text.h"

namespace tutor {

void drawStatBox(TutorBoxSurface& surface, const BoxLook& look, bool tutored)
{
    surface.fillRect(0, 0, box::kWidth, box::kHeight, look.background);
    surface.frameRect(0, 0, box::kWidth, box::kHeight, box::kFrame);
    const rules::Rgb caption = tutored ? box::kCaption : box::kCaptionOff;
    surface.drawText("Your Play Return:", 2, 14, box::kCaptionWidth, true, look.font, look.size, caption);
    surface.drawText("Best Play Return:", 2, 28, box::kCaptionWidth, true, look.font, look.size, caption);
}

void clearReturn(TutorBoxSurface& surface, const BoxLook& look)
{
    surface.fillRect(box::kValueX, box::kValueY, box::kValueWidth, box::kValueHeight, look.background);
    // The neutral picture 0 replaces any grade of the previous hand together with the values.
    surface.drawTutorPicture(0, box::kGradeX, box::kGradeY);
}

void showReturn(TutorBoxSurface& surface, const BoxLook& look, double yourReturn, double bestReturn)
{
    // Clearing first keeps a shorter figure from leaving digits of the previous one behind.
    clearReturn(surface, look);
    surface.drawText(returnText(yourReturn), box::kReturnX, 14, box::kReturnWidth, false, look.font, look.size,
                     box::kValue);
    surface.drawText(returnText(bestReturn), box::kReturnX, 28, box::kReturnWidth, false, look.font, look.size,
                     box::kValue);
}

void showGrade(TutorBoxSurface& surface, DecisionGrade grade)
{
    if (grade == DecisionGrade::Best)
        return;
    surface.drawTutorPicture(static_cast<int>(grade), box::kGradeX, box::kGradeY);
}

BoxPlan planStatStrategy(const BoxMoment& m)
{
    // The default plan leaves the box untouched and draws no marks.
    if (!m.tutored)
        return {};
    using namespace Module1::game_status;
    switch (m.status) {
    case Ready:
    case WinPending: {
        // After a double-or-nothing round the returns no longer belong to
        // what is on the table; the marks over the held cards still do.
        const bool returns = m.flags.showEV && m.doubleRounds == 0;
        return {returns ? ValueArea::ReturnsAndGrade : ValueArea::Cleared,
                m.flags.showBestPlay ? BestPlayMarks::HeldBestHold : BestPlayMarks::None};
    }
    case Dealt:
        // In the hold phase only the returns show; the grade picture waits for the draw.
        return {m.flags.showEVBeforeDraw ? ValueArea::Returns : ValueArea::Cleared,
                m.flags.showBestPlayBeforeDraw ? BestPlayMarks::BestHold : BestPlayMarks::None};
    // Any other status clears the values and draws no marks.
    default: return {ValueArea::Cleared, BestPlayMarks::None};
    }
}

}  // namespace tutor
