#pragma once

// What the first three and the first four cards revealed already make or draw
// to, as a short code ("3K", "4SF", "2P", "JB", ...; empty for nothing the
// teasers name). The play controller picks its reveal teasers from them.

#include <array>
#include <string>

namespace Module1 {

// The codes of the first three and the first four of `cards` (in reveal
// order) under the rules in force; they write nothing.
std::string threeCardCode(const std::array<int, 5>& cards);
std::string fourCardCode(const std::array<int, 5>& cards);

// The same of Module1::rules().H_cards(1..5), written to HRank_3 and
// HRank_4; each also leaves its cards decoded in D and E (1..3 or 1..4) of
// Module_Count::shared() and their wild cards in HN_Jokers.
void Description_3();
void Description_4();

}  // namespace Module1
