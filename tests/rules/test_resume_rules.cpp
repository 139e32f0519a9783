// Restoring a game's rules after the double-or-nothing game has put rules of
// its own in place.

#include "rules/game_rules.h"

#include "rules_test_support.h"
#include "support/fake_platform.h"

#include "rules/game_catalogue.h"
#include "rules/rules_state.h"

#include <gtest/gtest.h>

using namespace rules;
using rules_test::selectGame;

namespace {

// Snapshot of the rule fields that the double-or-nothing game can overwrite, plus the qualified
// quads from the shared count state. The pay arrays are left out because the tests compare them
// one by one.
struct GameLevel {
    std::string name, info;
    int suits, jokers, rows;
    bool deuces, sevens;
    std::array<bool, 20> flags;
    std::array<int, 5> qualified;

    // Reads the live rules and the shared count state at the moment of the call. Two snapshots
    // taken before and after a restore can then be compared with the defaulted ==.
    static GameLevel now()
    {
        const Module1::Rules& r = Module1::rules();
        return {r.Rule_Name,
                r.Rule_Info,
                r.N_Suits,
                r.N_Jokers,
                r.N_HandswithReturn,
                r.R_DucesWild,
                r.R_SevensWild,
                {r.F_JacksorBetter,   r.F_KingsorBetter, r.F_JokerAnything, r.F_JokerRoyal,   r.F_BonusQuads,
                 r.F_HighKicker,      r.F_LowKicker,     r.F_ThreeJA,       r.F_Facefreegame, r.F_BonusDeuces,
                 r.F_NaturalStrFlush, r.F_WheelStrFlush, r.F_TwoPairwJB,    r.F_BonusDraw,    r.F_KickerBonusDraw,
                 r.F_JokerMultiTimes, r.F_QuadsDetail,   r.F_AcesandEights, r.F_QualifiedFH,  r.F_Ranked3K},
                Module_Count::shared().qualifiedquads};
    }
    // Member-wise comparison, so a single changed feature switch in flags or a single qualified
    // entry makes two snapshots differ.
    bool operator==(const GameLevel&) const = default;
};

// What a double-or-nothing game does to the rule state.
void playDoubleOrNothing()
{
    // Overwrites the title, joker count, deuces flag and row count, which the restore must then
    // put back from the selected game.
    Module1::rules().Rule_Name = "DOUBLE UP";
    Module1::rules().N_Jokers = 0;
    Module1::rules().R_DucesWild = false;
    Module1::rules().N_HandswithReturn = 9;
    const auto qualified = Module_Count::shared().qualifiedquads;  // not the double game's
    rules_test::setRules(JacksorBetter | BonusDraw | KickerBonusDraw | JokerMultiTimes);
    // Put back after setRules, so the qualified quads in the snapshot are still the ones the
    // selected game set.
    Module_Count::shared().qualifiedquads = qualified;
}

// Each test starts from cleared rule state. The fake platform and the recording port are members,
// so they last for one test only.
class ResumeRules : public ::testing::Test {
protected:
    void SetUp() override { rules_test::clearRuleState(); }

