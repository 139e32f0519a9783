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
// Model number that Set_Rule last installed (0: none yet). A hand is analysed
// only while C_gamekind still names this model.
inline int C_InstalledModel = 0;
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
// Long English name of each hand-rank code (empty for codes without one).
inline std::array<std::string, 71> C_HS{};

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
// 1 at the positions (1..5) of the wild cards of the hand classified last.
inline std::array<int, 6> XJoker{};

// One-joker merge: draws of each hold per pay category, and the part of them
// whose final hand holds the joker. With a joker dealt, Comp_JW(h) is 32 for a
// hold that throws it away (its draws are row h of C_Count) and h for a hold
// that keeps it (row h of C_Count_J).
inline std::array<std::array<int, 31>, 33> C_Count_T{};
inline std::array<std::array<int, 31>, 33> C_Count_Multi{};
inline std::array<int, 33> Comp_JW{};

// The dealt hand as text: one rank character per position ("A", "2".."9",
// "T", "J", "Q", "K", "W" for a wild card), and rank plus suit letter.
inline std::string Dealthand;
inline std::string Dealthand_long;
// Hold picture of every strategy index: the rank character of each kept card,
// "-" for each card thrown away.
inline std::array<std::string, 33> C_Hands{};

// --- results ----------------------------------------------------------------
inline std::array<double, 33> C_EV{};
inline std::array<double, 33> C_Hit{};
inline std::array<int, 33> Order{};
inline int maxEVstrategy = 0;
inline int max2EVstrategy = 0;
// Positions 1..5 the best hold keeps, and the best hold in a short phrase.
inline std::array<bool, 6> Hold_EVstrategy{};
inline std::string Predrawhand;
// Running sums over analysed hands of the best hold's chance of ending in
// each pay category (and, in the one-joker models, with the joker).
inline std::array<double, 71> F_Count{};
inline std::array<double, 71> F_Count_J{};
// False until a hand has been analysed, and whenever the last request could not
// be analysed: callers test it before reading the results.
inline bool C_Analysed = false;

// Why the last request was not analysed.
enum class AnalysisFault {
    None,            // analysed
    NotRequested,    // no hand analysed since start-up
    InvalidCard,     // a code outside the model's deck (0, negative, above 53)
    WildCard,        // a wild card the model cannot count (54..56, or 53 outside the one-joker models)
    RepeatedCard,    // the same card twice
    NoModel,         // C_gamekind names no installed engine rule model (31 among them)
    NoCounters,      // the model's counter family is not available
    AmbiguousModel,  // two pay categories claim the dealt hand
};
inline AnalysisFault C_AnalysisFault = AnalysisFault::NotRequested;

}  // namespace Module_Count
