#pragma once

// "Bankruptcy Analysis": how many games a bankroll lasts in the current
// game, in bankrolls.

#include "tools/qt/simulator_window.h"
#include "tools/simulator_settings.h"

namespace tools::qt {

class Window_Bankrupt final : public SimulatorWindow {
public:
    Window_Bankrupt();

    int Bankroll = 50;
    int N_Samples = 100;

protected:
    bool readSettings() override;
    int samples() const override { return N_Samples; }
    // The bonus-deal statistics' return figures afresh, and the return of
    // the game in force, which decides how long each sample plays.
    void prepareRun() override;
    RunResult run(SessionTable& table, RunObserver& observer, Histogram& histogram) override;
    // Says how many samples were stopped unfinished, if any.
    void runEnded(const RunResult& result) override;
    void showStatics() override;
    void Event_Open() override;
};

}  // namespace tools::qt
