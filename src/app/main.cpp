#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "version.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::cout << kelvane::kProgramName << ' ' << kelvane::kVersion << '\n';
    std::cout << "Games:\n";
    for (const auto& game : rules::kCatalogue) {
        Module1::rules().gamekind = game.kind;
        Module1::Set_Games();
        std::cout << "  " << game.kind << "\t" << game.caption << "\t" << Module1::rules().Rule_Name << '\n';
    }
    return 0;
}
