#pragma once

// The joker hand columns of C_Count_J: the class of a final hand made of
// four natural cards and the joker. Five of a kind and four of a kind have
// one column each, or, when the installed model pays them by rank group
// (F_BonusQuads), one column per group: aces, twos to fours, fives to tens,
// jacks to kings. Column 10 takes every joker hand that makes nothing better
// ("Joker Alone"); two pair and a natural royal flush cannot hold the joker.

namespace engine::joker {

enum JokerColumn : int {
    kRoyalFlush = 1,  // four of ten..ace in one suit
    kStraightFlush = 2,
    kFourOfAKind = 3,  // three naturals of a rank and one other
    kFullHouse = 4,    // two naturals of each of two ranks
    kFlush = 5,
    kStraight = 6,
    kThreeOfAKind = 7,  // one natural pair and two odd cards
    kFiveOfAKind = 8,   // four naturals of a rank
    kJokerAlone = 10,
    kFourOfAKindByGroup = 11,  // 11 aces, 12 twos to fours, 13 fives to tens, 14 jacks to kings
    kFiveOfAKindByGroup = 15,  // 15 aces, 16 twos to fours, 17 fives to tens, 18 jacks to kings
};

// 0 aces, 1 twos to fours, 2 fives to tens, 3 jacks to kings.
constexpr int rankGroup(int rank) { return rank == 1 ? 0 : rank <= 4 ? 1 : rank <= 10 ? 2 : 3; }

constexpr int fourOfAKindColumn(int group, bool byGroup)
{
    return byGroup ? kFourOfAKindByGroup + group : kFourOfAKind;
}
constexpr int fiveOfAKindColumn(int group, bool byGroup)
{
    return byGroup ? kFiveOfAKindByGroup + group : kFiveOfAKind;
}

}  // namespace engine::joker
