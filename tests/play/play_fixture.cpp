#include "play_fixture.h"

#include "engine/engine.h"
#include "play/double_state.h"
#include "play/internal.h"
#include "play/play_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "rules/game_rules.h"
#include "rules/module1.h"
#include "rules/rules_test_support.h"

#include <algorithm>

namespace play_test {

void HookPump::yield()
{
    ++yields;
    ++clock_.now;
    if (hook && !inHook_) {
        inHook_ = true;
        hook();
        inHook_ = false;
    }
}

void resetPlayState()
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
    F_Retrigger = false;
    N_Holdcard = 0;
    BonusDraw_Card = {};
    S0_FREQ = {};
    S1_FREQ = {};
    S2_FREQ = {};
    OK_AutoPlay = false;
    VeryFast = false;
    AutoFast = false;
    F_ShowControlPalette = false;
    F_ShowCounter = false;
    F_ShowStatics = false;

    P_DealSpeed = 0;
    P_FlipSpeed = 0;
    P_PayoutSpeed = 0;
    P_DuringVFPlay = 0;
    N_MaxBet = 50;
    N_RideMax = 500;
    N_DoubleMax = 5000;
    P_Menu_Language = 1;
    F_DealMode = false;
    SoundPlay = true;
    F_PayMusic = false;
    F_Pause_beforeDraw = false;
    F_DrawTextItalic = false;
    F_DrawTextBold = false;
    DrawTextFont = {"", "Gill Sans", "Verdana", "Palatino", "", ""};
    DrawTextSize = {0, 12, 14, 16, 18, 24};
    DrawColor[0] = {255, 255, 255};
    DrawColor[1] = {31, 31, 47};
    DrawColor[5] = {207, 207, 0};
    PenColor = {};
    PenColor[1] = {255, 63, 63};
    PenColor[12] = {111, 207, 159};
    PenColor[13] = {255, 111, 111};
    PenColor[14] = {207, 159, 63};

    Module_Animation::Animation = false;
    Module_Animation::Notice = false;
    Module_Animation::Direction = false;
    Module_StatStrategy::F_ShowEV = false;
    Module_StatStrategy::F_ShowEV_beforeDraw = false;
    Module_StatStrategy::F_ShowBestPlay = false;
    Module_StatStrategy::F_ShowBestPlay_beforeDraw = false;
    Module_StatStrategy::F_RetryDraw = false;

    using namespace Module_DoubleDown;
    Btn_Select = {};
    DD_RH = {};
    DD_RHO = {};
    DD_InvRH = {};
    DD_TryLuck = 0;
    OriginalWin = 0;
    DD_Wager = 0;
    NextLuckWin = 0;
    DD_DealerCard = 0;
    DD_HRank = 0;
    DD_PlayerSelected = 0;

    using namespace Module_Records;
    for (Record* r : {&MaxWins_MainorFG, &MaxInt_FG, &MinInt_FG, &MaxTimes_SeqHits, &MaxTimes_SeqNonHits,
                      &MaxInt_Jackpot, &MinInt_Jackpot, &MaxWins_Doublegame, &MaxSucceeds_Doublegame, &MaxTimes_FG})
        *r = {"0", "2003/01/01"};
    R_Times_SeqHits = 0;
    R_Times_SeqNonHits = 0;

    play::detail::handAnalysed = false;
    play::detail::automaticGameRunning = false;
    play::detail::automaticSessions = 0;
    play::detail::quietSessions = 0;
    play::detail::bonusDraws = 0;
    Module_Count::F_Game_Busy = false;
}

std::vector<int> cards(std::string_view text)
{
    return rules_test::cards(text);
}

std::array<int, 5> fiveCards(std::string_view text)
{
    return rules_test::hand(text);
}

PlayTest::PlayTest()
{
    platform::services().pump = &pump;
    static const bool engineReady = [] {
        Module_Count::COUNT_INITIALIZE();
        return true;
    }();
    (void)engineReady;
    resetPlayState();
    setGame(1);
    log.clear();
}

PlayTest::~PlayTest()
{
    resetPlayState();
}

void PlayTest::setGame(int kind)
{
    Module1::gamekind = kind;
    Module1::Set_Games();
}

double PlayTest::drawing(int code) const
{
    const int top = std::clamp(Module1::N_Jokers, 0, 4) + 53;
    return static_cast<double>(code) / top;
}

void PlayTest::scriptCodes(std::vector<int> codes, int count)
{
    for (int code = 1; static_cast<int>(codes.size()) < count && code <= 56; ++code)
        if (rules::inCurrentDeck(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    for (int code : codes)
        randomNext(drawing(code));
}

void PlayTest::dealNext(std::string_view text)
{
    scriptCodes(cards(text), 13);
}

void PlayTest::dealFiveNext(std::string_view text)
{
    scriptCodes(cards(text), 5);
}

void PlayTest::holdPositions(std::initializer_list<int> positions)
{
    Module_DoubleDown::Btn_Select = {};
    for (int p : positions)
        Module_DoubleDown::Btn_Select[static_cast<std::size_t>(p)] = true;
}

std::array<int, 5> PlayTest::hand() const
{
    std::array<int, 5> h{};
    for (int p = 0; p < 5; ++p)
        h[static_cast<std::size_t>(p)] = Module_Count::D_Cards[static_cast<std::size_t>(p + 1)];
    return h;
}

}  // namespace play_test
