/*
 * Keeps one instance of each tool window. Each opener makes the window if none exists, runs the
 * new-window hook on it once, then shows it, raises it and brings it to the front.
 */
#include "tools/qt/tool_windows.h"

#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_promotion.h"
#include "tools/qt/window_short.h"
#include "tools/qt/window_statics.h"

#include <QPointer>

#include <utility>

namespace tools::qt {

namespace {

QPointer<Window_Short> g_short;
QPointer<Window_Bankrupt> g_bankrupt;
QPointer<Window_Promotion> g_promotion;
QPointer<Window_Statics> g_statics;
NewToolWindowHook g_newWindowHook;

template <class Window>
Window* open(QPointer<Window>& instance)
{
    // QPointer becomes null once the window is deleted on close, so the next open makes a new
    // window with its defaults.
    if (!instance) {
        instance = new Window();
        // The hook runs only for a new window, before its first show.
        if (g_newWindowHook)
            g_newWindowHook(*instance);
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

}  // namespace

void Tool_Short_Action() { open(g_short); }
void Tool_Bankruptcy_Action() { open(g_bankrupt); }
void Tool_Promotion_Action() { open(g_promotion); }
void openStaticsWindow() { open(g_statics); }

void setNewToolWindowHook(NewToolWindowHook hook) { g_newWindowHook = std::move(hook); }

Window_Short* shortSessionWindow() { return g_short; }
Window_Bankrupt* bankruptcyWindow() { return g_bankrupt; }
Window_Promotion* promotionWindow() { return g_promotion; }
Window_Statics* staticsWindow() { return g_statics; }

}  // namespace tools::qt
