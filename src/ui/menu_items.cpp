#include "ui/menu_items.h"

#include "play/commands/menu_commands.h"
#include "play/menu_texts.h"

#include <string>

namespace ui {

namespace {

using K = MenuEntryKind;
using R = MenuRole;

constexpr MenuEntry menu(std::string_view name) { return {name, {}, K::Menu, {}, 0, false, false, true, 0, R::Plain}; }

// A command whose caption depends on the language.
constexpr MenuEntry command(std::string_view name, std::string_view parent, char key, bool autoEnable,
                            bool handled = true, bool checkable = false, R role = R::Plain)
{
    return {name, parent, K::Command, {}, key, checkable, autoEnable, handled, 0, role};
}

constexpr MenuEntry checked(std::string_view name, std::string_view parent, bool autoEnable, char key = 0)
{
    return command(name, parent, key, autoEnable, true, true);
}

// An item of the Games menu; kind 0 selects no game and has no handler.
constexpr MenuEntry game(std::string_view name, std::string_view parent, std::string_view caption, bool autoEnable,
                         int kind)
{
    return {name, parent, K::Command, caption, 0, kind != 0, autoEnable, kind != 0, kind, R::Plain};
}

constexpr MenuEntry submenu(std::string_view name, std::string_view parent, bool autoEnable,
                            std::string_view caption = {})
{
    return {name, parent, K::Submenu, caption, 0, false, autoEnable, true, 0, R::Plain};
}

constexpr MenuEntry line(std::string_view name, std::string_view parent, bool autoEnable)
{
    return {name, parent, K::Separator, "-", 0, false, autoEnable, false, 0, R::Plain};
}

}  // namespace

// name, parent, key, AutoEnable (then handled, check mark, role where they
// differ from the usual).
const std::array<MenuEntry, kMenuEntryCount> kMenuEntries{{
    menu("FileMenu"),
    command("File_Close", "FileMenu", 'W', false),
    line("UntitledMenu19", "FileMenu", false),
    command("File_Records", "FileMenu", 'R', false),
    command("File_Preferences", "FileMenu", ',', false, true, false, R::Preferences),
    line("UntitledMenu17", "FileMenu", false),
    command("File_Quit", "FileMenu", 'Q', true, true, false, R::Quit),

    menu("EditMenu"),
    command("EditUndo", "EditMenu", 'Z', false, false),
    line("UntitledMenu15", "EditMenu", false),
    command("EditCut", "EditMenu", 'X', false, false),
    command("EditCopy", "EditMenu", 'C', false, false),
    command("EditPaste", "EditMenu", 'V', false, false),
    command("EditClear", "EditMenu", 0, false, false),

    menu("Game"),
    game("Game_1", "Game", "Jacks or Better", false, 1),
    game("Game_2", "Game", "Double Bonus", false, 2),
    game("Game_3", "Game", "Triple Bonus Kings or Better", false, 3),
    game("Game_4", "Game", "Double Double Bonus", true, 4),
    game("Game_5", "Game", "Double Double Jackpot", true, 5),
    game("Game_6", "Game", "Triple Double Bonus", true, 6),
    submenu("Game_More", "Game", true, "more games..."),
    game("Game_14", "Game_More", "Aces and Eights", true, 14),
    game("Game_15", "Game_More", "Bonus Poker", true, 15),
    game("Game_16", "Game_More", "Double Double Bonus Plus", true, 16),
    game("Game_17", "Game_More", "Double Double Quads Bonus", true, 17),
    line("UntitledSeparator4", "Game_More", true),
    game("Game_23", "Game_More", "9's and 6's Bonus", true, 23),
    line("UntitledMenu13", "Game", false),
    game("Game_7", "Game", "Joker Anything", false, 7),
    game("Game_8", "Game", "Joker Wild", false, 8),
    game("Game_9", "Game", "Joker Doubles", false, 9),
    game("Game_10", "Game", "Bonus Joker Doubles", false, 10),
    submenu("Game_more1", "Game", true, "more Joker games..."),
    game("Game_18", "Game_more1", "Joker Wild Kings or Better", true, 0),
    game("Game_19", "Game_more1", "Joker Wild Aces or Better", true, 0),
    game("Game_20", "Game_more1", "Bonus Joker Wild", true, 20),
    line("UntitledMenu12", "Game", false),
    game("Game_11", "Game", "Double Jokers", false, 11),
    game("Game_21", "Game", "Bonus Double Jokers", true, 21),
    game("Game_22", "Game", "Joker Wild and Doubles", true, 22),
    line("UntitledMenu11", "Game", false),
    game("Game_12", "Game", "Deuces Wild", false, 12),
    game("Game_13", "Game", "Bonus Deuces Wild", false, 13),
    line("UntitledSeparator0", "Game", true),
    submenu("Game_BonusDraw", "Game", true, "Bonus Draw..."),
    game("Game_b01", "Game_BonusDraw", "Bonus Draw Bonus Poker", true, 31),
    game("Game_b02", "Game_BonusDraw", "Bonus Draw Double Bonus", true, 32),
    game("Game_b03", "Game_BonusDraw", "Kicker Bonus Draw Quads Bonus", true, 33),
    line("UntitledSeparator3", "Game_BonusDraw", true),
    game("Game_b04", "Game_BonusDraw", "Bonus Draw Joker Wild", true, 0),
    game("Game_b05", "Game_BonusDraw", "Bonus Draw Bonus Joker", true, 0),
    line("UntitledSeparator1", "Game_BonusDraw", true),
    game("Game_b06", "Game_BonusDraw", "Bonus Draw Double Jokers", true, 0),
    line("UntitledSeparator2", "Game_BonusDraw", true),
    game("Game_b07", "Game_BonusDraw", "Kicker Bonus Draw Bonus Deuces", true, 0),
    submenu("Game_MultiTimes", "Game", true, "Multi-times..."),
    game("Game_m01", "Game_MultiTimes", "Multi-times Joker Poker", true, 41),
    game("Game_m02", "Game_MultiTimes", "Multi-times Double Jokers", true, 42),
    game("Game_u01", "Game", "User Defined", true, 0),

    menu("Controlmenu"),
    command("Control_Palette", "Controlmenu", '6', false),
    line("UntitledMenu10", "Controlmenu", false),
    command("Control_Mainwindow", "Controlmenu", 'G', false),
    line("UntitledMenu9", "Controlmenu", false),
    command("Control_Insert", "Controlmenu", 'I', false),
    command("Control_Clear", "Controlmenu", 0, false),

    menu("Tutor"),
    submenu("Tutor_DealMode", "Tutor", false),
    checked("Tutor_Deal_Random", "Tutor_DealMode", true),
    checked("Tutor_Deal_Hardhand", "Tutor_DealMode", true),
    line("UntitledMenu8", "Tutor", true),
    checked("Tutor_ShowEV_off", "Tutor", false),
    checked("Tutor_ShowEV", "Tutor", false),
    checked("Tutor_ShowEV_beforeDraw", "Tutor", false),
    line("UntitledMenu7", "Tutor", false),
    checked("Tutor_ShowBestPlay_off", "Tutor", false),
    checked("Tutor_ShowBestPlay", "Tutor", false),
    checked("Tutor_ShowBestPlay_beforeDraw", "Tutor", false),
    line("UntitledMenu6", "Tutor", false),
    checked("Tutor_Pause_beforeDraw", "Tutor", false),
    checked("Tutor_Stop", "Tutor", false),
    line("UntitledMenu5", "Tutor", false),
    command("Tutor_Detail", "Tutor", 'D', false),
    command("Tutor_History", "Tutor", 'H', false),

    menu("Tool"),
    command("Tool_Short", "Tool", 0, false),
    command("Tool_Bankruptcy", "Tool", 0, false),
    command("Tool_GameAnalisys", "Tool", 0, false, false),
    line("UntitledMenu4", "Tool", false),
    command("Tool_ChangePay", "Tool", 'O', false),
    line("UntitledMenu3", "Tool", false),
    command("Tool_Background", "Tool", 0, false),

    menu("Option"),
    checked("Option_Animation", "Option", false, 'M'),
    checked("Option_sound", "Option", false, 'S'),
    checked("Option_PayMusic", "Option", false),
    checked("Option_Notice", "Option", false),
    checked("Option_Direct", "Option", false),
    line("UntitledMenu2", "Option", false),
    command("Option_showstatics", "Option", '/', false),
    command("Option_Clearstatics", "Option", 0, false),
    line("UntitledMenu1", "Option", false),
    command("Option_Auto", "Option", 'A', false),
    command("Option_AutoFast", "Option", 'F', false),
    command("Option_VeryFast", "Option", 'T', false),
    line("UntitledMenu0", "Option", false),
    command("Option_Counter", "Option", 'K', false),
    line("UntitledSeparator", "Option", true),
    command("About", "Option", 0, false, true, false, R::About),
}};

const MenuEntry* findMenuEntry(std::string_view name)
{
    for (const MenuEntry& e : kMenuEntries)
        if (e.name == name)
            return &e;
    return nullptr;
}

std::string_view menuEntryCaption(const MenuEntry& entry, int language)
{
    if (entry.kind == MenuEntryKind::Separator)
        return {};
    if (!entry.caption.empty())
        return entry.caption;
    return play::menuCaption(entry.name, language);
}

std::string menuEntryShortcut(const MenuEntry& entry)
{
    if (entry.key == 0)
        return {};
    return std::string("Ctrl+") + entry.key;
}

std::string menuEntryShiftShortcut(const MenuEntry& entry)
{
    if (entry.key == 0 || entry.kind != MenuEntryKind::Command || !commands::hasShiftVariant(entry.name))
        return {};
    return std::string("Ctrl+Shift+") + entry.key;
}

}  // namespace ui
