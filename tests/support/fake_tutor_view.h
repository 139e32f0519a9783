#pragma once

// A recording fake of the tutor's windows: the tutor box logs what is drawn
// on it ("box text \"Your Play Return:\" 2,14 wrap 98 condensed 255,255,255",
// "box picture 3 1,31"), the warning dialog logs its grade and gives the
// scripted answers, and the statistics window counts its redraws. Lines go
// to the shared play log, so their order against the controller's is seen.

#include "support/fake_play_ports.h"
#include "tutor/tutor_view.h"

#include <deque>

namespace testing_support {

class RecordingTutorBox final : public tutor::TutorBoxSurface {
public:
    explicit RecordingTutorBox(PlayLog& log) : log_(log) {}
    void fillRect(int x, int y, int w, int h, rules::Rgb colour) override;
    void frameRect(int x, int y, int w, int h, rules::Rgb colour) override;
    void drawText(std::string_view text, int x, int y, int wrapWidth, bool condensed, std::string_view font, int size,
                  rules::Rgb colour) override;
    void drawTutorPicture(int k, int x, int y) override;

private:
    PlayLog& log_;
};

class RecordingTutorView final : public tutor::TutorView {
public:
    explicit RecordingTutorView(PlayLog& log) : log_(log), box(log) {}
    tutor::TutorBoxSurface& tutorBox() override { return box; }
    bool showStopDialog(tutor::DecisionGrade grade) override;
    void redrawStatisticsWindow() override { log_.add("statistics redraw"); }

    // Answers of the warning dialog, first to last: true retries. With
    // none left the player continues.
    std::deque<bool> answers;

private:
    PlayLog& log_;

public:
    RecordingTutorBox box;
};

// "r,g,b" of a colour, as the logs write it.
std::string rgbText(rules::Rgb colour);

}  // namespace testing_support
