/*
 * Runs the eval command. It installs a game kind's rules, then classifies each input hand with the
 * game's own evaluator and prints its hand-rank code, pay-table row and pay.
 */
#include "probe/eval_probe.h"

#include "probe/hand_lines.h"
#include "rules/count_shared.h"
#include "rules/evaluator.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <charconv>
#include <string>

namespace probe {

namespace {

// Gives the shortest text that reads back to the same double (2.0 prints as 2, 0.5 as 0.5),
// independent of the stream's precision or locale.
std::string formatPay(double pay)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, pay);
    return std::string(buffer, result.ptr);
}

}  // namespace

int eval(int kind, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (!rules::findGame(kind)) {
        err << "unknown game kind " << kind << '\n';
        return 2;
    }
    Module1::Rules& state = Module1::rules();
    // Set_Games installs the kind written here, so the write must come first.
    state.gamekind = kind;
    Module1::Set_Games();

    HandLines lines(in);
    std::array<int, 5> codes{};
    while (lines.next(codes, err)) {
        const int lineNumber = lines.lineNumber();
        for (int i = 0; i < 5; ++i) {
            // Each code is checked against the deck in force before the evaluator sees it, so the
            // message names the code and not just a refused hand.
            if (!rules::inCurrentDeck(codes[i])) {
                err << "line " << lineNumber << ": card code " << codes[i] << " is not in the deck of game kind "
                    << kind << '\n';
                return 2;
            }
            // Each code is compared only with earlier positions, so for 5 5 7 8 9 the repeat is
            // reported once, at the second card.
            for (int j = 0; j < i; ++j)
                if (codes[j] == codes[i]) {
                    err << "line " << lineNumber << ": card code " << codes[i] << " appears twice\n";
                    return 2;
                }
        }

        // The evaluator reads positions 1..5 of the shared hand; position 0 is not used.
        for (int i = 0; i < 5; ++i)
            Module_Count::shared().D_Cards[i + 1] = codes[i];
        if (Module1::Description() != Module1::HandCheck::Valid) {
            err << "line " << lineNumber << ": the hand cannot be evaluated\n";
            return 2;
        }
        // InvRH maps the hand-rank code to its pay-table row, and RHO holds that row's pay per
        // credit.
        const int row = state.InvRH[state.HRank];
        out << state.HRank << ' ' << row << ' ' << formatPay(state.RHO[row]) << '\n';
    }
    // A bad line ends next() with failed() set; a clean end of input gives 0.
    return lines.failed() ? 2 : 0;
}

}  // namespace probe
