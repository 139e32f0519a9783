#include "engine/engine_probe_holds.h"

#include "engine/engine.h"
#include "engine/hold_index.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The factory pays of the games the engine analyses, as the game rules copy
// them into the engine: each category takes the pay of one pay-table row
// (0: no row, pay 0.0), and every category the game's multiplier of
// joker-made wins. Stands in for the game rules' own setters, which install
// exactly this.
struct GamePays {
    int kind;
    int model;
    std::vector<double> rows;          // pay of rows 1..
    std::vector<int> rowOfCategory;    // categories 1..n
    double jokerMultiplier;
    std::array<int, 3> qualified;      // X, Y, Z when the game sets its own
};

const std::vector<GamePays>& games()
{
    static const std::vector<int> kBonusPoker = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5,
                                                5, 5, 5, 6, 7, 8, 9, 9, 9, 9, 10, 11, 12, 13};
    static const std::vector<int> kQuadsBonus = {1, 2, 3, 5, 4, 5, 8, 9, 9, 8, 6, 6, 7, 7, 8,
                                                 8, 9, 9, 10, 11, 12, 13, 14, 14, 13, 15, 15, 16, 17};
    static const std::vector<int> kTripleBonus = {1, 2, 3, 4, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12};
    static const std::vector<int> kJokerDeluxe = {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13, 14, 15, 15};
    static const std::vector<GamePays> kGames = {
        {1, 1, {800, 50, 25, 9, 6, 4, 3, 2, 1, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 1.0, {}},
        {2, 3, {1000, 50, 160, 80, 50, 9, 5, 4, 3, 1, 1, 0},
         {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 0}, 1.0, {}},
        {3, 6, {1000, 100, 240, 120, 75, 9, 6, 5, 3, 1, 1, 0}, kTripleBonus, 1.0, {}},
        {4, 4, {800, 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1, 0},
         {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 0}, 1.0, {}},
        {5, 5, {1000, 50, 320, 160, 160, 80, 40, 9, 5, 4, 3, 1, 1, 0},
         {1, 2, 3, 5, 4, 7, 7, 6, 8, 9, 10, 11, 12, 13, 0}, 1.0, {}},
        {6, 6, {1000, 100, 800, 400, 160, 80, 50, 8, 5, 4, 3, 1, 1, 0},
         {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 0}, 1.0, {}},
        {7, 14, {500, 250, 50, 20, 8, 6, 5, 2, 1, 1, 0},
         {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}, 1.0, {}},
        {8, 14, {1000, 100, 100, 50, 20, 8, 6, 5, 2, 1, 0},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}, 1.0, {}},
        {9, 14, {1000, 100, 50, 40, 15, 6, 5, 4, 1, 1, 0},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}, 2.0, {}},
        {10, 15, {1000, 320, 160, 80, 50, 40, 40, 20, 10, 6, 5, 2, 1, 1, 0},
         {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13, 14, 0, 0}, 2.0, {}},
        {14, 51, {800, 50, 80, 50, 25, 8, 5, 4, 3, 2, 1, 0},
         {1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 0}, 1.0, {1, 8, 7}},
        {15, 12, {1000, 50, 80, 40, 25, 10, 6, 4, 3, 2, 1, 1, 0}, kBonusPoker, 1.0, {}},
        {16, 12, {1000, 200, 50, 400, 160, 160, 80, 50, 7, 5, 4, 3, 1, 1, 0},
         {1, 2, 3, 4, 6, 6, 5, 5, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 9, 10, 11, 12, 12, 12, 12, 13, 13, 14, 15},
         1.0, {}},
        {17, 12, {1000, 200, 50, 320, 160, 160, 80, 80, 40, 9, 6, 5, 3, 2, 1, 1, 0}, kQuadsBonus, 1.0, {}},
        {20, 15, {1000, 500, 200, 100, 100, 50, 60, 30, 15, 8, 6, 4, 1, 1, 0}, kJokerDeluxe, 1.0, {}},
        {23, 52, {800, 96, 50, 396, 196, 50, 96, 9, 6, 4, 4, 3, 1, 1, 0},
         {1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 11, 12, 12, 13, 14, 0}, 1.0, {6, 9, 1}},
        {32, 6, {1000, 50, 160, 80, 50, 7, 6, 4, 3, 1, 1, 0}, kTripleBonus, 1.0, {}},
        {33, 12, {1000, 200, 50, 320, 160, 160, 80, 80, 40, 7, 5, 4, 3, 2, 1, 1, 0}, kQuadsBonus, 1.0, {}},
        {41, 15, {1000, 320, 160, 100, 50, 40, 32, 16, 10, 5, 4, 2, 1, 1, 0}, kJokerDeluxe, 2.7, {}},
    };
    return kGames;
}

// Installs the engine model of a game kind with its factory pays; false for
// a kind the engine does not analyse. The game rules' Set_Games does the
// same for the program.
bool installGame(int kind)
{
    for (const GamePays& g : games()) {
        if (g.kind != kind) continue;
        Module_Count::C_gamekind = g.model;
        Module_Count::Set_Rule();
        const int n = static_cast<int>(g.rowOfCategory.size());
        for (int k = 1; k <= n; ++k) {
            const int row = g.rowOfCategory[k - 1];
            Module_Count::C_RHO[k] = (row == 0) ? 0.0 : g.rows[row - 1];
        }
        Module_Count::C_RHO[n] = 0.0;
        for (int k = 0; k <= n; ++k) Module_Count::C_RHOM[k] = g.jokerMultiplier;
        if (g.qualified[0] != 0)
            for (int i = 0; i < 3; ++i) Module_Count::qualifiedquads[i + 1] = g.qualified[i];
        return true;
    }
    return false;
}

bool parseCode(const std::string& token, int& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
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
        if (tokens.empty()) continue;
        if (tokens.size() != 5) {
            err << "line " << lineNumber << ": expected five card codes, found " << tokens.size() << '\n';
            return 2;
        }
        for (int i = 0; i < 5; ++i) {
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
