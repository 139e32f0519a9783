#pragma once

// The tutor at the table: the play controller's tutor port, drawing the
// tutor box and the best-play marks, grading and recording every decision,
// applying the automatic hold and asking the warning dialog, for the hand
// on the table. Each routine first makes sure the engine analysed that very
// hand; without an analysis it shows no returns, no grade and no marks,
// holds nothing and records nothing.

#include "play/ports/tutor_port.h"
#include "tutor/decision_grade.h"
#include "tutor/tutor_view.h"

#include <optional>

namespace tutor {

class TableTutor final : public play::ports::TutorPort {
public:
    explicit TableTutor(TutorView& view) : view_(view) {}

    // --- the tutor box and the marks ---------------------------------------------
    void Draw_StatBox() override;
    void Draw_StatStrategy() override;
    void Clear_Return() override;
    void Show_Return() override;
    void Show_TutorMsg() override;
    void Show_BestPlay() override;
    // Marks only the cards of the best hold the player held.
    void Show_BestPlay_afterDraw();
    // One mark over card position i (0..4).
    void Draw_Triangle(int i);

    // --- holds and decisions -----------------------------------------------------
    int Calc_YourPlay() override;
    void Auto_Hold() override;
    void Record_Return() override;
    bool Show_StopDialog() override;

    // The decision of the current hold in the hand on the table; nothing
    // when the engine did not analyse that hand.
    std::optional<Decision> currentDecision();

    // --- session statistics ------------------------------------------------------
    void clearSessionTallies() override;
    void redrawStatisticsWindow() override;

private:
    TutorView& view_;
};

}  // namespace tutor
