#pragma once

// Opening the tool windows. Each exists at most once; an opener creates it
// when there is none (with its defaults) and shows it. The main window's
// menu handlers call these.

#include <functional>

class QWidget;

namespace tools::qt {

class Window_Bankrupt;
class Window_Promotion;
class Window_Short;
class Window_Statics;

// Tools > "Short Session Analysis..." and Tools > "Bankruptcy...".
void Tool_Short_Action();
void Tool_Bankruptcy_Action();
// The promotions calculator's command; no menu item carries it.
void Tool_Promotion_Action();
// Option > "Show Statics" in the bankruptcy and promotions windows: the
// bonus-deal statistics, shown again as they were when only hidden.
void openStaticsWindow();

// Runs on each tool window once it is made, before it first shows: the
// program parents it to its main window, places it and joins it to the
// menus. Empty: the window stands alone where the window system puts it.
using NewToolWindowHook = std::function<void(QWidget&)>;
void setNewToolWindowHook(NewToolWindowHook hook);

// The windows that exist now (nullptr when closed).
Window_Short* shortSessionWindow();
Window_Bankrupt* bankruptcyWindow();
Window_Promotion* promotionWindow();
Window_Statics* staticsWindow();

}  // namespace tools::qt
