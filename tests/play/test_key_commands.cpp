// The main window's keys: the table of keys, what each does in each status,
// and the command keys' test of the key's place and of a running step.

#include "commands_fixture.h"

#include "play/commands/key_commands.h"
#include "play/double/double_state.h"
#include "play/state_machine.h"
#include "play/step_guard.h"
#include "play/table_state.h"

#include <string>

namespace play_test {
namespace {

using Module1::GameStatusCode;
using platform::Key;
using play::commands::Event_KeyDown;
using play::commands::findKeyBinding;
using play::commands::KeyAction;
using namespace Module1::game_status;

TEST(KeyTable, EveryKeyOfTheTableInEitherCaseAndNothingElse)
{
    struct Row {
        const char* text;
        KeyAction action;
        int card;
        std::optional<Key> place;
    };
    const Row rows[] = {
        {"1", KeyAction::Select, 0, {}},        {"2", KeyAction::Select, 1, {}},
        {"3", KeyAction::Select, 2, {}},        {"4", KeyAction::Select, 3, {}},
        {"5", KeyAction::Select, 4, {}},        {"A", KeyAction::Select, 0, {}},
        {"s", KeyAction::Select, 1, {}},        {"D", KeyAction::Select, 2, {}},
        {"f", KeyAction::Select, 3, {}},        {"G", KeyAction::Select, 4, {}},
        {"z", KeyAction::Collect, -1, Key::Z},  {"X", KeyAction::Ride, -1, Key::X},
        {"c", KeyAction::OneBet, -1, Key::C},   {"V", KeyAction::Repeat, -1, Key::V},
        {" ", KeyAction::Deal, -1, Key::Space},
    };
    for (const Row& row : rows) {
        const play::commands::KeyBinding* b = findKeyBinding(row.text);
        ASSERT_NE(b, nullptr) << row.text;
        EXPECT_EQ(b->action, row.action) << row.text;
        EXPECT_EQ(b->card, row.card) << row.text;
        EXPECT_EQ(b->place, row.place) << row.text;
    }
    for (const char* other : {"", "6", "0", "H", "q", "\r", "\x1b", "ZX", "\x01"})
        EXPECT_EQ(findKeyBinding(other), nullptr) << int(other[0]);
    EXPECT_FALSE(Event_KeyDown("Q"));
}

// One key pressed in one status, its key down at its place.
struct KeyCase {
    const char* key;
    GameStatusCode status;
    std::optional<GameStatusCode> statusAfter;  // none: the double-up pick was revealed (Ready or WinPending)
    int wagerAfter;                             // -1: not checked
    bool holdToggled;                           // the first card's hold mark changed
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << '"' << c.key << "\" in status " << c.status;
}

class KeyInStatus : public CommandsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyInStatus, RunsTheControlTheStatusServes)
{
    const KeyCase& c = GetParam();
    enterStatus(c.status);
    // The hands the controls deal next.
    dealNext("2h 7d 9c Qs Kh 3c 4d 6h 8c Th");
    for (Key k : {Key::Z, Key::X, Key::C, Key::V, Key::Space})
        platform.keys.down.push_back(k);
    const bool heldBefore = Module_DoubleDown::doubleDown().Btn_Select[0];

    EXPECT_TRUE(Event_KeyDown(c.key));

