#include "ui/menu_window_port.h"

#include "ui/about_window.h"
#include "ui/menu_bar.h"

namespace ui {

void MenuWindowPort::setCaption(std::string_view item, std::string_view caption) { bar_.setCaption(item, caption); }

void MenuWindowPort::setChecked(std::string_view item, bool checked) { bar_.setChecked(item, checked); }

bool MenuWindowPort::isChecked(std::string_view item) { return bar_.isChecked(item); }

void MenuWindowPort::setEnabled(std::string_view item, bool enabled) { bar_.setEnabled(item, enabled); }

void MenuWindowPort::EnableMenuItems() { bar_.EnableMenuItems(); }

void MenuWindowPort::showAboutWindow() { openAboutWindow(window_); }

}  // namespace ui
