#pragma once

// The windows of the table put together: the main window with its menu
// bar, the two palettes, and the small windows the menu commands open. It
// is the play controller's window port (menu items, the palette's Select
// buttons, the main window shown again), the host of the main window's
// commands (palettes, sound switch, the one close) and their window seams;
// it delivers the menu bar's commands to their handlers and runs the menus'
// enabling pass.

#include "play/commands/command_host.h"
#include "play/commands/window_seams.h"
#include "ui/menu_window_port.h"

#include <QPointer>

namespace ui {

class Controlpalette;
class CounterPalette;
class FilesWiring;
class Mainwindow;
class MenuBar;

class WindowHost final : public MenuWindowPort, public play::commands::CommandHost, public play::commands::WindowSeams {
public:
    WindowHost(Mainwindow& main, MenuBar& bar);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Installs this object as the play controller's window port and the
    // commands' host and seams (until destroyed).
    void install();

    // --- play's window port, beyond the menu items
    void setSelectButtonsEnabled(bool enabled) override;
    void showMainWindow() override;
    void gameChanged() override;

    // --- the commands' host
    void showControlPalette() override;
    void hideControlPalette() override;
    void showCounterPalette() override;
    void hideCounterPalette() override;
    void flipSound() override;
    void closeMainWindow() override;

    // --- the windows this layer has; the others come with their own parts
    play::commands::Opener window_About() override;
    play::commands::Opener Cardpalette() override;
    play::commands::Opener Window_SoundTest() override;
    // --- the tutor's windows
    play::commands::Opener Window_Detail() override;
    play::commands::Opener Window_Freq() override;
    // The tool windows, children of the main window (ui/tools_wiring.h).
    play::commands::Opener Window_Short() override;
    play::commands::Opener Window_Bankrupt() override;
    play::commands::Opener Window_Statics() override;
    play::commands::Opener Window_Promotion() override;

    // --- the files' dialogs, once the program's files are attached
    void attachFiles(FilesWiring* files) { files_ = files; }
    play::commands::Opener Dialog_Records() override;
    play::commands::Opener Dialog_Preferences() override;
    play::commands::Opener Dialog_SelectBack() override;
    play::commands::Opener Window_Paytable() override;
    play::commands::Opener Dialog_SetCredits() override;

    // A command of the menu bar by its item; `shift`: its Shift variant,
    // asked for by its Ctrl+Shift shortcut.
    void command(play::MenuItem item, bool shift = false);

    Controlpalette* controlPalette() const;
    CounterPalette* counterPalette() const;

private:
    Mainwindow& main_;
    QPointer<Controlpalette> control_;
    QPointer<CounterPalette> counter_;
    FilesWiring* files_ = nullptr;
    int enablingHook_ = 0;
    bool installed_ = false;
};

}  // namespace ui
