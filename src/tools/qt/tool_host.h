#pragma once

// What the tool windows ask of the rest of the program, and how the main
// window reaches their menu commands. The main window installs its own host
// (quitting through its close, so that the resume file is written once);
// without one, the play controller's window port and the application's
// quit are used.

#include "play/menu_item.h"

#include <vector>

class QWidget;

namespace tools::qt {

class ToolHost {
public:
    virtual ~ToolHost() = default;
    virtual void showMainWindow();
    virtual void showAboutWindow();
    // The play-statistics window ("Statics" of the main window), opened and redrawn.
    virtual void showPlayStatistics();
    virtual void quit();
};

ToolHost& toolHost();
// Installs a host (nullptr: the default again); the caller keeps it alive.
void setToolHost(ToolHost* host);

// A tool window's menu commands while it is the front window: the items it
// enables, and the handler of each (false for an item it does not handle).
class MenuTarget {
public:
    virtual ~MenuTarget() = default;
    virtual std::vector<play::MenuItem> enabledMenuItems() const = 0;
    virtual bool handleMenuCommand(play::MenuItem item) = 0;
};

// The items every tool window enables (About, Close, Quit, Show Main
// Window), then its own.
std::vector<play::MenuItem> toolWindowMenuItems(play::MenuItem own);
// The commands every tool window answers alike: About, Quit, Show Main
// Window, and Close, which hides `window` (the window keeps what it shows
// for the next time it is opened). False for any other item.
bool handleToolWindowCommand(play::MenuItem item, QWidget& window);

// The tool window in front, if the active window is one.
MenuTarget* activeToolWindow();

}  // namespace tools::qt
