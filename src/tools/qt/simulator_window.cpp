/*
 * Qt simulator window that the bankruptcy window builds on. It lays out the settings fields, the
 * result labels, a progress bar and a chart from a SimulatorLayout. Analyze checks the settings
 * through the subclass, runs the samples under a SimulatorSession and redraws the chart as each
 * sample is counted, then fills in the results. The running_, closeAfterRun_ and quitAfterRun_
 * flags, together with observer_, let Close and Quit arrive during a run and take effect once it
 * ends.
 */
#include "tools/qt/simulator_window.h"

#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/step_guard.h"
#include "tools/number_text.h"
#include "tools/qt/tool_layout.h"
#include "tools/simulator_link.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace tools::qt {

using play::MenuItem;

// Draws each sample as it is counted and moves the progress bar.
class SimulatorWindow::Observer final : public LiveRunObserver {
public:
    Observer(SimulatorSession& session, SimulatorWindow& window) : LiveRunObserver(session), window_(window) {}
    void sampleTaken(const Histogram& h) override
    {
        // The bar of the column just counted grows by one step. For example, if column 3 now holds
        // 5, grow(3, 4, 5) is called. The progress bar's maximum is set to samples() before the
        // run.
        const int k = h.lastColumn();
        window_.chart_->grow(k, h.counts()[k] - 1, h.counts()[k]);
        window_.progress_->setValue(static_cast<int>(h.samples()));
    }

private:
    SimulatorWindow& window_;
};

SimulatorWindow::SimulatorWindow(const HistogramScale& scale, ChartAxes axes, const SimulatorLayout& layout)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      histogram_(scale)
{
    setWindowTitle(layout.title);
    setFixedSize(320, 500);
    // The window is deleted when it closes, so its pointers and settings do not outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    chart_ = new ChartCanvas(this);
    chart_->move(layout.chartAt);
    // The axes are placed from the same chartAt point as the canvas, so they line up with it.
    addChartAxes(this, layout.chartAt, axes);
    addControls(layout);
}

void SimulatorWindow::addControls(const SimulatorLayout& at)
{
    using namespace layout;
    using Box = SimulatorLayout::Box;
    const auto caption = [this](const QString& text, const Box& b) { return label(this, text, b.x, b.y, b.w, b.h); };
    const auto rule = [this](const Box& b) { separator(this, b.x, b.y, b.w, b.h); };

    caption("Simulation Setteings :", at.heading);
    for (int i = 0; i < 2; ++i) {
        const SimulatorLayout::Captioned& f = at.settings[i];
        caption(f.caption, f.captionAt);
        fields_[i] = field(this, "", f.at.x, f.at.y, f.at.w, f.at.h);
    }
    rule(at.upperRule);
    caption("Results :", at.results);
    caption("Experimental", at.experimental);
    caption(at.played.caption, at.played.captionAt);
    // The progress bar below shares this value's place and is shown over it only while a run
    // plays.
    played_ = value(this, at.played.at.x, at.played.at.y, at.played.at.w, at.played.at.h);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(at.progress.x, at.progress.y, at.progress.w, at.progress.h);
    // The range is replaced by setMaximum(samples()) when a run starts.
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setVisible(false);
    for (int i = 0; i < 7; ++i) {
        const SimulatorLayout::Captioned& f = at.figures[i];
        caption(f.caption, f.captionAt);
        // Entries 0 and 1 of results_ stay null. result(0) answers with played_ instead.
        results_[2 + i] = value(this, f.at.x, f.at.y, f.at.w, f.at.h);
    }
    rule(at.lowerRule);
    const Box& d = at.distribution;
    label(this, "Distribution :", d.x, d.y, d.w, d.h, Qt::AlignLeft | Qt::AlignTop)->setWordWrap(true);
    rule(at.bottomRule);
    QLabel* hint = label(this, QString::fromUtf8("Press \u2303(Ctrl) Key to Break Analysis."), at.hint.x, at.hint.y,
                         at.hint.w, at.hint.h, Qt::AlignHCenter | Qt::AlignVCenter);
    hint->setWordWrap(true);
    analyze_ = button(this, "Analyze", 130, 465, 80, 20);
    // Being the default button, Analyze is pressed by the Return key.
    analyze_->setDefault(true);
    done_ = button(this, "Done", 225, 465, 80, 20);
    connect(analyze_, &QPushButton::clicked, this, [this] { Analyze(); });
    connect(done_, &QPushButton::clicked, this, [this] { close(); });
    // The bar was made before the labels that follow it, so it is raised to draw above them where
    // they overlap.
    progress_->raise();
}

