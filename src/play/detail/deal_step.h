#pragma once

// The deal: thirteen cards at once, the table engine's analysis of the dealt
// five with the hard-hand re-deals, and the reveal of the five cards with
// its teasers.

#include "play/detail/reveal_teasers.h"

#include <array>
#include <string_view>

namespace play::detail {

// Whether the deal evaluates the dealt five into Module1::rules() at once,
// or leaves that to its caller, which evaluates the final hand anyway and
// reads the dealt hand's code only now and then.
enum class DealtEvaluation { Now, Later };

// Deals thirteen cards into RowCards and the first five into D_Cards and
// H_cards, evaluates them (as `evaluation` asks) and, in a game the engine
// analyses, has the table's engine analyse them; in the hard-hand mode
// again, up to 100 deals, until the best hold beats the runner-up by 0.1 or
// less.
void dealUntilHard(DealtEvaluation evaluation = DealtEvaluation::Now);

// The backs of a new hand, with the strips (and marks) of the last one
// cleared.
void showBacks();

// What the reveal of the dealt cards shows and teases with: the cards, the
// dealt hand's code, what its first three and four cards promise, and the
// wild cards the notice before the reveal announces.
struct DealtHand {
    std::array<int, 5> cards{};  // card codes in positions 0..4
    int rank = 0;
    std::string_view rank3;
    std::string_view rank4;
    int noticeWildCards = 0;
};
// The five dealt cards face up, left to right, after the wild-card notice
// and with the deal's teasers; when the dealt hand already pays, its row lit
// (HRank then holds the dealt hand's code) and its sound.
void revealDealtHand(const DealtHand& hand, Variant variant);

void dealStep();  // status 1

}  // namespace play::detail
