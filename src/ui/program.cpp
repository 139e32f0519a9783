#include "ui/program.h"

#include "play/commands/command_ports.h"
#include "play/commands/mainwindow_state.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/startup.h"
#include "rules/rules_port.h"
#include "ui/files_wiring.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"
#include "ui/rules_bridge.h"
#include "ui/tools_wiring.h"
#include "ui/tutor_wiring.h"
#include "ui/window_host.h"

#include <QMenuBar>

namespace ui {

struct Program::Previous {
    play::ports::Ports ports = play::ports::ports();
    play::commands::CommandPorts commandPorts = play::commands::commandPorts();
};

Program::Program(display::Resources& resources)
    : previous_(std::make_unique<Previous>()), window_(std::make_unique<Mainwindow>(resources))
{
    menus_ = buildMenuBar(new QMenuBar, Module1::settings().P_Menu_Language);
    window_->Layout(menus_->bar());
    tutor_ = std::make_unique<TutorWiring>(*window_, resources);
    windows_ = std::make_unique<WindowHost>(*window_, *menus_);
    windows_->install();
    // Shift and Alt held while the window opens: the card palette, to set
    // up a chosen deal.
    WindowHost* windows = windows_.get();
    window_->showCardPalette = [windows] {
        if (const play::commands::Opener open = windows->Cardpalette())
            open();
    };
    rulesBridge_ = std::make_unique<RulesBridge>(window_->table());
    MenuBar* menus = menus_;
    rulesBridge_->onGameChecked = [menus](play::MenuItem item, bool on) { menus->setChecked(item, on); };
    rules::setRulesPort(rulesBridge_.get());
    play::ports::ports().display = &window_->table();
    tools_ = std::make_unique<ToolsWiring>(*window_, *menus_);
    files_ = std::make_unique<FilesWiring>(*window_);
    files_->install();
    windows_->attachFiles(files_.get());
}

Program::~Program()
{
    rules::setRulesPort(nullptr);
    tools_.reset();
    windows_.reset();
    files_.reset();
    play::ports::ports() = previous_->ports;
    play::commands::commandPorts() = previous_->commandPorts;
}

void Program::start()
{
    // A close asked while a message of the start-up is up waits for the
    // start-up's end (the resume file is then read, and written once).
    play::commands::MainwindowState& state = play::commands::mainwindowState();
    state.startingUp = true;
    Module1::Main();
    tutor_->applyTextStyle();
    window_->Event_Open();
    state.startingUp = false;
}

}  // namespace ui