void SimulatorWindow::Analyze()
{
    // This stops a second run from starting inside one that is already playing, for example from a
    // repeated click or menu command.
    if (running_)
        return;
    if (!canStartSimulator()) {
        platform::messageBox().show(play::isTutorEligible()
                                        ? "A simulation can start once the hand in play is finished."
                                        : "This game cannot be simulated: its hands are not analysed.");
        return;
    }
    if (!readSettings())
        return;
    // prepareRun comes before the session is opened, so the subclass's figures are up to date when
    // the run reads them.
    prepareRun();
    running_ = true;
    analyze_->setEnabled(false);
    done_->setEnabled(false);
    LiveTable table;
    RunResult result;
    {
        // The session lives only inside this block, so it ends before the results are shown and
        // the buttons come back.
        SimulatorSession session;
        histogram_.clear();
        chart_->showCounts(histogram_.counts());
        progress_->setMaximum(samples());
        progress_->setValue(0);
        progress_->setVisible(true);
        Observer observer(session, *this);
        // observer_ lets Close and Quit ask the run to stop. It is cleared before the observer
        // goes out of scope, so it never points at a destroyed object.
        observer_ = &observer;
        result = run(table, observer, histogram_);
        observer_ = nullptr;
    }
    progress_->setValue(0);
    progress_->setVisible(false);
    showResults(result);
    // A Quit received during the run wins over a Close. The close() call passes this time because
    // running_ is false again.
    runEnded(result);
    running_ = false;
    analyze_->setEnabled(true);
    done_->setEnabled(true);
    if (quitAfterRun_)
        toolHost().quit();
    else if (closeAfterRun_)
        close();
}

void SimulatorWindow::showResults(const RunResult& r)
{
    if (r.refused)
        platform::messageBox().show("The game could not be played; the simulation has stopped.");
    played_->setText(QString::number(r.games));
    const HistogramScale& scale = histogram_.scale();
    // A return of 0.9875 is passed as 98.75 and gets "%" appended. With no return, kNoFigure is
    // shown.
    results_[2]->setText(QString::fromStdString(r.grandReturn ? shortNumberText(*r.grandReturn * 100.0, 8) + "%"
                                                              : std::string(kNoFigure)));
    const ExtremeTexts extremes = extremeTexts(histogram_, r);
    results_[3]->setText(QString::fromStdString(extremes.minimum));
    results_[4]->setText(QString::fromStdString(extremes.maximum));
    const std::optional<Quartiles> q = histogram_.quartiles();
    // This yields one quartile, or nothing when the histogram has none, so each label then shows
    // what statisticText gives for a missing figure.
    const auto part = [&](double Quartiles::*member) -> std::optional<double> {
        if (!q)
            return std::nullopt;
        return (*q).*member;
    };
    results_[5]->setText(QString::fromStdString(statisticText(part(&Quartiles::q1), scale)));
    results_[6]->setText(QString::fromStdString(statisticText(part(&Quartiles::q2), scale)));
    results_[7]->setText(QString::fromStdString(statisticText(part(&Quartiles::q3), scale)));
    // This is the range between quartiles, q3 - q1. For example, q1 2 and q3 5 give 3.
    const std::optional<double> spread = q ? std::optional<double>(q->q3 - q->q1) : std::nullopt;
    results_[8]->setText(QString::fromStdString(statisticText(spread, scale)));
}

std::vector<play::MenuItem> SimulatorWindow::enabledMenuItems() const
{
    return toolWindowMenuItems(MenuItem::Option_showstatics);
}

bool SimulatorWindow::handleMenuCommand(play::MenuItem item)
{
    // Close and Quit wait for a run in progress to end, and Close closes the
    // window rather than hiding it: it is made afresh when next opened.
    if (item == MenuItem::File_Close) {
        // close() goes through closeEvent, so during a run the close is held back until the run
        // ends.
        close();
    } else if (item == MenuItem::File_Quit) {
        if (running_) {
            quitAfterRun_ = true;
            // observer_ is null between runs, and a run in progress is asked to stop.
            if (observer_)
                observer_->requestClose();
        } else {
            toolHost().quit();
        }
    } else if (item == MenuItem::Option_showstatics) {
        showStatics();
    } else {
        return handleToolWindowCommand(item, *this);
    }
    return true;
}

void SimulatorWindow::closeEvent(QCloseEvent* event)
{
    // A run in progress ends after its current game; the window closes then.
    if (running_) {
        closeAfterRun_ = true;
        if (observer_)
            observer_->requestClose();
        // Ignoring the event keeps the window open. Analyze calls close() again once the run has
        // ended.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace tools::qt
