#pragma once

// What the play controller asks of the tutor: its box of returns and marks
// on the table, the player's hold as a strategy index, the automatic hold,
// the record of each decision, the warning dialog before an inferior draw,
// and the session tallies and statistics window.
//
// Play calls the box and the marks only for a hand the engine analysed
// (tutor-eligible game, play::currentHandAnalysed()). The default port draws
// nothing and records nothing, but its Calc_YourPlay and Auto_Hold do the
// real work, so that the automatic game plays the best hold headless.

namespace play::ports {

class TutorPort {
public:
    virtual ~TutorPort() = default;

    // --- the tutor box and marks -------------------------------------------------
    virtual void Draw_StatBox() {}       // frame and captions
    virtual void Draw_StatStrategy() {}  // box and marks for the current status
    virtual void Clear_Return() {}       // empties the values of the box
    virtual void Show_Return() {}        // returns of the player's and the best hold
    virtual void Show_TutorMsg() {}      // the grade of the player's hold
    virtual void Show_BestPlay() {}      // marks over the cards of the best hold

    // --- holds and decisions -----------------------------------------------------
    // Strategy index 0..31 of the hold in Module_DoubleDown::doubleDown().Btn_Select(0..4).
    virtual int Calc_YourPlay();
    // Sets Btn_Select for every card of the engine's best hold; clears none.
    // Does nothing when the table's engine has not analysed the hand.
    virtual void Auto_Hold();
    // Adds the current hold, graded against the best one, to the session
    // tallies. Play calls it only after a hand the engine analysed.
    virtual void Record_Return() {}
    // The warning dialog "Statistical Warning", shown modally after an
    // inferior hold. True when the player chose to retry.
    virtual bool Show_StopDialog() { return false; }

    // --- session statistics ------------------------------------------------------
    // Sets the decision tallies (returns, hit chances, grades) to zero.
    virtual void clearSessionTallies() {}
    // Redraws the frequencies and tallies of the session statistics window
    // when it is open; a closed window stays closed.
    virtual void redrawStatisticsWindow() {}
};

}  // namespace play::ports
