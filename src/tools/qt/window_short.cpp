/*
 * Sets up the short-session simulator window on the shared SimulatorWindow frame, with its own
 * layout and the session-return chart scale. Event_Open puts both settings back to 100 and empties
 * the chart. readSettings copies the checked field texts into SesPeriod and N_Samples, and run
 * passes them to runShortSessions.
 */
#include "tools/qt/window_short.h"

#include "platform/services.h"

#include <QLineEdit>

namespace tools::qt {

namespace {

// Session Period is listed first and n/o samples second, the order in which Event_Open and
// readSettings use fields_[0] and fields_[1].
const SimulatorLayout kLayout{
    .title = "Short Session Analysis",
    .chartAt = {122, 260},
    .heading = {5, 5, 150, 16},
    .settings = {{"Session Period", {5, 25, 120, 18}, {235, 20, 80, 18}},
                 {"n/o samples", {5, 45, 120, 18}, {235, 40, 80, 18}}},
    .upperRule = {4, 63, 312, 4},
    .results = {5, 74, 150, 16},
    .experimental = {236, 74, 80, 16},
    .played = {"n/o Total Played", {5, 95, 100, 16}, {215, 93, 100, 18}},
    .progress = {235, 91, 80, 20},
    .figures = {{"Grand Total p/o%", {5, 117, 100, 16}, {235, 115, 80, 18}},
                {"Minimum p/o%", {5, 133, 100, 18}, {235, 133, 80, 18}},
                {"Maximum p/o%", {5, 151, 100, 18}, {235, 151, 80, 18}},
                {"Q1 p/o%", {5, 171, 100, 18}, {235, 171, 80, 18}},
                {"Q2 p/o% (Median)", {5, 189, 100, 18}, {235, 189, 80, 18}},
                {"Q3 p/o%", {5, 207, 100, 18}, {235, 207, 80, 18}},
                {"Range of Quantile", {6, 225, 100, 18}, {235, 225, 80, 18}}},
    .lowerRule = {4, 242, 312, 4},
    .distribution = {4, 258, 85, 30},
    .bottomRule = {3, 430, 312, 4},
    .hint = {6, 440, 308, 20},
};

}  // namespace

Window_Short::Window_Short() : SimulatorWindow(kSessionReturnScale, ChartAxes::SessionReturn, kLayout) { Event_Open(); }

void Window_Short::Event_Open()
{
    SesPeriod = 100;
    N_Samples = 100;
    fields_[0]->setText(QString::number(SesPeriod));
    fields_[1]->setText(QString::number(N_Samples));
    // Clearing before redrawing leaves the chart with no bars from an earlier run.
    histogram_.clear();
    chart_->showCounts(histogram_.counts());
}

bool Window_Short::readSettings()
{
    const auto checked = checkShortSession(fields_[0]->text().toStdString(), fields_[1]->text().toStdString());
    // When a text is rejected, the message from checkShortSession is shown and both settings keep
    // their previous values.
    if (!checked.settings) {
        platform::messageBox().show(checked.message);
        return false;
    }
    SesPeriod = checked.settings->sessionPeriod;
    N_Samples = checked.settings->samples;
    return true;
}

RunResult Window_Short::run(SessionTable& table, RunObserver& observer, Histogram& histogram)
{
    return runShortSessions({SesPeriod, N_Samples}, table, observer, histogram);
}

void Window_Short::showStatics() { toolHost().showPlayStatistics(); }

}  // namespace tools::qt
