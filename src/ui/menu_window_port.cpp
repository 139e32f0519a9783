/*
 * Each menu call of the window port passes straight to the menu bar the port was built with.
 */
#include "ui/menu_window_port.h"

#include "ui/about_window.h"
#include "ui/menu_bar.h"

namespace ui {

void MenuWindowPort::setCaption(play::MenuItem item, std::string_view caption) { bar_.setCaption(item, caption); }

void MenuWindowPort::setChecked(play::MenuItem item, bool checked) { bar_.setChecked(item, checked); }

void MenuWindowPort::setEnabled(play::MenuItem item, bool enabled) { bar_.setEnabled(item, enabled); }

void MenuWindowPort::EnableMenuItems() { bar_.EnableMenuItems(); }

// The About window opens with the window given at construction, which is null by default.
void MenuWindowPort::showAboutWindow() { openAboutWindow(window_); }

}  // namespace ui
