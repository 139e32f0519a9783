#pragma once

#include "platform/services.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Records every message instead of showing it.
class RecordingMessageBox final : public platform::MessageBox {
public:
    void show(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// A clock that only moves when the program yields, one tick per yield, so
// that every timed wait ends at once in wall time.
class FakeClock final : public platform::Clock {
public:
    std::int64_t ticks() override { return now; }
    std::int64_t now = 0;
};

// Moves the clock one tick per pass and runs a hook (not re-entered), so
// that a test can act "during" a step.
class FakePump final : public platform::EventPump {
public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}
    void yield() override
    {
        ++yields;
        ++clock_.now;
        if (hook && !inHook_) {
            inHook_ = true;
            hook();
            inHook_ = false;
        }
    }
    long yields = 0;
    std::function<void()> hook;

private:
    FakeClock& clock_;
    bool inHook_ = false;
};

class ScriptedKeys final : public platform::KeyState {
public:
    bool command() override { return commandHeld; }
    bool option() override { return optionHeld; }
    bool shift() override { return shiftHeld; }
    bool isDown(platform::Key key) override;
    bool commandHeld = false;
    bool optionHeld = false;
    bool shiftHeld = false;
    std::vector<platform::Key> down;
};

// Returns the given values first (a value outside [0, 1) as 0, as any
// source must), then falls back to a seeded generator.
class ScriptedRandom final : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 12345) : fallback_(seed) {}
    std::deque<double> script;

private:
    // One number at a time, so that a value scripted later is the next one.
    int refill(Block& block) override;
    platform::SeededRandom fallback_;
};

// A fresh temporary folder, removed again at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Installs fakes of every platform port for the lifetime of the object and
// puts the previous services back afterwards; a quit asked meanwhile is
// forgotten at both ends. The data folder is a temporary folder used both as
// the writable and the read-only folder.
class FakePlatform {
public:
    explicit FakePlatform(std::uint64_t seed = 12345);
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    RecordingMessageBox messages;
    FakeClock clock;
    FakePump pump{clock};
    ScriptedKeys keys;
    ScriptedRandom random;
    TempDir dir;
    platform::DataFolder dataFolder;

    // A new empty folder in `dir`, made the data folder: each case of a
    // table starts from no files at all. Returns the folder.
    std::filesystem::path useNewFolder();

private:
    platform::Services previous_;
    int folders_ = 0;
};

}  // namespace testing_support
