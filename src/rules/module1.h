#pragma once

// The game core's module state that belongs to the rules: which game is in
// force, its deck and rule flags, its pay table, the evaluator's results, the
// cards of the current deal and the hand names. Every value lives for the
// whole run; numbers start at 0, flags false, texts empty.
//
// Arrays keep the program's indexing: they are sized highest index + 1, pay
// rows and hand positions start at 1 and index 0 is left alone.

#include "rules/rgb.h"

#include <array>
#include <string>

namespace Module1 {

// --- the current game -------------------------------------------------------
// Game kind: 1..17, 20..23, 31..33, 41, 42; 0 stands for 1.
inline int gamekind = 0;

inline std::string Rule_Name;  // title over the pay table
inline std::string Rule_Info;  // a payout note; nothing shows it
inline int N_Suits = 0;        // always 1 once a game is set up
inline int N_Jokers = 0;       // wild cards in the deck: 0, 1, 2, or 4 (the deuces)
inline bool R_DucesWild = false;
inline bool R_SevensWild = false;

// Rule flags the evaluator, the teasers and the play controller obey.
inline bool F_JacksorBetter = false;
inline bool F_KingsorBetter = false;
inline bool F_JokerAnything = false;
inline bool F_JokerRoyal = false;
inline bool F_BonusQuads = false;
inline bool F_HighKicker = false;
inline bool F_LowKicker = false;
inline bool F_ThreeJA = false;
inline bool F_Facefreegame = false;
inline bool F_BonusDeuces = false;
inline bool F_NaturalStrFlush = false;
inline bool F_WheelStrFlush = false;
inline bool F_TwoPairwJB = false;
inline bool F_BonusDraw = false;
inline bool F_KickerBonusDraw = false;
inline bool F_JokerMultiTimes = false;
inline bool F_QuadsDetail = false;
inline bool F_AcesandEights = false;
inline bool F_QualifiedFH = false;
inline bool F_Ranked3K = false;

// --- the pay table ----------------------------------------------------------
// Rows 1..N_HandswithReturn, best hand first; the last row is the row
// without a win and pays 0.0.
inline int N_HandswithReturn = 0;
// Row count of the current game's own table; kept while the double-or-nothing
// game puts a table of its own in place.
inline int N_HandswithReturn_Main = 0;
inline std::array<int, 71> RH{};       // hand-name index of each row (into HS)
inline std::array<double, 71> RHO{};   // pay per credit of each row
inline std::array<int, 71> RHOM{};     // extra multiplier of each row (always 1)
inline std::array<int, 71> InvRH{};    // hand-rank code -> row that pays it
// [1]: multiplier of a win made with a wild card where the play controller
// applies one; [2]: stored, read by nothing.
inline std::array<int, 3> J_PayMulti{};

// Expected number of each final hand over all 2,598,960 Jacks or Better deals
// played perfectly, in the order of the Jacks or Better pay rows (royal flush
// first, nothing last). A constant, available from start.
inline constexpr std::array<double, 41> T0_FREQ{
    0.0,
    64.34575, 284.09, 6140.162, 29919.77, 28626.27,
    29184.56225, 193489.2, 335990.7, 557697.9, 1417563.0,
};

// Drawing colours of the table. The display fills them at start-up; every
// game replaces [2] and [3], the fill colours of the odd and even pay rows.
inline std::array<rules::Rgb, 11> DrawColor{};

// --- the evaluator's results (about the hand in Module_Count::D_Cards) ------
inline int HRank = 0;                 // hand-rank code
inline int HN_Jokers = 0;             // wild cards among the cards classified last
inline std::array<int, 6> G{};        // 1 where a natural card has a partner of its rank

// --- the deal ---------------------------------------------------------------
// Cards drawn for one hand: 0..4 dealt, 5..9 replacements, 10..12 bonus draw.
inline std::array<int, 14> RowCards{};
// Per card code: 1 = out of the deck or dealt, 0 = free.
inline std::array<int, 59> UsedMark{};

// --- reveal teasers ---------------------------------------------------------
// The current hand in reveal order, positions 1..5 (filled by the play
// controller), and what its first three and four cards promise.
inline std::array<int, 6> H_cards{};
inline std::string HRank_3;
inline std::string HRank_4;

// --- hand names, read from the "Hands" file ---------------------------------
inline std::array<std::string, 91> HS;   // name of each hand-name index
inline std::array<std::string, 91> HSS;  // its two-letter code

}  // namespace Module1
