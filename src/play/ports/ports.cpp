/*
 * Hands out each port: the installed object when its slot is set, else a shared default of the
 * port's base class, made on first use, which draws, sounds and stores nothing.
 */
#include "play/ports/ports.h"

namespace play::ports {

namespace {

struct Defaults {
    TableDisplay display;
    SoundPort sound;
    TutorPort tutor;
    WindowPort window;
    FilesPort files;
};

Defaults& defaults()
{
    static Defaults d;
    return d;
}

}  // namespace

Ports& ports()
{
    static Ports p;
    return p;
}

// The slot is read on every call, so a port installed later takes effect at once.
TableDisplay& display() { return ports().display ? *ports().display : defaults().display; }
SoundPort& sound() { return ports().sound ? *ports().sound : defaults().sound; }
TutorPort& tutor() { return ports().tutor ? *ports().tutor : defaults().tutor; }
WindowPort& window() { return ports().window ? *ports().window : defaults().window; }
FilesPort& files() { return ports().files ? *ports().files : defaults().files; }

}  // namespace play::ports
