#include "display/colours_and_fonts.h"
#include "display/qt_sound_clip.h"
#include "display/resources.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/keyboard_focus.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/termination_signals.h"
#include "platform/services.h"
#include "play/commands/table_events.h"
#include "play/ports/ports.h"
#include "play/table_state.h"
#include "rules/rules_port.h"
#include "rules/rules_state.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "version.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

namespace {

bool timingWanted() { return std::getenv("KELVANE_STARTUP_TIMING") != nullptr; }

void stage(const char* name, const QElapsedTimer& sinceStart)
{
    if (timingWanted())
        std::cerr << "kelvane: " << name << " at " << sinceStart.elapsed() << " ms\n";
}

// With KELVANE_STARTUP_TIMING set, the time from the start of main() until
// the table has first been painted goes to standard error; set to "quit",
// the program then ends (for measuring start-up from a script).
void reportFirstPaint(ui::Mainwindow& window, const QElapsedTimer& sinceStart)
{
    if (!timingWanted())
        return;
    window.tableArea()->onFirstPaint = [&sinceStart] {
        const qint64 painted = sinceStart.elapsed();
        // The canvases are painted in the same pass, right after the window.
        QTimer::singleShot(0, [painted, &sinceStart] {
            std::cerr << "kelvane: table painted " << painted << " ms after start, on screen by "
                      << sinceStart.elapsed() << " ms\n";
            if (std::strcmp(std::getenv("KELVANE_STARTUP_TIMING"), "quit") == 0)
                QApplication::quit();
        });
    };
}

// With KELVANE_TRACE_FILES set, every write of the program's files is named
// on standard error as it happens (for the end-to-end test, which counts
// them); the files themselves are handled as usual.
class TracedFiles final : public play::ports::FilesPort {
public:
    explicit TracedFiles(play::ports::FilesPort& files) : files_(files) {}
    void Read_Preferences() override { files_.Read_Preferences(); }
    void Read_Records() override { files_.Read_Records(); }
    void Write_Records() override
    {
        std::cerr << "kelvane: files Write_Records\n";
        files_.Write_Records();
    }
    void Read_DefaultPay() override { files_.Read_DefaultPay(); }
    void Read_Resume() override { files_.Read_Resume(); }
    void Write_Resume() override
    {
        std::cerr << "kelvane: files Write_Resume\n";
        files_.Write_Resume();
    }
    play::ports::LocalTime now() override { return files_.now(); }

private:
    play::ports::FilesPort& files_;
};

// With KELVANE_TRACE_STEPS set, the table's status and game are named on
// standard error whenever the menus follow the table while no step runs:
// after every key, click, tick and game switch. The end-to-end test waits
// for these instead of guessing how long a step takes.
class TracedWindow final : public play::ports::WindowPort {
public:
    explicit TracedWindow(play::ports::WindowPort& window) : window_(window) {}
    void setCaption(play::MenuItem item, std::string_view caption) override { window_.setCaption(item, caption); }
    void setChecked(play::MenuItem item, bool checked) override { window_.setChecked(item, checked); }
    void setEnabled(play::MenuItem item, bool enabled) override { window_.setEnabled(item, enabled); }
    void EnableMenuItems() override
    {
        window_.EnableMenuItems();
        if (!Module1::table().F_Game_Busy)
            std::cerr << "kelvane: ready, status " << Module1::statusNumber(Module1::table().GameStatus) << ", game "
                      << Module1::rules().gamekind << '\n';
    }
    void setSelectButtonsEnabled(bool enabled) override { window_.setSelectButtonsEnabled(enabled); }
    void gameChanged() override { window_.gameChanged(); }
    void showAboutWindow() override { window_.showAboutWindow(); }
    void showMainWindow() override { window_.showMainWindow(); }

private:
    play::ports::WindowPort& window_;
};

}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << kelvane::kProgramName << ' ' << kelvane::kVersion << '\n';
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelvane");
    platform::qt::QtServices services;
    // The picture files decode on their own threads while the window is made.
    display::tableResources().prefetch();
    display::installFontSubstitutions();
    stage("application", sinceStart);

    // The traces outlive the program, which puts the ports they stand in
    // for back as it goes.
    std::optional<TracedFiles> tracedFiles;
    std::optional<TracedWindow> tracedWindow;
    ui::Program program(display::tableResources());
    ui::Mainwindow& window = program.window();
    // A signal that ends the session quits as the Quit command does: through
    // the main window's close.
    platform::qt::quitOnTerminationSignals(app, [&window] { window.close(); });
    platform::qt::keepKeyboardFocusInStep();
    stage("window", sinceStart);
    // Visible from its creation: the window system maps it while the
    // start-up runs, and the first paint, once the event loop runs, shows
    // the whole table.
    reportFirstPaint(window, sinceStart);
    window.show();
    const auto sounds = display::makeSoundPlayers();
    play::ports::ports().sound = sounds.get();
    if (std::getenv("KELVANE_TRACE_FILES")) {
        tracedFiles.emplace(play::ports::files());
        play::ports::ports().files = &*tracedFiles;
    }
    if (std::getenv("KELVANE_TRACE_STEPS")) {
        tracedWindow.emplace(play::ports::window());
        play::ports::ports().window = &*tracedWindow;
    }

    program.start();
    stage("table drawn", sinceStart);
    // However the program ends, the hand is settled and the resume file
    // written, once.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { play::commands::finalClose(); });
    const int status = QApplication::exec();

    return status;
}
