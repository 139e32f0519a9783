/*
 * Puts the game state that the simulators read and write back to a fresh start. Each LiveGameTest
 * gets counting tables initialised once per program, no recorded table decisions, and game 1
 * installed. reseed gives the platform a seeded generator that the fixture owns.
 */
#include "live_game.h"

#include "engine/hand_analysis.h"
#include "play/animation_options.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "tools/module_statics.h"

namespace tools_test {

void resetGameState()
{
    Module1::table() = {};
    Module1::Settings& set = Module1::settings();
    set.P_DealSpeed = 0;
    set.P_PayoutSpeed = 0;
    set.P_DuringVFPlay = 0;
    // The bet limits 50, 500 and 5000 are set back.
    set.N_MaxBet = 50;
    set.N_RideMax = 500;
    set.N_DoubleMax = 5000;
    set.F_DealMode = false;
    set.SoundPlay = false;
    Module_Animation::options().Animation = false;
    Module_Animation::options().Notice = false;
    Module_DoubleDown::doubleDown().Btn_Select = {};
    Module_DoubleDown::doubleDown().DD_TryLuck = 0;
    play::tableEngine().F_Count = {};
    play::tableEngine().F_Count_J = {};
    Module_Statics::statics() = {};
}

LiveGameTest::LiveGameTest()
{
    // COUNT_INITIALIZE runs once per test program, in the first fixture built.
    static const bool engineReady = [] {
        Module_Count::COUNT_INITIALIZE(play::tableEngine());
        return true;
    }();
    (void)engineReady;
    play::tableDecisions().clear();
    resetGameState();
    // The game is installed after the reset, so Set_Games starts from the cleared table.
    setGame(1);
}

LiveGameTest::~LiveGameTest()
{
    resetGameState();
    play::tableDecisions().clear();
}

void LiveGameTest::setGame(int kind)
{
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
}

void LiveGameTest::reseed(std::uint64_t seed)
{
    // The fixture keeps the generator; the services hold only a pointer to it.
    random_ = std::make_unique<platform::SeededRandom>(seed);
    platform::services().random = random_.get();
}

}  // namespace tools_test
