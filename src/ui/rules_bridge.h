#pragma once

#include "play/menu_item.h"
#include "rules/rules_port.h"

#include <functional>

namespace display {
class Table;
}

namespace ui {

// What the rules ask of the windows when a game is set up: the pictures of
// its wild cards from the table display, and the Games menu's check marks
// from whoever builds the menu bar (nothing until one is attached).
class RulesBridge final : public rules::RulesPort {
public:
    explicit RulesBridge(display::Table& table) : table_(table) {}

    void setGameChecked(rules::GameKind kind, bool checked) override;
    void setPictureWild() override;
    void useDoublingJokerPicture() override;

    // The mark of the game's item in the Games menu.
    std::function<void(play::MenuItem, bool)> onGameChecked;

private:
    display::Table& table_;
};

}  // namespace ui
