#pragma once

#include "rules/rules_port.h"

#include <functional>
#include <string_view>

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

    void setGameChecked(std::string_view menuItem, bool checked) override;
    void setPictureWild() override;
    void useDoublingJokerPicture() override;

    std::function<void(std::string_view, bool)> onGameChecked;

private:
    display::Table& table_;
};

}  // namespace ui
