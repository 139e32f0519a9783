/*
 * Each Qt tutor test starts by making sure the Qt application exists and blacking out the box
 * image. It then wires the box to the Qt view with an update counter and swaps the Qt tutor into
 * the play ports. The destructor puts the base fixture's tutor port back.
 */
#include "tutor_qt_fixture.h"

#include "play/ports/ports.h"

namespace tutor_qt_test {

TutorQtTest::TutorQtTest()
{
    testing_support::qtApp();
    // The box starts all black, so brightPixels counts only what the tutor draws.
    box.fill(Qt::black);
    qtView.attachTutorBox(box, {}, [this] { ++boxUpdates; });
    // For the test's lifetime the controller talks to the Qt tutor; the destructor restores the
    // base fixture's port.
    play::ports::ports().tutor = &qtTutor;
    Module1::settings().back_color = {0x33, 0x33, 0x33};
}

TutorQtTest::~TutorQtTest() { play::ports::ports().tutor = &ports.tutor; }

int TutorQtTest::brightPixels(QRect area, int level) const
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = pixel(x, y);
            // A pixel counts only when all three channels exceed level; with level 200, a pixel of
            // (255, 255, 150) is not counted.
            if (c.red() > level && c.green() > level && c.blue() > level)
                ++n;
        }
    return n;
}

}  // namespace tutor_qt_test