    testing_support::FakePlatform fake;
    rules_test::RecordingPort port;
};

TEST_F(ResumeRules, BringsBackWhatTheSetterStoredAndKeepsThePays)
{
    // Covers every catalogue entry, so each kind's restore is checked against what its own
    // selection installed.
    for (const GameRecord& game : kCatalogue) {
        selectGame(game.kind);
        const GameLevel installed = GameLevel::now();
        // Rows 1 to N get 3, 6, 9 and so on. These pays differ from any stored table, and they
        // must come through the restore untouched.
        for (int r = 1; r <= Module1::rules().N_HandswithReturn; ++r)
            Module1::rules().RHO[r] = 3.0 * r;  // pays the player edited
        const auto pays = Module1::rules().RHO;
        // The engine copy and the inverse pays are captured as well, because the restore must
        // leave them unchanged too.
        const auto engine = Module_Count::shared().C_RHO;
        const auto inverse = Module1::rules().InvRH;

        playDoubleOrNothing();
        Module1::Resume_Rules();
        EXPECT_TRUE(GameLevel::now() == installed) << "kind " << game.kind;
        EXPECT_EQ(Module1::rules().RHO, pays);
        EXPECT_EQ(Module_Count::shared().C_RHO, engine);
        EXPECT_EQ(Module1::rules().InvRH, inverse);
        // The main row count must equal the catalogue table's rows, even though
        // playDoubleOrNothing set the row count to 9.
        EXPECT_EQ(Module1::rules().N_HandswithReturn_Main, game.table.rows);
    }
}

TEST_F(ResumeRules, DeucesComeBackWild)
{
    // Kind 12 must come back with four jokers and wild deuces after the double game set the jokers
    // to 0 and cleared the flag.
    selectGame(12);
    playDoubleOrNothing();
    Module1::Resume_Rules();
    EXPECT_EQ(Module1::rules().N_Jokers, 4);
    EXPECT_TRUE(Module1::rules().R_DucesWild);
}

// The multi-times games keep the title they were selected with.
TEST_F(ResumeRules, MultiTimesGamesKeepTheirTitles)
{
    selectGame(41);
    Module1::Resume_Rules();
    EXPECT_EQ(Module1::rules().Rule_Name, "MULTI-TIMES JOKER POKER");
    selectGame(42);
    Module1::Resume_Rules();
    EXPECT_EQ(Module1::rules().Rule_Name, "MULTI-TIMES DOUBLE JOKERS");
}

TEST_F(ResumeRules, FeatureSwitchesLastUntilTheNextRestore)
{
    // Kind 1 does not use BonusDraw. Restoring turns the switch back off, so the feature flags
    // come from the game kind and not from whatever was set before.
    selectGame(1);
    Module1::rules().F_BonusDraw = true;
    Module1::Resume_Rules();
    EXPECT_FALSE(Module1::rules().F_BonusDraw);
}

TEST_F(ResumeRules, KindZeroIsJacksOrBetter)
{
    // Kind 0 has no catalogue game. The restore changes it to kind 1 and installs that game's
    // title, flag and ten rows.
    Module1::rules().gamekind = 0;
    Module1::Resume_Rules();
    EXPECT_EQ(Module1::rules().gamekind, 1);
    EXPECT_EQ(Module1::rules().Rule_Name, "JACKS OR BETTER");
    EXPECT_TRUE(Module1::rules().F_JacksorBetter);
    EXPECT_EQ(Module1::rules().N_HandswithReturn, 10);
}

TEST_F(ResumeRules, DoublingJokerGamesGetTheirJokerPictureBack)
{
    for (const GameRecord& game : kCatalogue) {
        selectGame(game.kind);
        // Reset for each game, so the count covers only this iteration's restore.
        port.doublingJokerCalls = 0;
        Module1::Resume_Rules();
        // Only kinds 9, 10 and 22 must call the doubling-joker hook, and each of them exactly
        // once.
        const bool doubling = game.kind == 9 || game.kind == 10 || game.kind == 22;
        EXPECT_EQ(port.doublingJokerCalls, doubling ? 1 : 0) << game.kind;
        // The port must have checked exactly the current kind, and only once.
        EXPECT_TRUE(port.checkedGames() == std::vector<int>{game.kind});
    }
}

TEST_F(ResumeRules, KindsWithoutAGameStoreNothing)
{
    selectGame(5);
    playDoubleOrNothing();
    const GameLevel during = GameLevel::now();
    // For kinds 18, 19 and 99 the restore must leave the double game's state as it is and show no
    // message.
    for (int kind : {18, 19, 99}) {
        Module1::rules().gamekind = kind;
        Module1::Resume_Rules();
        EXPECT_TRUE(GameLevel::now() == during) << kind;
    }
    EXPECT_TRUE(fake.messages.messages.empty());
}

}  // namespace
