#pragma once

// The one QApplication of the window tests, made on first use on the
// offscreen platform, with the table's font substitutions in place so that
// every test draws with the fonts the program uses, whichever test runs
// first.

#include "display/colours_and_fonts.h"

#include <QApplication>

namespace ui_test {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        display::installFontSubstitutions();
    }
}

}  // namespace ui_test
