/*
 * Routes the menu bar's commands and the play controller's window requests to the table's windows.
 * The bar's command signals reach command(). That function offers the item to the front tool
 * window first, runs the play command otherwise, and then always reruns the enabling pass. The
 * pass is a hook on the bar: it runs play's enabling and then enables the front tool's items. The
 * palettes are made on first show and tracked by guarded pointers. The openers return callables,
 * and a file dialog's opener stays empty until files are attached.
 */
#include "ui/window_host.h"

#include "display/sound_switch.h"
#include "display/sound_test_window.h"
#include "platform/qt/window_showing.h"
#include "play/commands/command_ports.h"
#include "play/commands/menu_commands.h"
#include "play/commands/menu_enabling.h"
#include "play/ports/ports.h"
#include "play/startup.h"
#include "tools/qt/tool_windows.h"
#include "ui/about_window.h"
#include "ui/card_palette.h"
#include "ui/control_palette.h"
#include "ui/counter_palette.h"
#include "ui/files_wiring.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"
#include "ui/tools_wiring.h"
#include "ui/tutor_wiring.h"
#include "ui/window_placement.h"

namespace ui {

WindowHost::WindowHost(Mainwindow& main, MenuBar& bar) : MenuWindowPort(bar, &main), main_(main)
{
    // The main window is the connections' context, so they end when it is destroyed. The
    // Ctrl+Shift signal runs the item's Shift variant.
    QObject::connect(&bar, &MenuBar::command, &main, [this](play::MenuItem item) { command(item); });
    QObject::connect(&bar, &MenuBar::shiftCommand, &main, [this](play::MenuItem item) { command(item, true); });
    // The returned id lets the destructor remove the hook again. The hook captures nothing and
    // works only on the bar it is handed.
    enablingHook_ = bar.addEnablingHook([](MenuBar& menus) {
        play::commands::Event_EnableMenuItems();
        ToolsWiring::enableFrontToolItems(menus);
    });
}

WindowHost::~WindowHost()
{
    menuBar().removeEnablingHook(enablingHook_);
    // The global ports are cleared only if install() set them, so a host that was never installed
    // leaves them as they are.
    if (installed_) {
        play::ports::ports().window = nullptr;
        play::commands::commandPorts().host = nullptr;
        play::commands::commandPorts().windows = nullptr;
    }
    // A QPointer reads null once Qt has deleted its palette, and deleting null does nothing, so a
    // palette already gone is not deleted twice.
    delete control_.data();
    delete counter_.data();
}

void WindowHost::install()
{
    play::ports::ports().window = this;
    play::commands::commandPorts().host = this;
    play::commands::commandPorts().windows = this;
    installed_ = true;
}

void WindowHost::command(play::MenuItem item, bool shift)
{
    // When the front tool window handles the command, the enabling pass still reruns, but no
    // main-window command runs.
    if (ToolsWiring::frontToolCommand(item)) {
        menuBar().EnableMenuItems();
        return;
    }
    // The application's own command; every other goes to the main window.
    if (item == play::MenuItem::Control_Mainwindow)
        play::App_ShowMainWindow();
    else if (shift)
        play::commands::runShiftVariant(item);
    else
        play::commands::runCommand(item);
    // Every path ends with the pass, so the items' enabled states follow what the command changed.
    menuBar().EnableMenuItems();
}

Controlpalette* WindowHost::controlPalette() const { return control_; }

CounterPalette* WindowHost::counterPalette() const { return counter_; }

// --- play's window port -------------------------------------------------------------

void WindowHost::setSelectButtonsEnabled(bool enabled)
{
    // Until the control palette is first shown there are no buttons, and the request is dropped.
    if (control_)
        control_->setSelectButtonsEnabled(enabled);
}

void WindowHost::showMainWindow()
{
    // showNormal undoes a minimise before raise and activation bring the window forward.
    main_.showNormal();
    main_.raise();
    main_.activateWindow();
}

void WindowHost::gameChanged() { placePalettesAgainUnlessMoved(); }

// --- the commands' host ----------------------------------------------------------------

// Palettes are shown and hidden in turn with the window manager
// (platform/qt/window_showing.h); a palette's place is chosen as it is shown.
void WindowHost::showControlPalette()
{
    // Made on first show as a child of the main window, and kept after hiding so that later shows
    // reuse it.
    if (!control_)
        control_ = new Controlpalette(&main_);
    // The place is computed inside the deferred step, so it uses the main window's position at the
    // moment of showing.
    platform::qt::showInTurn(*control_, [this] {
        placePaletteBeforeShowing(*control_, main_, kControlPalettePlace);
        control_->show();
        control_->raise();
    });
}

void WindowHost::hideControlPalette()
{
    // Hiding a palette that was never made does nothing, so no palette is created just to hide it.
    if (control_)
        platform::qt::hideInTurn(*control_, [this] { control_->hide(); });
}

void WindowHost::showCounterPalette()
{
    if (!counter_)
        counter_ = new CounterPalette(&main_, main_.table());
    platform::qt::showInTurn(*counter_, [this] {
        placePaletteBeforeShowing(*counter_, main_, kCounterPalettePlace);
        counter_->setShown(true);
        counter_->raise();
    });
}

void WindowHost::hideCounterPalette()
{
    if (counter_)
        platform::qt::hideInTurn(*counter_, [this] { counter_->setShown(false); });
}

void WindowHost::flipSound()
{
    // The Sound Test window shows the switch too.
    display::flipSound();
}

// The close goes through the main window, so its close handling applies, including the tool runs
// stopped by the tools' event filter.
void WindowHost::closeMainWindow() { main_.close(); }

// --- windows --------------------------------------------------------------------------------

play::commands::Opener WindowHost::window_About()
{
    // These openers capture this, so they must run while the host is alive; the tool windows'
    // openers capture nothing.
    return [this] { openAboutWindow(&main_); };
}

play::commands::Opener WindowHost::Cardpalette()
{
    return [this] { openCardPalette(&main_); };
}

play::commands::Opener WindowHost::Window_SoundTest()
{
    return [this] { display::openSoundTestWindow(&main_); };
}

play::commands::Opener WindowHost::Window_Short()
{
    return [] { tools::qt::Tool_Short_Action(); };
}

play::commands::Opener WindowHost::Window_Bankrupt()
{
    return [] { tools::qt::Tool_Bankruptcy_Action(); };
}

play::commands::Opener WindowHost::Window_Statics()
{
    return [] { tools::qt::openStaticsWindow(); };
}

play::commands::Opener WindowHost::Window_Promotion()
{
    return [] { tools::qt::Tool_Promotion_Action(); };
}

// --- the files' dialogs ---------------------------------------------------------------

play::commands::Opener WindowHost::Dialog_Records()
{
    // Until attachFiles gives the files, this is an empty Opener, which callers must test before
    // calling.
    return files_ ? files_->Dialog_Records() : play::commands::Opener{};
}

play::commands::Opener WindowHost::Dialog_Preferences()
{
    return files_ ? files_->Dialog_Preferences() : play::commands::Opener{};
}

play::commands::Opener WindowHost::Dialog_SelectBack()
{
    return files_ ? files_->Dialog_SelectBack() : play::commands::Opener{};
}

play::commands::Opener WindowHost::Window_Paytable()
{
    return files_ ? files_->Window_Paytable() : play::commands::Opener{};
}

play::commands::Opener WindowHost::Dialog_SetCredits()
{
    return files_ ? files_->Dialog_SetCredits() : play::commands::Opener{};
}

// --- the tutor's windows ----------------------------------------------------------------

play::commands::Opener WindowHost::Window_Detail()
{
    // The tutor's windows open with the main window as parent, and the detail window is modal.
    return [this] { TutorWiring::openDetail(main_); };
}

play::commands::Opener WindowHost::Window_Freq()
{
    return [this] { TutorWiring::openStatistics(main_); };
}

}  // namespace ui
