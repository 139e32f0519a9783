#pragma once

// The rows of the hand detail list: the 32 holds of the analysed hand,
// best return first, each with its hold picture, expected return and hit
// chance.

#include "tutor/hand_analysis.h"

#include <span>
#include <string>
#include <vector>

namespace tutor {

struct DetailRow {
    int hold = 0;          // strategy index
    std::string picture;   // kept ranks, "-" for each discarded card
    std::string expected;  // expected return per credit
    std::string hit;       // chance 0..1 of a paying final hand
};

// One row per entry of `order` (strategy indices, best first), with the
// hold pictures by strategy index. Empty when the hand was not analysed or
// when `order` is not a ranking of the 32 holds.
std::vector<DetailRow> detailRows(const HandAnalysis& hand, std::span<const int> order,
                                  std::span<const std::string> pictures);

// The rows before the first deal, when there is no hand at all: the 32
// holds with no hold picture and zero returns and hit chances, ranked as
// equal returns rank (the higher strategy index first). Being no hand's
// figures, they cannot pass for another hand's.
std::vector<DetailRow> noHandRows();

}  // namespace tutor
