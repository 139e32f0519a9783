#pragma once

// What the two simulator windows share: the settings fields, the result
// labels, the progress bar, the chart, the Analyze and Done buttons, the run
// and its stopping, and the menu commands.

#include "tools/histogram.h"
#include "tools/qt/chart_canvas.h"
#include "tools/qt/tool_host.h"
#include "tools/session_runs.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tools {
class SimulatorSession;
}

namespace tools::qt {

// Where a simulator window's controls stand and what the captions that
// differ say: the two windows have the same controls, a few pixels apart.
struct SimulatorLayout {
    struct Box {
        int x, y, w, h;
    };
    struct Captioned {
        const char* caption;
        Box captionAt;
        Box at;
    };

    const char* title;      // the window's
    QPoint chartAt;         // the histogram
    Box heading;            // "Simulation Setteings :"
    Captioned settings[2];  // EditField1, EditField2
    Box upperRule;          // under the settings
    Box results;            // "Results :"
    Box experimental;       // "Experimental"
    Captioned played;       // StaticText13
    Box progress;           // over StaticText13 while a run plays
    Captioned figures[7];   // StaticText3 elements 2..8
    Box lowerRule;          // under the figures
    Box distribution;       // "Distribution :"
    Box bottomRule;         // under the chart
    Box hint;               // the Ctrl key's hint
};

class SimulatorWindow : public QWidget, public MenuTarget {
public:
    // The run: checks the settings, plays the samples, shows the results.
    void Analyze();
    bool running() const { return running_; }

    QLineEdit* settingField(int i) const { return fields_[i]; }  // 0: EditField1, 1: EditField2
    // StaticText13 and StaticText3 elements 2..8 (index 0 is StaticText13).
    QLabel* result(int element) const { return element == 0 ? played_ : results_[element]; }
    QProgressBar* progress() const { return progress_; }
    QPushButton* analyzeButton() const { return analyze_; }
    QPushButton* doneButton() const { return done_; }
    ChartCanvas* chart() const { return chart_; }
    const Histogram& histogram() const { return histogram_; }

    std::vector<play::MenuItem> enabledMenuItems() const override;
    bool handleMenuCommand(play::MenuItem item) override;

protected:
    SimulatorWindow(const HistogramScale& scale, ChartAxes axes, const SimulatorLayout& layout);

    // Reads and checks the settings fields; false (and a message saying
    // why) when they are not right.
    virtual bool readSettings() = 0;
    // Samples of the run, for the progress bar.
    virtual int samples() const = 0;
    // Before the run holds the game.
    virtual void prepareRun() {}
    virtual RunResult run(SessionTable& table, RunObserver& observer, Histogram& histogram) = 0;
    // After the results are shown.
    virtual void runEnded(const RunResult&) {}
    virtual void showStatics() = 0;
    virtual void Event_Open() = 0;

    void closeEvent(QCloseEvent* event) override;

    std::array<QLineEdit*, 2> fields_{};
    QLabel* played_ = nullptr;
    std::array<QLabel*, 9> results_{};
    QProgressBar* progress_ = nullptr;
    QPushButton* analyze_ = nullptr;
    QPushButton* done_ = nullptr;
    ChartCanvas* chart_ = nullptr;
    Histogram histogram_;

private:
    class Observer;
    void addControls(const SimulatorLayout& layout);
    void showResults(const RunResult& result);

    bool running_ = false;
    bool closeAfterRun_ = false;
    bool quitAfterRun_ = false;
    Observer* observer_ = nullptr;
};

}  // namespace tools::qt
