/*
 * Turns each drawing call on the tutor box, and each warning dialog, into one text line on the
 * shared play log, so tests can compare what was drawn as plain strings. Rectangles print as
 * "x,y,w,h" and colours as "r,g,b". The dialog logs its grade and then takes its scripted answers
 * from the front of the queue.
 */
#include "support/fake_tutor_view.h"

#include <string>

namespace testing_support {

namespace {

std::string rect(int x, int y, int w, int h)
{
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h);
}

}  // namespace

std::string rgbText(rules::Rgb c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

void RecordingTutorBox::fillRect(int x, int y, int w, int h, rules::Rgb colour)
{
    log_.add("box fill " + rect(x, y, w, h) + " " + rgbText(colour));
}

void RecordingTutorBox::frameRect(int x, int y, int w, int h, rules::Rgb colour)
{
    log_.add("box frame " + rect(x, y, w, h) + " " + rgbText(colour));
}

void RecordingTutorBox::drawText(std::string_view text, int x, int y, int wrapWidth, bool condensed,
                                 std::string_view font, int size, rules::Rgb colour)
{
    // The logged line leaves out font and size, so tests see only the text, position, wrap width,
    // the condensed mark and the colour.
    log_.add("box text \"" + std::string(text) + "\" " + std::to_string(x) + "," + std::to_string(y) + " wrap "
             + std::to_string(wrapWidth) + (condensed ? " condensed " : " ") + rgbText(colour));
}

void RecordingTutorBox::drawTutorPicture(int k, int x, int y)
{
    log_.add("box picture " + std::to_string(k) + " " + std::to_string(x) + "," + std::to_string(y));
}

bool RecordingTutorView::showStopDialog(tutor::DecisionGrade grade)
{
    log_.add("stop dialog " + std::to_string(static_cast<int>(grade)));
    // The grade is logged either way; with no answers left the dialog returns false and the player
    // continues.
    if (answers.empty())
        return false;
    const bool retry = answers.front();
    answers.pop_front();
    return retry;
}

}  // namespace testing_support
