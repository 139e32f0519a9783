/*
 * Installs the fixture's tutor in the play ports for each test, restores the recording one
 * afterwards and empties the session tallies at both ends, and drives hands through the table
 * controls.
 */
#include "tutor_fixture.h"

#include "play/ports/ports.h"
#include "play/state_machine.h"
#include "play/table_state.h"
#include "tutor/session_tallies.h"

namespace tutor_test {

TutorTest::TutorTest()
{
    play::ports::ports().tutor = &tutor;
    Module_StatSession::tallies().clear();
    Module1::table().N_Credits = 100;
}

TutorTest::~TutorTest()
{
    play::ports::ports().tutor = &ports.tutor;
    Module_StatSession::tallies().clear();
}

void TutorTest::dealHand(std::string_view text)
{
    // A win from the previous hand is collected first, so each call starts from a fresh bet.
    if (Module1::table().GameStatus == Module1::game_status::WinPending) {
        EXPECT_TRUE(Module1::Ctrl_Collect());
    }
    dealNext(text);
    EXPECT_TRUE(Module1::Ctrl_1Bet());
    EXPECT_TRUE(Module1::Ctrl_Deal());
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
}

void TutorTest::drawWith(std::initializer_list<int> held)
{
    holdPositions(held);
    EXPECT_TRUE(Module1::Ctrl_Deal());
}

}  // namespace tutor_test
