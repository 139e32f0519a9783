#pragma once

// Helpers shared by the rules tests: card notation, direct control of the
// rule flags, a recording port, and resetting the module state between tests.

#include "rules/count_shared.h"
#include "rules/evaluator.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_port.h"
#include "rules/rules_state.h"

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rules_test {

// Five cards written as rank and suit ("As Kd Tc 9h 2s"; ranks A 2..9 T J Q K,
// suits s d c h); "W" is a wild card, numbered 53, 54, ... in order.
inline std::vector<int> cards(std::string_view text)
{
    std::vector<int> codes;
    int nextWild = 53;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == 'W') {
            codes.push_back(nextWild++);
            ++i;
            continue;
        }
        const std::string_view ranks = "A23456789TJQK";
        const std::string_view suits = "sdch";
        const auto rank = ranks.find(text[i]);
        const auto suit = i + 1 < text.size() ? suits.find(text[i + 1]) : std::string_view::npos;
        if (rank == std::string_view::npos || suit == std::string_view::npos)
            throw std::invalid_argument("bad card in \"" + std::string(text) + "\"");
        codes.push_back(static_cast<int>(suit) * 13 + static_cast<int>(rank) + 1);
        i += 2;
    }
    return codes;
}

inline std::array<int, 5> hand(std::string_view text)
{
    const std::vector<int> codes = cards(text);
    if (codes.size() != 5)
        throw std::invalid_argument("not five cards: \"" + std::string(text) + "\"");
    return {codes[0], codes[1], codes[2], codes[3], codes[4]};
}

inline int evaluate(const std::array<int, 5>& codes)
{
    for (int i = 0; i < 5; ++i)
        Module_Count::shared().D_Cards[i + 1] = codes[i];
    if (Module1::Description() != Module1::HandCheck::Valid)
        return -1;
    return Module1::rules().HRank;
}

inline int evaluate(std::string_view text) { return evaluate(hand(text)); }

// Sets the rule flags straight, as the tables of flag cases want them.
inline void setRules(std::uint32_t flags, bool deucesWild = false, std::array<int, 3> qualified = {0, 0, 0})
{
    using namespace rules;
    storeFlags(flags);
    Module1::rules().R_DucesWild = deucesWild;
    for (int i = 0; i < 3; ++i)
        Module_Count::shared().qualifiedquads[i + 1] = qualified[i];
}

// The names of the flags in a mask, for test names: "[JacksorBetter BonusQuads]".
inline std::string flagNames(std::uint32_t flags)
{
    static const char* const names[] = {
        "JacksorBetter",   "KingsorBetter", "JokerAnything", "JokerRoyal",   "BonusQuads",
        "HighKicker",      "LowKicker",     "ThreeJA",       "Facefreegame", "BonusDeuces",
        "NaturalStrFlush", "WheelStrFlush", "TwoPairwJB",    "BonusDraw",    "KickerBonusDraw",
        "JokerMultiTimes", "QuadsDetail",   "AcesandEights", "QualifiedFH",  "Ranked3K",
    };
    std::string text = "[";
    for (int bit = 0; bit < 20; ++bit)
        if (flags & (1u << bit))
            text += std::string(text.size() > 1 ? " " : "") + names[bit];
    return text + "]";
}

// Puts the rules' module state back to its start-up values.
inline void clearRuleState()
{
    Module1::rules() = {};
    Module_Count::shared() = {};
}

// Records what the rules ask of the menus and pictures.
class RecordingPort final : public rules::RulesPort {
public:
    RecordingPort() { rules::setRulesPort(this); }
    ~RecordingPort() override { rules::setRulesPort(nullptr); }

    void setGameChecked(rules::GameKind kind, bool on) override { checked[kind] = on; }
    void setPictureWild() override { ++pictureWildCalls; }
    void useDoublingJokerPicture() override { ++doublingJokerCalls; }

    // The games whose Games menu item carries the mark.
    std::vector<int> checkedGames() const
    {
        std::vector<int> games;
        for (const auto& [kind, on] : checked)
            if (on)
                games.push_back(kind);
        return games;
    }

    std::map<int, bool> checked;
    int pictureWildCalls = 0;
    int doublingJokerCalls = 0;
};

inline void selectGame(int kind)
{
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
}

// The card codes of a game's deck.
inline std::vector<int> deckOf(const rules::GameRecord& game)
{
    std::vector<int> deck;
    for (int code = 1; code <= 52 + game.jokers; ++code)
        if (!(game.deucesWild && code <= 52 && code % 13 == 2))
            deck.push_back(code);
    return deck;
}

}  // namespace rules_test
