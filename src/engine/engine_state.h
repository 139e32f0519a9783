#pragma once

// The analysis engine's state: one object per engine. The routines of the
// engine take it by reference, so that several analyses can run side by
// side (the table's, and others on other threads), each with an Engine of
// its own. Members keep the module's names and start at the values a fresh
// start gives. Tables that never change are shared constants
// (engine/startup_tables.h).
//
// Use: installModel (or C_gamekind = model; Set_Rule) to install an engine
// rule model, then the pays to price with; D_Cards[1..5] = the dealt hand;
// COUNT_HANDANALYSIS; then, when C_Analysed, read C_EV, C_Hit, Order,
// maxEVstrategy, max2EVstrategy, C_Hands, Hold_EVstrategy and Predrawhand.
// An engine never yields and never shows a message: a hand it cannot
// analyse leaves C_Analysed false and the reason in C_AnalysisFault.

#include "engine/counter_family.h"
#include "engine/model_flags.h"
#include "rules/count_shared.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Module_Count {

// The availability table: (rank 0..13, suit 0..5), see engine/counter_family.h.
using DiscardTable = std::array<std::array<int, 6>, 14>;
// Draw counts: row = strategy index 0..31, column = hand column 0..30.
using CountTable = std::array<std::array<int, 31>, 33>;

// Why the last request was not analysed.
enum class AnalysisFault {
    None,            // analysed
    NotRequested,    // no hand analysed since start-up
    InvalidCard,     // a code outside the model's deck (0, negative, above 53)
    WildCard,        // a wild card the model cannot count (54..56, or 53 outside the one-joker models)
    RepeatedCard,    // the same card twice
    NoModel,         // C_gamekind names no installed engine rule model (31 among them)
    NoCounters,      // the model's counter family is not available
    AmbiguousModel,  // two pay categories claim the dealt hand
};

// The installed model's rule flags are the members of ModelFlags
// (F_JacksorBetter .. R_DucesWild). The members the game core shares with
// the engine (rules/count_shared.h: D_Cards, D, E, qualifiedquads,
// C_gamekind, C_RHO, C_RHOM) are the engine's own copy here: the hand to
// analyse and its decoded ranks and suits, the qualified ranks of the
// qualified-quads models, the number of the model to install and the pays
// of its categories.
struct Engine : ModelFlags, Shared {
    Engine();
    ~Engine();
    Engine(Engine&&) noexcept;
    Engine& operator=(Engine&&) noexcept;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- the installed engine rule model ----------------------------------------
    std::string_view C_RuleName;  // the model's label
    // Model number that Set_Rule last installed (0: none yet). A hand is
    // analysed only while C_gamekind still names this model.
    int C_InstalledModel = 0;
    int C_N_HandswithReturn = 0;    // pay categories; the last is "nothing"
    int C_N_HandswithReturn_J = 0;  // one-joker models only
    std::array<int, 71> C_RH{};     // hand-rank code of each category
    std::array<int, 31> Inv_C{};    // hand column of each category
    std::array<int, 31> Inv_C_J{};  // joker hand column of each category

    // --- per-hand working state -------------------------------------------------
    CountTable C_Count{};
    CountTable C_Count_J{};
    // Availability of the cards for the hold being counted.
    DiscardTable Discards{};
    std::array<int, 6> prehand{};
    std::array<int, 11> prehand_D{};
    std::array<int, 11> prehand_E{};
    std::array<int, 6> ND{};
    // Positions whose cards the availability table shows held (bit p - 1 for
    // position p).
    unsigned heldMask = 0;

    int HRank = 0;      // hand-rank code of the dealt hand under the model
    int HN_Jokers = 0;  // jokers in the dealt hand
    // 1 at the positions (1..5) of the wild cards of the hand classified last.
    std::array<int, 6> XJoker{};

    // One-joker merge: draws of each hold per pay category, and the part of
    // them whose final hand holds the joker. With a joker dealt, Comp_JW(h)
    // is 32 for a hold that throws it away (its draws are row h of C_Count)
    // and h for a hold that keeps it (row h of C_Count_J).
    CountTable C_Count_T{};
    CountTable C_Count_Multi{};
    std::array<int, 33> Comp_JW{};

    // The dealt hand as text: one rank character per position ("A",
    // "2".."9", "T", "J", "Q", "K", "W" for a wild card), and rank plus suit
    // letter.
    std::string Dealthand;
    std::string Dealthand_long;
    // Hold picture of every strategy index: the rank character of each kept
    // card, "-" for each card thrown away.
    std::array<std::string, 33> C_Hands{};

    // --- results ----------------------------------------------------------------
    std::array<double, 33> C_EV{};
    std::array<double, 33> C_Hit{};
    std::array<int, 33> Order{};
    int maxEVstrategy = 0;
    int max2EVstrategy = 0;
    // Positions 1..5 the best hold keeps, and the best hold in a short phrase.
    std::array<bool, 6> Hold_EVstrategy{};
    std::string Predrawhand;
    // Running sums over analysed hands of the best hold's chance of ending in
    // each pay category (and, in the one-joker models, with the joker).
    std::array<double, 71> F_Count{};
    std::array<double, 71> F_Count_J{};
    // False until a hand has been analysed, and whenever the last request
    // could not be analysed: callers test it before reading the results.
    bool C_Analysed = false;
    AnalysisFault C_AnalysisFault = AnalysisFault::NotRequested;

    // --- counter families -------------------------------------------------------
    // The family that counts the draws of a family's models: the engine's
    // own (engine::counters::makeCounterFamily), or one a test installed; nullptr while
    // the family has no counters.
    engine::CounterFamily* counterFamily(engine::Family family);
    const engine::CounterFamily* counterFamily(engine::Family family) const;
    // Counts this engine's draws of a family with `counters` (kept alive by
    // the caller); nullptr puts the engine's own back, engine::noCounters()
    // leaves the family without counters.
    void setCounterFamily(engine::Family family, engine::CounterFamily* counters);

private:
    engine::CounterFamily* familyCounters(engine::Family family) const;

    static constexpr int kFamilies = 5;
    std::array<std::unique_ptr<engine::CounterFamily>, kFamilies> own_;
    std::array<engine::CounterFamily*, kFamilies> installed_{};
};

}  // namespace Module_Count
