#include "support/storage_fixture.h"

#include "engine/hand_analysis.h"
#include "play/animation_options.h"
#include "play/double/double_state.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_engine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "storage/data_lines.h"
#include "storage/default_rho.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace storage_test {

namespace fs = std::filesystem;

void resetStoredState()
{
    Module1::Settings& settings = Module1::settings();
    settings = {};
    settings.DrawTextFont = {"", "Gill Sans", "Verdana", "Palatino", "", ""};
    settings.F_DrawTextItalic = true;
    settings.SoundPlay = false;
    settings.F_Pause_beforeDraw = false;
    Module1::table() = {};
    Module_Animation::options() = {false, false, false};
    Module_StatStrategy::modes() = {false, false, false, false, false};
    Module_DoubleDown::doubleDown() = {};
    Module1::defaultPays() = {};
    Module_Records::records() = {};
    Module1::rules().gamekind = 1;
    Module1::Set_Games();
}

bool runningAsRoot() { return ::geteuid() == 0; }

StorageTest::StorageTest()
{
    static const bool engineReady = [] {
        Module_Count::COUNT_INITIALIZE(play::tableEngine());
        return true;
    }();
    (void)engineReady;
    play::ports().files = &files;
    resetStoredState();
    platform.messages.messages.clear();
    ports.log.clear();
}

StorageTest::~StorageTest() { resetStoredState(); }

fs::path StorageTest::file(const std::string& name) const { return platform.dataFolder.writableFile(name); }

void StorageTest::writeFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string StorageTest::readFile(const std::string& name) const
{
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StorageTest::exists(const std::string& name) const { return fs::exists(file(name)); }

int runDamagedFiles(StorageTest& test, const std::string& name, const std::vector<DamagedFile>& cases,
                    const std::function<void(storage::ProgramFiles&)>& read,
                    const std::function<void(storage::ProgramFiles&)>& write)
{
    int run = 0;
    int n = 0;
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(name + ": " + c.what);
        if (c.shape == Shape::NotReadable && runningAsRoot())
            continue;  // root reads every file
        const fs::path folder = test.platform.dir.path() / ("case" + std::to_string(n++));
        fs::create_directories(folder);
        test.platform.dataFolder = platform::DataFolder(folder, folder);
        const fs::path path = folder / name;
        if (c.shape == Shape::Folder) {
            fs::create_directories(path / "inside");
        } else {
            std::ofstream(path, std::ios::binary) << c.bytes;
            if (c.shape == Shape::NotReadable)
                ::chmod(path.c_str(), 0200);
        }

        resetStoredState();
        test.ports.window.checks.clear();
        test.platform.messages.messages.clear();
        storage::ProgramFiles files;
        read(files);
        EXPECT_EQ(test.platform.messages.messages, c.messages);
        if (c.check)
            c.check();

        test.platform.messages.messages.clear();
        write(files);
        if (c.shape == Shape::Folder) {
            EXPECT_TRUE(fs::is_directory(path / "inside"));
            EXPECT_EQ(test.platform.messages.messages, std::vector<std::string>{storage::kWriteFailedMessage});
        } else {
            EXPECT_TRUE(test.platform.messages.messages.empty());
            std::ifstream in(path, std::ios::binary);
            const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const storage::FileLines before = storage::splitDataLines(c.bytes, 1000000);
            const storage::FileLines after = storage::splitDataLines(now, 1000000);
            std::string kept;
            if (fs::exists(folder / (name + ".bak"))) {
                ::chmod((folder / (name + ".bak")).c_str(), 0600);
                std::ifstream bak(folder / (name + ".bak"), std::ios::binary);
                kept.assign(std::istreambuf_iterator<char>(bak), std::istreambuf_iterator<char>());
            }
            EXPECT_TRUE(kept == c.bytes || before.data == after.data) << "neither kept nor written back whole";
        }
        ++run;
    }
    return run;
}

}  // namespace storage_test
