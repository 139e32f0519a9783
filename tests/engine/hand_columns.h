#pragma once

// The hand columns of C_Count named after the hand each one counts, for the
// tables of worked draw counts. The engine numbers its columns, and each
// model record says which column a pay category's hand-rank code is counted
// in; the names here follow those hand-rank codes (rules/hand_rank.h), and a
// test holds them to the model records.
//
// The natural families share one set of columns, but the qualified-quads and
// nines-and-sixes families count their own hands in some of the kicker
// family's columns: those columns have a second name, after the hand they
// count there.

#include "engine/counter_family.h"

#include <array>
#include <string>
#include <utility>

namespace engine_test {

namespace column {

enum HandColumn : int {
    RoyalFlush = 1,
    StraightFlush = 2,
    FourOfAKind = 3,  // every four of a kind in the kicker family; a four no rank rule takes in the qualified families
    FullHouse = 4,
    Flush = 5,
    Straight = 6,
    ThreeOfAKind = 7,  // with ranked trips, only the fives to tens (or the ranks neither X, Y nor Z)
    TwoPair = 8,
    PayingPair = 9,  // jacks or better, kings or better, or a pair of X or Y
    Nothing = 10,    // the closing column: every draw that wins nothing
    FourAces = 11,
    Four2sTo4s = 12,
    Four5sTo10s = 13,
    FourJacksToKings = 14,
    FourAcesLowKicker = 15,
    Four2sTo4sLowKicker = 16,
    FourAcesHighKicker = 17,
    FourJacksToKingsHighKicker = 18,
    WheelStraightFlush = 19,
    Four2sTo4sWithAce = 20,
    Four5sTo10sWithAce = 21,
    FourJacksToKingsWithAce = 22,
    Four5sTo10sLowKicker = 23,
    Four5sTo10sHighKicker = 24,
    ThreeAces = 25,
    Three2sTo4s = 26,
    TwoPairJacksOrBetter = 27,
    ThreeJacksToKings = 28,
    Four2sTo4sHighKicker = 29,
    FourJacksToKingsLowKicker = 30,

    // The qualified-quads and nines-and-sixes families (X, Y and Z their
    // qualified ranks).
    FourXorY = 11,
    FourZ = 12,
    FullHouseXandY = 15,
    FourXorYWithTheOther = 17,
    // The nines-and-sixes family alone.
    StraightFlushNineOrTenHigh = 19,
    ThreeX = 25,
    ThreeY = 26,
    TwoPairXandY = 27,
    ThreeZ = 28,
};

}  // namespace column

// The name of a column in a family's tables, for failure messages.
inline std::string columnName(int c, engine::Family family)
{
    using namespace column;
    static constexpr std::array<const char*, 31> kNatural = {
        "",
        "RoyalFlush",
        "StraightFlush",
        "FourOfAKind",
        "FullHouse",
        "Flush",
        "Straight",
        "ThreeOfAKind",
        "TwoPair",
        "PayingPair",
        "Nothing",
        "FourAces",
        "Four2sTo4s",
        "Four5sTo10s",
        "FourJacksToKings",
        "FourAcesLowKicker",
        "Four2sTo4sLowKicker",
        "FourAcesHighKicker",
        "FourJacksToKingsHighKicker",
        "WheelStraightFlush",
        "Four2sTo4sWithAce",
        "Four5sTo10sWithAce",
        "FourJacksToKingsWithAce",
        "Four5sTo10sLowKicker",
        "Four5sTo10sHighKicker",
        "ThreeAces",
        "Three2sTo4s",
        "TwoPairJacksOrBetter",
        "ThreeJacksToKings",
        "Four2sTo4sHighKicker",
        "FourJacksToKingsLowKicker",
    };
    static constexpr std::pair<int, const char*> kQualified[] = {
        {FourXorY, "FourXorY"},
        {FourZ, "FourZ"},
        {FullHouseXandY, "FullHouseXandY"},
        {FourXorYWithTheOther, "FourXorYWithTheOther"},
    };
    static constexpr std::pair<int, const char*> kNinesAndSixes[] = {
        {StraightFlushNineOrTenHigh, "StraightFlushNineOrTenHigh"},
        {ThreeX, "ThreeX"},
        {ThreeY, "ThreeY"},
        {TwoPairXandY, "TwoPairXandY"},
        {ThreeZ, "ThreeZ"},
    };
    std::string name = c >= 1 && c <= 30 ? kNatural[static_cast<std::size_t>(c)] : "";
    if (family == engine::Family::QualifiedQuads || family == engine::Family::NinesAndSixes)
        for (auto [number, text] : kQualified)
            if (number == c)
                name = text;
    if (family == engine::Family::NinesAndSixes)
        for (auto [number, text] : kNinesAndSixes)
            if (number == c)
                name = text;
    return "column " + std::to_string(c) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace engine_test
