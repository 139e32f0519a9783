#pragma once

// The game core's state that belongs to the rules: which game is in force,
// its deck and rule flags, its pay table, the evaluator's results, the cards
// of the current deal and the hand names. One object holds it for the whole
// run; its members start at the values a fresh start gives (numbers 0, flags
// false, texts empty), so `Module1::rules() = {}` puts it back.
//
// Arrays keep the program's indexing: they are sized highest index + 1, pay
// rows and hand positions start at 1 and index 0 is left alone.

#include "rules/rgb.h"
#include "rules/rule_flags.h"

#include <array>
#include <string>

namespace Module1 {

// The rule flags the evaluator, the teasers and the play controller obey are
// the members of rules::RuleFlags (F_JacksorBetter .. F_Ranked3K).
struct Rules : rules::RuleFlags {
    // --- the current game ---------------------------------------------------
    // Game kind (rules/game_kind.h): 1..17, 20..23, 31..33, 41, 42; 0 stands for 1.
    int gamekind = 0;

    std::string Rule_Name;  // title over the pay table
    std::string Rule_Info;  // a payout note; nothing shows it
    int N_Suits = 0;        // always 1 once a game is set up
    int N_Jokers = 0;       // wild cards in the deck: 0, 1, 2, or 4 (the deuces)
    bool R_DucesWild = false;
    bool R_SevensWild = false;

    // --- the pay table ------------------------------------------------------
    // Rows 1..N_HandswithReturn, best hand first; the last row is the row
    // without a win and pays 0.0.
    int N_HandswithReturn = 0;
    // Row count of the current game's own table; kept while the
    // double-or-nothing game puts a table of its own in place.
    int N_HandswithReturn_Main = 0;
    std::array<int, 71> RH{};      // hand-name index of each row (into HS)
    std::array<double, 71> RHO{};  // pay per credit of each row
    std::array<int, 71> RHOM{};    // extra multiplier of each row (always 1)
    std::array<int, 71> InvRH{};   // hand-rank code -> row that pays it
    // [1]: multiplier of a win made with a wild card where the game's record
    // applies one; [2]: stored, read by nothing.
    std::array<int, 3> J_PayMulti{};

    // Drawing colours of the table. The display fills them at start-up; every
    // game replaces [2] and [3], the fill colours of the odd and even pay rows.
    std::array<rules::Rgb, 11> DrawColor{};

    // --- the evaluator's results (about the hand in Module_Count::shared().D_Cards)
    int HRank = 0;           // hand-rank code (rules/hand_rank.h)
    int HN_Jokers = 0;       // wild cards among the cards classified last
    std::array<int, 6> G{};  // 1 where a natural card has a partner of its rank

    // --- the deal -----------------------------------------------------------
    // Cards drawn for one hand: 0..4 dealt, 5..9 replacements, 10..12 bonus draw.
    std::array<int, 14> RowCards{};
    // Per card code: 1 = out of the deck or dealt, 0 = free.
    std::array<int, 59> UsedMark{};

    // --- reveal teasers -----------------------------------------------------
    // The current hand in reveal order, positions 1..5 (filled by the play
    // controller), and what its first three and four cards promise.
    std::array<int, 6> H_cards{};
    std::string HRank_3;
    std::string HRank_4;

    // --- hand names, read from the "Hands" file -----------------------------
    std::array<std::string, 91> HS;   // name of each hand-name index
    std::array<std::string, 91> HSS;  // its two-letter code
};

// The program's one rules state.
// (The object itself; reach it through rules(), which inlines to it.)
extern Rules theRules;
inline Rules& rules() { return theRules; }

// Expected number of each final hand over all 2,598,960 Jacks or Better deals
// played perfectly, in the order of the Jacks or Better pay rows (royal flush
// first, nothing last). A constant, available from start.
inline constexpr std::array<double, 41> T0_FREQ{
    0.0, 64.34575, 284.09, 6140.162, 29919.77, 28626.27, 29184.56225, 193489.2, 335990.7, 557697.9, 1417563.0,
};

}  // namespace Module1
