/*
 * Builds the instruction line as five candidate texts, one per status slot, and returns the one
 * for the current status. Texts are written in order and later writes replace earlier ones. So the
 * mode messages, random hints and win-limit messages decide the result by the order in which they
 * are assigned.
 */
#include "display/instruction_line.h"

#include <array>

namespace display {

namespace {

std::string dealerDeckLine(int jokers)
{
    switch (jokers) {
    case 1:
        return "Select a Card. Dealer uses a special deck which isn't include 2's and Joker. Player uses an another "
               "normal deck.";
    case 2:
        return "Select a Card. Dealer uses a special deck which isn't include 2's. Player uses an another normal "
               "deck.";
    default:
        return "Select a Card. Dealer uses a special deck which isn't include 3's. Player uses an another normal "
               "deck.";
    }
}

}  // namespace

std::string instructionText(const InstructionState& s, const std::function<double()>& draw)
{
    std::array<std::string, 5> texts;

    texts[0] = "Ready. Play 1 to " + std::to_string(s.maxBet) + " Credits.";
    // These are two separate draws: the first must be at least 0.1 and the second below 0.3.
    if (draw() >= 0.1 && draw() < 0.3)
        texts[0] += " Wish you were enjoy to play game.";

    const int number = Module1::statusNumber(s.status);
    const bool statusShown = number >= 0 && number < static_cast<int>(texts.size());
    // A status number outside 0 to 4 still builds its text in slot 0, but an empty string is
    // returned.
    const auto current = static_cast<std::size_t>(statusShown ? number : 0);
    // Slots 1, 3 and 4 are filled later, so at those statuses this mode text is replaced. In the
    // else branch, slot 2 gets the thanks whatever the status.
    if (s.hardHands)
        texts[current] = "HARD-HAND MODE TURNED ON.";
    else if (s.autoPlay)
        texts[current] = "AUTO MODE: Press Ctrl-key to stop AUTO PLAY.";
    else
        texts[2] = "Thank you supporting this software.";

    if (draw() < 0.3) {
        texts[1] = "Please Hold a card which you want to keep and Draw new.";
    } else {
        if (s.jokers == 0) {
            texts[1] = "This game uses One 52 cards deck.";
            if (s.bonusDraw && draw() < 0.5)
                texts[1] = "Any Three of a Kind after draw activates BONUS DRAW FEATURE.";
            else if (s.kickerBonusDraw && draw() < 0.5)
                texts[1] = "Any Four of a Kind w/2-10 after draw activates KICKER BONUS DRAW FEATURE.";
        } else if (s.jokers == 1) {
            texts[1] = "This game uses One 53 cards deck with 1 Wild Joker.";
            if (s.wildWin == rules::WildWin::JokerMultiplied && draw() < 0.5)
                texts[1] = "Winning hand with DOUBLE Joker pays 2x prize.";
            else if (s.jokerMultiTimes && draw() < 0.5)
                texts[1] = "Winning hand with Joker pays 2.70x average prize.";
        } else if (s.jokers == 2) {
            texts[1] = "This game uses One 54 cards deck with 2 Wild Jokers.";
            if (s.wildWin == rules::WildWin::FirstJokerDoubles && draw() < 0.5)
                texts[1] = "Winning hand with DOUBLE Joker pays 2x prize.";
        }
        // Deuces wild overrides any joker text chosen above.
        if (s.ducesWild)
            texts[1] = "This game uses One 52 cards deck. All Deuces are Wild.";
    }

    const std::string congratulations =
        "Congratulations! Double or Nothing Game up to " + std::to_string(s.doubleMax) + " Credits.";
    // With rideMax 100 and doubleMax 1000, a win of 500 offers the double-up and a win of 1500
    // gets the congratulations.
    if (s.win <= s.rideMax)
        texts[3] = "Winnings Ride Bet up to " + std::to_string(s.rideMax)
                   + " Credits, Play Double or Nothing Game or Collect your winnings.";
    else if (s.win <= s.doubleMax)
        texts[3] =
            "Play Double or Nothing Game up to " + std::to_string(s.doubleMax) + " Credits or Collect your winnings.";
    else
        texts[3] = congratulations;

    texts[4] = s.win > s.doubleMax ? congratulations : dealerDeckLine(s.jokers);

    // This is written last, so with fast auto play its text wins at every status.
    if (s.autoFast)
        texts[current] = "AUTO MODE: Press Alt-key to pause and press Ctrl-key to stop auto fast play.";

    return statusShown ? texts[current] : std::string();
}

}  // namespace display
