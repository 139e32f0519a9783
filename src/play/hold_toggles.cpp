// The five card-select toggles and their "HELD" marks.

#include "play/hold_toggles.h"

#include "play/double_state.h"
#include "play/internal.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "play/step_guard.h"
#include "rules/module1.h"

namespace Module_DoubleDown {

using namespace play;

namespace {

void drawHeld(int i)
{
    DrawingSurface& s = display().cardSurface(i);
    s.setForeColor(Module1::DrawColor[0]);
    s.setTextSize(Module1::DrawTextSize[4]);
    s.setTextFont(Module1::DrawTextFont[1]);
    s.drawString("HELD", 30, 179, 120);
}

}  // namespace

void B_SelectToggle(int i)
{
    if (i < 0 || i > 4)
        return;
    const int status = Module1::GameStatus;
    const bool busy = Module_Count::F_Game_Busy;

    // Holds may be set as soon as a wager is placed and while the cards are
    // dealt, since the deal does not read them; an automatic game does read
    // them, so toggles wait until it has ended.
    const bool acceptHold = (status == 1 && !detail::automaticGameRunning) || (status == 2 && !busy);
    if (acceptHold) {
        Btn_Select[i] = !Btn_Select[i];
        detail::playSound(Btn_Select[i] ? Sound::Puwa2 : Sound::Poi);
    }

    if (status == 2) {
        // Also when refused: the card's mark is redrawn as it stands.
        Draw_SelectIndex(i);
        if (Module_StatStrategy::F_ShowEV_beforeDraw)
            tutor().Draw_StatStrategy();
    }

    if (status == 4 && !busy) {
        StepGuard guard;
        Btn_Select[i] = !Btn_Select[i];
        if (Btn_Select[i])
            detail::playSound(Sound::Puwa2);
        detail::runStep();
    }
}

void Draw_SelectIndex(int i)
{
    if (i < 0 || i > 4)
        return;
    if (Btn_Select[i])
        drawHeld(i);
    else
        display().A_iEraseCardCanvas(i);
    display().updateNow();
}

void Draw_SelectIndex_All()
{
    for (int i = 0; i < 5; ++i)
        if (Btn_Select[i])
            drawHeld(i);
    display().updateNow();
}

void B_SelectClear()
{
    for (int i = 0; i < 5; ++i)
        Btn_Select[i] = false;
}

void B_SelectEnable()
{
    if (Module1::F_ShowControlPalette)
        window().setSelectButtonsEnabled(true);
}

void B_SelectDisable()
{
    if (Module1::F_ShowControlPalette)
        window().setSelectButtonsEnabled(false);
}

}  // namespace Module_DoubleDown
