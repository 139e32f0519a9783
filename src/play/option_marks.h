#pragma once

// The check marks of the Tutor and Option menus. Every option is held in the
// program's state (play/settings.h, play/animation_options.h,
// play/tutor_modes.h); its menu item's mark only shows it. Whatever changes
// an option changes the state first and then shows the marks again from it.

#include "play/menu_item.h"

#include <array>

namespace play {

// The items whose mark shows an option. (The Games items' marks show the
// game in force; the rules set them.)
extern const std::array<MenuItem, 15> kOptionItems;

// Whether the state of the moment puts the mark on the item; false for an
// item that shows no option.
bool optionMarked(MenuItem item);

// Sets the item's mark from the state.
void showOptionMark(MenuItem item);
// Sets the mark of every option item from the state.
void showOptionMarks();

}  // namespace play
