/*
 * Defines the constant table from which MenuBar builds the menu bar, with helpers that turn an
 * entry into its caption and shortcut strings. MenuBar::add walks kMenuEntries in order, so every
 * menu or submenu must come before the entries whose parent it is; an entry whose parent is not
 * yet built is dropped. menuEntry looks an item up by play::menuItemIndex, so each entry must
 * stand at exactly that index in the table. The small constructors below fill the entry's fields
 * in order: item, parent, kind, caption, key, check mark, automatic enabling, handled flag, role.
 */
#include "ui/menu_items.h"

#include "play/commands/menu_commands.h"
#include "play/menu_texts.h"

#include <string>

namespace ui {

namespace {

using K = MenuEntryKind;
using R = MenuRole;
using M = play::MenuItem;

// A top-level menu: no parent, no key, no mark, and an empty caption, so its title comes from
// play::menuCaption in the current language.
constexpr MenuEntry menu(M item) { return {item, std::nullopt, K::Menu, {}, 0, false, false, true, R::Plain}; }

// A command whose caption depends on the language.
constexpr MenuEntry command(M item, M parent, char key, bool autoEnable, bool handled = true, bool checkable = false,
                            R role = R::Plain)
{
    // The empty caption makes menuEntryCaption fall back to the per-language text, and
    // MenuBar::setLanguage re-captions such entries.
    return {item, parent, K::Command, {}, key, checkable, autoEnable, handled, role};
}

// A command that carries a check mark MenuBar keeps; for example, Option_Animation with 'M' gets
// Ctrl+M, while the Tutor items get no key.
constexpr MenuEntry checked(M item, M parent, bool autoEnable, char key = 0)
{
    return command(item, parent, key, autoEnable, true, true);
}

// An item of the Games menu: one that selects a game carries its check mark
// and has a handler, the others neither.
MenuEntry game(M item, M parent, std::string_view caption, bool autoEnable)
{
    // Whether the item selects a game decides both its check mark and its handled flag; items
    // whose play::gameKindOfItem is 0 get neither.
    const bool selects = play::gameKindOfItem(item) != 0;
    // The fixed caption is the same in both languages: menuEntryCaption returns it before asking
    // for a translation, and setLanguage skips entries with one.
    return {item, parent, K::Command, caption, 0, selects, autoEnable, selects, R::Plain};
}

// A submenu with an empty caption, such as Tutor_DealMode, is translated; the Games submenus carry
// fixed English titles.
constexpr MenuEntry submenu(M item, M parent, bool autoEnable, std::string_view caption = {})
{
    return {item, parent, K::Submenu, caption, 0, false, autoEnable, true, R::Plain};
}

// The "-" caption is never shown: menuEntryCaption answers every separator with an empty view
// before looking at it.
constexpr MenuEntry line(M item, M parent, bool autoEnable)
{
    return {item, parent, K::Separator, "-", 0, false, autoEnable, false, R::Plain};
}

}  // namespace

// item, parent, key, AutoEnable (then handled, check mark, role where they
// differ from the usual).
const std::array<MenuEntry, kMenuEntryCount> kMenuEntries{{
    menu(M::FileMenu),
    command(M::File_Close, M::FileMenu, 'W', false),
    line(M::UntitledMenu19, M::FileMenu, false),
    command(M::File_Records, M::FileMenu, 'R', false),
    command(M::File_Preferences, M::FileMenu, ',', false, true, false, R::Preferences),
    line(M::UntitledMenu17, M::FileMenu, false),
    command(M::File_Quit, M::FileMenu, 'Q', true, true, false, R::Quit),

    menu(M::EditMenu),
    command(M::EditUndo, M::EditMenu, 'Z', false, false),
    line(M::UntitledMenu15, M::EditMenu, false),
    command(M::EditCut, M::EditMenu, 'X', false, false),
    command(M::EditCopy, M::EditMenu, 'C', false, false),
    command(M::EditPaste, M::EditMenu, 'V', false, false),
    command(M::EditClear, M::EditMenu, 0, false, false),

    menu(M::Game),
    game(M::Game_1, M::Game, "Jacks or Better", false),
    game(M::Game_2, M::Game, "Double Bonus", false),
    game(M::Game_3, M::Game, "Triple Bonus Kings or Better", false),
    game(M::Game_4, M::Game, "Double Double Bonus", true),
    game(M::Game_5, M::Game, "Double Double Jackpot", true),
    game(M::Game_6, M::Game, "Triple Double Bonus", true),
    submenu(M::Game_More, M::Game, true, "more games..."),
    game(M::Game_14, M::Game_More, "Aces and Eights", true),
    game(M::Game_15, M::Game_More, "Bonus Poker", true),
    game(M::Game_16, M::Game_More, "Double Double Bonus Plus", true),
    game(M::Game_17, M::Game_More, "Double Double Quads Bonus", true),
    line(M::UntitledSeparator4, M::Game_More, true),
    game(M::Game_23, M::Game_More, "9's and 6's Bonus", true),
    line(M::UntitledMenu13, M::Game, false),
    game(M::Game_7, M::Game, "Joker Anything", false),
    game(M::Game_8, M::Game, "Joker Wild", false),
    game(M::Game_9, M::Game, "Joker Doubles", false),
    game(M::Game_10, M::Game, "Bonus Joker Doubles", false),
    submenu(M::Game_more1, M::Game, true, "more Joker games..."),
    game(M::Game_18, M::Game_more1, "Joker Wild Kings or Better", true),
    game(M::Game_19, M::Game_more1, "Joker Wild Aces or Better", true),
    game(M::Game_20, M::Game_more1, "Bonus Joker Wild", true),
    line(M::UntitledMenu12, M::Game, false),
    game(M::Game_11, M::Game, "Double Jokers", false),
    game(M::Game_21, M::Game, "Bonus Double Jokers", true),
    game(M::Game_22, M::Game, "Joker Wild and Doubles", true),
    line(M::UntitledMenu11, M::Game, false),
    game(M::Game_12, M::Game, "Deuces Wild", false),
    game(M::Game_13, M::Game, "Bonus Deuces Wild", false),
    line(M::UntitledSeparator0, M::Game, true),
    submenu(M::Game_BonusDraw, M::Game, true, "Bonus Draw..."),
    game(M::Game_b01, M::Game_BonusDraw, "Bonus Draw Bonus Poker", true),
    game(M::Game_b02, M::Game_BonusDraw, "Bonus Draw Double Bonus", true),
    game(M::Game_b03, M::Game_BonusDraw, "Kicker Bonus Draw Quads Bonus", true),
    line(M::UntitledSeparator3, M::Game_BonusDraw, true),
    game(M::Game_b04, M::Game_BonusDraw, "Bonus Draw Joker Wild", true),
    game(M::Game_b05, M::Game_BonusDraw, "Bonus Draw Bonus Joker", true),
    line(M::UntitledSeparator1, M::Game_BonusDraw, true),
    game(M::Game_b06, M::Game_BonusDraw, "Bonus Draw Double Jokers", true),
    line(M::UntitledSeparator2, M::Game_BonusDraw, true),
    game(M::Game_b07, M::Game_BonusDraw, "Kicker Bonus Draw Bonus Deuces", true),
    submenu(M::Game_MultiTimes, M::Game, true, "Multi-times..."),
    game(M::Game_m01, M::Game_MultiTimes, "Multi-times Joker Poker", true),
    game(M::Game_m02, M::Game_MultiTimes, "Multi-times Double Jokers", true),
    game(M::Game_u01, M::Game, "User Defined", true),

    menu(M::Controlmenu),
    command(M::Control_Palette, M::Controlmenu, '6', false),
    line(M::UntitledMenu10, M::Controlmenu, false),
    command(M::Control_Mainwindow, M::Controlmenu, 'G', false),
    line(M::UntitledMenu9, M::Controlmenu, false),
    command(M::Control_Insert, M::Controlmenu, 'I', false),
    command(M::Control_Clear, M::Controlmenu, 0, false),

    menu(M::Tutor),
    submenu(M::Tutor_DealMode, M::Tutor, false),
    checked(M::Tutor_Deal_Random, M::Tutor_DealMode, true),
    checked(M::Tutor_Deal_Hardhand, M::Tutor_DealMode, true),
    line(M::UntitledMenu8, M::Tutor, true),
    checked(M::Tutor_ShowEV_off, M::Tutor, false),
    checked(M::Tutor_ShowEV, M::Tutor, false),
    checked(M::Tutor_ShowEV_beforeDraw, M::Tutor, false),
    line(M::UntitledMenu7, M::Tutor, false),
    checked(M::Tutor_ShowBestPlay_off, M::Tutor, false),
    checked(M::Tutor_ShowBestPlay, M::Tutor, false),
    checked(M::Tutor_ShowBestPlay_beforeDraw, M::Tutor, false),
    line(M::UntitledMenu6, M::Tutor, false),
    checked(M::Tutor_Pause_beforeDraw, M::Tutor, false),
    checked(M::Tutor_Stop, M::Tutor, false),
    line(M::UntitledMenu5, M::Tutor, false),
    command(M::Tutor_Detail, M::Tutor, 'D', false),
    command(M::Tutor_History, M::Tutor, 'H', false),

    menu(M::Tool),
    command(M::Tool_Short, M::Tool, 0, false),
    command(M::Tool_Bankruptcy, M::Tool, 0, false),
    command(M::Tool_GameAnalisys, M::Tool, 0, false, false),
    line(M::UntitledMenu4, M::Tool, false),
    command(M::Tool_ChangePay, M::Tool, 'O', false),
    line(M::UntitledMenu3, M::Tool, false),
    command(M::Tool_Background, M::Tool, 0, false),

    menu(M::Option),
    checked(M::Option_Animation, M::Option, false, 'M'),
    checked(M::Option_sound, M::Option, false, 'S'),
    checked(M::Option_PayMusic, M::Option, false),
    checked(M::Option_Notice, M::Option, false),
    checked(M::Option_Direct, M::Option, false),
    line(M::UntitledMenu2, M::Option, false),
    command(M::Option_showstatics, M::Option, '/', false),
    command(M::Option_Clearstatics, M::Option, 0, false),
    line(M::UntitledMenu1, M::Option, false),
    command(M::Option_Auto, M::Option, 'A', false),
    command(M::Option_AutoFast, M::Option, 'F', false),
    command(M::Option_VeryFast, M::Option, 'T', false),
    line(M::UntitledMenu0, M::Option, false),
    command(M::Option_Counter, M::Option, 'K', false),
    line(M::UntitledSeparator, M::Option, true),
    command(M::About, M::Option, 0, false, true, false, R::About),
}};

// Valid only while the table's order matches play::menuItemIndex, since the index picks the
// position directly.
const MenuEntry& menuEntry(play::MenuItem item) { return kMenuEntries[play::menuItemIndex(item)]; }

std::string_view menuEntryCaption(const MenuEntry& entry, int language)
{
    // Separators get no text, whatever caption they carry.
    if (entry.kind == MenuEntryKind::Separator)
        return {};
    // A fixed caption wins over the language, so the game names stay in English when Japanese is
    // chosen.
    if (!entry.caption.empty())
        return entry.caption;
    return play::menuCaption(entry.item, language);
}

std::string menuEntryShortcut(const MenuEntry& entry)
{
    // An empty string gives an empty QKeySequence in MenuBar::add, so the item has no shortcut.
    if (entry.key == 0)
        return {};
    // Builds a sequence string for QKeySequence; for example, key 'Q' gives "Ctrl+Q".
    return std::string("Ctrl+") + entry.key;
}

std::string menuEntryShiftShortcut(const MenuEntry& entry)
{
    // Only command items that have a key and a Shift variant get the extra shortcut; for the rest,
    // MenuBar creates no QShortcut.
    if (entry.key == 0 || entry.kind != MenuEntryKind::Command || !play::commands::hasShiftVariant(entry.item))
        return {};
    // For example, key 'A' gives "Ctrl+Shift+A", which MenuBar binds to shiftCommand while the
    // item is enabled.
    return std::string("Ctrl+Shift+") + entry.key;
}

}  // namespace ui
