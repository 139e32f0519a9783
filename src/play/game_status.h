#pragma once

// Game status: the phase of the hand at the table. A scoped enumeration, so
// that a status is written and compared by name only; statusNumber() gives
// the number where one is needed.

namespace Module1 {

namespace game_status {

enum class Code : int {
    Ready = 0,       // no wager placed
    Wagered = 1,     // a wager placed, no card dealt
    Dealt = 2,       // the hold phase
    WinPending = 3,  // a win to collect, ride or double
    DoublePick = 4,  // the double-or-nothing card choice
};

using enum Code;

}  // namespace game_status

using GameStatusCode = game_status::Code;

// The number of a status: the message strip and the instruction line keep
// their texts of the statuses under these numbers.
constexpr int statusNumber(GameStatusCode status) { return static_cast<int>(status); }

}  // namespace Module1
