#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/module1.h"
#include "version.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::cout << kelvane::kProgramName << ' ' << kelvane::kVersion << '\n';
    std::cout << "Games:\n";
    for (const auto& game : rules::kCatalogue) {
        Module1::gamekind = game.kind;
        Module1::Set_Games();
        std::cout << "  " << game.kind << "\t" << game.caption << "\t" << Module1::Rule_Name << '\n';
    }
    return 0;
}
