#pragma once

// What the analysis of a hand reads besides the cards, as the engine holds
// it when it analyses: the model asked for and the one installed, its rule
// flags and qualified ranks; pay categories 1..C_N_HandswithReturn with
// their hand-rank codes, hand columns and pays, and in the one-joker models
// also their joker columns and the pays' joker multipliers; and the counter
// family that counts the model's draws. Whatever is worked out from these
// (the decision table's decisions, the subset family's tables) stays right
// while they are unchanged.

#include "engine/counter_family.h"
#include "engine/engine_state.h"
#include "engine/model_flags.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace engine::detail {

struct EngineInputs {
    using Engine = Module_Count::Engine;

    // The model.
    int model = 0;      // C_gamekind
    int installed = 0;  // C_InstalledModel
    bool oneJoker = false;
    Family family = Family::Base;
    Module_Count::ModelFlags flags{};
    decltype(Engine::qualifiedquads) qualified{};

    // Which final hands count in which hand column: the pay categories'
    // codes and columns. `categories` is C_N_HandswithReturn when it is
    // 1..30 and -1 otherwise; entries past it stay 0.
    int categories = 0;
    int jokerCategories = 0;  // C_N_HandswithReturn_J, 0 without the joker
    decltype(Engine::C_RH) codes{};
    decltype(Engine::Inv_C) columns{};
    decltype(Engine::Inv_C_J) jokerColumns{};

    // What the categories pay.
    decltype(Engine::C_RHO) pays{};
    decltype(Engine::C_RHOM) multipliers{};

    // Who counts the draws.
    const CounterFamily* counters = nullptr;

    static EngineInputs of(const Engine& e);

    // Inputs the engine analyses hands with: an installed model with its
    // categories and counters.
    bool usable() const { return categories >= 1 && model == installed && counters != nullptr; }

    // The engine's inputs are still these, compared bit for bit, so that a
    // pay written again with the same value keeps what was worked out and
    // any other change does not. The cheap tests that fail first on a game
    // switch come first: this runs before every decision from the table.
    bool stillInForce(const Engine& e) const
    {
        if (model != e.C_gamekind || installed != e.C_InstalledModel || categories != categoriesOf(e))
            return false;
        const std::size_t n = static_cast<std::size_t>(categories) + 1;
        if (!sameFirst(pays, e.C_RHO, n) || !sameFirst(codes, e.C_RH, n) || !sameFirst(columns, e.Inv_C, n))
            return false;
        if (oneJoker
            && (jokerCategories != e.C_N_HandswithReturn_J || !sameFirst(jokerColumns, e.Inv_C_J, n)
                || !sameFirst(multipliers, e.C_RHOM, n)))
            return false;
        const Module_Count::ModelFlags& now = e;
        return sameBytes(flags, now) && qualified == e.qualifiedquads && counters == e.counterFamily(family);
    }

    // The same hands counted in the same columns: the same inputs but for
    // the pays and the counter family.
    bool countsAlike(const EngineInputs& other) const;

    static int categoriesOf(const Engine& e)
    {
        return e.C_N_HandswithReturn >= 1 && e.C_N_HandswithReturn <= 30 ? e.C_N_HandswithReturn : -1;
    }

    template <class T, std::size_t N>
    static bool sameFirst(const std::array<T, N>& a, const std::array<T, N>& b, std::size_t n)
    {
        return std::memcmp(a.data(), b.data(), sizeof(T) * n) == 0;
    }

    // Compared as their bytes, a few loads instead of a test per member.
    template <class T>
    static bool sameBytes(const T& a, const T& b)
    {
        static_assert(std::has_unique_object_representations_v<T>);
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
};

}  // namespace engine::detail
