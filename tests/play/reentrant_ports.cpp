/*
 * Each fake stores only what a driver checks (card labels, sound countdowns, menu states, the
 * dialog's answer), then calls the listener back; the constructor installs every fake globally and
 * the destructor puts back the ports and pump it saved.
 */
#include "reentrant_ports.h"

#include <algorithm>

namespace play_test {

void ReentrantDisplay::Show_JokerTimesi(int i, int label)
{
    // Out-of-range cards are skipped but still call back; labels 2 then 1 on a card leave 2.
    if (i >= 0 && i < 5)
        labels[static_cast<std::size_t>(i)] = std::max(labels[static_cast<std::size_t>(i)], label);
    listener_.callback();
}

void ReentrantSound::play(play::ports::Sound s)
{
    // Restarts the countdown: with length 3, isPlaying answers true three times, then false.
    left_[s] = length;
    listener_.callback();
}

void ReentrantSound::playLooping(play::ports::Sound s)
{
    left_[s] = length;
    listener_.callback();
}

bool ReentrantSound::isPlaying(play::ports::Sound s)
{
    // The callback comes first, so a stop made inside it already ends this wait.
    listener_.callback();
    auto it = left_.find(s);
    if (it == left_.end() || it->second <= 0)
        return false;
    --it->second;
    return true;
}

void ReentrantSound::stop(play::ports::Sound s)
{
    left_.erase(s);
    listener_.callback();
}

int ReentrantTutor::Calc_YourPlay()
{
    listener_.callback();
    return TutorPort::Calc_YourPlay();
}

void ReentrantTutor::Auto_Hold()
{
    listener_.callback();
    TutorPort::Auto_Hold();
}

bool ReentrantTutor::Show_StopDialog()
{
    // The dialog is modal: the event loop runs while it is open.
    listener_.callback();
    // Stays true once set, until the driver clears it.
    retried = retried || retry;
    return retry;
}

void ReentrantWindow::setChecked(play::MenuItem item, bool on)
{
    checked.insert_or_assign(item, on);
    listener_.callback();
}

void ReentrantWindow::setEnabled(play::MenuItem item, bool on)
{
    enabled.insert_or_assign(item, on);
    listener_.callback();
}

void ReentrantPump::yield()
{
    // The clock advances before the callback, so the callback sees the new tick.
    ++clock_.now;
    listener_.callback();
}

ReentrantPorts::ReentrantPorts(CallbackListener& listener, testing_support::FakePlatform& platform)
    : display(listener), sound(listener), tutor(listener), window(listener), files(listener),
      pump(listener, platform.clock), previousPorts_(play::ports::ports()), previousPump_(platform::services().pump)
{
    play::ports::ports() = {&display, &sound, &tutor, &window, &files};
    platform::services().pump = &pump;
}

ReentrantPorts::~ReentrantPorts()
{
    play::ports::ports() = previousPorts_;
    platform::services().pump = previousPump_;
}

}  // namespace play_test
