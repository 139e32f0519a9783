/*
 * Resets every module value the play controller keeps, routes the platform's event pump to a hook
 * pump, and scripts deals by turning card codes into the random values that draw them. The
 * fixture's constructor installs the pump and resets the state before it selects game 1. The
 * destructor resets the state again, so no test leaves module values behind for the next one.
 */
#include "play_fixture.h"

#include "play/animation_options.h"
#include "play/detail/controller_state.h"
#include "play/double/double_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "rules/rules_test_support.h"

#include <algorithm>

namespace play_test {

void HookPump::yield()
{
    // The count and the clock move before the hook runs, so a hook already sees the tick of the
    // yield that called it.
    ++yields;
    ++clock_.now;
    // inHook_ keeps a yield made from inside the hook to a tick of the clock, without running the
    // hook a second time.
    if (hook && !inHook_) {
        inHook_ = true;
        hook();
        inHook_ = false;
    }
}

void resetPlayState()
{
    // Each module value is assigned a value-initialised object, so the order matters only in that
    // the settings and colours below are set after the reset.
    Module1::table() = {};
    Module_Records::records() = {};
    Module_DoubleDown::doubleDown() = {};
    play::detail::controller() = {};

    // Sound on, animations and teasers off, the tutor's displays off.
    Module_Animation::options() = {false, false, false};
    Module_StatStrategy::modes() = {false, false, false, false, false};

    Module1::Settings& set = Module1::settings();
    set = {};
    set.P_Menu_Language = 1;
    set.F_Pause_beforeDraw = false;
    set.DrawTextFont = {"", "Gill Sans", "Verdana", "Palatino", "", ""};
    set.DrawTextSize = {0, 12, 14, 16, 18, 24};
    set.PenColor[1] = {255, 63, 63};
    set.PenColor[12] = {111, 207, 159};
    set.PenColor[13] = {255, 111, 111};
    set.PenColor[14] = {207, 159, 63};
    Module1::rules().DrawColor[0] = {255, 255, 255};
    Module1::rules().DrawColor[1] = {31, 31, 47};
    Module1::rules().DrawColor[5] = {207, 207, 0};

    Module_Records::Records& rec = Module_Records::records();
    // Each of the ten records gets the same pair of strings, so every record starts from the same
    // zero value.
    for (Module_Records::Record* r : {&rec.MaxWins_MainorFG, &rec.MaxInt_FG, &rec.MinInt_FG, &rec.MaxTimes_SeqHits,
                                      &rec.MaxTimes_SeqNonHits, &rec.MaxInt_Jackpot, &rec.MinInt_Jackpot,
                                      &rec.MaxWins_Doublegame, &rec.MaxSucceeds_Doublegame, &rec.MaxTimes_FG})
        *r = {"0", "2003/01/01"};
}

std::vector<int> cards(std::string_view text) { return rules_test::cards(text); }

std::array<int, 5> fiveCards(std::string_view text) { return rules_test::hand(text); }

PlayTest::PlayTest()
{
    platform::services().pump = &pump;
    resetPlayState();
    setGame(1);
    log.clear();
}

PlayTest::~PlayTest() { resetPlayState(); }

void PlayTest::setGame(int kind)
{
    Module1::rules().gamekind = kind;
    Module1::Set_Games();
}

double PlayTest::drawing(int code) const
{
    // The divisor is 53 plus the jokers in force, clamped to 0..4. With two jokers, card 10 gives
    // 10 / 55, about 0.18.
    const int top = std::clamp(Module1::rules().N_Jokers, 0, 4) + 53;
    return static_cast<double>(code) / top;
}

void PlayTest::scriptCodes(std::vector<int> codes, int count)
{
    // Input codes stay as given, duplicates included. Only codes 1..56 of the current deck that
    // are not yet listed are added, lowest first, until count is reached. For example, "As Kd"
    // with count 13 gets eleven more codes.
    for (int code = 1; static_cast<int>(codes.size()) < count && code <= 56; ++code)
        if (rules::inCurrentDeck(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    for (int code : codes)
        randomNext(drawing(code));
}

void PlayTest::dealNext(std::string_view text) { scriptCodes(cards(text), 13); }

void PlayTest::dealFiveNext(std::string_view text) { scriptCodes(cards(text), 5); }

void PlayTest::holdPositions(std::initializer_list<int> positions)
{
    // All marks are cleared first, so any position not listed ends up released.
    Module_DoubleDown::doubleDown().Btn_Select = {};
    for (int p : positions)
        Module_DoubleDown::doubleDown().Btn_Select[static_cast<std::size_t>(p)] = true;
}

std::array<int, 5> PlayTest::hand() const
{
    std::array<int, 5> h{};
    // D_Cards is indexed from 1, so hand position p is read from entry p + 1.
    for (int p = 0; p < 5; ++p)
        h[static_cast<std::size_t>(p)] = Module_Count::shared().D_Cards[static_cast<std::size_t>(p + 1)];
    return h;
}

}  // namespace play_test
