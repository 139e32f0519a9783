/*
 * Turns one typed character into its table binding and runs it; command keys must first pass the
 * busy and key-down test, while hold keys go straight to the toggle.
 */
#include "play/commands/key_commands.h"

#include "platform/services.h"
#include "play/hold_toggles.h"
#include "play/state_machine.h"
#include "play/table_state.h"

namespace play::commands {

const KeyBinding* findKeyBinding(std::string_view text)
{
    if (text.size() != 1)
        return nullptr;
    char c = text[0];
    // E.g. 'z' becomes 'Z' and finds the Collect binding.
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    for (const KeyBinding& binding : kKeyTable)
        if (binding.key == c)
            return &binding;
    return nullptr;
}

bool Event_KeyDown(std::string_view text)
{
    const KeyBinding* binding = findKeyBinding(text);
    if (!binding)
        return false;
    // Returns true even when the test fails, so the window still takes the key but no command
    // runs.
    if (binding->place && (Module1::table().F_Game_Busy || !platform::keys().isDown(*binding->place)))
        return true;

    switch (binding->action) {
    case KeyAction::Select: Module_DoubleDown::B_SelectToggle(binding->card); break;
    case KeyAction::Collect: Module1::Ctrl_Collect(); break;
    case KeyAction::Ride: Module1::Ctrl_Ride(); break;
    case KeyAction::OneBet: Module1::Ctrl_1Bet(); break;
    case KeyAction::Repeat: Module1::Ctrl_RepeatBet(); break;
    case KeyAction::Deal: Module1::Ctrl_Deal(); break;
    }
    return true;
}

}  // namespace play::commands
