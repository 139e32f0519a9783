/*
 * Each accessor returns the service installed in services(), or a function-local default built on
 * first use; the default random source is seeded from entropy then. quittingNow is a file-wide
 * flag that makes messageBox pass over an installed box and waitTicks stop after one pass.
 */
#include "platform/services.h"

#include <chrono>
#include <iostream>

namespace platform {

void StderrMessageBox::show(const std::string& text) { std::cerr << text << '\n'; }

namespace {

class SteadyClock final : public Clock {
public:
    std::int64_t ticks() override
    {
        using namespace std::chrono;
        // Counts 1/60 s ticks of the steady clock from its epoch; only differences between two
        // readings carry meaning.
        return duration_cast<duration<std::int64_t, std::ratio<1, 60>>>(steady_clock::now().time_since_epoch()).count();
    }
};

class NoPump final : public EventPump {
public:
    void yield() override {}
};

class NoKeys final : public KeyState {
public:
    bool command() override { return false; }
    bool option() override { return false; }
    bool shift() override { return false; }
    bool isDown(Key) override { return false; }
};

struct Defaults {
    SeededRandom random{SeededRandom::entropySeed()};
    StderrMessageBox messageBox;
    DataFolder dataFolder;
    SteadyClock clock;
    NoPump pump;
    NoKeys keys;
};

Defaults& defaults()
{
    static Defaults d;
    return d;
}

bool quittingNow = false;

}  // namespace

Services& services()
{
    static Services s;
    return s;
}

RandomSource& random() { return services().random ? *services().random : defaults().random; }
MessageBox& messageBox()
{
    if (quittingNow)
        return defaults().messageBox;
    return services().messageBox ? *services().messageBox : defaults().messageBox;
}
const DataFolder& dataFolder() { return services().dataFolder ? *services().dataFolder : defaults().dataFolder; }
Clock& clock() { return services().clock ? *services().clock : defaults().clock; }
EventPump& pump() { return services().pump ? *services().pump : defaults().pump; }
KeyState& keys() { return services().keys ? *services().keys : defaults().keys; }

void waitTicks(std::int64_t n)
{
    // Each wait keeps its own start: a wait that runs inside another one's
    // yields neither stretches nor cuts the outer one.
    const std::int64_t start = clock().ticks();
    auto elapsed = [start] {
        const std::int64_t d = clock().ticks() - start;
        // The absolute difference lets a clock that reads lower than at the start still end the
        // wait instead of looping.
        return d < 0 ? -d : d;
    };
    pump().yield();
    while (!quittingNow && elapsed() < n) {
        // quittingNow is checked again after every yield, so setQuitting called from an event run
        // there ends the wait on the next test.
        pump().rest();
        pump().yield();
    }
}

void setQuitting(bool quitting) { quittingNow = quitting; }

bool quitting() { return quittingNow; }

}  // namespace platform
