#pragma once

// The analysis engine's module state. The parts the game rules write (the
// hand arrays, the model number, the pays) are declared in
// rules/engine_link.h; everything else lives here.

#include "rules/engine_link.h"

#include <array>
#include <string>

namespace Module_Count {

// --- installed engine rule model --------------------------------------------
inline bool F_JacksorBetter = false;
inline bool F_KingsorBetter = false;
inline bool F_JokerAnything = false;
inline bool F_JokerRoyal = false;
inline bool F_ThreeJA = false;
inline bool F_BonusQuads = false;
inline bool F_HighKicker = false;
inline bool F_LowKicker = false;
inline bool F_AceKicker = false;
inline bool F_WheelSF = false;
inline bool F_Ranked3K = false;
inline bool F_QuadsDetail = false;
inline bool F_2PwJB = false;
inline bool R_DucesWild = false;

inline std::string C_RuleName;         // the model's label
inline int C_N_HandswithReturn = 0;    // pay categories; the last is "nothing"
inline int C_N_HandswithReturn_J = 0;  // one-joker models only
inline std::array<int, 71> C_RH{};     // hand-rank code of each category
inline std::array<int, 31> Inv_C{};    // hand column of each category
inline std::array<int, 31> Inv_C_J{};  // joker hand column of each category

// --- start-up tables --------------------------------------------------------
inline std::array<std::array<int, 14>, 14> CombinB{};
inline std::array<int, 33> C_Variation{};
inline std::array<double, 33> C_Variation_J{};
inline std::array<std::array<int, 14>, 14> K_SF{};
inline std::array<std::array<int, 14>, 14> K_SF_J{};

// --- per-hand working state -------------------------------------------------
// Draw counts: row = strategy index 0..31, column = hand column 0..30.
inline std::array<std::array<int, 31>, 33> C_Count{};
inline std::array<std::array<int, 31>, 33> C_Count_J{};
// Availability of the cards for the hold being counted: (rank 0..13, suit 0..5).
inline std::array<std::array<int, 6>, 14> Discards{};
inline std::array<int, 6> prehand{};
inline std::array<int, 11> prehand_D{};
inline std::array<int, 11> prehand_E{};
inline std::array<int, 6> ND{};

inline int HRank = 0;       // hand-rank code of the dealt hand under the model
inline int HN_Jokers = 0;   // jokers in the dealt hand
inline int XJoker = 0;      // position of a dealt joker

// --- results ----------------------------------------------------------------
inline std::array<double, 33> C_EV{};
inline std::array<double, 33> C_Hit{};
inline std::array<int, 33> Order{};
inline int maxEVstrategy = 0;
inline int max2EVstrategy = 0;
// False until a hand has been analysed, and whenever the last request could not
// be analysed: callers test it before reading the results.
inline bool C_Analysed = false;

}  // namespace Module_Count
