/*
 * Runs the cycle command. It installs one game kind's rules and engine model, works out the exact
 * optimal-play return of its factory pay table, and prints that return with the time the
 * computation took.
 */
#include "probe/cycle_probe.h"

#include "engine/return_cycle.h"
#include "probe/game_engine.h"
#include "rules/game_catalogue.h"

#include <chrono>
#include <cstdio>

namespace probe {

int cycle(int kind, int threads, std::ostream& out, std::ostream& err)
{
    // An unknown kind is refused before any setup.
    const rules::GameRecord* game = rules::findGame(kind);
    if (game == nullptr) {
        err << "cycle: " << kind << " is not a game kind\n";
        return 2;
    }
    Module_Count::Engine model;
    // Runs before the wild-card test, so a kind refused there still has its rules installed if it
    // names an engine model; a false result is reported only after that test.
    const bool analysed = setUpGameEngine(kind, model);
    // Jokers, deuces wild or either bonus draw rule put a game outside this command, whatever the
    // engine setup returned.
    if (game->jokers != 0 || game->deucesWild || game->has(rules::BonusDraw) || game->has(rules::KickerBonusDraw)) {
        err << "cycle: " << game->caption << " is not supported: the whole-game return is computed for the games "
            << "without wild cards that the tutor analyses\n";
        return 2;
    }
    // The clock covers only the return computation, not the setup above.
    const auto start = std::chrono::steady_clock::now();
    // An engine that failed to set up is not asked; its empty result gets the same message as a
    // failed analysis.
    const auto r = analysed ? engine::optimalReturn(model, threads) : std::nullopt;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!r) {
        err << "cycle: the engine could not analyse " << game->caption << "\n";
        return 2;
    }
    // snprintf leaves the stream's format flags as they were, and it cuts any line longer than 63
    // characters.
    char line[64];
    std::snprintf(line, sizeof line, "return %.8f\n", *r);
    out << line;
    std::snprintf(line, sizeof line, "time %.3f s\n", seconds);
    out << line;
    return 0;
}

}  // namespace probe
