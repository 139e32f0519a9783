#pragma once

// The main window's menu commands, one handler per item, named after it,
// and the dispatch of a command by its item. The handlers of the
// game items, Auto Play and the fast modes are in game_switch.h,
// auto_play.h and fast_play.h; the windows that commands open come through
// the window seams. Commands that change the credits or the pays are
// refused while a step runs.

#include "play/menu_item.h"

namespace play::commands {

// --- File
void File_Close_Action();  // quits, through the main window's close
void File_Records_Action();
void File_Preferences_Action();
void File_Quit_Action();  // quits, through the main window's close
void About_Action();

// --- Control
void Control_Palette_Action();  // shows or hides the control palette
bool Control_Insert_Action();   // +100 credits; with Shift the set-credits dialog
bool Control_Insert_Action(bool shift);
bool Control_Clear_Action();  // credits to 0

// --- Tutor
void Tutor_Deal_Random_Action();
void Tutor_Deal_Hardhand_Action();
void Tutor_ShowEV_off_Action();
void Tutor_ShowEV_Action();
void Tutor_ShowEV_beforeDraw_Action();
void Tutor_ShowBestPlay_off_Action();
void Tutor_ShowBestPlay_Action();
void Tutor_ShowBestPlay_beforeDraw_Action();
void Tutor_Pause_beforeDraw_Action();
void Tutor_Stop_Action();
void Tutor_Detail_Action();
void Tutor_History_Action();

// --- Tools
void Tool_Short_Action();
void Tool_Bankruptcy_Action();
bool Tool_ChangePay_Action();
void Tool_Background_Action();
void Tool_Promotion_Action();  // no menu item carries it: not dispatched
void Debug_Card_Action();      // no menu item carries it: not dispatched

// --- Option
void Option_Animation_Action();
void Option_sound_Action();  // with Shift the Sound Test window
void Option_sound_Action(bool shift);
void Option_PayMusic_Action();
void Option_Notice_Action();
void Option_Direct_Action();
void Option_showstatics_Action();
void Option_Clearstatics_Action();
void Option_Counter_Action();  // shows or hides the game counter

// --- the palettes' close boxes
void Controlpalette_Event_Close();
void CounterPalette_Event_Close();

// Runs the main window's handler of an item's command (the game items
// included). False for an item the main window does not handle.
bool runCommand(play::MenuItem item);

// Whether the main window has a handler for the item.
bool handlesCommand(play::MenuItem item);

// The commands whose handler does something else with Shift held (Insert
// Credits, Sound). The handlers read Shift as it is when they run; their
// Ctrl+Shift shortcuts run the Shift variant by its item, since the key
// pressed already says Shift.
bool hasShiftVariant(play::MenuItem item);
// Runs a command's Shift variant; false for an item that has none.
bool runShiftVariant(play::MenuItem item);

}  // namespace play::commands
