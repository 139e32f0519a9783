// The start-up of the program proper, run once from the application's Open
// event, and the application-level menu commands.

#include "engine/engine.h"
#include "play/game_controls.h"
#include "play/internal.h"
#include "play/ports.h"
#include "play/play_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "platform/services.h"
#include "rules/hand_names.h"
#include "rules/module1.h"

#include <filesystem>
#include <system_error>

namespace play {

namespace {

constexpr StyledControl kStyledControls[] = {
    StyledControl::Card0, StyledControl::Card1, StyledControl::Card2, StyledControl::Card3,
    StyledControl::Card4, StyledControl::BetMeter, StyledControl::WinMeter, StyledControl::CreditsMeter,
    StyledControl::PayTable, StyledControl::TutorBox, StyledControl::InstructionLine,
};

void setOption(bool& option, std::string_view item, bool on)
{
    option = on;
    window().setChecked(item, on);
}

}  // namespace

void App_EnableMenuItems()
{
    window().setEnabled("About", true);
    window().setEnabled("File_Quit", true);
    window().setEnabled("Control_Mainwindow", true);
}

void App_About()
{
    window().showAboutWindow();
}

void App_ShowMainWindow()
{
    window().showMainWindow();
}

}  // namespace play

namespace Module1 {

void Main()
{
    using namespace play;
    TableDisplay& d = display();
    WindowPort& w = window();

    // Hand names, pictures, colours, fonts.
    Set_Hands();
    d.Set_Picture();
    d.Set_Color();
    d.Set_TextFont();

    // The play state and the limits, before the settings replace them.
    GameStatus = 0;
    N_Credits = 0;
    N_Wager = 0;
    N_Win = 0;
    N_MaxBet = 50;
    N_RideMax = 500;
    N_DoubleMax = 5000;
    F_Use_BackPicture = false;
    back_color = {0x33, 0x33, 0x33};

    // Settings and records; the menus in the settings' language.
    files().Read_Preferences();
    files().Read_Records();
    Set_Menu_Language();

    OK_AutoPlay = false;
    VeryFast = false;
    lastgameHRank = 0;
    LastWager = 1;
    Clear_Statics();
    N_GamePlayed = 0;
    N_GamePlayed_FG = 0;
    Module_Records::R_Times_SeqHits = 0;
    Module_Records::R_Times_SeqNonHits = 0;
    F_ShowCounter = false;
    F_ShowControlPalette = false;
    F_ShowStatics = false;

    // Options with their check marks; pay music only with its file.
    setOption(Module_Animation::Animation, "Option_Animation", true);
    setOption(SoundPlay, "Option_sound", true);
    const std::filesystem::path music = platform::dataFolder().readOnlyFile("paymusic.wav");
    std::error_code error;
    const bool musicFound = std::filesystem::is_regular_file(music, error);
    if (musicFound)
        sound().loadPayMusic(music);
    setOption(F_PayMusic, "Option_PayMusic", musicFound);
    setOption(Module_Animation::Notice, "Option_Notice", true);
    setOption(Module_Animation::Direction, "Option_Direct", true);

    // The engine's tables, before the resumed game installs its model.
    Module_Count::COUNT_INITIALIZE();

    // The tutor's modes.
    Module_StatStrategy::F_ShowEV = true;
    Module_StatStrategy::F_ShowEV_beforeDraw = false;
    Module_StatStrategy::F_ShowBestPlay = true;
    Module_StatStrategy::F_ShowBestPlay_beforeDraw = false;
    F_Pause_beforeDraw = true;
    F_ShowImageDigits = false;
    Module_Count::F_Game_Busy = false;
    Module_StatStrategy::F_RetryDraw = false;
    w.setChecked("Tutor_Stop", false);
    w.setChecked("Tutor_ShowEV", true);
    w.setChecked("Tutor_ShowBestPlay", true);
    w.setChecked("Tutor_Pause_beforeDraw", true);
    F_DealMode = false;
    w.setChecked("Tutor_Deal_Random", true);

    // The settings' text style on the table.
    for (StyledControl c : kStyledControls)
        d.setItalic(c, F_DrawTextItalic);
    for (StyledControl c : kStyledControls)
        d.setBold(c, F_DrawTextBold);

    // Default pays for later game switches; the state at the last quit.
    files().Read_DefaultPay();
    files().Read_Resume();

    // The first drawing.
    d.Draw_OddsTable();
    d.Draw_HandsTable();
    tutor().Draw_StatBox();

    // The engine's working ranks and suits start from a harmless hand.
    for (int i = 1; i <= 5; ++i) {
        Module_Count::D[i] = 2 * i - 1;
        Module_Count::E[i] = (i + 1) / 2;
    }
}

}  // namespace Module1
