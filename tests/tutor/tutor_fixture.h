#pragma once

// The tutor's tests at the table: the play controller with its recording
// fakes, the real tutor port installed in place of the recording one, and
// a recording fake of the tutor's windows. The session tallies start empty.

#include "play/double/double_state.h"
#include "play/hold_toggles.h"
#include "play/play_fixture.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/table_state.h"
#include "rules/rules_state.h"
#include "support/fake_tutor_view.h"
#include "tutor/session_tallies.h"
#include "tutor/table_tutor.h"

#include <string_view>

namespace tutor_test {

class TutorTest : public play_test::PlayTest {
protected:
    TutorTest();
    ~TutorTest() override;

    // Bets one credit and deals the scripted cards: the hold phase.
    void dealHand(std::string_view text);
    // Holds the given positions (0..4) and draws.
    void drawWith(std::initializer_list<int> held);

    testing_support::RecordingTutorView view{log};
    tutor::TableTutor tutor{view};
};

}  // namespace tutor_test
