#pragma once

// The one QApplication of a GUI test program, made on first use. Tests run
// with QT_QPA_PLATFORM=offscreen.

#include <QApplication>

namespace testing_support {

inline QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "kelvane-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace testing_support
