#include "rules/game_rules.h"

#include "platform/services.h"
#include "rules/engine_link.h"
#include "rules/game_catalogue.h"
#include "rules/module1.h"
#include "rules/rules_port.h"

#include <string>

namespace rules {

namespace {

// Title, deck, flags and qualified ranks: what both the setters and the
// restore write.
void storeGameLevel(const GameRecord& game)
{
    Module1::Rule_Name = std::string(game.ruleName);
    Module1::Rule_Info = std::string(game.ruleInfo);
    Module1::N_Suits = 1;
    Module1::N_Jokers = game.jokers;
    Module1::R_DucesWild = game.deucesWild;
    Module1::R_SevensWild = false;
    storeFlags(game.flags);
    if (game.hasQualifiedRanks())
        for (int i = 0; i < 3; ++i)
            Module_Count::qualifiedquads[i + 1] = game.qualified[i];
}

void storeEngineMultipliers(const GameRecord& game)
{
    for (int k = 0; k <= game.rhomBound; ++k)
        Module_Count::C_RHOM[k] = game.rhom;
}

bool doublingJokerFace(int kind)
{
    return kind == 9 || kind == 10 || kind == 22;
}

}  // namespace

void storeFlags(std::uint32_t flags)
{
    auto on = [flags](RuleFlag f) { return (flags & f) != 0; };
    Module1::F_JacksorBetter = on(JacksorBetter);
    Module1::F_KingsorBetter = on(KingsorBetter);
    Module1::F_JokerAnything = on(JokerAnything);
    Module1::F_JokerRoyal = on(JokerRoyal);
    Module1::F_BonusQuads = on(BonusQuads);
    Module1::F_HighKicker = on(HighKicker);
    Module1::F_LowKicker = on(LowKicker);
    Module1::F_ThreeJA = on(ThreeJA);
    Module1::F_Facefreegame = on(Facefreegame);
    Module1::F_BonusDeuces = on(BonusDeuces);
    Module1::F_NaturalStrFlush = on(NaturalStrFlush);
    Module1::F_WheelStrFlush = on(WheelStrFlush);
    Module1::F_TwoPairwJB = on(TwoPairwJB);
    Module1::F_BonusDraw = on(BonusDraw);
    Module1::F_KickerBonusDraw = on(KickerBonusDraw);
    Module1::F_JokerMultiTimes = on(JokerMultiTimes);
    Module1::F_QuadsDetail = on(QuadsDetail);
    Module1::F_AcesandEights = on(AcesandEights);
    Module1::F_QualifiedFH = on(QualifiedFH);
    Module1::F_Ranked3K = on(Ranked3K);
}

void installRules(const GameRecord& game)
{
    // The engine installs its model's default pays; the game's own pays
    // overwrite them below, so this comes first.
    if (game.engineModel != 0) {
        Module_Count::C_gamekind = game.engineModel;
        Module_Count::Set_Rule();
    }

    storeGameLevel(game);

    const PayTable& table = game.table;
    Module1::N_HandswithReturn = table.rows;
    for (int r = 1; r <= table.rows; ++r) {
        Module1::RH[r] = table.row[r].handName;
        Module1::RHO[r] = table.row[r].pay;
        Module1::RHOM[r] = 1;
    }
    for (int r = 1; r <= table.rows; ++r)
        for (int code : table.row[r].codes)
            Module1::InvRH[code] = r;

    if (game.engineMap)
        copyPaysToEngine(game);
    else
        storeEngineMultipliers(game);

    Module1::J_PayMulti[1] = game.jPayMulti[0];
    Module1::J_PayMulti[2] = game.jPayMulti[1];
    Module1::DrawColor[2] = game.oddRows;
    Module1::DrawColor[3] = game.evenRows;
}

void restoreRules(const GameRecord& game)
{
    storeGameLevel(game);
    Module1::N_HandswithReturn = game.table.rows;
    if (doublingJokerFace(game.kind))
        rulesPort().useDoublingJokerPicture();
}

void copyPaysToEngine(const GameRecord& game)
{
    if (!game.engineMap)
        return;
    const EngineMap& map = *game.engineMap;
    for (int k = 1; k <= map.categories; ++k) {
        const int row = map.sourceRow[k];
        Module_Count::C_RHO[k] = row == kNoRow ? 0.0 : Module1::RHO[row];
    }
    storeEngineMultipliers(game);
}

bool inCurrentDeck(int code)
{
    if (code < 1 || code > 52 + Module1::N_Jokers || code > 56)
        return false;
    if (Module1::R_DucesWild && code <= 52 && code % 13 == 2)
        return false;
    return true;
}

}  // namespace rules

namespace Module1 {

namespace {

void install(int kind)
{
    rules::installRules(*rules::findGame(kind));
}

}  // namespace

void Set_Games()
{
    if (gamekind == 0)
        gamekind = 1;

    for (const rules::GameRecord& game : rules::kCatalogue)
        rules::rulesPort().setGameChecked(game.menuItem, false);

    const rules::GameRecord* game = rules::findGame(gamekind);
    if (!game) {
        // Only a damaged resume file can name another kind. Leaving the rule
        // state empty would leave the program without a deck or a pay table.
        platform::messageBox().show("Resume file maybe wrong.");
        gamekind = 1;
        game = rules::findGame(gamekind);
    }
    rules::installRules(*game);
    rules::rulesPort().setGameChecked(game->menuItem, true);

    if (N_Jokers >= 1)
        rules::rulesPort().setPictureWild();
    N_HandswithReturn_Main = N_HandswithReturn;
}

void Set_C_RHO()
{
    if (const rules::GameRecord* game = rules::findGame(gamekind))
        rules::copyPaysToEngine(*game);
}

void Resume_Rules()
{
    if (gamekind == 0)
        gamekind = 1;
    if (const rules::GameRecord* game = rules::findGame(gamekind))
        rules::restoreRules(*game);
}

void Set_Rules_JB() { install(1); }
void Set_Rules_DB() { install(2); }
void Set_Rules_KT() { install(3); }
void Set_Rules_DDB() { install(4); }
void Set_Rules_DDJ() { install(5); }
void Set_Rules_TDB() { install(6); }
void Set_Rules_JA() { install(7); }
void Set_Rules_JW() { install(8); }
void Set_Rules_JD() { install(9); }
void Set_Rules_BJD() { install(10); }
void Set_Rules_2J() { install(11); }
void Set_Rules_DW() { install(12); }
void Set_Rules_BDW() { install(13); }
void Set_Rules_A8() { install(14); }
void Set_Rules_BP() { install(15); }
void Set_Rules_DDBP() { install(16); }
void Set_Rules_DDQ() { install(17); }
void Set_Rules_BJW() { install(20); }
void Set_Rules_B2J() { install(21); }
void Set_Rules_B2JD() { install(22); }
void Set_Rules_96B() { install(23); }
void Set_Rules_BDBP() { install(31); }
void Set_Rules_BDDB() { install(32); }
void Set_Rules_KBDDDQ() { install(33); }
void Set_Rules_BJMT() { install(41); }
void Set_Rules_B2JMT() { install(42); }

}  // namespace Module1
