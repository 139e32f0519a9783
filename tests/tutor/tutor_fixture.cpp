#include "tutor_fixture.h"

#include "play/game_controls.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "tutor/session_tallies.h"

namespace tutor_test {

TutorTest::TutorTest()
{
    play::ports().tutor = &tutor;
    Module_StatSession::tallies.clear();
    Module1::N_Credits = 100;
}

TutorTest::~TutorTest()
{
    play::ports().tutor = &ports.tutor;
    Module_StatSession::tallies.clear();
}

void TutorTest::dealHand(std::string_view text)
{
    if (Module1::GameStatus == 3) {
        EXPECT_TRUE(Module1::Ctrl_Collect());
    }
    dealNext(text);
    EXPECT_TRUE(Module1::Ctrl_1Bet());
    EXPECT_TRUE(Module1::Ctrl_Deal());
    EXPECT_EQ(Module1::GameStatus, 2);
}

void TutorTest::drawWith(std::initializer_list<int> held)
{
    holdPositions(held);
    EXPECT_TRUE(Module1::Ctrl_Deal());
}

}  // namespace tutor_test
