#include "tools/qt/window_bankrupt.h"

#include "platform/services.h"
#include "tools/automatic_return.h"
#include "tools/module_statics.h"
#include "tools/qt/tool_windows.h"

#include <QLineEdit>

namespace tools::qt {

namespace {

const SimulatorLayout kLayout{
    .title = "Bankruptcy Analysis",
    .chartAt = {122, 249},
    .heading = {5, 5, 150, 18},
    .settings = {{"Bankroll (BR)", {5, 25, 80, 18}, {236, 25, 80, 18}},
                 {"n/o samples", {5, 45, 80, 18}, {236, 45, 80, 18}}},
    .upperRule = {4, 67, 312, 4},
    .results = {4, 74, 150, 18},
    .experimental = {235, 74, 80, 18},
    .played = {"n/o Total Played", {5, 90, 140, 18}, {216, 90, 100, 18}},
    .progress = {236, 88, 80, 20},
    .figures = {{"Grand Total p/o%", {5, 110, 140, 18}, {236, 110, 80, 18}},
                {"Minimum n/o games", {5, 128, 140, 18}, {236, 128, 80, 18}},
                {"Maximum n/o games", {5, 146, 140, 18}, {236, 146, 80, 18}},
                {"Q1 n/o games", {5, 166, 140, 18}, {236, 166, 80, 18}},
                {"Q2 n/o games", {5, 184, 140, 18}, {236, 184, 80, 18}},
                {"Q3 n/o games", {5, 202, 140, 18}, {236, 202, 80, 18}},
                {"Range of Quantile", {5, 220, 140, 18}, {236, 220, 80, 18}}},
    .lowerRule = {4, 240, 312, 4},
    .distribution = {5, 249, 85, 20},
    .bottomRule = {4, 429, 312, 4},
    .hint = {2, 439, 308, 20},
};

}  // namespace

Window_Bankrupt::Window_Bankrupt() : SimulatorWindow(kBankrollScale, ChartAxes::Bankrolls, kLayout) { Event_Open(); }

void Window_Bankrupt::Event_Open()
{
    Bankroll = 50;
    N_Samples = 100;
    fields_[0]->setText(QString::number(Bankroll));
    fields_[1]->setText(QString::number(N_Samples));
    histogram_.clear();
    chart_->showCounts(histogram_.counts());
}

bool Window_Bankrupt::readSettings()
{
    const auto checked = checkBankruptcy(fields_[0]->text().toStdString(), fields_[1]->text().toStdString());
    if (!checked.settings) {
        platform::messageBox().show(checked.message);
        return false;
    }
    Bankroll = checked.settings->bankroll;
    N_Samples = checked.settings->samples;
    return true;
}

void Window_Bankrupt::prepareRun()
{
    // Brought up to date for the bonus-deal statistics window, which shows
    // them. They price the bonus-deal game, not the game played: the
    // samples' rule follows the return of the game played.
    Module_Statics::Calc_Originalpo();
    // Worked out now, over every deal, unless known for these pays: the run
    // then reads it before each sample at no cost.
    automaticGameReturn();
}

RunResult Window_Bankrupt::run(SessionTable& table, RunObserver& observer, Histogram& histogram)
{
    return runBankruptcy({Bankroll, N_Samples}, table, observer, histogram);
}

void Window_Bankrupt::runEnded(const RunResult& result)
{
    const std::string stopped = stoppedSamplesMessage(result.samplesStopped, {Bankroll, N_Samples});
    if (!stopped.empty())
        platform::messageBox().show(stopped);
}

void Window_Bankrupt::showStatics() { openStaticsWindow(); }

}  // namespace tools::qt
