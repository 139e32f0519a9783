// The shipped "Hands" file names every row the program can show: each game's
// pay table and each double-up table.

#include "play/double/double_round.h"
#include "play/double/double_rules.h"
#include "play/double/double_state.h"
#include "play/double/double_view.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/hand_names.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void readShippedNames()
{
    std::ifstream in(std::string(KELVANE_DATA_DIR) + "/Hands");
    ASSERT_TRUE(in.good());
    rules::readHandNames(in);
}

TEST(ShippedHandNames, NameEveryPayTableRow)
{
    readShippedNames();
    for (const auto& game : rules::kCatalogue) {
        for (int row = 1; row <= game.table.rows; ++row)
            EXPECT_FALSE(Module1::rules().HS[game.table.row[row].handName].empty())
                << game.caption << " row " << row << " index " << game.table.row[row].handName;
    }
}

TEST(ShippedHandNames, NameEveryDoubleUpRowForWhatItPays)
{
    readShippedNames();
    for (int jokers : {0, 1, 2, 4}) {
        Module1::rules().N_Jokers = jokers;
        Module_DoubleDown::DD_Set_Rule();
        for (int row = 1; row < Module1::rules().N_HandswithReturn; ++row)
            EXPECT_FALSE(Module1::rules().HS[Module_DoubleDown::doubleDown().DD_RH[row]].empty())
                << jokers << " wild cards, row " << row;
    }
    // Four aces and four jacks to kings share the 52-card table's third row.
    Module1::rules().N_Jokers = 0;
    Module_DoubleDown::DD_Set_Rule();
    EXPECT_EQ(Module1::rules().HS[Module_DoubleDown::doubleDown().DD_RH[3]], "Four Aces or Js-Ks");
}

}  // namespace
