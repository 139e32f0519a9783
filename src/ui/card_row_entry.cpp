/*
 * Checks, generates and applies the palette's thirteen-card row against the deck of the current
 * rules. currentDeck lists the legal codes from the wild-deuce flag and the joker count, and both
 * checkCardRow and randomCardRow draw on that list. checkCardRow stops at the first bad field and
 * builds its message from the field's name and a description of the deck. applyCardRow runs under
 * a step guard: it writes a checked row into the rules' RowCards and the shared D_Cards, then has
 * the hand analysed and the tables redrawn.
 */
#include "ui/card_row_entry.h"

#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/ports/ports.h"
#include "play/step_guard.h"
#include "rules/count_shared.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ui {

namespace {

// Codes that currentDeck leaves out when R_DucesWild is set.
constexpr std::array<int, 4> kDeuces{2, 15, 28, 41};

bool isDeuce(int code) { return std::find(kDeuces.begin(), kDeuces.end(), code) != kDeuces.end(); }

// Strips only spaces and tabs, and only at the two ends: " 12\t" gives "12", and an all-blank text
// gives an empty string.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// What the current deck holds, for the messages.
std::string deckHint()
{
    // Clamped to 0..4, the same range currentDeck uses for the codes from 53 up.
    const int jokers = std::clamp(Module1::rules().N_Jokers, 0, 4);
    if (Module1::rules().R_DucesWild)
        return "The cards of this game are 1 to 52 without the deuces (2, 15, 28, 41), "
               "and 53 to 56 for the wild deuces.";
    if (jokers == 0)
        return "The cards of this game are 1 to 52.";
    if (jokers == 1)
        return "The cards of this game are 1 to 52, and 53 for the joker.";
    // Three jokers, for example, give "53 to 55 for the jokers".
    return "The cards of this game are 1 to 52, and 53 to " + std::to_string(52 + jokers) + " for the jokers.";
}

// Raises only an ASCII lowercase first letter, so "dealt card 1" becomes "Dealt card 1".
std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Leaves ok false and codes all zero; field 10, for example, gives a message starting "Bonus-draw
// card 1: ".
CardRowCheck bad(int field, std::string what)
{
    CardRowCheck check;
    check.badField = field;
    check.message = capitalised(cardRowFieldName(field)) + ": " + what;
    return check;
}

}  // namespace

// The list is ascending (1..52 first, then 53 up), which the binary_search in checkCardRow relies
// on.
std::vector<int> currentDeck()
{
    std::vector<int> deck;
    for (int code = 1; code <= 52; ++code)
        if (!(Module1::rules().R_DucesWild && isDeuce(code)))
            deck.push_back(code);
    // Two jokers with wild deuces, for example, give 48 standard codes plus 53 and 54, which is 50
    // cards.
    const int wild = std::clamp(Module1::rules().N_Jokers, 0, 4);
    for (int k = 0; k < wild; ++k)
        deck.push_back(53 + k);
    return deck;
}

// Fields 0 to 4 map to dealt 1 to 5, fields 5 to 9 to replacement 1 to 5, and anything from 10 up
// to bonus-draw; there is no upper bound.
std::string cardRowFieldName(int field)
{
    if (field < 5)
        return "dealt card " + std::to_string(field + 1);
    if (field < 10)
        return "replacement card " + std::to_string(field - 4);
    return "bonus-draw card " + std::to_string(field - 9);
}

CardRowCheck checkCardRow(const CardRowTexts& texts)
{
    const std::vector<int> deck = currentDeck();
    CardRow codes{};
    for (int i = 0; i < kCardRowFields; ++i) {
        const std::string text = trimmed(texts[static_cast<std::size_t>(i)]);
        if (text.empty())
            return bad(i, "the field is empty. Type a card code. " + deckHint());
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The digits-only test turns away signs and inner spaces, such as "-3" or "1 2", which
        // from_chars alone would partly accept.
        const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digitsOnly || error == std::errc::invalid_argument || end != text.data() + text.size())
            return bad(i, "\"" + text + "\" is not a whole number. " + deckHint());
        // A digit string too long for long long is reported as not a card of this game, not as a
        // bad number.
        if (error == std::errc::result_out_of_range || !std::binary_search(deck.begin(), deck.end(), value))
            return bad(i, text + " is not a card of this game. " + deckHint());
        codes[static_cast<std::size_t>(i)] = static_cast<int>(value);
        // Compares only with earlier fields, so the later of two equal fields is blamed: "5" in
        // fields 0 and 3 flags dealt card 4 as already dealt card 1.
        for (int j = 0; j < i; ++j)
            if (codes[static_cast<std::size_t>(j)] == value)
                return bad(i, "card " + text + " is already " + cardRowFieldName(j) + ". Every card can be used once.");
    }
    CardRowCheck check;
    check.ok = true;
    check.codes = codes;
    return check;
}

CardRow randomCardRow()
{
    std::vector<int> deck = currentDeck();
    platform::RandomSource& random = platform::random();
    CardRow row{};
    // A partial shuffle: each pick is uniform over the cards not yet taken.
    for (int i = 0; i < kCardRowFields && i < static_cast<int>(deck.size()); ++i) {
        const int left = static_cast<int>(deck.size()) - i;
        // Scales next() by the number of cards still untaken; the clamp keeps pick within
        // i..size-1 whatever next() returns. At i=0 with 52 cards and next()=0.5, pick is 26.
        int pick = i + static_cast<int>(std::floor(random.next() * left));
        pick = std::clamp(pick, i, static_cast<int>(deck.size()) - 1);
        // Moving the picked card to slot i keeps taken cards at the front, where later picks never
        // reach.
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick)]);
        row[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
    }
    return row;
}

CardRowApply applyCardRow(const CardRow& codes)
{
    // The guard is held until return; while a step runs it tests false, and nothing is changed.
    play::StepGuard guard;
    if (!guard)
        return CardRowApply::Busy;
    play::ports::TableDisplay& display = play::ports::display();

    // Only the five dealt cards are drawn; the other eight are only stored for the draw and the
    // bonus draw.
    for (int i = 0; i < 5; ++i)
        display.Show_Cardi(i, codes[static_cast<std::size_t>(i)]);

    for (int i = 0; i < kCardRowFields; ++i) {
        Module1::rules().RowCards[static_cast<std::size_t>(i)] = codes[static_cast<std::size_t>(i)];
        // D_Cards is indexed from 1, so field 0 goes to D_Cards[1].
        Module_Count::shared().D_Cards[static_cast<std::size_t>(i + 1)] = codes[static_cast<std::size_t>(i)];
    }

    // Analysis comes before the tutor's strategy box, which is drawn only in games the tutor is
    // eligible for.
    play::analyseCurrentHand();
    if (play::isTutorEligible())
        play::ports::tutor().Draw_StatStrategy();

    display.Draw_HandsTable();
    display.Draw_OddsTable();
    return CardRowApply::Applied;
}

}  // namespace ui
