/*
 * The rules' picture requests go to the table. A game's check mark goes to the attached callback,
 * and only when one is set and the game has a menu item.
 */
#include "ui/rules_bridge.h"

#include "display/table.h"

namespace ui {

void RulesBridge::setGameChecked(rules::GameKind kind, bool checked)
{
    const std::optional<play::MenuItem> item = play::gameMenuItem(kind);
    if (onGameChecked && item)
        onGameChecked(*item, checked);
}

void RulesBridge::setPictureWild() { table_.Set_Picture_Wild(); }

void RulesBridge::useDoublingJokerPicture() { table_.useDoublingJokerPicture(); }

}  // namespace ui
