// The five card-select toggles and their "HELD" marks.

#include "play/hold_toggles.h"

#include "play/detail/controller_state.h"
#include "play/detail/sounds.h"
#include "play/detail/state_machine.h"
#include "play/double/double_state.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/step_guard.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/rules_state.h"

namespace Module_DoubleDown {

using namespace play;

namespace {

void drawHeld(int i)
{
    const Module1::Settings& set = Module1::settings();
    ports::DrawingSurface& s = ports::display().cardSurface(i);
    s.setForeColor(Module1::rules().DrawColor[0]);
    s.setTextSize(set.DrawTextSize[4]);
    s.setTextFont(set.DrawTextFont[1]);
    s.drawString("HELD", 30, 179, 120);
}

}  // namespace

void B_SelectToggle(int i)
{
    if (i < 0 || i > 4)
        return;
    DoubleDown& dd = doubleDown();
    const Module1::GameStatusCode status = Module1::table().GameStatus;
    const bool busy = Module1::table().F_Game_Busy;

    // Holds may be set as soon as a wager is placed and while the cards are
    // dealt, since the deal does not read them; an automatic game does read
    // them, so toggles wait until it has ended.
    namespace game_status = Module1::game_status;
    const bool acceptHold = (status == Module1::game_status::Wagered && !detail::controller().automaticGameRunning)
                            || (status == Module1::game_status::Dealt && !busy);
    if (acceptHold) {
        dd.Btn_Select[i] = !dd.Btn_Select[i];
        detail::playSound(dd.Btn_Select[i] ? ports::Sound::Puwa2 : ports::Sound::Poi);
    }

    if (status == Module1::game_status::Dealt) {
        // Also when refused: the card's mark is redrawn as it stands.
        Draw_SelectIndex(i);
        if (Module_StatStrategy::modes().F_ShowEV_beforeDraw)
            ports::tutor().Draw_StatStrategy();
    }

    if (status == Module1::game_status::DoublePick && !busy) {
        StepGuard guard;
        dd.Btn_Select[i] = !dd.Btn_Select[i];
        if (dd.Btn_Select[i])
            detail::playSound(ports::Sound::Puwa2);
        detail::runStep();
    }
}

void Draw_SelectIndex(int i)
{
    if (i < 0 || i > 4)
        return;
    if (doubleDown().Btn_Select[i])
        drawHeld(i);
    else
        ports::display().A_iEraseCardCanvas(i);
    ports::display().updateNow();
}

void Draw_SelectIndex_All()
{
    for (int i = 0; i < 5; ++i)
        if (doubleDown().Btn_Select[i])
            drawHeld(i);
    ports::display().updateNow();
}

void B_SelectClear()
{
    for (int i = 0; i < 5; ++i)
        doubleDown().Btn_Select[i] = false;
}

void B_SelectEnable()
{
    if (Module1::table().F_ShowControlPalette)
        ports::window().setSelectButtonsEnabled(true);
}

void B_SelectDisable()
{
    if (Module1::table().F_ShowControlPalette)
        ports::window().setSelectButtonsEnabled(false);
}

}  // namespace Module_DoubleDown
