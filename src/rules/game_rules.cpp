/*
 * Installs one game's rules from its catalogue record into the shared rules state
 * (Module1::rules()) and the engine's shared values (Module_Count::shared()). installRules writes
 * everything in a fixed order: the engine model, the game-level values, the pay rows and their
 * InvRH inverse, then the engine pays or only the engine multipliers, then J_PayMulti and the row
 * colours. copyPaysToEngine reads RHO, so it must run after the rows are stored. restoreRules
 * rewrites only the game-level values and the row count. The Module1 entry points pick the record
 * from gamekind, and each Set_Rules_ setter installs the record of its one kind.
 */
#include "rules/game_rules.h"

#include "platform/services.h"
#include "rules/count_shared.h"
#include "rules/game_catalogue.h"
#include "rules/rules_port.h"
#include "rules/rules_state.h"

#include <string>

namespace rules {

namespace {

// Title, deck, flags and qualified ranks: what both the setters and the
// restore write.
void storeGameLevel(const GameRecord& game)
{
    Module1::Rules& r = Module1::rules();
    r.Rule_Name = std::string(game.ruleName);
    r.Rule_Info = std::string(game.ruleInfo);
    r.N_Suits = 1;
    r.N_Jokers = game.jokers;
    r.R_DucesWild = game.deucesWild;
    r.R_SevensWild = false;
    // Assigning through the RuleFlags base replaces all 20 flags at once, so a flag an earlier
    // game turned on is turned off unless this game's record sets it too.
    static_cast<RuleFlags&>(r) = game.flags;
    // Only games with qualified ranks write qualifiedquads[1..3]; any other game leaves whatever
    // an earlier game stored there.
    if (game.hasQualifiedRanks())
        for (int i = 0; i < 3; ++i)
            Module_Count::shared().qualifiedquads[i + 1] = game.qualified[i];
}

void storeEngineMultipliers(const GameRecord& game)
{
    // A bound of -1 skips the loop entirely; a bound of 2 sets C_RHOM[0], [1] and [2] to rhom.
    for (int k = 0; k <= game.rhomBound; ++k)
        Module_Count::shared().C_RHOM[k] = game.rhom;
}

}  // namespace

// Every flag whose bit is absent from the mask is turned off, not left as it was.
void storeFlags(std::uint32_t flags) { static_cast<RuleFlags&>(Module1::rules()) = RuleFlags(flags); }

void installRules(const GameRecord& game)
{
    // The model the game asks the engine for; the play layer installs it
    // into the table's engine with the pays stored below.
    if (game.engineModel != engine_model::None)
        Module_Count::shared().C_gamekind = game.engineModel;

    // Writes the title, deck and flags after the engine model has been chosen.
    storeGameLevel(game);

    Module1::Rules& state = Module1::rules();
    const PayTable& table = game.table;
    state.N_HandswithReturn = table.rows;
    for (int r = 1; r <= table.rows; ++r) {
        state.RH[r] = table.row[r].handName;
        state.RHO[r] = table.row[r].pay;
        // Every row's extra multiplier is reset to 1, so no earlier game's value survives in rows
        // 1..rows.
        state.RHOM[r] = 1;
    }
    // Runs after all rows are stored; if two rows list the same code, the later row wins. A row
    // listing code 7 at row 3 gives InvRH[7] = 3.
    for (int r = 1; r <= table.rows; ++r)
        for (int code : table.row[r].codes)
            state.InvRH[code] = r;

    // Must follow the row loop because copyPaysToEngine reads RHO. A game with no map still gets
    // its C_RHOM multipliers.
    if (game.engineMap)
        copyPaysToEngine(game);
    else
        storeEngineMultipliers(game);

    // The record's entries 0 and 1 go to indexes 1 and 2; index 0 of J_PayMulti is left alone.
    state.J_PayMulti[1] = game.jPayMulti[0];
    state.J_PayMulti[2] = game.jPayMulti[1];
    state.DrawColor[2] = game.oddRows;
    state.DrawColor[3] = game.evenRows;
}

void restoreRules(const GameRecord& game)
{
    // The pay rows, InvRH and the engine values keep what installRules stored.
    storeGameLevel(game);
    Module1::rules().N_HandswithReturn = game.table.rows;
    if (game.doublingJokerFace)
        rulesPort().useDoublingJokerPicture();
}

void copyPaysToEngine(const GameRecord& game)
{
    // This guard lets Set_C_RHO call the function for any game, whether or not it has a map.
    if (!game.engineMap)
        return;
    const EngineMap& map = *game.engineMap;
    for (int k = 1; k <= map.categories; ++k) {
        const int row = map.sourceRow[k];
        // kNoRow maps to a pay of 0.0 rather than to RHO[0]. With sourceRow[3] = 5, C_RHO[3]
        // becomes RHO[5].
        Module_Count::shared().C_RHO[k] = row == kNoRow ? 0.0 : Module1::rules().RHO[row];
    }
    storeEngineMultipliers(game);
}

const GameRecord* currentGame()
{
    const int kind = Module1::rules().gamekind;
    // Unlike Set_Games, this does not write the normalised kind back into gamekind.
    return findGame(game_kind::chosenOrDefault(kind));
}

bool inCurrentDeck(int code)
{
    const Module1::Rules& r = Module1::rules();
    // Codes 1..52 are the natural cards, and each joker adds one code from 53 up, capped at 56.
    // With N_Jokers = 2, codes 53 and 54 pass and 55 fails.
    if (code < 1 || code > 52 + r.N_Jokers || code > 56)
        return false;
    // When deuces are wild, codes 2, 15, 28 and 41 are rejected, while the wild codes from 53 up
    // remain in the deck.
    if (r.R_DucesWild && code <= 52 && code % 13 == 2)
        return false;
    return true;
}

}  // namespace rules

