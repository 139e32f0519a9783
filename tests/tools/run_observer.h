#pragma once

// A run's observer for the simulators' tests: the live run's own stops and
// checks, a count of the samples taken, and a hook after every game and
// every sample for the test's own checks and keys.

#include "tools/simulator_link.h"

#include <functional>

namespace tools_test {

class RunObserver final : public tools::LiveRunObserver {
public:
    using LiveRunObserver::LiveRunObserver;
    void afterGame() override
    {
        LiveRunObserver::afterGame();
        if (onGame)
            onGame();
    }
    void sampleTaken(const tools::Histogram& h) override
    {
        ++samples;
        if (onSample)
            onSample(h);
    }
    int samples = 0;
    std::function<void()> onGame;
    std::function<void(const tools::Histogram&)> onSample;
};

}  // namespace tools_test
