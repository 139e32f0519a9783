#pragma once

// The main window's keys. Number keys 1-5 and the letters A S D F G toggle
// the holds of cards 1 to 5; Z X C V and the space bar stand for Collect,
// Ride/Max, Bet One, Repeat Bet and Deal. Return and Escape belong to the
// window's default and cancel buttons, not to this table.
//
// A command key acts only while the key at its place on the keyboard is
// still down when its event is handled, and only while no step runs: a key
// event that waited in the queue through a step, its key long released,
// does nothing. The hold keys leave their test to the hold toggle.

#include "platform/clock.h"

#include <array>
#include <optional>
#include <string_view>

namespace play::commands {

enum class KeyAction { Select, Collect, Ride, OneBet, Repeat, Deal };

struct KeyBinding {
    char key;  // the key's text; letters as capitals
    KeyAction action;
    int card;  // Select: the card position 0..4
    // The command keys: the key at this place must be down, and no step
    // running.
    std::optional<platform::Key> place;
};

inline constexpr std::array<KeyBinding, 15> kKeyTable{{
    {'1', KeyAction::Select, 0, std::nullopt},
    {'2', KeyAction::Select, 1, std::nullopt},
    {'3', KeyAction::Select, 2, std::nullopt},
    {'4', KeyAction::Select, 3, std::nullopt},
    {'5', KeyAction::Select, 4, std::nullopt},
    {'A', KeyAction::Select, 0, std::nullopt},
    {'S', KeyAction::Select, 1, std::nullopt},
    {'D', KeyAction::Select, 2, std::nullopt},
    {'F', KeyAction::Select, 3, std::nullopt},
    {'G', KeyAction::Select, 4, std::nullopt},
    {'Z', KeyAction::Collect, -1, platform::Key::Z},
    {'X', KeyAction::Ride, -1, platform::Key::X},
    {'C', KeyAction::OneBet, -1, platform::Key::C},
    {'V', KeyAction::Repeat, -1, platform::Key::V},
    {' ', KeyAction::Deal, -1, platform::Key::Space},
}};

// The binding of a key's text (one character; letters in either case);
// nullptr for a key without one.
const KeyBinding* findKeyBinding(std::string_view text);

// The window's key event: runs the key's binding when its conditions hold.
// True when the key has a binding, so that the window takes it.
bool Event_KeyDown(std::string_view text);

}  // namespace play::commands