namespace Module1 {

namespace {

void install(rules::GameKind kind) { rules::installRules(*rules::findGame(kind)); }

}  // namespace

void Set_Games()
{
    int& gamekind = rules().gamekind;
    // Writes the normalised kind back, so a 0 becomes 1 in gamekind itself.
    gamekind = rules::game_kind::chosenOrDefault(gamekind);

    // Clears the check mark on every menu item first, so only the installed game ends up checked.
    for (const rules::GameRecord& game : rules::kCatalogue)
        rules::rulesPort().setGameChecked(game.kind, false);

    const rules::GameRecord* game = rules::findGame(gamekind);
    if (!game) {
        // Only a damaged resume file can name another kind. Leaving the rule
        // state empty would leave the program without a deck or a pay table.
        platform::messageBox().show("Resume file maybe wrong.");
        gamekind = rules::game_kind::JacksOrBetter;
        game = rules::findGame(gamekind);
    }
    rules::installRules(*game);
    rules::rulesPort().setGameChecked(game->kind, true);

    if (rules().N_Jokers >= 1)
        rules::rulesPort().setPictureWild();
    // Saved after installing so that the double-or-nothing game can later swap in its own row
    // count.
    rules().N_HandswithReturn_Main = rules().N_HandswithReturn;
}

void Set_C_RHO()
{
    // Uses gamekind exactly as stored; a kind of 0 names no catalogue record, so nothing is
    // copied.
    if (const rules::GameRecord* game = rules::findGame(rules().gamekind))
        rules::copyPaysToEngine(*game);
}

void Resume_Rules()
{
    int& gamekind = rules().gamekind;
    gamekind = rules::game_kind::chosenOrDefault(gamekind);
    if (const rules::GameRecord* game = rules::findGame(gamekind))
        rules::restoreRules(*game);
}

void Set_Rules_JB() { install(rules::game_kind::JacksOrBetter); }
void Set_Rules_DB() { install(rules::game_kind::DoubleBonus); }
void Set_Rules_KT() { install(rules::game_kind::TripleBonusKingsOrBetter); }
void Set_Rules_DDB() { install(rules::game_kind::DoubleDoubleBonus); }
void Set_Rules_DDJ() { install(rules::game_kind::DoubleDoubleJackpot); }
void Set_Rules_TDB() { install(rules::game_kind::TripleDoubleBonus); }
void Set_Rules_JA() { install(rules::game_kind::JokerAnything); }
void Set_Rules_JW() { install(rules::game_kind::JokerWild); }
void Set_Rules_JD() { install(rules::game_kind::JokerDoubles); }
void Set_Rules_BJD() { install(rules::game_kind::BonusJokerDoubles); }
void Set_Rules_2J() { install(rules::game_kind::DoubleJokers); }
void Set_Rules_DW() { install(rules::game_kind::DeucesWild); }
void Set_Rules_BDW() { install(rules::game_kind::BonusDeucesWild); }
void Set_Rules_A8() { install(rules::game_kind::AcesAndEights); }
void Set_Rules_BP() { install(rules::game_kind::BonusPoker); }
void Set_Rules_DDBP() { install(rules::game_kind::DoubleDoubleBonusPlus); }
void Set_Rules_DDQ() { install(rules::game_kind::DoubleDoubleQuadsBonus); }
void Set_Rules_BJW() { install(rules::game_kind::BonusJokerWild); }
void Set_Rules_B2J() { install(rules::game_kind::BonusDoubleJokers); }
void Set_Rules_B2JD() { install(rules::game_kind::JokerWildAndDoubles); }
void Set_Rules_96B() { install(rules::game_kind::NinesAndSixesBonus); }
void Set_Rules_BDBP() { install(rules::game_kind::BonusDrawBonusPoker); }
void Set_Rules_BDDB() { install(rules::game_kind::BonusDrawDoubleBonus); }
void Set_Rules_KBDDDQ() { install(rules::game_kind::KickerBonusDrawQuadsBonus); }
void Set_Rules_BJMT() { install(rules::game_kind::MultiTimesJokerPoker); }
void Set_Rules_B2JMT() { install(rules::game_kind::MultiTimesDoubleJokers); }

}  // namespace Module1
