/*
 * Resolves the controller's ports: each accessor returns the installed object, or a shared default
 * made on first use when the slot is empty. Also supplies the default tutor's hold logic and the
 * default files port's clock.
 */
#include "play/ports.h"

#include "engine/engine_state.h"
#include "engine/hold_index.h"
#include "play/double_state.h"
#include "play/game_controls.h"
#include "rules/game_rules.h"

#include <ctime>

namespace play {

namespace {

DrawingSurface& nullSurface()
{
    static DrawingSurface surface;
    return surface;
}

struct Defaults {
    TableDisplay display;
    SoundPort sound;
    TutorPort tutor;
    WindowPort window;
    FilesPort files;
};

Defaults& defaults()
{
    static Defaults d;
    return d;
}

}  // namespace

DrawingSurface& TableDisplay::payTableSurface() { return nullSurface(); }
DrawingSurface& TableDisplay::cardSurface(int) { return nullSurface(); }

// Bit i is set when card i is selected, so selecting cards 0 and 2 gives mask 5, which the
// engine's table turns into a strategy index.
int TutorPort::Calc_YourPlay()
{
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i)
        if (Module_DoubleDown::Btn_Select[i]) mask |= 1u << i;
    return engine::kStrategyOfMask[mask];
}

void TutorPort::Auto_Hold()
{
    // Without an analysis of this very hand there is no best hold to apply:
    // the engine's arrays may still hold an earlier hand's results.
    if (!currentHandAnalysed()) return;
    const int best = Module_Count::maxEVstrategy;
    // Only indexes 0..31 are looked up; any other value leaves the selection as it is.
    if (best < 0 || best > 31) return;
    const engine::HoldShape& hold = engine::kHolds[best];
    // Hold positions count from 1, hence the minus one; cards already selected stay selected.
    for (int k = 0; k < hold.held; ++k)
        Module_DoubleDown::Btn_Select[hold.positions[k] - 1] = true;
}

void FilesPort::Read_Resume()
{
    Module1::Set_Games();
}

LocalTime FilesPort::now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm counts years from 1900 and months from 0, so tm_mon 2 becomes month 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Ports& ports()
{
    static Ports p;
    return p;
}

TableDisplay& display() { return ports().display ? *ports().display : defaults().display; }
SoundPort& sound() { return ports().sound ? *ports().sound : defaults().sound; }
TutorPort& tutor() { return ports().tutor ? *ports().tutor : defaults().tutor; }
WindowPort& window() { return ports().window ? *ports().window : defaults().window; }
FilesPort& files() { return ports().files ? *ports().files : defaults().files; }

}  // namespace play
