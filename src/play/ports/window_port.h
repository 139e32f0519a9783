#pragma once

// What the play controller asks of the main window and its menus: menu
// items by name (caption, check mark, enabled state), the re-run of the
// menus' enabling, the control palette's five select buttons, and showing
// the About window and the main window. The default port does nothing and
// reads every check mark as clear.

#include <string_view>

namespace play {

class WindowPort {
public:
    virtual ~WindowPort() = default;

    virtual void setCaption(std::string_view item, std::string_view caption) {}
    virtual void setChecked(std::string_view item, bool checked) {}
    // The check mark of "Tutor_Stop" (Show Dialog If Miss) is that option's
    // state; play reads it here.
    virtual bool isChecked(std::string_view item) { return false; }
    virtual void setEnabled(std::string_view item, bool enabled) {}
    // Runs the menus' enabling at once.
    virtual void EnableMenuItems() {}

    // Enables or disables the palette's five "Select" buttons. Play calls it
    // only while the palette is shown (Module1::table().F_ShowControlPalette).
    virtual void setSelectButtonsEnabled(bool enabled) {}

    virtual void showAboutWindow() {}
    virtual void showMainWindow() {}
};

}  // namespace play
