#pragma once

// Game status codes: the phase of the hand at the table. The numbers are
// those the other layers and the enabling of the menus test.

namespace Module1 {

namespace game_status {

enum Code : int {
    Ready = 0,       // no wager placed
    Wagered = 1,     // a wager placed, no card dealt
    Dealt = 2,       // the hold phase
    WinPending = 3,  // a win to collect, ride or double
    DoublePick = 4,  // the double-or-nothing card choice
};

}  // namespace game_status

using GameStatusCode = game_status::Code;

}  // namespace Module1
