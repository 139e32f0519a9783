#pragma once

// The rule flags of an engine rule model: the one shape in which the model
// records, the engine's state, its classifiers and its column routing hold
// them. A set of its own, apart from the game's flags (rules/rule_flags.h):
// the models know kicker and ranked-trips classes the games name otherwise.

namespace Module_Count {

struct ModelFlags {
    bool F_JacksorBetter = false;
    bool F_KingsorBetter = false;
    bool F_JokerAnything = false;
    bool F_JokerRoyal = false;
    bool F_ThreeJA = false;
    bool F_BonusQuads = false;
    bool F_HighKicker = false;
    bool F_LowKicker = false;
    bool F_AceKicker = false;
    bool F_WheelSF = false;
    bool F_Ranked3K = false;
    bool F_QuadsDetail = false;
    bool F_2PwJB = false;
    bool R_DucesWild = false;

    friend constexpr bool operator==(const ModelFlags&, const ModelFlags&) = default;
};

}  // namespace Module_Count
