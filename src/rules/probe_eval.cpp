/*
 * Evaluates hands read from a stream under one game kind. Each non-blank input line must hold five
 * distinct card codes from the game's deck. For each hand it prints the hand-rank code, the pay
 * row and that row's pay. It returns 0 once all input is read. At the first bad line it writes a
 * message to err and returns 2, and whatever was already printed to out stays there.
 */
#include "rules/probe_eval.h"

#include "rules/engine_link.h"
#include "rules/evaluator.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/module1.h"

#include <array>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace rules {

namespace {

std::string formatPay(double pay)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, pay);
    return std::string(buffer, result.ptr);
}

// from_chars does not accept a leading '+', so it is stripped here first. The whole token must
// parse: "7x" fails the ptr check, and "+" alone fails because no digits remain.
bool parseInt(const std::string& token, int& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && first != last;
}

}  // namespace

int runEvalProbe(int kind, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Checked before Set_Games, which would otherwise show the resume-file message and quietly
    // fall back to Jacks or Better.
    if (!findGame(kind)) {
        err << "unknown game kind " << kind << '\n';
        return 2;
    }
    Module1::gamekind = kind;
    Module1::Set_Games();

    std::string line;
    // Blank lines are skipped but still counted, so the line numbers in messages match the input.
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string token; fields >> token;)
            tokens.push_back(token);
        if (tokens.empty())
            continue;
        if (tokens.size() != 5) {
            err << "line " << lineNumber << ": expected five card codes, found " << tokens.size() << '\n';
            return 2;
        }
        std::array<int, 5> codes{};
        for (int i = 0; i < 5; ++i) {
            if (!parseInt(tokens[i], codes[i])) {
                err << "line " << lineNumber << ": \"" << tokens[i] << "\" is not a card code\n";
                return 2;
            }
            if (!inCurrentDeck(codes[i])) {
                err << "line " << lineNumber << ": card code " << codes[i] << " is not in the deck of game kind "
                    << kind << '\n';
                return 2;
            }
            for (int j = 0; j < i; ++j)
                if (codes[j] == codes[i]) {
                    err << "line " << lineNumber << ": card code " << codes[i] << " appears twice\n";
                    return 2;
                }
        }

        // The evaluator reads D_Cards at positions 1..5.
        for (int i = 0; i < 5; ++i)
            Module_Count::D_Cards[i + 1] = codes[i];
        if (Module1::Description() != Module1::HandCheck::Valid) {
            err << "line " << lineNumber << ": the hand cannot be evaluated\n";
            return 2;
        }
        // For a Jacks or Better hand of code 11 whose row is 9 and pays 1.0, the output line is
        // "11 9 1".
        const int row = Module1::InvRH[Module1::HRank];
        out << Module1::HRank << ' ' << row << ' ' << formatPay(Module1::RHO[row]) << '\n';
    }
    return 0;
}

}  // namespace rules
