#include "tools/automatic_return.h"

#include "engine/return_cycle.h"
#include "engine/rule_models.h"
#include "play/analysis_gate.h"
#include "rules/count_shared.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <thread>

namespace tools {

namespace {

// What the automatic game pays for a final hand holding the joker, times
// the pay of its row, as play::detail::wildCardWin pays it there: the
// games whose joker multiplies the win pay J_PayMulti(1). The multi-times
// game shows no game of a simulator, so it draws no multipliers: it pays
// J_PayMulti(1) in their place, while the engine chooses the holds with
// such a hand valued at the multipliers' mean (the record's C_RHOM, 2.7).
// Everything else, the first joker's doubling of a drawn hand included,
// pays its row.
int jokerWinFactor()
{
    const rules::GameRecord* game = rules::currentGame();
    if (game && (game->wildWin == rules::WildWin::JokerMultiplied || game->standInMultiplier))
        return Module1::rules().J_PayMulti[1];
    return 1;
}

// The engine's pays as the automatic game pays them: a win at one credit
// is a whole number of credits (the fraction of a pay is dropped), and a
// hand with the joker pays jokerWinFactor() times that.
void payAsTheAutomaticGame(Module_Count::Engine& payer, int jokerFactor)
{
    const int categories = std::min(payer.C_N_HandswithReturn, static_cast<int>(payer.C_RHO.size()) - 1);
    for (int k = 1; k <= categories; ++k) {
        payer.C_RHO[k] = std::trunc(payer.C_RHO[k]);
        if (Module_Count::isOneJokerModel(payer.C_gamekind))
            payer.C_RHOM[k] = jokerFactor;
    }
}

// What the figure depends on: the game's model, ranks and pays, and the
// factor its joker wins are paid at.
struct Key {
    int model = 0;
    std::array<int, 5> qualified{};
    std::array<double, 71> pays{};
    std::array<double, 71> multipliers{};
    int jokerFactor = 1;
    bool operator==(const Key&) const = default;
};

struct Known {
    Key key;
    std::optional<double> figure;
};

// A few games and pays: switching between two stays quick.
constexpr std::size_t kRemembered = 8;

std::deque<Known>& remembered()
{
    static std::deque<Known> known;
    return known;
}

int threadsForCycle()
{
    const unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
}

}  // namespace

std::optional<double> automaticGameReturn()
{
    if (!play::isTutorEligible())
        return std::nullopt;
    const Module_Count::Shared& game = Module_Count::shared();
    const Key key{game.C_gamekind, game.qualifiedquads, game.C_RHO, game.C_RHOM, jokerWinFactor()};
    std::deque<Known>& known = remembered();
    for (const Known& k : known)
        if (k.key == key)
            return k.figure;

    Module_Count::Engine chooser;
    Module_Count::installModel(chooser, game);
    Module_Count::Engine payer;
    Module_Count::installModel(payer, game);
    payAsTheAutomaticGame(payer, key.jokerFactor);
    const std::optional<double> figure = engine::returnOfBestHolds(chooser, payer, threadsForCycle());

    if (known.size() == kRemembered)
        known.pop_front();
    known.push_back({key, figure});
    return figure;
}

}  // namespace tools
