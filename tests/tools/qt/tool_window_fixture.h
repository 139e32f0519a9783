#pragma once

// The tool windows' tests: an offscreen application, fake platform services
// whose clock moves at every look (so that a run lets events through often),
// a recording tool host, and the live game of Jacks or Better from a fresh
// start.

#include "support/fake_platform.h"
#include "tools/qt/tool_host.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tools_qt_test {

class RecordingHost final : public tools::qt::ToolHost {
public:
    void showMainWindow() override { calls.push_back("main window"); }
    void showAboutWindow() override { calls.push_back("about"); }
    void showPlayStatistics() override { calls.push_back("play statistics"); }
    void quit() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
};

// A clock one tick further at every look.
class AdvancingClock final : public platform::Clock {
public:
    std::int64_t ticks() override { return ++now; }
    std::int64_t now = 0;
};

// The event loop of a test: counts its passes and runs a hook (once at a
// time), standing in for what a person does meanwhile.
class HookPump final : public platform::EventPump {
public:
    void yield() override
    {
        ++passes;
        if (hook && !inHook_) {
            inHook_ = true;
            hook();
            inHook_ = false;
        }
    }
    long passes = 0;
    std::function<void()> hook;

private:
    bool inHook_ = false;
};

class ToolWindowTest : public ::testing::Test {
protected:
    ToolWindowTest();
    ~ToolWindowTest() override;

    // What the window shows, drawn offscreen.
    static QImage picture(QWidget* window);
    static std::string text(const QWidget* labelOrField);

    testing_support::FakePlatform platform;
    AdvancingClock clock;
    HookPump pump;
    RecordingHost host;
};

}  // namespace tools_qt_test
