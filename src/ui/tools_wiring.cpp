#include "ui/tools_wiring.h"

#include "platform/qt/window_owner.h"
#include "play/commands/command_ports.h"
#include "play/startup.h"
#include "tools/qt/simulator_window.h"
#include "tools/qt/tool_windows.h"
#include "tools/qt/window_bankrupt.h"
#include "tools/qt/window_short.h"
#include "ui/about_window.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

namespace ui {

ToolsWiring::ToolsWiring(Mainwindow& main, MenuBar& bar) : main_(main), bar_(bar)
{
    tools::qt::setToolHost(this);
    tools::qt::setNewToolWindowHook([this](QWidget& window) { joinNewWindow(window); });
    main_.installEventFilter(this);
}

ToolsWiring::~ToolsWiring()
{
    main_.removeEventFilter(this);
    tools::qt::setNewToolWindowHook({});
    tools::qt::setToolHost(nullptr);
}

// --- the host ------------------------------------------------------------------------------

void ToolsWiring::showMainWindow() { play::App_ShowMainWindow(); }

void ToolsWiring::showAboutWindow() { openAboutWindow(&main_); }

void ToolsWiring::showPlayStatistics()
{
    if (const play::commands::Opener open = play::commands::windowSeams().Window_Freq())
        open();
}

void ToolsWiring::quit()
{
    // The one way out: the main window's close settles the hand and writes
    // the resume file once.
    main_.close();
}

// --- the menus -------------------------------------------------------------------------------

bool ToolsWiring::frontToolCommand(play::MenuItem item)
{
    tools::qt::MenuTarget* tool = tools::qt::activeToolWindow();
    return tool && tool->handleMenuCommand(item);
}

void ToolsWiring::enableFrontToolItems(MenuBar& bar)
{
    if (const tools::qt::MenuTarget* tool = tools::qt::activeToolWindow())
        for (play::MenuItem item : tool->enabledMenuItems())
            bar.setEnabled(item, true);
}

// --- the windows -----------------------------------------------------------------------------

void ToolsWiring::joinNewWindow(QWidget& window)
{
    window.setParent(&main_, window.windowFlags());
    // Above the table, even over it on a small screen when the table is
    // clicked, and one of its windows while in front.
    platform::qt::keepAboveOwner(window);

    // Each a step further than the one before, so that one opened from
    // another does not hide it.
    const int step = (opened_++ % kToolWindowSteps) * kToolWindowStep;
    placeBesideTable(window, main_, {kFirstToolWindowPlace.right + step, kFirstToolWindowPlace.down + step},
                     WindowRole::ToolWindow);

    // Its commands' shortcuts work while it is in front.
    if (const auto* tool = dynamic_cast<const tools::qt::MenuTarget*>(&window))
        for (play::MenuItem item : tool->enabledMenuItems())
            if (QAction* action = bar_.item(item))
                window.addAction(action);
    window.installEventFilter(this);
    // A run ends inside the click on Analyze; the table is free again then,
    // whichever window is in front.
    if (auto* simulator = dynamic_cast<tools::qt::SimulatorWindow*>(&window))
        connect(simulator->analyzeButton(), &QPushButton::clicked, this, [this] { bar_.EnableMenuItems(); });
}

void ToolsWiring::stopRunsForClose()
{
    // The program is closing: a run ends after its current game, and its
    // window closes with it.
    tools::qt::SimulatorWindow* simulators[] = {tools::qt::shortSessionWindow(), tools::qt::bankruptcyWindow()};
    for (tools::qt::SimulatorWindow* simulator : simulators)
        if (simulator && simulator->running())
            simulator->close();
}

bool ToolsWiring::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The window in front decides which items can be chosen.
        bar_.EnableMenuItems();
        break;
    case QEvent::Close:
        if (watched == &main_)
            stopRunsForClose();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
