/*
 * Holds the out-of-line parts of the command fixture: the host fake's counter-palette log, the
 * swap of the command ports for the fakes, and enterStatus, which plays a fixed hand to reach the
 * status asked for.
 */
#include "commands_fixture.h"

#include "play/hold_toggles.h"
#include "play/state_machine.h"
#include "play/table_state.h"

namespace play_test {

void FakeCommandHost::showCounterPalette()
{
    // The palette's first drawing reads the flag.
    log_.add(std::string("host showCounterPalette, flag ") + (Module1::table().F_ShowCounter ? "on" : "off"));
}

// previous_ is copied before the body replaces the ports, so the destructor can restore them.
CommandsTest::CommandsTest() : previous_(play::commands::commandPorts())
{
    play::commands::commandPorts() = {&seams, &host, &pays};
    play::commands::mainwindowState() = {};
}

CommandsTest::~CommandsTest()
{
    play::commands::mainwindowState() = {};
    play::commands::commandPorts() = previous_;
}

void CommandsTest::enterStatus(Module1::GameStatusCode status)
{
    Module1::table().N_Credits = 100;
    if (status == Module1::game_status::Wagered) {
        EXPECT_TRUE(Module1::Ctrl_1Bet());
    }
    // Relies on the statuses being ordered Ready, Wagered, Dealt, WinPending, DoublePick; each
    // later status adds steps on top of the earlier ones.
    if (status >= Module1::game_status::Dealt) {
        // The replacements lose when nothing is held and make three jacks
        // with the two jacks held.
        dealNext("Js Jd 4c 7h 9s Jh 5c 8d 2c 3d");
        EXPECT_TRUE(play::Return_Action());
    }
    if (status >= Module1::game_status::WinPending) {
        Module_DoubleDown::B_SelectToggle(0);
        Module_DoubleDown::B_SelectToggle(1);
        EXPECT_TRUE(play::Return_Action());
        EXPECT_EQ(Module1::table().N_Win, 3);
    }
    if (status == Module1::game_status::DoublePick) {
        EXPECT_TRUE(Module1::Ctrl_Deal());
    }
    EXPECT_EQ(Module1::table().GameStatus, status);
    log.clear();
}

}  // namespace play_test
