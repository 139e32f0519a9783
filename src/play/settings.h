#pragma once

// Settings the play controller obeys but does not own: the preferences
// (read from "Pref1" by the files layer), the Option menu's switches, and
// the table's drawing style, which the display fills at start-up. They are
// kept here because play is the first layer that needs them; the layers
// above read and write them in place. One object holds them for the whole
// run; its members start at the values of a fresh start (the start-up's
// defaults), so `Module1::settings() = {}` puts them back.

#include "play/limits.h"
#include "rules/rgb.h"

#include <array>
#include <string>

namespace Module1 {

struct Settings {
    // --- preferences ----------------------------------------------------------
    int P_DealSpeed = 0;     // 0..3, 0 fastest: scales the waits of the deal and draw
    int P_FlipSpeed = 0;     // 0..3: the card-turn animation's pace
    int P_PayoutSpeed = 0;   // 0 credits a win at once; 1..3 count it up
    int P_DuringVFPlay = 0;  // 0..4: Very Fast shows wins of pay rows 1..(value + 1)
    // The limits as stored; the table reads them through play/limits.h.
    int N_MaxBet = play::kMaxBetLimit.fallback;        // largest wager
    int N_RideMax = play::kRideMaxLimit.fallback;      // largest win that may ride
    int N_DoubleMax = play::kDoubleMaxLimit.fallback;  // largest win that may be doubled
    int P_Menu_Language = 0;                           // 0 Japanese, anything else English
    bool F_DrawTextItalic = false;
    bool F_DrawTextBold = false;
    bool F_Use_BackPicture = false;
    rules::Rgb back_color{0x33, 0x33, 0x33};
    bool F_DealMode = false;  // false random deals, true hard hands

    // --- options ----------------------------------------------------------------
    bool SoundPlay = true;           // sound on
    bool F_PayMusic = false;         // music during the payout count-up (on when its file is there)
    bool F_Pause_beforeDraw = true;  // Tutor: Delay If Miss
    bool F_ShowImageDigits = false;  // meters drawn with digit pictures

    // --- the table's drawing style (filled by the display at start-up) ----------
    std::array<std::string, 6> DrawTextFont;  // [1] every table text
    std::array<int, 6> DrawTextSize{};        // points: [2] 14, [3] 16, [4] 18, [5] 24
    std::array<rules::Rgb, 21> PenColor{};    // [1] a lit row; [12..14] the double-up box labels
};

// The program's one set of settings.
// (The object itself; reach it through settings(), which inlines to it.)
extern Settings theSettings;
inline Settings& settings() { return theSettings; }

}  // namespace Module1
