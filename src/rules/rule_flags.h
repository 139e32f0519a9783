#pragma once

// The rule flags of a game: the one shape in which the rules state, the game
// records, the evaluator and the double-or-nothing rule sets hold them. A
// set of flags is written in the records as RuleFlag bits joined with |.

#include <cstdint>

namespace rules {

enum RuleFlag : std::uint32_t {
    JacksorBetter = 1u << 0,
    KingsorBetter = 1u << 1,
    JokerAnything = 1u << 2,
    JokerRoyal = 1u << 3,
    BonusQuads = 1u << 4,
    HighKicker = 1u << 5,
    LowKicker = 1u << 6,
    ThreeJA = 1u << 7,
    Facefreegame = 1u << 8,
    BonusDeuces = 1u << 9,
    NaturalStrFlush = 1u << 10,
    WheelStrFlush = 1u << 11,
    TwoPairwJB = 1u << 12,
    BonusDraw = 1u << 13,
    KickerBonusDraw = 1u << 14,
    JokerMultiTimes = 1u << 15,
    QuadsDetail = 1u << 16,
    AcesandEights = 1u << 17,
    QualifiedFH = 1u << 18,
    Ranked3K = 1u << 19,
};

struct RuleFlags {
    bool F_JacksorBetter = false;
    bool F_KingsorBetter = false;
    bool F_JokerAnything = false;
    bool F_JokerRoyal = false;
    bool F_BonusQuads = false;
    bool F_HighKicker = false;
    bool F_LowKicker = false;
    bool F_ThreeJA = false;
    bool F_Facefreegame = false;
    bool F_BonusDeuces = false;
    bool F_NaturalStrFlush = false;
    bool F_WheelStrFlush = false;
    bool F_TwoPairwJB = false;
    bool F_BonusDraw = false;
    bool F_KickerBonusDraw = false;
    bool F_JokerMultiTimes = false;
    bool F_QuadsDetail = false;
    bool F_AcesandEights = false;
    bool F_QualifiedFH = false;
    bool F_Ranked3K = false;

    constexpr RuleFlags() = default;
    // The flags whose RuleFlag bits are set in `mask`, every other one off.
    constexpr RuleFlags(std::uint32_t mask)  // NOLINT: a mask is the way to write a set of flags
        : F_JacksorBetter((mask & JacksorBetter) != 0), F_KingsorBetter((mask & KingsorBetter) != 0),
          F_JokerAnything((mask & JokerAnything) != 0), F_JokerRoyal((mask & JokerRoyal) != 0),
          F_BonusQuads((mask & BonusQuads) != 0), F_HighKicker((mask & HighKicker) != 0),
          F_LowKicker((mask & LowKicker) != 0), F_ThreeJA((mask & ThreeJA) != 0),
          F_Facefreegame((mask & Facefreegame) != 0), F_BonusDeuces((mask & BonusDeuces) != 0),
          F_NaturalStrFlush((mask & NaturalStrFlush) != 0), F_WheelStrFlush((mask & WheelStrFlush) != 0),
          F_TwoPairwJB((mask & TwoPairwJB) != 0), F_BonusDraw((mask & BonusDraw) != 0),
          F_KickerBonusDraw((mask & KickerBonusDraw) != 0), F_JokerMultiTimes((mask & JokerMultiTimes) != 0),
          F_QuadsDetail((mask & QuadsDetail) != 0), F_AcesandEights((mask & AcesandEights) != 0),
          F_QualifiedFH((mask & QualifiedFH) != 0), F_Ranked3K((mask & Ranked3K) != 0)
    {
    }

    // The RuleFlag bits of the flags that are on.
    constexpr std::uint32_t mask() const
    {
        std::uint32_t m = 0;
        m |= F_JacksorBetter ? JacksorBetter : 0u;
        m |= F_KingsorBetter ? KingsorBetter : 0u;
        m |= F_JokerAnything ? JokerAnything : 0u;
        m |= F_JokerRoyal ? JokerRoyal : 0u;
        m |= F_BonusQuads ? BonusQuads : 0u;
        m |= F_HighKicker ? HighKicker : 0u;
        m |= F_LowKicker ? LowKicker : 0u;
        m |= F_ThreeJA ? ThreeJA : 0u;
        m |= F_Facefreegame ? Facefreegame : 0u;
        m |= F_BonusDeuces ? BonusDeuces : 0u;
        m |= F_NaturalStrFlush ? NaturalStrFlush : 0u;
        m |= F_WheelStrFlush ? WheelStrFlush : 0u;
        m |= F_TwoPairwJB ? TwoPairwJB : 0u;
        m |= F_BonusDraw ? BonusDraw : 0u;
        m |= F_KickerBonusDraw ? KickerBonusDraw : 0u;
        m |= F_JokerMultiTimes ? JokerMultiTimes : 0u;
        m |= F_QuadsDetail ? QuadsDetail : 0u;
        m |= F_AcesandEights ? AcesandEights : 0u;
        m |= F_QualifiedFH ? QualifiedFH : 0u;
        m |= F_Ranked3K ? Ranked3K : 0u;
        return m;
    }

    friend constexpr bool operator==(const RuleFlags&, const RuleFlags&) = default;
};

}  // namespace rules
