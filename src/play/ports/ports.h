#pragma once

// The play controller's ports to the layers above it. The program installs
// its implementations at start; tests install recording fakes. An empty
// slot uses the port's default, which draws, sounds and stores nothing.

#include "play/ports/files_port.h"
#include "play/ports/sound_port.h"
#include "play/ports/table_display.h"
#include "play/ports/tutor_port.h"
#include "play/ports/window_port.h"

namespace play::ports {

struct Ports {
    TableDisplay* display = nullptr;
    SoundPort* sound = nullptr;
    TutorPort* tutor = nullptr;
    WindowPort* window = nullptr;
    FilesPort* files = nullptr;
};

// The installed ports. Install by assigning the slots; the caller keeps
// ownership and keeps each object alive while it is installed.
Ports& ports();

TableDisplay& display();
SoundPort& sound();
TutorPort& tutor();
WindowPort& window();
FilesPort& files();

}  // namespace play::ports
