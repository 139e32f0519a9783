/*
 * Implements the platform fakes: keys down by list, random numbers scripted one at a time, a
 * uniquely named temporary folder, and FakePlatform, which saves the global services, installs its
 * own members in their place, and restores the saved set when it is destroyed.
 */
#include "support/fake_platform.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace testing_support {

bool ScriptedKeys::isDown(platform::Key key) { return std::find(down.begin(), down.end(), key) != down.end(); }

int ScriptedRandom::refill(Block& block)
{
    // An empty script hands over to the seeded generator. Otherwise the front value is passed
    // through inUnitInterval and consumed.
    if (script.empty()) {
        block[0] = fallback_.next();
    } else {
        block[0] = inUnitInterval(script.front());
        script.pop_front();
    }
    return 1;
}

TempDir::TempDir()
{
    // The process id keeps parallel test processes apart, and the counter, shared by every
    // TempDir, keeps objects in one process apart. remove_all clears any leftover of the same name
    // first.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path()
            / ("kelvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path_, ignored);
}

// previous_ is filled in the initializer list, before the body overwrites the global services.
FakePlatform::FakePlatform(std::uint64_t seed)
    : random(seed), dataFolder(dir.path(), dir.path()), previous_(platform::services())
{
    platform::Services& s = platform::services();
    s.random = &random;
    s.messageBox = &messages;
    s.dataFolder = &dataFolder;
    s.clock = &clock;
    s.pump = &pump;
    s.keys = &keys;
    platform::setQuitting(false);
}

std::filesystem::path FakePlatform::useNewFolder()
{
    const std::filesystem::path folder = dir.path() / ("case" + std::to_string(folders_++));
    std::filesystem::create_directories(folder);
    // Both the writable and the read-only folder become the new folder.
    dataFolder = platform::DataFolder(folder, folder);
    return folder;
}

FakePlatform::~FakePlatform()
{
    platform::services() = previous_;
    platform::setQuitting(false);
}

}  // namespace testing_support
