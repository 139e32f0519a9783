#include "program_fixture.h"

#include "platform/services.h"
#include "play/commands/mainwindow_state.h"
#include "play/table_state.h"
#include "rules/rules_test_support.h"
#include "support/qt_test_app.h"
#include "tutor/qt/window_freq.h"
#include "ui/about_window.h"
#include "ui/card_row_entry.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ui_test {

ProgramFixture::ProgramFixture()
{
    testing_support::qtApp();
    play::commands::mainwindowState() = {};
    std::filesystem::copy_file(std::filesystem::path(KELVANE_DATA_DIR) / "Hands", platform.dir.path() / "Hands");
}

ProgramFixture::~ProgramFixture()
{
    stopProgram();
    // The game chosen stays in the rules state, which a start only fills in
    // where its files say so: without a resume file the next test's program
    // would open on this test's game. Back to what a fresh start finds.
    rules_test::clearRuleState();
}

void ProgramFixture::startProgram()
{
    stopProgram();
    program = std::make_unique<ui::Program>(resources);
    program->start();
}

void ProgramFixture::stopProgram()
{
    // The About window is made once for the whole run, and without a parent
    // when a test opened it on its own: one left open would stay modal over
    // the tests that follow.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = dynamic_cast<ui::window_About*>(w); about && about->isVisible())
            about->reject();
    // The statistics window is no child of the main window: it goes on its own.
    delete tutor::qt::Window_Freq::current();
    program.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    play::commands::mainwindowState() = {};
    platform::setQuitting(false);
}

void ProgramFixture::deal(std::string_view text)
{
    if (Module1::table().GameStatus == Module1::game_status::WinPending)
        window().PushButton1()->click();  // collect
    window().PushButton1()->click();
    ASSERT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    std::vector<int> codes = rules_test::cards(text);
    for (int code : ui::currentDeck())
        if (codes.size() < ui::kCardRowFields && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    ui::CardRow row{};
    std::copy(codes.begin(), codes.end(), row.begin());
    ASSERT_EQ(ui::applyCardRow(row), ui::CardRowApply::Applied);
}

}  // namespace ui_test
