#include "play/commands/menu_commands.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/commands/auto_play.h"
#include "play/commands/command_ports.h"
#include "play/commands/fast_play.h"
#include "play/commands/game_switch.h"
#include "play/menu_texts.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/statistics_reset.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"

#include <algorithm>
#include <array>

namespace commands {

namespace {

void open(SeamMethod window)
{
    if (Opener opener = (windowSeams().*window)())
        opener();
}

// An option switched over, its check mark following it.
void flip(bool& option, std::string_view item)
{
    option = !option;
    play::window().setChecked(item, option);
}

// The three items of a tutor display mode: off, at the draw, before and at
// the draw. Choosing one sets the pair of flags and moves the check mark.
struct ModeTrio {
    std::array<std::string_view, 3> items;
    bool& shown;
    bool& beforeDraw;
};

void chooseMode(const ModeTrio& trio, int chosen)
{
    trio.shown = chosen >= 1;
    trio.beforeDraw = chosen == 2;
    for (int i = 0; i < 3; ++i)
        play::window().setChecked(trio.items[static_cast<std::size_t>(i)], i == chosen);
}

const ModeTrio& evModes()
{
    static const ModeTrio trio{{"Tutor_ShowEV_off", "Tutor_ShowEV", "Tutor_ShowEV_beforeDraw"},
                               Module_StatStrategy::modes().F_ShowEV,
                               Module_StatStrategy::modes().F_ShowEV_beforeDraw};
    return trio;
}

const ModeTrio& bestPlayModes()
{
    static const ModeTrio trio{{"Tutor_ShowBestPlay_off", "Tutor_ShowBestPlay", "Tutor_ShowBestPlay_beforeDraw"},
                               Module_StatStrategy::modes().F_ShowBestPlay,
                               Module_StatStrategy::modes().F_ShowBestPlay_beforeDraw};
    return trio;
}

void setDealMode(bool hardHand)
{
    Module1::settings().F_DealMode = hardHand;
    play::window().setChecked("Tutor_Deal_Random", !hardHand);
    play::window().setChecked("Tutor_Deal_Hardhand", hardHand);
}

// The caption of a palette's item: its "hide" text while the palette is
// shown, else its usual "show" text, in the menu language of the moment.
void paletteCaption(const play::MenuCaption& hide, bool shown)
{
    const int language = Module1::settings().P_Menu_Language;
    const std::string_view caption =
        shown ? (language == 0 ? hide.japanese : hide.english) : play::menuCaption(hide.item, language);
    play::window().setCaption(hide.item, caption);
}

struct CommandEntry {
    std::string_view name;
    void (*run)();
};

template <bool (*F)()>
void ignoreAnswer()
{
    F();
}

const std::array<CommandEntry, 37> kCommands{{
    {"File_Close", File_Close_Action},
    {"File_Records", File_Records_Action},
    {"File_Preferences", File_Preferences_Action},
    {"File_Quit", File_Quit_Action},
    {"About", About_Action},
    {"Control_Palette", Control_Palette_Action},
    {"Control_Insert", ignoreAnswer<Control_Insert_Action>},
    {"Control_Clear", ignoreAnswer<Control_Clear_Action>},
    {"Tutor_Deal_Random", Tutor_Deal_Random_Action},
    {"Tutor_Deal_Hardhand", Tutor_Deal_Hardhand_Action},
    {"Tutor_ShowEV_off", Tutor_ShowEV_off_Action},
    {"Tutor_ShowEV", Tutor_ShowEV_Action},
    {"Tutor_ShowEV_beforeDraw", Tutor_ShowEV_beforeDraw_Action},
    {"Tutor_ShowBestPlay_off", Tutor_ShowBestPlay_off_Action},
    {"Tutor_ShowBestPlay", Tutor_ShowBestPlay_Action},
    {"Tutor_ShowBestPlay_beforeDraw", Tutor_ShowBestPlay_beforeDraw_Action},
    {"Tutor_Pause_beforeDraw", Tutor_Pause_beforeDraw_Action},
    {"Tutor_Stop", Tutor_Stop_Action},
    {"Tutor_Detail", Tutor_Detail_Action},
    {"Tutor_History", Tutor_History_Action},
    {"Tool_Short", Tool_Short_Action},
    {"Tool_Bankruptcy", Tool_Bankruptcy_Action},
    {"Tool_ChangePay", ignoreAnswer<Tool_ChangePay_Action>},
    {"Tool_Background", Tool_Background_Action},
    {"Tool_Promotion", Tool_Promotion_Action},
    {"Debug_Card", Debug_Card_Action},
    {"Option_Animation", Option_Animation_Action},
    {"Option_sound", Option_sound_Action},
    {"Option_PayMusic", Option_PayMusic_Action},
    {"Option_Notice", Option_Notice_Action},
    {"Option_Direct", Option_Direct_Action},
    {"Option_showstatics", Option_showstatics_Action},
    {"Option_Clearstatics", Option_Clearstatics_Action},
    {"Option_Auto", ignoreAnswer<Option_Auto_Action>},
    {"Option_AutoFast", ignoreAnswer<Option_AutoFast_Action>},
    {"Option_VeryFast", ignoreAnswer<Option_VeryFast_Action>},
    {"Option_Counter", Option_Counter_Action},
}};

const CommandEntry* findCommand(std::string_view name)
{
    for (const CommandEntry& entry : kCommands)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const std::array<CommandEntry, 2> kShiftVariants{{
    {"Control_Insert", [] { Control_Insert_Action(true); }},
    {"Option_sound", [] { Option_sound_Action(true); }},
}};

}  // namespace

// --- File -------------------------------------------------------------------

void File_Close_Action() { commandHost().closeMainWindow(); }
void File_Records_Action() { open(&WindowSeams::Dialog_Records); }
void File_Preferences_Action() { open(&WindowSeams::Dialog_Preferences); }
void File_Quit_Action() { commandHost().closeMainWindow(); }
void About_Action() { open(&WindowSeams::window_About); }

// --- Control ----------------------------------------------------------------

void Control_Palette_Action()
{
    if (!Module1::table().F_ShowControlPalette) {
        commandHost().showControlPalette();
        Module1::table().F_ShowControlPalette = true;
    } else {
        commandHost().hideControlPalette();
        Module1::table().F_ShowControlPalette = false;
    }
    paletteCaption(play::kHideControlPalette, Module1::table().F_ShowControlPalette);
}

bool Control_Insert_Action() { return Control_Insert_Action(platform::keys().shift()); }

bool Control_Insert_Action(bool shift)
{
    if (Module1::table().F_Game_Busy)
        return false;
    if (shift) {
        open(&WindowSeams::Dialog_SetCredits);
        return true;
    }
    Module1::table().N_Credits = play::addCredits(Module1::table().N_Credits, 100);
    play::display().Show_Credits();
    if (Module1::settings().SoundPlay)
        play::sound().play(play::Sound::Itemget);
    return true;
}

bool Control_Clear_Action()
{
    if (Module1::table().F_Game_Busy)
        return false;
    Module1::table().N_Credits = 0;
    play::display().Show_Credits();
    return true;
}

// --- Tutor --------------------------------------------------------------------

void Tutor_Deal_Random_Action() { setDealMode(false); }
void Tutor_Deal_Hardhand_Action() { setDealMode(true); }
void Tutor_ShowEV_off_Action() { chooseMode(evModes(), 0); }
void Tutor_ShowEV_Action() { chooseMode(evModes(), 1); }
void Tutor_ShowEV_beforeDraw_Action() { chooseMode(evModes(), 2); }
void Tutor_ShowBestPlay_off_Action() { chooseMode(bestPlayModes(), 0); }
void Tutor_ShowBestPlay_Action() { chooseMode(bestPlayModes(), 1); }
void Tutor_ShowBestPlay_beforeDraw_Action() { chooseMode(bestPlayModes(), 2); }
void Tutor_Pause_beforeDraw_Action() { flip(Module1::settings().F_Pause_beforeDraw, "Tutor_Pause_beforeDraw"); }

void Tutor_Stop_Action()
{
    // The check mark is the option itself.
    play::window().setChecked("Tutor_Stop", !play::window().isChecked("Tutor_Stop"));
}

void Tutor_Detail_Action() { open(&WindowSeams::Window_Detail); }
void Tutor_History_Action() {}

// --- Tools --------------------------------------------------------------------

void Tool_Short_Action() { open(&WindowSeams::Window_Short); }
void Tool_Bankruptcy_Action() { open(&WindowSeams::Window_Bankrupt); }

bool Tool_ChangePay_Action()
{
    // The editor changes the pays the running step prices with.
    if (Module1::table().F_Game_Busy || Module1::table().GameStatus == Module1::game_status::DoublePick)
        return false;
    open(&WindowSeams::Window_Paytable);
    return true;
}

void Tool_Background_Action() { open(&WindowSeams::Dialog_SelectBack); }
void Tool_Promotion_Action() { open(&WindowSeams::Window_Promotion); }
void Debug_Card_Action() { open(&WindowSeams::Cardpalette); }

// --- Option -------------------------------------------------------------------

void Option_Animation_Action() { flip(Module_Animation::options().Animation, "Option_Animation"); }

void Option_sound_Action() { Option_sound_Action(platform::keys().shift()); }

void Option_sound_Action(bool shift)
{
    if (shift)
        open(&WindowSeams::Window_SoundTest);
    else
        commandHost().flipSound();
}

void Option_PayMusic_Action() { flip(Module1::settings().F_PayMusic, "Option_PayMusic"); }
void Option_Notice_Action() { flip(Module_Animation::options().Notice, "Option_Notice"); }
void Option_Direct_Action() { flip(Module_Animation::options().Direction, "Option_Direct"); }
void Option_showstatics_Action() { open(&WindowSeams::Window_Freq); }
void Option_Clearstatics_Action() { Module1::Clear_Statics(); }

void Option_Counter_Action()
{
    // The flag comes first, so that the palette's first drawing finds it.
    if (!Module1::table().F_ShowCounter) {
        Module1::table().F_ShowCounter = true;
        paletteCaption(play::kHideGameCounter, true);
        commandHost().showCounterPalette();
    } else {
        Module1::table().F_ShowCounter = false;
        paletteCaption(play::kHideGameCounter, false);
        commandHost().hideCounterPalette();
    }
}

// --- the palettes' close boxes ----------------------------------------------------

void Controlpalette_Event_Close()
{
    Module1::table().F_ShowControlPalette = false;
    paletteCaption(play::kHideControlPalette, false);
}

void CounterPalette_Event_Close()
{
    paletteCaption(play::kHideGameCounter, false);
    Module1::table().F_ShowCounter = false;
}

// --- dispatch ---------------------------------------------------------------------

bool handlesCommand(std::string_view name) { return findCommand(name) != nullptr || gameKindOfItem(name) != 0; }

bool hasShiftVariant(std::string_view name)
{
    return std::any_of(kShiftVariants.begin(), kShiftVariants.end(),
                       [name](const CommandEntry& entry) { return entry.name == name; });
}

bool runShiftVariant(std::string_view name)
{
    for (const CommandEntry& entry : kShiftVariants)
        if (entry.name == name) {
            entry.run();
            return true;
        }
    return false;
}

bool runCommand(std::string_view name)
{
    if (const CommandEntry* entry = findCommand(name)) {
        entry->run();
        return true;
    }
    if (const int kind = gameKindOfItem(name)) {
        Game_Action(kind);
        return true;
    }
    return false;
}

}  // namespace commands
