#pragma once

// What the bonus-deal statistics window, the promotions calculator and the
// bankruptcy analysis share about the bonus-deal game: the bet size of the
// statistics window's odds fields, the row frequencies and the return
// figures last computed. Every value lives for the whole run and starts at 0.
//
// This file and module_statics.cpp are the only places of the tools that
// read or write the game's module state for the bonus-deal figures.

#include "tools/bonus_deal.h"

namespace Module_Statics {

// The module's state; its members start at 0, so `statics() = {}` puts it
// back.
struct Statics {
    // The bonus-deal statistics window is open (its own flag; the play
    // statistics window has Module1::table().F_ShowStatics).
    bool F_ShowStatics = false;

    // Bet size (1, 5 or 10) in which the odds fields of the statistics
    // window show the pays; 0 until that window first opens.
    int betsize = 0;

    // Row frequencies among all deals, derived from Module1's final-hand
    // frequencies when the statistics window or the promotions window opens.
    tools::RowValues freq{};

    // The return figures last computed, by either of the windows or by the
    // bankruptcy analysis.
    tools::ReturnFigures figures{};
};

// The program's one copy.
// (The object itself; reach it through statics(), which inlines to it.)
extern Statics theStatics;
inline Statics& statics() { return theStatics; }

// The dealt-hand tables are constants (tools::kDealtNoJoker and its two
// companions), available from start.
inline constexpr const tools::DealtHandTable& T0_FFreq = tools::kDealtNoJoker;
inline constexpr const tools::DealtHandTable& T1_FFreq = tools::kDealtOneJoker;
inline constexpr const tools::DealtHandTable& T2_FFreq = tools::kDealtTwoJokers;

// statics().freq from Module1::T0_FREQ, T1_FREQ and T2_FREQ.
void Set_freq();

// statics().figures from statics().freq and the pays in force
// (Module1::rules().RHO rows 1..16), the bonus deals priced from
// Module1::T0_FREQ.
void Calc_Originalpo();

// The figure the bankruptcy analysis tests before every sample.
double returnFigure();

}  // namespace Module_Statics

namespace tools {

// Everything the views of the statistics window read, taken at one moment.
struct StaticsSources {
    RowValues pays{};            // Module1::rules().RHO rows 1..16
    RowValues t0{}, t1{}, t2{};  // final-hand frequencies by row
    RowValues freq{};            // Module_Statics::statics().freq
    ReturnFigures figures{};     // Module_Statics::statics().figures
    // Hands counted in play by pay-table row: main games by wild cards
    // (none, one, two or more), then the same for free plays.
    RowValues s0{}, s1{}, s2{}, f0{}, f1{}, f2{};
    int games = 0;      // Module1::table().N_GamePlayed
    int freeGames = 0;  // Module1::table().N_GamePlayed_FG
};

StaticsSources currentStaticsSources();

// Writes rows 1..16 of the current pay table, whatever game is in force,
// passes the pays on to the engine's pay categories and redraws the table's
// pays. Rows above 16 keep their pays.
void writePayRows(const RowValues& pays);

}  // namespace tools
