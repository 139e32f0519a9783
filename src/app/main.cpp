#include "display/colours_and_fonts.h"
#include "display/qt_sound_clip.h"
#include "display/resources.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/qt_services.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/startup.h"
#include "rules/rules_port.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"
#include "ui/rules_bridge.h"
#include "version.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <iostream>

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

    ui::Mainwindow window(display::tableResources());
    // The menu bar (the window takes it); its captions follow the language
    // the start-up reads.
    ui::MenuBar* menus = ui::buildMenuBar(new QMenuBar, Module1::settings().P_Menu_Language);
    window.Layout(menus->bar());
    stage("window", sinceStart);
    // Visible from its creation: the window system maps it while the
    // start-up runs, and the first paint, once the event loop runs, shows
    // the whole table.
    reportFirstPaint(window, sinceStart);
    window.show();

    ui::RulesBridge rulesBridge(window.table());
    rules::setRulesPort(&rulesBridge);
    play::ports().display = &window.table();
    const auto sounds = display::makeSoundPlayers();
    play::ports().sound = sounds.get();

    Module1::Main();
    menus->setLanguage(Module1::settings().P_Menu_Language);
    stage("start-up", sinceStart);
    window.Event_Open();
    stage("table drawn", sinceStart);
    const int status = QApplication::exec();

    play::ports() = play::Ports{};
    rules::setRulesPort(nullptr);
    return status;
}
