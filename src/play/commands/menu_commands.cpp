/*
 * Implements the menu commands and routes menu items to them. Most commands flip a setting along
 * with its check mark, open a window through the window seams, or ask the command host for a
 * palette or the close. The credit and pay-table commands are refused while a step runs.
 * runCommand looks an item up in kCommands and then among the game items. The shift variants sit
 * in a separate table that callers reach through hasShiftVariant and runShiftVariant.
 */
#include "play/commands/menu_commands.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/commands/auto_play.h"
#include "play/commands/command_ports.h"
#include "play/commands/fast_play.h"
#include "play/commands/game_switch.h"
#include "play/menu_texts.h"
#include "play/money.h"
#include "play/option_marks.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/statistics_reset.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"

#include <algorithm>
#include <array>

namespace play::commands {

namespace {

using play::MenuItem;
using M = MenuItem;

// Gets an opener from the seam and runs it only when it converts to true; an empty opener makes
// the command do nothing.
void open(SeamMethod window)
{
    if (Opener opener = (windowSeams().*window)())
        opener();
}

// An option switched over, its check mark following it.
void flip(bool& option, MenuItem item)
{
    option = !option;
    play::showOptionMark(item);
}

// The three items of a tutor display mode: off, at the draw, before and at
// the draw. Choosing one sets the pair of flags and moves the check mark.
struct ModeTrio {
    std::array<MenuItem, 3> items;
    // References into the tutor's mode flags, bound once when the static trio is built.
    bool& shown;
    bool& beforeDraw;
};

void chooseMode(const ModeTrio& trio, int chosen)
{
    // Worked through: chosen 0 gives false and false, 1 gives true and false, 2 gives true and
    // true, so showing before the draw also shows at the draw.
    trio.shown = chosen >= 1;
    trio.beforeDraw = chosen == 2;
    // All three marks are redrawn, since choosing one item changes the state of the other two.
    for (MenuItem item : trio.items)
        play::showOptionMark(item);
}

const ModeTrio& evModes()
{
    // Built once on first call; the references then stay bound to the same mode flags for the
    // program's life.
    static const ModeTrio trio{{M::Tutor_ShowEV_off, M::Tutor_ShowEV, M::Tutor_ShowEV_beforeDraw},
                               Module_StatStrategy::modes().F_ShowEV,
                               Module_StatStrategy::modes().F_ShowEV_beforeDraw};
    return trio;
}

const ModeTrio& bestPlayModes()
{
    static const ModeTrio trio{{M::Tutor_ShowBestPlay_off, M::Tutor_ShowBestPlay, M::Tutor_ShowBestPlay_beforeDraw},
                               Module_StatStrategy::modes().F_ShowBestPlay,
                               Module_StatStrategy::modes().F_ShowBestPlay_beforeDraw};
    return trio;
}

void setDealMode(bool hardHand)
{
    // Both marks are redrawn because the two items exclude each other: true is the hard-hand deal,
    // false the random one.
    Module1::settings().F_DealMode = hardHand;
    play::showOptionMark(M::Tutor_Deal_Random);
    play::showOptionMark(M::Tutor_Deal_Hardhand);
}

// The caption of a palette's item: its "hide" text while the palette is
// shown, else its usual "show" text, in the menu language of the moment.
void paletteCaption(const play::MenuCaption& hide, bool shown)
{
    const int language = Module1::settings().P_Menu_Language;
    // While hidden, the caption comes from the shared menu table; while shown, the hide text is
    // picked by language, 0 taking the Japanese text and any other value the English one.
    const std::string_view caption =
        shown ? (language == 0 ? hide.japanese : hide.english) : play::menuCaption(hide.item, language);
    play::ports::window().setCaption(hide.item, caption);
}

// One menu item and the command it runs; run takes no arguments and returns nothing.
struct CommandEntry {
    MenuItem item;
    void (*run)();
};

// Adapts a command that reports refusal with a bool to the void entry form; the menu drops the
// answer.
template <bool (*F)()>
void ignoreAnswer()
{
    F();
}

// Searched linearly by findCommand, so an item listed twice would only ever run its first entry.
const std::array<CommandEntry, 35> kCommands{{
    {M::File_Close, File_Close_Action},
    {M::File_Records, File_Records_Action},
    {M::File_Preferences, File_Preferences_Action},
    {M::File_Quit, File_Quit_Action},
    {M::About, About_Action},
    {M::Control_Palette, Control_Palette_Action},
    {M::Control_Insert, ignoreAnswer<Control_Insert_Action>},
    {M::Control_Clear, ignoreAnswer<Control_Clear_Action>},
    {M::Tutor_Deal_Random, Tutor_Deal_Random_Action},
    {M::Tutor_Deal_Hardhand, Tutor_Deal_Hardhand_Action},
    {M::Tutor_ShowEV_off, Tutor_ShowEV_off_Action},
    {M::Tutor_ShowEV, Tutor_ShowEV_Action},
    {M::Tutor_ShowEV_beforeDraw, Tutor_ShowEV_beforeDraw_Action},
    {M::Tutor_ShowBestPlay_off, Tutor_ShowBestPlay_off_Action},
    {M::Tutor_ShowBestPlay, Tutor_ShowBestPlay_Action},
    {M::Tutor_ShowBestPlay_beforeDraw, Tutor_ShowBestPlay_beforeDraw_Action},
    {M::Tutor_Pause_beforeDraw, Tutor_Pause_beforeDraw_Action},
    {M::Tutor_Stop, Tutor_Stop_Action},
    {M::Tutor_Detail, Tutor_Detail_Action},
    {M::Tutor_History, Tutor_History_Action},
    {M::Tool_Short, Tool_Short_Action},
    {M::Tool_Bankruptcy, Tool_Bankruptcy_Action},
    {M::Tool_ChangePay, ignoreAnswer<Tool_ChangePay_Action>},
    {M::Tool_Background, Tool_Background_Action},
    {M::Option_Animation, Option_Animation_Action},
    {M::Option_sound, Option_sound_Action},
    {M::Option_PayMusic, Option_PayMusic_Action},
    {M::Option_Notice, Option_Notice_Action},
    {M::Option_Direct, Option_Direct_Action},
    {M::Option_showstatics, Option_showstatics_Action},
    {M::Option_Clearstatics, Option_Clearstatics_Action},
    {M::Option_Auto, ignoreAnswer<Option_Auto_Action>},
    {M::Option_AutoFast, ignoreAnswer<Option_AutoFast_Action>},
    {M::Option_VeryFast, ignoreAnswer<Option_VeryFast_Action>},
    {M::Option_Counter, Option_Counter_Action},
}};

const CommandEntry* findCommand(MenuItem item)
{
    for (const CommandEntry& entry : kCommands)
        if (entry.item == item)
            return &entry;
    return nullptr;
}

// Shift-held versions of two items, reached only through runShiftVariant; the lambdas pass true,
// so the keyboard's Shift state is not read.
const std::array<CommandEntry, 2> kShiftVariants{{
    {M::Control_Insert, [] { Control_Insert_Action(true); }},
    {M::Option_sound, [] { Option_sound_Action(true); }},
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
    // Shows or hides according to the flag's current value, then stores the new value so that the
    // caption below reads it.
    if (!Module1::table().F_ShowControlPalette) {
        commandHost().showControlPalette();
        Module1::table().F_ShowControlPalette = true;
    } else {
        commandHost().hideControlPalette();
        Module1::table().F_ShowControlPalette = false;
    }
    paletteCaption(play::kHideControlPalette, Module1::table().F_ShowControlPalette);
}

// The no-argument form reads Shift from the keyboard at the moment of the call.
bool Control_Insert_Action() { return Control_Insert_Action(platform::keys().shift()); }

bool Control_Insert_Action(bool shift)
{
    // False while a step runs, leaving the credits and the display untouched.
    if (Module1::table().F_Game_Busy)
        return false;
    if (shift) {
        // With Shift, the credits dialog is asked for instead, and the answer is true whether or
        // not a window opened.
        open(&WindowSeams::Dialog_SetCredits);
        return true;
    }
    Module1::table().N_Credits = play::addCredits(Module1::table().N_Credits, 100);
    play::ports::display().Show_Credits();
    // The sound plays only while the sound switch is on; the credits change either way.
    if (Module1::settings().SoundPlay)
        play::ports::sound().play(play::ports::Sound::Itemget);
    return true;
}

bool Control_Clear_Action()
{
    if (Module1::table().F_Game_Busy)
        return false;
    // Zeroes the balance outright; the table's win and wager fields are not touched here.
    Module1::table().N_Credits = 0;
    play::ports::display().Show_Credits();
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
void Tutor_Pause_beforeDraw_Action() { flip(Module1::settings().F_Pause_beforeDraw, M::Tutor_Pause_beforeDraw); }
void Tutor_Stop_Action() { flip(Module_StatStrategy::modes().F_StopOnMiss, M::Tutor_Stop); }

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
    // Reached at ready or in the hold phase alike; only a running step or an open double-up pick
    // returns false.
    open(&WindowSeams::Window_Paytable);
    return true;
}

void Tool_Background_Action() { open(&WindowSeams::Dialog_SelectBack); }
// This and Debug_Card_Action are absent from kCommands, so runCommand never dispatches them.
void Tool_Promotion_Action() { open(&WindowSeams::Window_Promotion); }
void Debug_Card_Action() { open(&WindowSeams::Cardpalette); }

// --- Option -------------------------------------------------------------------

void Option_Animation_Action() { flip(Module_Animation::options().Animation, M::Option_Animation); }

void Option_sound_Action() { Option_sound_Action(platform::keys().shift()); }

void Option_sound_Action(bool shift)
{
    // Shift opens the sound test window and leaves the sound switch as it was.
    if (shift)
        open(&WindowSeams::Window_SoundTest);
    else
        commandHost().flipSound();
}

void Option_PayMusic_Action() { flip(Module1::settings().F_PayMusic, M::Option_PayMusic); }
void Option_Notice_Action() { flip(Module_Animation::options().Notice, M::Option_Notice); }
void Option_Direct_Action() { flip(Module_Animation::options().Direction, M::Option_Direct); }
void Option_showstatics_Action() { open(&WindowSeams::Window_Freq); }
// Clears the statistics at once, with no busy check and no confirmation.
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
    // No host call here: only the flag and the caption are brought back in line.
    Module1::table().F_ShowControlPalette = false;
    paletteCaption(play::kHideControlPalette, false);
}

void CounterPalette_Event_Close()
{
    // The caption is given false directly, so setting the flag afterwards does not change what it
    // shows.
    paletteCaption(play::kHideGameCounter, false);
    Module1::table().F_ShowCounter = false;
}

// --- dispatch ---------------------------------------------------------------------

bool handlesCommand(MenuItem item) { return findCommand(item) != nullptr || play::gameKindOfItem(item) != 0; }

bool hasShiftVariant(MenuItem item)
{
    // True only for the two items in kShiftVariants, Control_Insert and Option_sound.
    return std::any_of(kShiftVariants.begin(), kShiftVariants.end(),
                       [item](const CommandEntry& entry) { return entry.item == item; });
}

bool runShiftVariant(MenuItem item)
{
    for (const CommandEntry& entry : kShiftVariants)
        if (entry.item == item) {
            entry.run();
            return true;
        }
    return false;
}

bool runCommand(MenuItem item)
{
    // Table commands are tried before game items; an item found in neither gives false.
    if (const CommandEntry* entry = findCommand(item)) {
        entry->run();
        return true;
    }
    // gameKindOfItem gives 0 for items that are not game items, so only a nonzero kind switches
    // games.
    if (const int kind = play::gameKindOfItem(item)) {
        // The switch's own refusal is dropped: a refused game item still counts as handled.
        Game_Action(kind);
        return true;
    }
    return false;
}

}  // namespace play::commands
