// Draws every picture sheet and synthesises every sound of the program into
// the folder given on the command line, and the factory background picture
// into the file given after it. Run by the build; needs no display.

#include "default_back.h"
#include "display/resource_layout.h"
#include "pictures.h"
#include "sounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER DEFAULT_BACK_FILE\n", argv[0]);
        return 2;
    }
    // Fonts and painting need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "resource generator: cannot create %s\n", argv[1]);
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    if (!gen::writePictures(folder))
        return 1;
    const qint64 pictureMs = timer.restart();
    if (!gen::writeSounds(folder.toStdString()))
        return 1;
    // The table's own size: the picture is shown as the window's backdrop.
    if (!gen::drawDefaultBack(800, 600).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "resource generator: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("resource generator: %zu pictures in %lld ms, %zu sounds in %lld ms\n",
                display::resources::kPictures.size(), static_cast<long long>(pictureMs),
                display::resources::kSounds.size(), static_cast<long long>(timer.elapsed()));
    return 0;
}
