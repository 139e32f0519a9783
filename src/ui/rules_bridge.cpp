#include "ui/rules_bridge.h"

#include "display/table.h"

namespace ui {

void RulesBridge::setGameChecked(std::string_view menuItem, bool checked)
{
    if (onGameChecked)
        onGameChecked(menuItem, checked);
}

void RulesBridge::setPictureWild() { table_.Set_Picture_Wild(); }

void RulesBridge::useDoublingJokerPicture() { table_.useDoublingJokerPicture(); }

}  // namespace ui
