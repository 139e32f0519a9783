/*
 * Drives the engine from text. It installs a game kind's rules with their factory pays, then reads
 * lines of five card codes. For each line it analyses the hand and prints every hold's mask,
 * expected return and hit chance, then the best and second hold. The hand goes in and the results
 * come out through Module_Count's globals, so COUNT_INITIALIZE runs before the game is installed
 * and D_Cards is filled before each COUNT_HANDANALYSIS.
 */
#include "engine/engine_probe_holds.h"

#include "engine/engine.h"
#include "engine/hold_index.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/module1.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Sets up a game kind as the program does, factory pays included; false for
// a kind whose rules install no engine rule model.
bool installGame(int kind)
{
    const rules::GameRecord* game = rules::findGame(kind);
    if (game == nullptr || game->engineModel == 0) return false;
    Module1::gamekind = kind;
    Module1::Set_Games();
    // Succeeds only when Set_Games installed exactly the engine model that the catalogue names for
    // this kind.
    return Module_Count::isEngineModel(Module_Count::C_gamekind) && Module_Count::C_gamekind == game->engineModel;
}

bool parseCode(const std::string& token, int& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    // A leading plus is skipped because from_chars rejects it; the whole token must parse, so
    // "12x" or a lone "+" fail.
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, value);
    return first != last && result.ec == std::errc() && result.ptr == last;
}

}  // namespace

int probeHolds(int kind, std::istream& in, std::ostream& out, std::ostream& err)
{
    Module_Count::COUNT_INITIALIZE();
    if (!installGame(kind)) {
        err << "game kind " << kind << " has no hold analysis\n";
        return 2;
    }

    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string token; fields >> token;) tokens.push_back(token);
        // Blank or whitespace-only lines are skipped but still numbered.
        if (tokens.empty()) continue;
        if (tokens.size() != 5) {
            err << "line " << lineNumber << ": expected five card codes, found " << tokens.size() << '\n';
            return 2;
        }
        for (int i = 0; i < 5; ++i) {
            // Codes go straight into positions 1..5 unchecked; the analysis rejects bad ones
            // through C_AnalysisFault.
            if (!parseCode(tokens[i], Module_Count::D_Cards[i + 1])) {
                err << "line " << lineNumber << ": \"" << tokens[i] << "\" is not a card code\n";
                return 2;
            }
        }
        Module_Count::COUNT_HANDANALYSIS();
        if (!Module_Count::C_Analysed) {
            err << "line " << lineNumber << ": the hand cannot be analysed: "
                << Module_Count::faultText(Module_Count::C_AnalysisFault) << '\n';
            return 2;
        }
        char text[96];
        for (int h = 0; h <= 31; ++h) {
            // Bit p of the hold mask marks position p + 1, so mask bits 0 and 2 print as 10100.
            char mask[6] = "00000";
            for (int p = 0; p < 5; ++p)
                if (engine::kHolds[h].mask & (1u << p)) mask[p] = '1';
            std::snprintf(text, sizeof text, "%d %s %.10f %.10f\n", h, mask, Module_Count::C_EV[h],
                          Module_Count::C_Hit[h]);
            out << text;
        }
        out << "best " << Module_Count::maxEVstrategy << " second " << Module_Count::max2EVstrategy
            << '\n';
    }
    return 0;
}
