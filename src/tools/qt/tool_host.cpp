#include "tools/qt/tool_host.h"

#include "play/ports/ports.h"

#include <QApplication>
#include <QWidget>

namespace tools {

void ToolHost::showMainWindow() { play::window().showMainWindow(); }
void ToolHost::showAboutWindow() { play::window().showAboutWindow(); }
void ToolHost::showPlayStatistics() { play::tutor().redrawStatisticsWindow(); }
void ToolHost::quit() { QCoreApplication::quit(); }

namespace {

ToolHost* g_host = nullptr;

}  // namespace

ToolHost& toolHost()
{
    static ToolHost fallback;
    return g_host ? *g_host : fallback;
}

void setToolHost(ToolHost* host) { g_host = host; }

std::vector<std::string_view> toolWindowMenuItems(std::string_view own)
{
    return {menu::kAbout, menu::kClose, menu::kQuit, menu::kShowMainWindow, own};
}

bool handleToolWindowCommand(std::string_view item, QWidget& window)
{
    if (item == menu::kAbout)
        toolHost().showAboutWindow();
    else if (item == menu::kClose)
        window.hide();
    else if (item == menu::kQuit)
        toolHost().quit();
    else if (item == menu::kShowMainWindow)
        toolHost().showMainWindow();
    else
        return false;
    return true;
}

MenuTarget* activeToolWindow() { return dynamic_cast<MenuTarget*>(QApplication::activeWindow()); }

}  // namespace tools
