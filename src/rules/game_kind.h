#pragma once

// Game kinds: the number of each of the 26 games, as the menus, the resume
// file and the default-pay file know it. Module1::gamekind stays a plain int
// (it comes from a file, and 0, NoneChosenYet, stands for 1); these names
// are for writing and comparing it.

namespace rules {

namespace game_kind {

enum Code : int {
    JacksOrBetter = 1,
    DoubleBonus = 2,
    TripleBonusKingsOrBetter = 3,
    DoubleDoubleBonus = 4,
    DoubleDoubleJackpot = 5,
    TripleDoubleBonus = 6,
    JokerAnything = 7,
    JokerWild = 8,
    JokerDoubles = 9,
    BonusJokerDoubles = 10,
    DoubleJokers = 11,
    DeucesWild = 12,
    BonusDeucesWild = 13,
    AcesAndEights = 14,
    BonusPoker = 15,
    DoubleDoubleBonusPlus = 16,
    DoubleDoubleQuadsBonus = 17,
    BonusJokerWild = 20,
    BonusDoubleJokers = 21,
    JokerWildAndDoubles = 22,
    NinesAndSixesBonus = 23,
    BonusDrawBonusPoker = 31,
    BonusDrawDoubleBonus = 32,
    KickerBonusDrawQuadsBonus = 33,
    MultiTimesJokerPoker = 41,
    MultiTimesDoubleJokers = 42,
};

// What gamekind holds at start, before the resume file or a menu has chosen
// a game; it stands for Jacks or Better. Not a game of the catalogue.
inline constexpr int NoneChosenYet = 0;

// The game a gamekind stands for: NoneChosenYet is Jacks or Better.
constexpr int chosenOrDefault(int kind) { return kind == NoneChosenYet ? JacksOrBetter : kind; }

}  // namespace game_kind

using GameKind = game_kind::Code;

}  // namespace rules
