#include "tools/qt/window_short.h"

#include "platform/services.h"
#include "tools/qt/tool_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace tools {

using namespace layout;

Window_Short::Window_Short()
    : SimulatorWindow(kSessionReturnScale, {122, 260}, ChartAxes::SessionReturn, "Short Session Analysis")
{
    label(this, "Simulation Setteings :", 5, 5, 150, 16);
    label(this, "Session Period", 5, 25, 120, 18);
    fields_[0] = field(this, "", 235, 20, 80, 18);
    label(this, "n/o samples", 5, 45, 120, 18);
    fields_[1] = field(this, "", 235, 40, 80, 18);
    separator(this, 4, 63, 312, 4);
    label(this, "Results :", 5, 74, 150, 16);
    label(this, "Experimental", 236, 74, 80, 16);
    label(this, "n/o Total Played", 5, 95, 100, 16);
    played_ = value(this, 215, 93, 100, 18);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(235, 91, 80, 20);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setVisible(false);
    label(this, "Grand Total p/o%", 5, 117, 100, 16);
    results_[2] = value(this, 235, 115, 80, 18);
    const char* captions[] = {"Minimum p/o%",     "Maximum p/o%", "Q1 p/o%",
                              "Q2 p/o% (Median)", "Q3 p/o%",      "Range of Quantile"};
    const int tops[] = {133, 151, 171, 189, 207, 225};
    for (int i = 0; i < 6; ++i) {
        label(this, captions[i], i == 5 ? 6 : 5, tops[i], 100, 18);
        results_[3 + i] = value(this, 235, tops[i], 80, 18);
    }
    separator(this, 4, 242, 312, 4);
    label(this, "Distribution :", 4, 258, 85, 30, Qt::AlignLeft | Qt::AlignTop)->setWordWrap(true);
    separator(this, 3, 430, 312, 4);
    QLabel* hint = label(this, QString::fromUtf8("Press \u2303(Ctrl) Key to Break Analysis."), 6, 440, 308, 20,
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

void Window_Short::Event_Open()
{
    SesPeriod = 100;
    N_Samples = 100;
    fields_[0]->setText(QString::number(SesPeriod));
    fields_[1]->setText(QString::number(N_Samples));
    histogram_.clear();
    chart_->showCounts(histogram_.counts());
}

bool Window_Short::readSettings()
{
    const auto checked = checkShortSession(fields_[0]->text().toStdString(), fields_[1]->text().toStdString());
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

}  // namespace tools
