#pragma once

// Engine rule model numbers: the analysis engine's own models, which the
// games name in their records (a numbering of its own, not a game kind).
// Module_Count::C_gamekind stays a plain int, since a game may store a
// number that names no model; these names are for writing and comparing it.

namespace rules {

namespace engine_model {

enum Code : int {
    None = 0,  // the game installs no model
    JacksOrBetter = 1,
    KingsOrBetter = 2,
    DoubleBonus = 3,
    DoubleDoubleBonus = 4,
    DoubleDoubleJackpot = 5,
    TripleDoubleBonus = 6,
    RankedJacks = 12,
    RankedKings = 13,
    JokerWild = 14,
    JokerWildDeluxe = 15,
    // Stored by Bonus Draw Bonus Poker; no model has this number, so the
    // engine keeps the model it had and refuses to analyse.
    BonusDrawNoModel = 31,
    AcesAndEights = 51,
    NinesAndSixes = 52,
};

}  // namespace engine_model

using EngineModel = engine_model::Code;

}  // namespace rules
