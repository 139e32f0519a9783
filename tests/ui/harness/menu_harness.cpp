// A window of the table's size that hosts the menu bar and opens the small
// windows, for looking at them under a virtual display:
//   menu_harness [ja|en] [about|about-tall|palette|soundtest]...
// Every command chosen from the menus is printed on stdout.

#include "display/qt_sound_clip.h"
#include "display/sound_test_window.h"
#include "platform/qt/qt_services.h"
#include "play/option_marks.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "rules/game_rules.h"
#include "rules/rules_port.h"
#include "rules/rules_state.h"
#include "ui/about_window.h"
#include "ui/card_palette.h"
#include "ui/menu_bar.h"
#include "ui/menu_window_port.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <iostream>
#include <optional>

namespace {

// Shift as the About window sees it, for the tall view.
class ShiftHeld final : public platform::KeyState {
public:
    bool command() override { return false; }
    bool option() override { return false; }
    bool shift() override { return true; }
    bool isDown(platform::Key) override { return false; }
};

// The Games menu's marks, as the program's rules port sets them.
class GameMarks final : public rules::RulesPort {
public:
    explicit GameMarks(ui::MenuBar& bar) : bar_(bar) {}
    void setGameChecked(rules::GameKind kind, bool checked) override
    {
        if (const std::optional<play::MenuItem> item = play::gameMenuItem(kind))
            bar_.setChecked(*item, checked);
    }

private:
    ui::MenuBar& bar_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::qt::QtServices services;
    Module1::rules().gamekind = 32;
    Module1::Set_Games();

    QMainWindow window;
    window.setWindowTitle("Kelvane");
    window.setFixedSize(800, 600);
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(51, 51, 51));
    window.setPalette(dark);

    int language = 1;
    QStringList opens;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == "ja")
            language = 0;
        else if (arg == "en")
            language = 1;
        else
            opens << arg;
    }

    ui::MenuBar* bar = ui::buildMenuBar(window.menuBar(), language);
    ui::MenuWindowPort port(*bar, &window);
    play::ports::ports().window = &port;
    auto sound = display::makeSoundPlayers();
    play::ports::ports().sound = sound.get();
    QObject::connect(bar, &ui::MenuBar::command,
                     [](play::MenuItem item) { std::cout << play::menuItemName(item) << std::endl; });

    // The start-up's marks, for the look of the menus.
    Module1::settings().SoundPlay = true;
    play::showOptionMarks();
    GameMarks marks(*bar);
    rules::setRulesPort(&marks);
    Module1::Set_Games();
    window.show();

    ShiftHeld shift;
    QTimer::singleShot(300, [&] {
        for (const QString& what : opens) {
            if (what == "about") {
                ui::openAboutWindow(&window);
            } else if (what == "about-tall") {
                platform::services().keys = &shift;
                ui::openAboutWindow(&window);
            } else if (what == "palette") {
                ui::openCardPalette(&window)->move(window.geometry().topLeft() + QPoint(40, 120));
            } else if (what == "soundtest") {
                display::openSoundTestWindow(&window)->move(window.geometry().topLeft() + QPoint(420, 120));
            }
        }
    });
    return app.exec();
}
