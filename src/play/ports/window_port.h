#pragma once

// What the play controller asks of the main window and its menus: menu
// items (caption, check mark, enabled state), the re-run of the menus'
// enabling, the control palette's five select buttons, a change of game,
// and showing the About window and the main window. The default port does nothing.
//
// The menus are told, never asked: every setting a check mark shows is held
// in the program's state (play/option_marks.h).

#include "play/menu_item.h"

#include <string_view>

namespace play::ports {

class WindowPort {
public:
    virtual ~WindowPort() = default;

    virtual void setCaption(MenuItem item, std::string_view caption) {}
    virtual void setChecked(MenuItem item, bool checked) {}
    virtual void setEnabled(MenuItem item, bool enabled) {}
    // Runs the menus' enabling at once.
    virtual void EnableMenuItems() {}

    // Enables or disables the palette's five "Select" buttons. Play calls it
    // only while the palette is shown (Module1::table().F_ShowControlPalette).
    virtual void setSelectButtonsEnabled(bool enabled) {}

    // The game has changed: the palettes shown make room for its pay table.
    virtual void gameChanged() {}

    virtual void showAboutWindow() {}
    virtual void showMainWindow() {}
};

}  // namespace play::ports
