#pragma once

// The play controller's window port over the menu bar: captions, check
// marks, enabled states and the enabling pass reach its items, and the
// About window opens. The main window derives from it for the rest
// (its own showing, the control palette's buttons).

#include "play/ports/window_port.h"

class QWidget;

namespace ui {

class MenuBar;

class MenuWindowPort : public play::ports::WindowPort {
public:
    explicit MenuWindowPort(MenuBar& bar, QWidget* window = nullptr) : bar_(bar), window_(window) {}

    void setCaption(play::MenuItem item, std::string_view caption) override;
    void setChecked(play::MenuItem item, bool checked) override;
    void setEnabled(play::MenuItem item, bool enabled) override;
    void EnableMenuItems() override;
    void showAboutWindow() override;

    MenuBar& menuBar() { return bar_; }

private:
    MenuBar& bar_;
    QWidget* window_;
};

}  // namespace ui
