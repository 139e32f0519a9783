#include "tutor_qt_fixture.h"

#include "display/colours_and_fonts.h"
#include "play/ports/ports.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace tutor_qt_test {

namespace {

QApplication* app = nullptr;

// The application ends with the tests, before the program's exit handlers
// run: Qt's own objects must not outlive it.
class QtEnvironment final : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete app;
        app = nullptr;
    }
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& application()
{
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_tutor_qt";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        // The table's fonts as the program finds them.
        display::installFontSubstitutions();
    }
    return *app;
}

void onNextModal(std::function<void(QWidget*)> action)
{
    // Polls until the dialog is up: exec() shows it from inside its own loop.
    auto* timer = new QTimer(&application());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

TutorQtTest::TutorQtTest()
{
    application();
    box.fill(Qt::black);
    qtView.attachTutorBox(box, {}, [this] { ++boxUpdates; });
    play::ports().tutor = &qtTutor;
    Module1::settings().back_color = {0x33, 0x33, 0x33};
}

TutorQtTest::~TutorQtTest() { play::ports().tutor = &ports.tutor; }

int TutorQtTest::brightPixels(QRect area, int level) const
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = pixel(x, y);
            if (c.red() > level && c.green() > level && c.blue() > level)
                ++n;
        }
    return n;
}

}  // namespace tutor_qt_test
