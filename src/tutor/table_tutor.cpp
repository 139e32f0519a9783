/*
 * Implements the tutor port by taking the current hand's analysis, holds, look and moment from
 * shared state and passing them to the box routines, the mark planner and the session tallies.
 * Each routine that grades, records or warns goes through currentDecision, which judges the
 * strategy index of the current holds against the analysis. Draw_StatStrategy carries out
 * planStatStrategy's plan: first the value area, then the marks.
 */
#include "tutor/table_tutor.h"

#include "play/ports/ports.h"
#include "tutor/best_play.h"
#include "tutor/current_state.h"
#include "tutor/session_tallies.h"
#include "tutor/strategy_index.h"
#include "tutor/tutor_box.h"

namespace tutor {

namespace {

void drawMarks(TableTutor& tutor, BestPlayMarks marks)
{
    // markedPositions chooses the positions from the analysis, the kind of marks and the player's
    // holds; each chosen one gets Draw_Triangle.
    const HoldFlags marked = markedPositions(currentAnalysis(), marks, currentHolds());
    for (int p = 0; p < 5; ++p)
        if (marked[p])
            tutor.Draw_Triangle(p);
}

}  // namespace

void TableTutor::Draw_StatBox() { drawStatBox(view_.tutorBox(), currentLook(), currentGameTutored()); }

void TableTutor::Draw_StatStrategy()
{
    const BoxPlan plan = planStatStrategy(currentMoment());
    switch (plan.values) {
    // A game the tutor does not analyse returns before the marks too, leaving box and cards as
    // they are.
    case ValueArea::Untouched: return;
    case ValueArea::Cleared: Clear_Return(); break;
    case ValueArea::Returns: Show_Return(); break;
    case ValueArea::ReturnsAndGrade:
        Show_Return();
        Show_TutorMsg();
        break;
    }
    drawMarks(*this, plan.marks);
}

void TableTutor::Clear_Return() { clearReturn(view_.tutorBox(), currentLook()); }

void TableTutor::Show_Return()
{
    // Without a decision the value area is cleared instead, so the previous hand's returns do not
    // remain.
    if (const std::optional<Decision> d = currentDecision())
        showReturn(view_.tutorBox(), currentLook(), d->yourReturn, d->bestReturn);
    else
        Clear_Return();
}

void TableTutor::Show_TutorMsg()
{
    if (const std::optional<Decision> d = currentDecision())
        showGrade(view_.tutorBox(), d->grade);
}

void TableTutor::Show_BestPlay() { drawMarks(*this, BestPlayMarks::BestHold); }

void TableTutor::Show_BestPlay_afterDraw() { drawMarks(*this, BestPlayMarks::HeldBestHold); }

void TableTutor::Draw_Triangle(int i)
{
    // Positions outside 0..4 draw nothing.
    if (i < 0 || i > 4)
        return;
    play::ports::DrawingSurface& card = play::ports::display().cardSurface(i);
    card.setForeColor(bestPlayMarkColour());
    card.fillRoundRect(mark::kX, mark::kY, mark::kWidth, mark::kHeight, 0, 0);
}

int TableTutor::Calc_YourPlay() { return strategyIndexOf(currentHolds()); }

void TableTutor::Auto_Hold()
{
    HoldFlags held = currentHolds();
    // The holds are read, changed by autoHold from the analysis, and written back as a whole.
    autoHold(currentAnalysis(), held);
    setCurrentHolds(held);
}

void TableTutor::Record_Return()
{
    if (const std::optional<Decision> d = currentDecision())
        Module_StatSession::tallies().record(*d);
}

bool TableTutor::Show_StopDialog()
{
    const std::optional<Decision> d = currentDecision();
    // A best play or an unanalysed hand never opens the dialog and reports no retry.
    if (!d || d->grade == DecisionGrade::Best)
        return false;
    return view_.showStopDialog(d->grade);
}

std::optional<Decision> TableTutor::currentDecision() { return judgeHold(currentAnalysis(), Calc_YourPlay()); }

void TableTutor::clearSessionTallies() { Module_StatSession::tallies().clear(); }

void TableTutor::redrawStatisticsWindow() { view_.redrawStatisticsWindow(); }

}  // namespace tutor
