#pragma once

// The tool windows (the two session simulators, the bonus-deal statistics
// and the promotions calculator) joined to the program: they open from the
// main window's commands as its children, beside the table; they reach the
// main window, the About window and the play statistics through this
// program's host, and quit through the main window's close; and while one
// of them is in front, the menu commands it handles go to it and the
// enabling pass enables its items.
//
// On Linux the menu bar lives in the main window, so a tool window in front
// takes its commands through their shortcuts: its items' actions are added
// to it. A click on the menu bar brings the main window to the front first,
// and the main window's commands run.

#include "tools/qt/tool_host.h"

#include <QObject>

#include <string_view>

class QWidget;

namespace ui {

class Mainwindow;
class MenuBar;

class ToolsWiring final : public QObject, public tools::qt::ToolHost {
public:
    // Installs the host and the opening hook until destroyed.
    ToolsWiring(Mainwindow& main, MenuBar& bar);
    ~ToolsWiring() override;
    ToolsWiring(const ToolsWiring&) = delete;
    ToolsWiring& operator=(const ToolsWiring&) = delete;

    // --- the tool windows' host
    void showMainWindow() override;
    void showAboutWindow() override;
    void showPlayStatistics() override;
    void quit() override;

    // The tool window in front runs the command when it handles it: true
    // then, and the main window must not run it too.
    static bool frontToolCommand(play::MenuItem item);
    // After the main window's enabling pass: the items of the tool window
    // in front, if any, are enabled too. The bar is the main window's, so
    // its other items keep the table's state (a game is not offered while
    // a run holds the table) and run the main window's commands.
    static void enableFrontToolItems(MenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void joinNewWindow(QWidget& window);
    void stopRunsForClose();

    Mainwindow& main_;
    MenuBar& bar_;
    int opened_ = 0;  // windows made so far, for their cascade
};

}  // namespace ui
