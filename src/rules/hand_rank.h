#pragma once

// Hand-rank codes: the one numbering of hand classes that the evaluator, the
// pay tables' inverse tables (InvRH), the double-or-nothing tables and the
// analysis engine's classifiers share. The numbers are keyed into tables and
// stored in files, so a code stays a plain int; these names are for writing
// and comparing them. Codes without a name here (25, 40) are only keys of
// tables.

namespace rules {

namespace hand_rank {

enum Code : int {
    Nothing = 0,  // no class; the engine names it "Garbage"
    LowPair = 1,  // a pair that no flag lifts
    TwoPair = 2,
    ThreeOfAKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourOfAKind = 7,
    StraightFlush = 8,
    FiveOfAKind = 9,
    RoyalFlush = 10,  // natural, or completed by wild cards while F_JokerRoyal is off
    JacksOrBetter = 11,
    JokerAlone = 12,  // F_JokerAnything: a lone wild card
    WildRoyalFlush = 13,
    FiveJokers = 14,
    FourDeuces = 15,
    KingsOrBetter = 16,
    AcesOrBetter = 17,
    FourAces = 18,
    NaturalStraightFlush = 19,
    WheelStraightFlush = 20,  // ace to five of one suit
    XsOrBetter = 21,
    FourDeucesWithAce = 22,
    FourDeucesWithJackToKing = 23,
    FourDeucesWithOther = 24,
    Four2sTo4s = 26,
    Four5sTo10s = 27,
    Four7s = 28,
    FourJacksToKings = 29,
    FourJacksToKingsHighKicker = 30,  // the kicker an ace or a jack to king
    FourAcesHighKicker = 31,          // the kicker a jack to king
    Four2sTo4sLowKicker = 32,         // the kicker an ace to four
    FourAcesLowKicker = 33,           // the kicker a two to four
    Three2sTo10s = 34,
    ThreeJacksToAces = 35,
    Four2sTo4sWithAce = 36,
    Four5sTo10sWithAce = 37,
    FourJacksToKingsWithAce = 38,
    EngineNothing = 39,  // nothing in the engine's numbering: never given, keyed like Nothing
    Four5sTo10sHighKicker = 41,
    Four5sTo10sLowKicker = 42,
    ThreeAces = 43,
    Three2sTo4s = 44,
    Three5sTo10s = 45,
    ThreeJacksToKings = 46,
    Four2sTo4sHighKicker = 47,
    FourJacksToKingsLowKicker = 48,
    TwoPairJacksOrBetter = 49,
    FiveAces = 50,
    FiveJacksToKings = 51,
    Five5sTo10s = 52,
    Five2sTo4s = 53,
    FourXorYWithTheOther = 54,  // the qualified ranks X and Y of the game
    FourXorY = 55,
    FullHouseXandY = 56,
    PairXorY = 57,
    FourZ = 58,
    FourWildDeuces = 59,
    FiveWildCards = 60,
    StraightFlushNineOrTenHigh = 61,
    ThreeX = 62,
    ThreeY = 63,
    ThreeZ = 64,
    TwoPairXandY = 65,
};

}  // namespace hand_rank

using HandRank = hand_rank::Code;

}  // namespace rules
