// The start-up of the program proper, run once from the application's Open
// event, and the application-level menu commands.

#include "play/startup.h"

#include "engine/hand_analysis.h"
#include "platform/services.h"
#include "play/animation_options.h"
#include "play/detail/controller_state.h"
#include "play/double/double_state.h"
#include "play/menu_texts.h"
#include "play/option_marks.h"
#include "play/ports/ports.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/statistics_reset.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/hand_names.h"

#include <filesystem>
#include <system_error>

namespace play {

namespace {

using ports::StyledControl;

constexpr StyledControl kStyledControls[] = {
    StyledControl::Card0,    StyledControl::Card1,    StyledControl::Card2,           StyledControl::Card3,
    StyledControl::Card4,    StyledControl::BetMeter, StyledControl::WinMeter,        StyledControl::CreditsMeter,
    StyledControl::PayTable, StyledControl::TutorBox, StyledControl::InstructionLine,
};

}  // namespace

void App_EnableMenuItems()
{
    ports::window().setEnabled(MenuItem::About, true);
    ports::window().setEnabled(MenuItem::File_Quit, true);
    ports::window().setEnabled(MenuItem::Control_Mainwindow, true);
}

void App_About() { ports::window().showAboutWindow(); }

void App_ShowMainWindow() { ports::window().showMainWindow(); }

}  // namespace play

namespace Module1 {

void Main()
{
    using namespace play;
    ports::TableDisplay& d = ports::display();

    // Every module's state at its start-up values, before the files replace
    // some of them.
    table() = {};
    settings() = {};
    Module_Records::records() = {};
    Module_Animation::options() = {};
    Module_StatStrategy::modes() = {};
    Module_DoubleDown::doubleDown() = {};
    detail::controller() = {};

    // Hand names, pictures, colours, fonts.
    Set_Hands();
    d.Set_Picture();
    d.Set_Color();
    d.Set_TextFont();

    // Settings and records; the menus in the settings' language.
    ports::files().Read_Preferences();
    ports::files().Read_Records();
    Set_Menu_Language();
    Clear_Statics();

    // Pay music only with its file.
    Settings& set = settings();
    const std::filesystem::path music = platform::dataFolder().readOnlyFile("paymusic.wav");
    std::error_code error;
    set.F_PayMusic = std::filesystem::is_regular_file(music, error);
    if (set.F_PayMusic)
        ports::sound().loadPayMusic(music);

    // The table's engine, before the resumed game asks for its model.
    Module_Count::COUNT_INITIALIZE(tableEngine());

    // The options' and the tutor's modes on the menus.
    showOptionMarks();

    // The settings' text style on the table.
    for (ports::StyledControl c : kStyledControls)
        d.setItalic(c, set.F_DrawTextItalic);
    for (ports::StyledControl c : kStyledControls)
        d.setBold(c, set.F_DrawTextBold);

    // Default pays for later game switches; the state at the last quit.
    ports::files().Read_DefaultPay();
    ports::files().Read_Resume();

    // The first drawing.
    d.Draw_OddsTable();
    d.Draw_HandsTable();
    ports::tutor().Draw_StatBox();

    // The engine's working ranks and suits start from a harmless hand.
    Module_Count::Engine& e = tableEngine();
    for (int i = 1; i <= 5; ++i) {
        e.D[i] = 2 * i - 1;
        e.E[i] = (i + 1) / 2;
    }
}

}  // namespace Module1
