#pragma once

// The ports of the main window's commands. The program installs its
// implementations at start; tests install fakes. An empty slot uses the
// port's default.

#include "play/commands/command_host.h"
#include "play/commands/default_pay_source.h"
#include "play/commands/window_seams.h"

namespace play::commands {

struct CommandPorts {
    WindowSeams* windows = nullptr;
    CommandHost* host = nullptr;
    DefaultPaySource* pays = nullptr;
};

// The installed ports. Install by assigning the slots; the caller keeps
// ownership and keeps each object alive while it is installed.
CommandPorts& commandPorts();

WindowSeams& windowSeams();
CommandHost& commandHost();
DefaultPaySource& defaultPaySource();

}  // namespace play::commands
