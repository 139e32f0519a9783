#pragma once

// The menu bar as data: the seven menus and their 103 items in bar order,
// each with its item (play/menu_item.h names it), its parent, its kind, its
// caption, its Ctrl shortcut, whether it carries a check mark, its
// automatic-enabling flag, and whether any window handles it. The Games
// items that select a game (play::gameKindOfItem) carry a check mark and a
// handler; the others neither.
//
// The menu titles and the items of every menu but Games have a Japanese and
// an English caption (play/menu_texts.h); the Games menu's items and
// headings read the same in both languages and carry their caption here.

#include "play/menu_item.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

enum class MenuEntryKind {
    Menu,       // a menu on the bar
    Command,    // an item that sends its command
    Submenu,    // a heading that opens a submenu
    Separator,  // a line
};

// Items that desktop conventions place apart.
enum class MenuRole { Plain, Preferences, Quit, About };

struct MenuEntry {
    play::MenuItem item;
    std::optional<play::MenuItem> parent;  // none for a menu on the bar
    MenuEntryKind kind;
    std::string_view caption;  // empty: the caption depends on the language
    char key;                  // Ctrl+key; 0 for none
    bool checkable;
    bool autoEnable;
    bool handled;  // some window or the application handles it
    MenuRole role;

    // The item's name, the object name of its entry in the bar.
    std::string_view name() const { return play::menuItemName(item); }
};

inline constexpr std::size_t kMenuEntryCount = play::kMenuItemCount;
// Every item once, in bar order, which is the order of play::MenuItem.
extern const std::array<MenuEntry, kMenuEntryCount> kMenuEntries;

// The entry of an item.
const MenuEntry& menuEntry(play::MenuItem item);

// The caption of an entry in a language (0 Japanese, anything else English);
// empty for a separator.
std::string_view menuEntryCaption(const MenuEntry& entry, int language);

// The shortcut as text ("Ctrl+W"); empty for none.
std::string menuEntryShortcut(const MenuEntry& entry);

// The second shortcut of a command with a Shift variant, its own shortcut
// with Shift ("Ctrl+Shift+I"); empty for every other item.
std::string menuEntryShiftShortcut(const MenuEntry& entry);

}  // namespace ui
