#pragma once

// What the painters read of the program's state, gathered in one place: the
// pay table, the wager and the hand, the limits, the colours and the style.
// Each painter takes a snapshot when it starts and draws from it.

#include "play/game_status.h"
#include "rules/game_record.h"
#include "rules/rgb.h"

#include <string>
#include <vector>

namespace display {

struct PayTableState {
    int rows = 0;                    // N_HandswithReturn: rows with the one without a win
    std::string title;               // Rule_Name
    std::vector<std::string> names;  // [r] the name of row r, r = 1 .. rows - 1
    std::vector<double> pays;        // [r] its pay per credit
    int maxBet = 0;                  // N_MaxBet
    int wager = 0;                   // N_Wager
    int wonRow = 0;                  // InvRH(HRank); 0 when the code has no row

    rules::Rgb text;         // DrawColor(0)
    rules::Rgb header;       // DrawColor(1)
    rules::Rgb oddRow;       // DrawColor(2)
    rules::Rgb evenRow;      // DrawColor(3)
    rules::Rgb titleColour;  // DrawColor(4)
    rules::Rgb mark;         // PenColor(16)
    rules::Rgb won;          // PenColor(1)
    std::string font;        // DrawTextFont(1)
    int smallSize = 14;      // DrawTextSize(2)
    int largeSize = 16;      // DrawTextSize(3)

    double pay(int row) const { return row >= 1 && row < static_cast<int>(pays.size()) ? pays[row] : 0.0; }
    const std::string& name(int row) const;
};

PayTableState readPayTableState();

struct MeterStyle {
    rules::Rgb box;     // DrawColor(1)
    rules::Rgb digits;  // PenColor(20)
    std::string font;   // DrawTextFont(1)
    int size = 16;      // DrawTextSize(3)
};

MeterStyle readMeterStyle();

// What the instruction line chooses its text from.
struct InstructionState {
    Module1::GameStatusCode status = Module1::game_status::Ready;
    int maxBet = 0, rideMax = 0, doubleMax = 0;
    int win = 0;
    int jokers = 0;
    bool ducesWild = false;
    rules::WildWin wildWin = rules::WildWin::PayTable;  // how the game pays a win made with a joker
    bool bonusDraw = false, kickerBonusDraw = false, jokerMultiTimes = false;
    bool hardHands = false;
    bool autoPlay = false;
    bool autoFast = false;  // Auto Fast or Very Fast running
};

InstructionState readInstructionState();

}  // namespace display
