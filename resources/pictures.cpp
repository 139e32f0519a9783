/*
 * Writes every picture sheet by pairing each layout entry with the function that draws it,
 * checking the drawn size against the layout and saving it under the sheet's file name. A failure
 * is reported and the remaining sheets are still drawn; the result is false if anything failed.
 */
#include "pictures.h"

#include "display/resource_layout.h"
#include "paint_kit.h"
#include "sheets.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace gen {

namespace res = display::resources;

bool writePictures(const QString& folder)
{
    struct Job {
        const res::Sheet& sheet;
        std::function<QImage()> draw;
    };
    const std::vector<Job> jobs{
        {res::kCardFaces, drawCardFaceSheet},
        {res::kCardBack, drawCardBack},
        {res::kTurnFrames, drawTurnFrames},
        {res::kSmallPips, drawSmallPips},
        {res::kMessages, drawMessageStrips},
        {res::kMultiplierLabels, drawMultiplierLabels},
        {res::kWildOverlay, drawWildOverlay},
        {res::kRibbon, drawRibbon},
        {res::kBarCellOff, [] { return drawBarCell(false); }},
        {res::kBarCellOn, [] { return drawBarCell(true); }},
        {res::kTutorPlates[0], [] { return drawTutorPlate(0); }},
        {res::kTutorPlates[1], [] { return drawTutorPlate(1); }},
        {res::kTutorPlates[2], [] { return drawTutorPlate(2); }},
        {res::kTutorPlates[3], [] { return drawTutorPlate(3); }},
        {res::kTutorPlates[4], [] { return drawTutorPlate(4); }},
        {res::kTutorPlates[5], [] { return drawTutorPlate(5); }},
        {res::kTitle, drawTitle},
    };
    // A count mismatch with the layout's picture list is reported, but every job is still drawn.
    bool ok = jobs.size() == res::kPictures.size();
    if (!ok)
        std::fprintf(stderr, "resource generator: not every picture has a drawing\n");
    for (const Job& job : jobs) {
        const QImage image = job.draw();
        // A picture of the wrong size is reported and not saved.
        if (image.width() != job.sheet.width() || image.height() != job.sheet.height()) {
            std::fprintf(stderr, "resource generator: %s drawn at %dx%d, laid out as %dx%d\n", job.sheet.file.data(),
                         image.width(), image.height(), job.sheet.width(), job.sheet.height());
            ok = false;
            continue;
        }
        // savePicture runs before the && so an earlier failure never skips later writes.
        ok = savePicture(image, folder, job.sheet.file) && ok;
    }
    return ok;
}

}  // namespace gen
