#include "play/ports/tutor_port.h"

#include "engine/hold_index.h"
#include "play/analysis_gate.h"
#include "play/double/double_state.h"
#include "play/table_engine.h"

namespace play::ports {

int TutorPort::Calc_YourPlay()
{
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i)
        if (Module_DoubleDown::doubleDown().Btn_Select[i])
            mask |= 1u << i;
    return engine::kStrategyOfMask[mask];
}

void TutorPort::Auto_Hold()
{
    // Without an analysis of this very hand there is no best hold to apply:
    // the engine's arrays may still hold an earlier hand's results.
    if (!currentHandAnalysed())
        return;
    const Module_Count::Engine& e = tableEngine();
    const int best = e.maxEVstrategy;
    if (best < 0 || best > 31)
        return;
    const engine::HoldShape& hold = engine::kHolds[best];
    for (int k = 0; k < hold.held; ++k)
        Module_DoubleDown::doubleDown().Btn_Select[hold.positions[k] - 1] = true;
}

}  // namespace play::ports
