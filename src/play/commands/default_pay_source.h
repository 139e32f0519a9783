#pragma once

// The player's default pays of every game, which a game switch installs.
// The default source has none stored: the game keeps the factory pays its
// rules brought.

#include <optional>

namespace play::commands {

class DefaultPaySource {
public:
    virtual ~DefaultPaySource() = default;
    // The default pay per credit of pay-table row `row` of game `kind`;
    // nothing when no default is stored for it.
    virtual std::optional<double> Default_RHO(int kind, int row) { return std::nullopt; }
};

}  // namespace play::commands
