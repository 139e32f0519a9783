#include "tools/qt/window_bankrupt.h"

#include "platform/services.h"
#include "tools/module_statics.h"
#include "tools/qt/tool_layout.h"
#include "tools/qt/tool_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace tools {

using namespace layout;

Window_Bankrupt::Window_Bankrupt()
    : SimulatorWindow(kBankrollScale, {122, 249}, ChartAxes::Bankrolls, "Bankruptcy Analysis")
{
    label(this, "Simulation Setteings :", 5, 5, 150, 18);
    label(this, "Bankroll (BR)", 5, 25, 80, 18);
    fields_[0] = field(this, "", 236, 25, 80, 18);
    label(this, "n/o samples", 5, 45, 80, 18);
    fields_[1] = field(this, "", 236, 45, 80, 18);
    separator(this, 4, 67, 312, 4);
    label(this, "Results :", 4, 74, 150, 18);
    label(this, "Experimental", 235, 74, 80, 18);
    label(this, "n/o Total Played", 5, 90, 140, 18);
    played_ = value(this, 216, 90, 100, 18);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(236, 88, 80, 20);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setVisible(false);
    const char* captions[] = {"Grand Total p/o%", "Minimum n/o games", "Maximum n/o games", "Q1 n/o games",
                              "Q2 n/o games",     "Q3 n/o games",      "Range of Quantile"};
    const int tops[] = {110, 128, 146, 166, 184, 202, 220};
    for (int i = 0; i < 7; ++i) {
        label(this, captions[i], 5, tops[i], 140, 18);
        results_[2 + i] = value(this, 236, tops[i], 80, 18);
    }
    separator(this, 4, 240, 312, 4);
    label(this, "Distribution :", 5, 249, 85, 20, Qt::AlignLeft | Qt::AlignTop)->setWordWrap(true);
    separator(this, 4, 429, 312, 4);
    QLabel* hint = label(this, QString::fromUtf8("Press \u2303(Ctrl) Key to Break Analysis."), 2, 439, 308, 20,
                         Qt::AlignHCenter | Qt::AlignVCenter);
    hint->setWordWrap(true);
    analyze_ = button(this, "Analyze", 130, 465, 80, 20);
    analyze_->setDefault(true);
    done_ = button(this, "Done", 225, 465, 80, 20);
    connect(analyze_, &QPushButton::clicked, this, [this] { Analyze(); });
    connect(done_, &QPushButton::clicked, this, [this] { close(); });
    progress_->raise();
    Event_Open();
}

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

void Window_Bankrupt::prepareRun() { Module_Statics::Calc_Originalpo(); }

RunResult Window_Bankrupt::run(SessionTable& table, RunObserver& observer, Histogram& histogram)
{
    return runBankruptcy({Bankroll, N_Samples}, table, observer, histogram);
}

void Window_Bankrupt::showStatics() { openStaticsWindow(); }

}  // namespace tools
