#pragma once

// "Statistical Warning": the modal dialog the draw opens after an inferior
// hold, with the hold's grade picture. "Yes, I want to continue." (Return)
// lets the draw go on; "No, I don't. I'll retry." (Escape) returns to the
// hold phase. Every warning opens a fresh dialog.

#include "tutor/decision_grade.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tutor::qt {

class ImageCanvas;

class Window_Stop final : public QDialog {
public:
    explicit Window_Stop(DecisionGrade grade, QWidget* parent = nullptr);

    // Shows a fresh dialog modally and waits: true when the player chose to
    // retry.
    static bool ask(DecisionGrade grade, QWidget* parent = nullptr);

    // The player pressed "No, I don't. I'll retry." (or Escape).
    bool F_RetryDraw() const { return retry_; }

    // The grade picture, filling the canvas.
    void Draw_TutorMsg_Local();

    ImageCanvas* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Yes, I want to continue."
    QPushButton* PushButton2 = nullptr;  // "No, I don't. I'll retry."

protected:
    // The dialog has no close box; anything else that would close it (the
    // window manager, Escape) counts as a retry, so no draw happens unasked.
    void reject() override;

private:
    void PushButton1_Action();
    void PushButton2_Action();

    DecisionGrade grade_;
    bool retry_ = false;
};

}  // namespace tutor::qt
