#pragma once

// The whole program as the window tests drive it: on the offscreen
// platform, with fake platform services and play ports, and a temporary
// data folder holding the shipped hand names.

#include "display/resources.h"
#include "play/menu_item.h"
#include "support/fake_platform.h"
#include "support/fake_play_ports.h"
#include "support/game_status_print.h"
#include "ui/mainwindow.h"
#include "ui/menu_bar.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string_view>

namespace ui_test {

class ProgramFixture : public ::testing::Test {
public:
    // Starts the program, once the one running (if any) has gone.
    void startProgram();
    // The program gone, with the windows it left to be deleted and the
    // statistics window, and no quit asked any more.
    void stopProgram();

    ui::Mainwindow& window() { return program->window(); }
    ui::MenuBar& menus() { return program->menus(); }
    // As a person chooses it: nothing happens while the item is disabled.
    void choose(play::MenuItem item) { menus().item(item)->trigger(); }
    // Bets a credit and deals (collecting a pending win first), then puts
    // these cards on the table as the card palette does, the rest of the
    // deck after them for the draw.
    void deal(std::string_view text);

    testing_support::FakePlatform platform;
    testing_support::FakePlayPorts ports;
    display::Resources resources{platform.dir.path() / "Resources"};
    std::unique_ptr<ui::Program> program;

protected:
    ProgramFixture();
    ~ProgramFixture() override;
};

}  // namespace ui_test
