#pragma once

// Settings and options the play controller obeys but does not own: the
// preferences (read from "Pref1" by the files layer), the Option and Tutor
// menus' switches, and the table's drawing style, which the display fills
// at start-up. They are declared here because play is the first layer that
// needs them; the layers above read and write them in place.

#include "rules/rgb.h"

#include <array>
#include <string>

namespace Module1 {

// --- preferences ------------------------------------------------------------
inline int P_DealSpeed = 0;     // 0..3, 0 fastest: scales the waits of the deal and draw
inline int P_FlipSpeed = 0;     // 0..3: the card-turn animation's pace
inline int P_PayoutSpeed = 0;   // 0 credits a win at once; 1..3 count it up
inline int P_DuringVFPlay = 0;  // 0..4: Very Fast shows wins of pay rows 1..(value + 1)
inline int N_MaxBet = 0;        // largest wager (50 after start-up)
inline int N_RideMax = 0;       // largest win that may ride (500)
inline int N_DoubleMax = 0;     // largest win that may be doubled (5000)
inline int P_Menu_Language = 0; // 0 Japanese, anything else English
inline bool F_DrawTextItalic = false;
inline bool F_DrawTextBold = false;
inline bool F_Use_BackPicture = false;
inline rules::Rgb back_color{};
inline bool F_DealMode = false;  // false random deals, true hard hands

// --- options ----------------------------------------------------------------
inline bool SoundPlay = false;           // sound on
inline bool F_PayMusic = false;          // music during the payout count-up
inline bool F_Pause_beforeDraw = false;  // Tutor: Delay If Miss
inline bool F_ShowImageDigits = false;   // meters drawn with digit pictures

// --- the table's drawing style (filled by the display at start-up) ----------
inline std::array<std::string, 6> DrawTextFont;  // [1] every table text
inline std::array<int, 6> DrawTextSize{};        // points: [2] 14, [3] 16, [4] 18, [5] 24
inline std::array<rules::Rgb, 21> PenColor{};    // [1] a lit row; [12..14] the double-up box labels

}  // namespace Module1

namespace Module_Animation {

inline bool Animation = false;  // card-turn animations
inline bool Notice = false;     // teasers before a reveal
inline bool Direction = false;  // extra random staging of the teasers

}  // namespace Module_Animation

namespace Module_StatStrategy {

// The tutor's display modes: returns and best-play marks at the draw and in
// the hold phase.
inline bool F_ShowEV = false;
inline bool F_ShowEV_beforeDraw = false;
inline bool F_ShowBestPlay = false;
inline bool F_ShowBestPlay_beforeDraw = false;
// The player chose to retry an inferior hold in the tutor's warning dialog.
inline bool F_RetryDraw = false;

}  // namespace Module_StatStrategy
