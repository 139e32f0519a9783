#pragma once

// Setting up a game: the game selection, the rule setters (one per game
// kind, each installing its game's record), copying the pays in force into
// the analysis engine, and restoring a game's rules after the
// double-or-nothing game has replaced them.

#include "rules/game_record.h"

namespace rules {

// Stores the 20 rule flags of the rules state from a mask of RuleFlag bits.
void storeFlags(std::uint32_t flags);

// Writes the whole rule state of a game from its record, in the common order
// of stores: the engine model it asks for, title, deck, flags, qualified
// ranks, factory pay table and its inverse table, the factory pays copied
// into the engine's pay categories, the engine's wild-card multipliers,
// J_PayMulti and the two row colours. Keys of InvRH and rows above the
// game's last row that the game does not use keep what an earlier game left
// there. The engine's values go to Module_Count::shared(); the rules never
// run the engine.
void installRules(const GameRecord& game);

// Writes the rule values the double-or-nothing game overwrites (title, deck,
// flags, qualified ranks, row count) and the wild-card picture, leaving the
// pay table and the engine alone.
void restoreRules(const GameRecord& game);

// Copies the pays of the game's rows (Module1::rules().RHO) into the engine's
// pay categories (Module_Count::shared().C_RHO) by the game's map and sets
// the engine's wild-card multipliers. Does nothing for a game without an
// engine model in use.
void copyPaysToEngine(const GameRecord& game);

// The record of the game in force (kind 0 stands for 1); null only while
// the rules state names a kind outside the catalogue.
const GameRecord* currentGame();

// Whether a card code belongs to the deck of the game in force.
bool inCurrentDeck(int code);

}  // namespace rules

namespace Module1 {

// Installs the rules of rules().gamekind (0 stands for 1), marks its Games
// menu item, prepares the wild-card pictures of a game with wild cards and
// sets N_HandswithReturn_Main. A kind outside the catalogue (a damaged resume
// file) shows "Resume file maybe wrong." and selects Jacks or Better.
void Set_Games();

// Copies the current pays into the engine's pay categories for the current
// game kind (Module_Count::shared()); nothing for the games without an
// engine model in use. The table's engine takes them before its next
// analysis.
void Set_C_RHO();

// Puts back the current game's title, deck, flags and row count without
// touching its pays.
void Resume_Rules();

// The rule setters, one per game kind.
void Set_Rules_JB();      // 1
void Set_Rules_DB();      // 2
void Set_Rules_KT();      // 3
void Set_Rules_DDB();     // 4
void Set_Rules_DDJ();     // 5
void Set_Rules_TDB();     // 6
void Set_Rules_JA();      // 7
void Set_Rules_JW();      // 8
void Set_Rules_JD();      // 9
void Set_Rules_BJD();     // 10
void Set_Rules_2J();      // 11
void Set_Rules_DW();      // 12
void Set_Rules_BDW();     // 13
void Set_Rules_A8();      // 14
void Set_Rules_BP();      // 15
void Set_Rules_DDBP();    // 16
void Set_Rules_DDQ();     // 17
void Set_Rules_BJW();     // 20
void Set_Rules_B2J();     // 21
void Set_Rules_B2JD();    // 22
void Set_Rules_96B();     // 23
void Set_Rules_BDBP();    // 31
void Set_Rules_BDDB();    // 32
void Set_Rules_KBDDDQ();  // 33
void Set_Rules_BJMT();    // 41
void Set_Rules_B2JMT();   // 42

}  // namespace Module1
