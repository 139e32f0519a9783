#pragma once

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/message_box.h"
#include "platform/random_source.h"

namespace platform {

// The host services the program reaches through ports. The program installs
// its Qt implementations at start; tests install fakes (tests/support).
// Every slot has a harmless default so that the core library works on its
// own (command-line tools, benchmarks).
struct Services {
    RandomSource* random = nullptr;
    MessageBox* messageBox = nullptr;
    DataFolder* dataFolder = nullptr;
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    KeyState* keys = nullptr;
};

Services& services();

RandomSource& random();
MessageBox& messageBox();
const DataFolder& dataFolder();
Clock& clock();
EventPump& pump();
KeyState& keys();

// Puts `pump` in the place of the event pump in force for the lifetime of
// the object, and the one before it back at its end. A pump that passes
// yields on to the one in force takes platform::pump() before it is put in
// its place.
class InstalledPump {
public:
    explicit InstalledPump(EventPump& pump) : previous_(services().pump) { services().pump = &pump; }
    ~InstalledPump() { services().pump = previous_; }
    InstalledPump(const InstalledPump&) = delete;
    InstalledPump& operator=(const InstalledPump&) = delete;

private:
    EventPump* previous_;
};

// Waits n ticks of 1/60 s, letting events run on every pass (at least once).
// While the program quits it returns after that one pass.
void waitTicks(std::int64_t n);

// The program has been asked to quit (its Quit command, the main window's
// close box, the end of the session). Whatever runs then finishes without
// waiting for the clock or for the player, so that the quit follows at
// once: timed waits return at once, and a message goes to standard error
// instead of a box that would wait for a click. Nothing clears it in the
// program; tests that go on playing clear it.
void setQuitting(bool quitting);
bool quitting();

}  // namespace platform
