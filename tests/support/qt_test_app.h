#pragma once

// The one QApplication of a GUI test program, made on first use on the
// offscreen platform (unless the environment names another), with the
// table's font substitutions in place, so that every test draws with the
// fonts the program uses, whichever test runs first.

#include "display/colours_and_fonts.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testing_support {

inline QApplication& qtApp()
{
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "kelvane-test";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        display::installFontSubstitutions();
    }
    return *qApp;
}

// Runs `action` on the modal window the next step opens, once it shows:
// exec() shows it from inside its own event loop, so this polls for it.
inline void onNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer(&qtApp());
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

}  // namespace testing_support
