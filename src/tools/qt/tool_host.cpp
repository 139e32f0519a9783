/*
 * Gives the default ToolHost, which forwards to the play controller's ports and the application's
 * quit, and holds the installed host. It also gives the menu items and commands that every tool
 * window shares.
 */
#include "tools/qt/tool_host.h"

#include "play/ports/ports.h"

#include <QApplication>
#include <QWidget>

namespace tools::qt {

void ToolHost::showMainWindow() { play::ports::window().showMainWindow(); }
void ToolHost::showAboutWindow() { play::ports::window().showAboutWindow(); }
void ToolHost::showPlayStatistics() { play::ports::tutor().redrawStatisticsWindow(); }
void ToolHost::quit() { QCoreApplication::quit(); }

namespace {

ToolHost* g_host = nullptr;

}  // namespace

ToolHost& toolHost()
{
    static ToolHost fallback;
    // The fallback is made on first use and serves whenever no host is installed, including after
    // setToolHost(nullptr).
    return g_host ? *g_host : fallback;
}

void setToolHost(ToolHost* host) { g_host = host; }

std::vector<play::MenuItem> toolWindowMenuItems(play::MenuItem own)
{
    using play::MenuItem;
    // The window's own item is always last.
    return {MenuItem::About, MenuItem::File_Close, MenuItem::File_Quit, MenuItem::Control_Mainwindow, own};
}

bool handleToolWindowCommand(play::MenuItem item, QWidget& window)
{
    using play::MenuItem;
    if (item == MenuItem::About)
        toolHost().showAboutWindow();
    else if (item == MenuItem::File_Close)
        window.hide();
    else if (item == MenuItem::File_Quit)
        toolHost().quit();
    else if (item == MenuItem::Control_Mainwindow)
        toolHost().showMainWindow();
    else
        return false;
    return true;
}

// The result is null when no window is active or the active one is not a tool window.
MenuTarget* activeToolWindow() { return dynamic_cast<MenuTarget*>(QApplication::activeWindow()); }

}  // namespace tools::qt
