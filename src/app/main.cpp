#include "rules/game_catalogue.h"
#include "version.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::cout << kelvane::kProgramName << ' ' << kelvane::kVersion << '\n';
    std::cout << "Games:\n";
    for (const auto& game : rules::kCatalogue)
        std::cout << "  " << game.kind << "\t" << game.caption << '\n';
    return 0;
}
