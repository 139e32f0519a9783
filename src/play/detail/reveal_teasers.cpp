// The suspense of the reveals: a spin of the card about to turn and, after
// it, sometimes a pause with the card face down. Which cards get them follows
// the final (or dealt) hand, what the cards already face up promise and
// fixed chances. Every chance draws a random number of its own, and only
// when the conditions before it in its clause hold.

#include "play/detail/reveal_teasers.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/detail/pacing.h"
#include "play/ports/ports.h"
#include "rules/hand_rank.h"
#include "rules/rules_state.h"

#include <string_view>

namespace play::detail {

namespace {

namespace hand_rank = rules::hand_rank;

double rnd() { return platform::random().next(); }

bool inRange(int code, int low, int high) { return code >= low && code <= high; }

// What the first four cards promise, by the deck's wild cards.
bool hintNatural(std::string_view r4) { return (!r4.empty() && r4[0] == '4') || r4 == "3K" || r4 == "2P"; }

bool hintDeuces(std::string_view r4) { return r4.starts_with("4R") || r4 == "4SF" || r4 == "4K"; }

bool hintJokers(std::string_view r4) { return r4.starts_with("4R") || r4 == "4SF" || r4 == "3K" || r4 == "2P"; }

enum class Deck { Natural, Deuces, Jokers };

Deck deckKind()
{
    if (Module1::rules().N_Jokers == 0)
        return Deck::Natural;
    if (Module1::rules().N_Jokers == 4)
        return Deck::Deuces;
    return Deck::Jokers;
}

bool hint(Deck deck, std::string_view r4)
{
    switch (deck) {
    case Deck::Natural: return hintNatural(r4);
    case Deck::Deuces: return hintDeuces(r4);
    case Deck::Jokers: return hintJokers(r4);
    }
    return false;
}

// The chances of one row of a teaser table.
struct Chances {
    int spinLow;         // final-hand codes that may spin: spinLow..royal flush
    double spin;         // chance of that spin
    double hintSpin;     // chance of a spin on a promising start (Direction on)
    int pauseLow;        // final-hand codes that may pause: pauseLow..royal flush
    double pause;        // chance of that pause
    double directPause;  // chance of a pause by Direction alone
};

// The fifth card of the deal.
Chances dealChances(Deck deck, Variant variant)
{
    const bool automatic = variant == Variant::Automatic;
    switch (deck) {
    case Deck::Natural:
        return {hand_rank::Straight, 0.6, 0.6, hand_rank::FullHouse, automatic ? 0.6 : 0.8, automatic ? 0.2 : 0.1};
    case Deck::Deuces:
        return {hand_rank::StraightFlush, automatic ? 0.5 : 0.6, 0.4,
                hand_rank::StraightFlush, automatic ? 0.6 : 0.8, 0.1};
    case Deck::Jokers:
        return {hand_rank::FullHouse, 0.6, 0.6, hand_rank::FullHouse, automatic ? 0.6 : 0.8, automatic ? 0.2 : 0.1};
    }
    return {};
}

// The last card of the draw.
Chances drawChances(Deck deck)
{
    switch (deck) {
    case Deck::Natural: return {hand_rank::Straight, 0.6, 0.6, hand_rank::FullHouse, 0.6, 0.3};
    case Deck::Deuces: return {hand_rank::StraightFlush, 0.5, 0.4, hand_rank::StraightFlush, 0.6, 0.2};
    case Deck::Jokers: return {hand_rank::FullHouse, 0.6, 0.6, hand_rank::FullHouse, 0.6, 0.3};
    }
    return {};
}

}  // namespace

void fourthCardTeaser(int i, std::string_view rank3, int dealtRank, DealTeaserState& state)
{
    if (rank3 != "3K" || !(rnd() < 0.8))
        return;
    state.fourthTeased = true;
    ports::display().A_iRotateCard(i);
    bool pause = false;
    if (inRange(dealtRank, hand_rank::FullHouse, hand_rank::RoyalFlush) && rnd() < 0.7)
        pause = true;
    else if (Module_Animation::options().Direction && rnd() < 0.2)
        pause = true;
    if (pause) {
        state.fourthPaused = true;
        faceDownPause(i);
    }
}

void fifthCardTeaser(int i, std::string_view rank4, int dealtRank, DealTeaserState& state, Variant variant)
{
    const Deck deck = deckKind();
    const Chances c = dealChances(deck, variant);
    const bool direction = Module_Animation::options().Direction;

    bool spin = state.fourthTeased;
    if (!spin && inRange(dealtRank, c.spinLow, hand_rank::RoyalFlush) && rnd() < c.spin)
        spin = true;
    if (!spin && direction && hint(deck, rank4) && rnd() < c.hintSpin)
        spin = true;
    if (!spin)
        return;
    ports::display().A_iRotateCard(i);

    bool pause = state.fourthPaused;
    if (!pause && inRange(dealtRank, c.pauseLow, hand_rank::RoyalFlush) && rnd() < c.pause)
        pause = true;
    if (!pause && direction && rnd() < c.directPause)
        pause = true;
    if (pause)
        faceDownPause(i);
}

void drawTeaser(int i, int remaining, Variant variant)
{
    const int rank = Module1::rules().HRank;
    const bool direction = Module_Animation::options().Direction;

    if (remaining == 1) {
        if (Module1::rules().HRank_3 != "3K" || !(rnd() < 0.8))
            return;
        ports::display().A_iRotateCard(i);
        bool pause = false;
        if (inRange(rank, hand_rank::FullHouse, hand_rank::RoyalFlush) && rnd() < 0.7)
            pause = true;
        else if (direction && rnd() < 0.2)
            pause = true;
        if (pause)
            faceDownPause(i);
        return;
    }
    if (remaining != 0)
        return;

    const Deck deck = deckKind();
    const Chances c = drawChances(deck);
    const std::string_view rank4 = Module1::rules().HRank_4;

    bool spin = false;
    if (inRange(rank, c.spinLow, hand_rank::RoyalFlush) && rnd() < c.spin)
        spin = true;
    else if (direction && hint(deck, rank4) && rnd() < c.hintSpin)
        spin = true;
    if (!spin)
        return;
    ports::display().A_iRotateCard(i);

    bool pause = false;
    if (inRange(rank, c.pauseLow, hand_rank::RoyalFlush) && rnd() < c.pause)
        pause = true;
    else if (direction && rnd() < c.directPause)
        pause = true;
    // At the table a four of a kind already face up is not kept waiting.
    if (pause && variant == Variant::Interactive && deck == Deck::Natural && rank4 == "4K")
        pause = false;
    if (pause)
        faceDownPause(i);
}

}  // namespace play::detail
