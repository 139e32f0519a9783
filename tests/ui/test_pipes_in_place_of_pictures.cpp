// The pictures the About window and the simulators' chart read when they
// open, with a named pipe in place of the file: the read returns at once
// with what an unreadable file gives (the plain title, the chart's own
// cells). An open that waited on the pipe would hang the window for ever.

#include "display/resource_layout.h"
#include "support/fake_platform.h"
#include "support/named_pipe.h"
#include "support/qt_test_app.h"
#include "tools/chart_image.h"
#include "tools/qt/chart_canvas.h"
#include "ui/about_window.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(PipesInPlaceOfPictures, TheWindowsPicturesReturnAtOnceAsUnreadableOnes)
{
    testing_support::qtApp();
    testing_support::FakePlatform platform;
    namespace res = display::resources;
    struct Case {
        const char* what;
        std::string pipe;     // in the resources folder
        std::string picture;  // a readable picture beside it, if any
        std::function<void()> readAndCheck;
    };
    const auto ownCells = [] {
        const tools::qt::ChartCells cells = tools::qt::readChartCells();
        EXPECT_EQ(cells.lit, tools::litCell());
        EXPECT_EQ(cells.unlit, tools::unlitCell());
    };
    const Case cases[] = {
        {"the About window's title", std::string(res::kTitle.file), "",
         [] {
             const ui::window_About about;
             EXPECT_EQ(about.titlePicture().size(), QSize(res::kTitle.width(), res::kTitle.height()));
         }},
        // The lit cell is read first; the unlit one only once it was read.
        {"the chart's lit cell", "501.pict", "", ownCells},
        {"the chart's unlit cell", "500.pict", "501.pict", ownCells},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path resources = platform.useNewFolder() / "Resources";
        fs::create_directories(resources);
        if (!c.picture.empty()) {
            QImage red(tools::kCellWidth, tools::kCellHeight, QImage::Format_RGB32);
            red.fill(Qt::red);
            ASSERT_TRUE(red.save(QString::fromStdString((resources / c.picture).string()), "PNG"));
        }
        const fs::path pipe = resources / c.pipe;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_TRUE(testing_support::returnsWithoutWaitingOn(pipe, c.readAndCheck));
    }
}

}  // namespace
