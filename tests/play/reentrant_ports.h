#pragma once

// Ports of the play controller that call back into it. In the program the
// event loop runs inside every wait of a step, so a click, a key, a timer
// or a window's handler can reach the controller in the middle of a step;
// these fakes give whoever drives the controller that chance on every call
// of the table display, the sounds, the tutor, the main window and the
// files, and on every pass of the event loop. They draw and store nothing,
// and keep only what a driver needs to price a hand: the multiplier labels
// shown on the cards.

#include "support/fake_platform.h"

#include "play/ports/ports.h"

#include <array>
#include <map>
#include <string>

namespace play_test {

// Told of every call of a port and every pass of the event loop.
class CallbackListener {
public:
    virtual ~CallbackListener() = default;
    virtual void callback() = 0;
};

class ReentrantDisplay final : public play::ports::TableDisplay {
public:
    explicit ReentrantDisplay(CallbackListener& listener) : listener_(listener) {}

    void Show_Cardi(int, int) override { listener_.callback(); }
    void Deal_5BackCards() override { listener_.callback(); }
    void Show_SmallPipsi(int, int, int) override { listener_.callback(); }
    void Show_JokerTimesi(int i, int label) override;
    void Show_Msg(int) override { listener_.callback(); }
    void Show_Wager() override { listener_.callback(); }
    void Show_Win() override { listener_.callback(); }
    void Show_Credits() override { listener_.callback(); }
    void setWinCaption(std::string_view) override { listener_.callback(); }
    void Draw_Instruction() override { listener_.callback(); }
    void Draw_GameCounter() override { listener_.callback(); }
    void Draw_HandsTable() override { listener_.callback(); }
    void Draw_OddsTable() override { listener_.callback(); }
    void Draw_OddsTablewClear() override { listener_.callback(); }
    void Draw_WinTable() override { listener_.callback(); }
    void A_iEraseCardCanvas(int) override { listener_.callback(); }
    void A_iOpenCard(int) override { listener_.callback(); }
    void A_iRotateCard(int) override { listener_.callback(); }
    void showCard53AsCard54() override { listener_.callback(); }
    void updateNow() override { listener_.callback(); }

    // The highest multiplier label shown over each card since the last
    // clear; -1 where none was shown.
    std::array<int, 5> labels{-1, -1, -1, -1, -1};
    void clearLabels() { labels.fill(-1); }

private:
    CallbackListener& listener_;
};

// Sounds that play for a few passes of the event loop: a wait for a big
// win's fanfare ends after `length` questions.
class ReentrantSound final : public play::ports::SoundPort {
public:
    explicit ReentrantSound(CallbackListener& listener) : listener_(listener) {}
    void play(play::ports::Sound s) override;
    void playLooping(play::ports::Sound s) override;
    bool isPlaying(play::ports::Sound s) override;
    void stop(play::ports::Sound s) override;

    int length = 0;

private:
    CallbackListener& listener_;
    std::map<play::ports::Sound, int> left_;
};

class ReentrantTutor final : public play::ports::TutorPort {
public:
    explicit ReentrantTutor(CallbackListener& listener) : listener_(listener) {}
    void Draw_StatBox() override { listener_.callback(); }
    void Draw_StatStrategy() override { listener_.callback(); }
    void Clear_Return() override { listener_.callback(); }
    void Show_Return() override { listener_.callback(); }
    void Show_TutorMsg() override { listener_.callback(); }
    void Show_BestPlay() override { listener_.callback(); }
    int Calc_YourPlay() override;
    void Auto_Hold() override;
    void Record_Return() override { listener_.callback(); }
    bool Show_StopDialog() override;
    void clearSessionTallies() override { listener_.callback(); }
    void redrawStatisticsWindow() override { listener_.callback(); }

    // The answer of the warning dialog, and whether it was given to the
    // controller since the last clear.
    bool retry = false;
    bool retried = false;

private:
    CallbackListener& listener_;
};

class ReentrantWindow final : public play::ports::WindowPort {
public:
    explicit ReentrantWindow(CallbackListener& listener) : listener_(listener) {}
    void setCaption(play::MenuItem, std::string_view) override { listener_.callback(); }
    void setChecked(play::MenuItem item, bool on) override;
    void setEnabled(play::MenuItem item, bool on) override;
    void EnableMenuItems() override { listener_.callback(); }
    void setSelectButtonsEnabled(bool) override { listener_.callback(); }

    // The check mark and the enabled state each menu item was last given.
    std::map<play::MenuItem, bool> checked;
    std::map<play::MenuItem, bool> enabled;

private:
    CallbackListener& listener_;
};

class ReentrantFiles final : public play::ports::FilesPort {
public:
    explicit ReentrantFiles(CallbackListener& listener) : listener_(listener) {}
    void Write_Records() override { listener_.callback(); }

private:
    CallbackListener& listener_;
};

// One tick of the fake clock per pass, as the platform fake does.
class ReentrantPump final : public platform::EventPump {
public:
    ReentrantPump(CallbackListener& listener, testing_support::FakeClock& clock) : listener_(listener), clock_(clock) {}
    void yield() override;

private:
    CallbackListener& listener_;
    testing_support::FakeClock& clock_;
};

// Every port above installed for the lifetime of the object (with the fake
// platform's clock, keys and random source); the previous ports afterwards.
class ReentrantPorts {
public:
    ReentrantPorts(CallbackListener& listener, testing_support::FakePlatform& platform);
    ~ReentrantPorts();
    ReentrantPorts(const ReentrantPorts&) = delete;
    ReentrantPorts& operator=(const ReentrantPorts&) = delete;

    ReentrantDisplay display;
    ReentrantSound sound;
    ReentrantTutor tutor;
    ReentrantWindow window;
    ReentrantFiles files;
    ReentrantPump pump;

private:
    play::ports::Ports previousPorts_;
    platform::EventPump* previousPump_;
};

}  // namespace play_test
