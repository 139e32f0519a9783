#pragma once

// The hold-analysis engine's routines. State lives in engine/engine_state.h
// (and rules/engine_link.h); every routine reads and writes it there.
//
// Use:
//   COUNT_INITIALIZE() once at start-up;
//   C_gamekind = model; Set_Rule(); then overwrite C_RHO / C_RHOM with the
//   game's pays (the game rules do this);
//   D_Cards[1..5] = dealt cards; COUNT_HANDANALYSIS(); then, when C_Analysed,
//   read C_EV, C_Hit, Order, maxEVstrategy, max2EVstrategy, C_Hands,
//   Hold_EVstrategy and Predrawhand.
// The engine never yields and never shows a message: a hand it cannot
// analyse leaves C_Analysed false and the reason in C_AnalysisFault.

#include "engine/engine_state.h"

#include <string_view>

namespace Module_Count {

// --- entry points -----------------------------------------------------------
void COUNT_INITIALIZE();
void COUNT_HANDANALYSIS();
// Set_Rule() is declared in rules/engine_link.h.

// --- engine rule models -----------------------------------------------------
void Set_Rules_JB();   // model 1
void Set_Rules_KB();   // model 2
void Set_Rules_DB();   // model 3
void Set_Rules_DDB();  // model 4
void Set_Rules_DDJ();  // model 5
void Set_Rules_TBK();  // model 6
void Set_Rules_RXJ();  // model 12
void Set_Rules_RXK();  // model 13
void Set_Rules_JW();   // model 14
void Set_Rules_JWX();  // model 15
void Set_Rules_A8();   // model 51
void Set_Rules_96();   // model 52
// True for the twelve model numbers Set_Rule knows.
bool isEngineModel(int model);
bool isOneJokerModel(int model);

// --- start-up tables --------------------------------------------------------
int Combin(int n, int k);
void Make_CombinB();
void Set_C_Variation();
void Set_C_Variation_J();
int Countup_SF_hold0();
int Countup_SF_hold0_J();
void Set_K_SF();
void Set_K_SF_J();
void Set_Hands();
void Initialize_Discards();
void Initialize_Count_J();

// --- classifiers: D, E and HRank from D_Cards -------------------------------
void Description_DB0();  // natural hands, models 1 to 13
void Description_96();   // qualified quads, model 51
void Description_96B();  // nines and sixes, model 52
void Description();      // one joker, models 14 and 15 (also HN_Jokers, XJoker)

// --- availability table -----------------------------------------------------
void Prepare_DB();
void Prepare_J2();

// --- family drivers --------------------------------------------------------
// Classify the dealt hand, count and price the 32 holds and choose the best
// and second hold; NoCounters when the model's family has no counters.
AnalysisFault Seek_Strategy_BP();
AnalysisFault Seek_Strategy_DB();
AnalysisFault Seek_Strategy_JK();
AnalysisFault Seek_Strategy_96();
AnalysisFault Seek_Strategy_96B();
// Hold-all rows. Both return false when two categories claim the dealt hand.
bool Count_Hold5_DB();
bool Count_Hold5_J2();

// --- pricing and order ------------------------------------------------------
void Calc_EV();
void Compose_Results_JW();
void Sort_EV();

// --- texts ------------------------------------------------------------------
void Textize_5Cards();
void Generate_Index();
void MaxEVstgy_2_holdcard(int strategy);
void Predraw_Description();
void Predraw_Description_JW();

// A short English explanation of an analysis fault, for messages.
std::string_view faultText(AnalysisFault fault);

}  // namespace Module_Count

namespace engine {

// Orders the holds (Sort_EV) and takes the best and the runner-up from the
// order; adds the best hold's chances to F_Count (and F_Count_J).
void chooseBestHold(bool oneJoker);

}  // namespace engine