    if (c.statusAfter) {
        EXPECT_EQ(Module1::table().GameStatus, *c.statusAfter);
    } else {
        EXPECT_TRUE(Module1::table().GameStatus == Ready || Module1::table().GameStatus == WinPending)
            << Module1::table().GameStatus;
    }
    if (c.wagerAfter >= 0) {
        EXPECT_EQ(Module1::table().N_Wager, c.wagerAfter);
    }
    if (c.status != DoublePick) {
        EXPECT_EQ(Module_DoubleDown::doubleDown().Btn_Select[0] != heldBefore, c.holdToggled);
    }
    EXPECT_FALSE(Module1::table().F_Game_Busy);
}

INSTANTIATE_TEST_SUITE_P(EveryStatus, KeyInStatus,
                         ::testing::Values(
                             // Z collects a pending win and nothing else.
                             KeyCase{"Z", Ready, Ready, 0, false}, KeyCase{"Z", Wagered, Wagered, 1, false},
                             KeyCase{"Z", Dealt, Dealt, 1, false}, KeyCase{"Z", WinPending, Ready, 1, false},
                             KeyCase{"Z", DoublePick, DoublePick, -1, false},
                             // X: Max when ready (the maximum bet, dealt), Ride with a win.
                             KeyCase{"X", Ready, Dealt, 50, false}, KeyCase{"X", Wagered, Wagered, 1, false},
                             KeyCase{"X", Dealt, Dealt, 1, false}, KeyCase{"X", WinPending, Dealt, 3, true},
                             KeyCase{"X", DoublePick, DoublePick, -1, false},
                             // C: Bet One starts a game or raises the wager.
                             KeyCase{"C", Ready, Wagered, 1, false}, KeyCase{"C", Wagered, Wagered, 2, false},
                             KeyCase{"C", Dealt, Dealt, 1, false}, KeyCase{"C", WinPending, WinPending, 1, false},
                             KeyCase{"C", DoublePick, DoublePick, -1, false},
                             // V: Repeat Bet deals the last wager, after collecting a win.
                             KeyCase{"V", Ready, Dealt, 1, false}, KeyCase{"V", Wagered, Wagered, 1, false},
                             KeyCase{"V", Dealt, Dealt, 1, false}, KeyCase{"V", WinPending, Dealt, 1, true},
                             KeyCase{"V", DoublePick, DoublePick, -1, false},
                             // Space: deal, draw, double; nothing without a wager.
                             KeyCase{" ", Ready, Ready, 0, false}, KeyCase{" ", Wagered, Dealt, 1, false},
                             KeyCase{" ", Dealt, Ready, 1, false}, KeyCase{" ", WinPending, DoublePick, -1, true},
                             KeyCase{" ", DoublePick, DoublePick, -1, false},
                             // 1 and A: the first card's hold, in the wager and hold phases; the
                             // double-up pick. (The double-up itself clears the marks for the pick.)
                             KeyCase{"1", Ready, Ready, 0, false}, KeyCase{"1", Wagered, Wagered, 1, true},
                             KeyCase{"1", Dealt, Dealt, 1, true}, KeyCase{"1", WinPending, WinPending, 1, false},
                             KeyCase{"1", DoublePick, std::nullopt, -1, false}, KeyCase{"a", Dealt, Dealt, 1, true},
                             KeyCase{"A", DoublePick, std::nullopt, -1, false}));

TEST_F(CommandsTest, ACommandKeyWhoseKeyIsNoLongerDownDoesNothing)
{
    struct Case {
        const char* key;
        GameStatusCode status;
        Key place;
    };
    for (const Case& c : {Case{"Z", WinPending, Key::Z}, Case{"X", Ready, Key::X}, Case{"C", Ready, Key::C},
                          Case{"V", Ready, Key::V}, Case{" ", Wagered, Key::Space}}) {
        resetPlayState();
        setGame(1);
        platform.random.script.clear();
        enterStatus(c.status);
        const int credits = Module1::table().N_Credits;
        // Another key is down, not this one's.
        platform.keys.down = {c.place == Key::Z ? Key::X : Key::Z};

        EXPECT_TRUE(Event_KeyDown(c.key)) << c.key;
        EXPECT_EQ(Module1::table().GameStatus, c.status) << c.key;
        EXPECT_EQ(Module1::table().N_Credits, credits) << c.key;
        EXPECT_TRUE(log.lines.empty()) << c.key;
    }
}

TEST_F(CommandsTest, CommandKeysDoNothingWhileAStepRunsAndHoldKeysFollowTheToggleRules)
{
    enterStatus(Module1::game_status::Wagered);
    dealNext("Js Jd 4c 7h 9s");
    platform.keys.down = {Key::Z, Key::X, Key::C, Key::V, Key::Space};

    // Pressed while the deal runs: the wager is not raised, no second deal
    // starts, and the hold set in status 1 stands.
    std::vector<GameStatusCode> statuses;
    pump.hook = [&] {
        if (Module1::table().GameStatus != Module1::game_status::Wagered || !statuses.empty())
            return;
        statuses.push_back(Module1::table().GameStatus);
        Event_KeyDown("C");
        Event_KeyDown(" ");
        Event_KeyDown("X");
        Event_KeyDown("2");
    };
    ASSERT_TRUE(play::Return_Action());
    pump.hook = nullptr;
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(Module1::table().GameStatus, Module1::game_status::Dealt);
    EXPECT_EQ(Module1::table().N_Wager, 1);
    EXPECT_EQ(Module1::table().N_Credits, 99);
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[1]);

    // In the hold phase a hold key waits for the running step to end.
    {
        play::StepGuard running;
        Event_KeyDown("3");
        EXPECT_FALSE(Module_DoubleDown::doubleDown().Btn_Select[2]);
    }
    Event_KeyDown("3");
    EXPECT_TRUE(Module_DoubleDown::doubleDown().Btn_Select[2]);
}

}  // namespace
}  // namespace play_test
