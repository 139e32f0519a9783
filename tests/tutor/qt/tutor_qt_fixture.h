#pragma once

// The tests of the tutor's windows: an offscreen Qt application, the play
// controller with its fakes, and the tutor with its real windows installed
// as the controller's tutor port; the tutor box drawn into an image of the
// canvas's size.

#include "support/qt_test_app.h"
#include "tutor/qt/qt_tutor_view.h"
#include "tutor/tutor_fixture.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace tutor_qt_test {

using testing_support::onNextModal;

class TutorQtTest : public tutor_test::TutorTest {
protected:
    TutorQtTest();
    ~TutorQtTest() override;

    // Pixels of `area` of the box brighter than `level` in every channel.
    int brightPixels(QRect area, int level = 200) const;
    QColor pixel(int x, int y) const { return QColor(box.pixel(x, y)); }

    QImage box{157, 60, QImage::Format_RGB32};
    tutor::qt::QtTutorView qtView;
    tutor::TableTutor qtTutor{qtView};
    int boxUpdates = 0;
};

}  // namespace tutor_qt_test
