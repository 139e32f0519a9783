#pragma once

// What the rules ask of the layers above them when a game is selected or its
// rules are restored: the Games menu's check marks and the pictures of the
// wild cards. The rules never include anything of those layers; the program
// installs an implementation at start, and until then every call does nothing.

#include "rules/game_kind.h"

namespace rules {

class RulesPort {
public:
    virtual ~RulesPort() = default;

    // Sets or clears the check mark of the Games menu item of a game.
    virtual void setGameChecked(GameKind kind, bool checked) {}
    // Prepares the pictures of the wild cards 53..56 for the current game.
    virtual void setPictureWild() {}
    // Card 53 wears the doubling joker's face (the picture of 55).
    virtual void useDoublingJokerPicture() {}
};

// The installed port; a do-nothing port when none is installed.
RulesPort& rulesPort();
// Installs a port (null puts the do-nothing port back). The caller keeps
// ownership and keeps it alive while installed.
void setRulesPort(RulesPort* port);

}  // namespace rules
