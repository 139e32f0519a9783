#pragma once

// Every entry of the menu bar by name: the seven menus, their command items,
// the submenu headings and the separators, in the order the bar shows them.
// An item's name (menuItemName) is the object name of its entry in the bar
// and the command its handlers are registered under; the program reaches
// the items only through this type, and the menus only mirror what the
// program's state holds (play/option_marks.h for the check marks).
//
// The Games menu's items that select a game name their game kind here too.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace play {

// clang-format off
enum class MenuItem : std::uint8_t {
    // File
    FileMenu, File_Close, UntitledMenu19, File_Records, File_Preferences, UntitledMenu17, File_Quit,
    // Edit
    EditMenu, EditUndo, UntitledMenu15, EditCut, EditCopy, EditPaste, EditClear,
    // Games
    Game, Game_1, Game_2, Game_3, Game_4, Game_5, Game_6,
    Game_More, Game_14, Game_15, Game_16, Game_17, UntitledSeparator4, Game_23,
    UntitledMenu13, Game_7, Game_8, Game_9, Game_10,
    Game_more1, Game_18, Game_19, Game_20,
    UntitledMenu12, Game_11, Game_21, Game_22,
    UntitledMenu11, Game_12, Game_13,
    UntitledSeparator0, Game_BonusDraw, Game_b01, Game_b02, Game_b03, UntitledSeparator3, Game_b04, Game_b05,
    UntitledSeparator1, Game_b06, UntitledSeparator2, Game_b07,
    Game_MultiTimes, Game_m01, Game_m02,
    Game_u01,
    // Control
    Controlmenu, Control_Palette, UntitledMenu10, Control_Mainwindow, UntitledMenu9, Control_Insert, Control_Clear,
    // Tutor
    Tutor, Tutor_DealMode, Tutor_Deal_Random, Tutor_Deal_Hardhand,
    UntitledMenu8, Tutor_ShowEV_off, Tutor_ShowEV, Tutor_ShowEV_beforeDraw,
    UntitledMenu7, Tutor_ShowBestPlay_off, Tutor_ShowBestPlay, Tutor_ShowBestPlay_beforeDraw,
    UntitledMenu6, Tutor_Pause_beforeDraw, Tutor_Stop,
    UntitledMenu5, Tutor_Detail, Tutor_History,
    // Tools
    Tool, Tool_Short, Tool_Bankruptcy, Tool_GameAnalisys, UntitledMenu4, Tool_ChangePay, UntitledMenu3, Tool_Background,
    // Option
    Option, Option_Animation, Option_sound, Option_PayMusic, Option_Notice, Option_Direct,
    UntitledMenu2, Option_showstatics, Option_Clearstatics,
    UntitledMenu1, Option_Auto, Option_AutoFast, Option_VeryFast,
    UntitledMenu0, Option_Counter, UntitledSeparator, About,
};
// clang-format on

inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuItem::About) + 1;

constexpr std::size_t menuItemIndex(MenuItem item) { return static_cast<std::size_t>(item); }

// Every item in bar order.
constexpr std::array<MenuItem, kMenuItemCount> allMenuItems()
{
    std::array<MenuItem, kMenuItemCount> items{};
    for (std::size_t i = 0; i < kMenuItemCount; ++i)
        items[i] = static_cast<MenuItem>(i);
    return items;
}

// The item's name.
std::string_view menuItemName(MenuItem item);
// The item of a name; none for a name not in the bar.
std::optional<MenuItem> menuItemNamed(std::string_view name);

// The game kind a Games menu item selects; 0 for every other item, the
// seven Games items without a game included.
int gameKindOfItem(MenuItem item);
// The Games menu item that selects a game kind; none for a kind no item
// selects.
std::optional<MenuItem> gameMenuItem(int kind);

}  // namespace play
