#include "live_game.h"

#include "engine/analysis_cache.h"
#include "engine/engine.h"
#include "play/double_state.h"
#include "play/play_state.h"
#include "play/settings.h"
#include "rules/game_rules.h"
#include "rules/module1.h"
#include "tools/module_statics.h"

namespace tools_test {

void resetGameState()
{
    using namespace Module1;
    GameStatus = 0;
    N_Credits = 0;
    N_Wager = 0;
    N_Win = 0;
    LastWager = 1;
    N_GamePlayed = 0;
    N_GamePlayed_FG = 0;
    lastgameHRank = 0;
    F_pathand = false;
    S0_FREQ = {};
    S1_FREQ = {};
    S2_FREQ = {};
    VeryFast = false;
    AutoFast = false;
    OK_AutoPlay = false;
    P_DealSpeed = 0;
    P_PayoutSpeed = 0;
    P_DuringVFPlay = 0;
    N_MaxBet = 50;
    N_RideMax = 500;
    N_DoubleMax = 5000;
    F_DealMode = false;
    SoundPlay = false;
    Module_Animation::Animation = false;
    Module_Animation::Notice = false;
    Module_DoubleDown::Btn_Select = {};
    Module_DoubleDown::DD_TryLuck = 0;
    Module_Count::F_Game_Busy = false;
    Module_Count::F_Count = {};
    Module_Count::F_Count_J = {};
    Module_Statics::freq = {};
    Module_Statics::figures = {};
    Module_Statics::betsize = 0;
}

LiveGameTest::LiveGameTest()
{
    static const bool engineReady = [] {
        Module_Count::COUNT_INITIALIZE();
        return true;
    }();
    (void)engineReady;
    engine::clearAnalysisCache();
    resetGameState();
    setGame(1);
}

LiveGameTest::~LiveGameTest()
{
    resetGameState();
    engine::clearAnalysisCache();
}

void LiveGameTest::setGame(int kind)
{
    Module1::gamekind = kind;
    Module1::Set_Games();
}

void LiveGameTest::reseed(std::uint64_t seed)
{
    random_ = std::make_unique<platform::SeededRandom>(seed);
    platform::services().random = random_.get();
}

}  // namespace tools_test
