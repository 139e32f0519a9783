#pragma once

// The captions of the menu items in Japanese and English. The Games menu's
// items and headings are the same in both languages and are not listed.

#include "play/menu_item.h"

#include <array>
#include <string_view>

namespace play {

struct MenuCaption {
    MenuItem item;
    std::string_view japanese;
    std::string_view english;
};

extern const std::array<MenuCaption, 50> kMenuCaptions;

// The captions of the two items that show and hide a palette, while it is
// shown.
inline constexpr MenuCaption kHideControlPalette{MenuItem::Control_Palette, "コントロールパレットを隠す",
                                                 "Hide Control Palette"};
inline constexpr MenuCaption kHideGameCounter{MenuItem::Option_Counter, "ゲームカウンタを隠す", "Hide Game Counter"};

// The caption of a listed item in a language (0 Japanese, anything else
// English); empty for an item that is not listed.
std::string_view menuCaption(MenuItem item, int language);

}  // namespace play

namespace Module1 {

// Gives the menu items their captions in the language of P_Menu_Language.
void Set_Menu_Language();

}  // namespace Module1
