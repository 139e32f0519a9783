#pragma once

// "Short Session Analysis": the spread of the return of sessions of a fixed
// number of games of the current game.

#include "tools/qt/simulator_window.h"
#include "tools/simulator_settings.h"

namespace tools::qt {

class Window_Short final : public SimulatorWindow {
public:
    Window_Short();

    int SesPeriod = 100;
    int N_Samples = 100;

protected:
    bool readSettings() override;
    int samples() const override { return N_Samples; }
    RunResult run(SessionTable& table, RunObserver& observer, Histogram& histogram) override;
    void showStatics() override;
    void Event_Open() override;
};

}  // namespace tools::qt
