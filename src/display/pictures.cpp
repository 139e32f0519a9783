/*
 * Fills the process-wide PictureTables by cutting resource sheets into per-cell pictures.
 * Set_Picture fills every table at start-up, Set_Picture_Wild and the two card-53 helpers
 * rearrange the wild cards per game, and Read_Picture loads the window background. Slots hold
 * shared pointers, so card 53 and the slot it is pointed at share one object. The wild cards are
 * cut afresh rather than changed in place.
 */
#include "display/pictures.h"

#include "display/card_geometry.h"

#include "platform/services.h"

#include <QPainter>

namespace display {

namespace {

// A new white picture of the cell's size with the sheet's cell drawn into
// it; what the sheet does not cover stays white. A cell inside the sheet is
// a plain copy of its pixels.
PictureRef cut(const Picture& sheet, const resources::Sheet& layout, resources::Cell at, bool transparent)
{
    const resources::PixelRect r = resources::cellRect(layout, at);
    const QRect cell(r.x, r.y, r.width, r.height);
    PictureRef picture;
    // The fast copy is taken only when the whole cell lies inside the sheet; otherwise just the
    // overlapping part is painted onto white, so a short sheet still yields full-sized pictures.
    if (sheet.image().rect().contains(cell)) {
        picture = std::make_shared<Picture>(sheet.image().copy(cell));
    } else {
        picture = Picture::blank(r.width, r.height);
        QPainter p(&picture->image());
        p.drawImage(QPoint(0, 0), sheet.image(), cell);
    }
    picture->setTransparent(transparent);
    return picture;
}

void cutWildFaces(Resources& from)
{
    const PictureRef sheet = from.picture(resources::kCardFaces);
    // Cut again on each call, so the wild slots lose whatever a previous game put there.
    for (int code = 53; code <= 56; ++code)
        pictures().Pict_Cards[code] = cut(*sheet, resources::kCardFaces, resources::cardCell(code), true);
}

}  // namespace

PictureTables& pictures()
{
    static PictureTables tables;
    return tables;
}

void Set_Picture(Resources& from)
{
    PictureTables& t = pictures();

    namespace r = resources;
    t.Pict_Cards[0] = from.picture(r::kCardBack);
    t.Pict_Cards[0]->setTransparent(true);

    const PictureRef cards = from.picture(r::kCardFaces);
    for (int code = 1; code <= 52; ++code)
        t.Pict_Cards[code] = cut(*cards, r::kCardFaces, r::cardCell(code), true);
    cutWildFaces(from);

    const PictureRef pips = from.picture(r::kSmallPips);
    pips->setTransparent(true);
    for (int code = 1; code <= 52; ++code)
        t.Pict_SmallPips[code] = cut(*pips, r::kSmallPips, r::cardCell(code), true);

    t.Pict_Off = from.picture(r::kBarCellOff);
    t.Pict_On = from.picture(r::kBarCellOn);
    for (std::size_t k = 0; k < r::kTutorPlates.size(); ++k)
        t.Pict_Tutor[k] = from.picture(r::kTutorPlates[k]);

    const PictureRef messages = from.picture(r::kMessages);
    for (int k = 0; k < r::kMessages.rows; ++k)
        t.Pict_Msg[k] = cut(*messages, r::kMessages, {0, k}, false);

    // The frames are made transparent when drawn, not here.
    const PictureRef frames = from.picture(r::kTurnFrames);
    for (int k = 0; k < r::kTurnFrames.columns; ++k)
        t.Pict_ACard[k] = cut(*frames, r::kTurnFrames, {k, 0}, false);

    // Each label at nearly twice its size (102 x 32, nearest neighbour) at
    // the top left of a white card-sized picture.
    const PictureRef labels = from.picture(r::kMultiplierLabels);
    for (int k = 0; k < r::kMultiplierLabels.rows; ++k) {
        PictureRef picture = Picture::blank(kCardWidth, kCardHeight);
        {
            // The painter is scoped so it finishes before the picture is made transparent and
            // stored.
            const QImage cell = cut(*labels, r::kMultiplierLabels, {0, k}, false)->image();
            QPainter p(&picture->image());
            p.drawImage(QPoint(0, 0), cell.scaled(kLabelShownWidth, kLabelShownHeight, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation));
        }
        picture->setTransparent(true);
        t.Pict_JokerMultiTimesDigits[k] = picture;
    }
}

void Set_Picture_Wild(Resources& from, bool doublingJokerFace, bool ducesWild)
{
    PictureTables& t = pictures();
    cutWildFaces(from);
    // A pointer copy: 53 shares the object of 55 or 54. In the deuces games the loop below
    // replaces it with the first suit's wild card.
    t.Pict_Cards[53] = doublingJokerFace ? t.Pict_Cards[55] : t.Pict_Cards[54];

    if (!ducesWild)
        return;
    const PictureRef overlay = from.picture(resources::kWildOverlay);
    overlay->setTransparent(true);
    for (int s = 0; s < 4; ++s) {
        PictureRef wild = Picture::blank(kCardWidth, kCardHeight);
        {
            QPainter p(&wild->image());
            // Codes 2, 15, 28 and 41 for s = 0 to 3. The deuce goes down through drawable(), so
            // its cleared white shows the blank's white, which setTransparent clears again; the
            // overlay likewise covers only its non-white pixels.
            if (const PictureRef& deuce = t.Pict_Cards[13 * s + 2])
                p.drawImage(QPoint(0, 0), deuce->drawable());
            p.drawImage(QPoint(0, 0), overlay->drawable(), QRect(0, 0, kCardWidth, kCardHeight));
        }
        wild->setTransparent(true);
        t.Pict_Cards[53 + s] = wild;
    }
}

void useDoublingJokerPicture() { pictures().Pict_Cards[53] = pictures().Pict_Cards[55]; }

void showCard53AsCard54() { pictures().Pict_Cards[53] = pictures().Pict_Cards[54]; }

void Read_Picture(const std::string& name)
{
    // The picture the player chose ("CurrentBack") is kept in the writable
    // folder; the shipped one ("DefaultBack") lies beside the program.
    QImage found = readPictureFile(platform::dataFolder().writableFile(name));
    if (found.isNull())
        found = readPictureFile(platform::dataFolder().readOnlyFile(name));
    pictures().back_pictmain = found.isNull() ? nullptr : std::make_shared<Picture>(found);
}

PictureRef cardPicture(int code)
{
    // An in-range slot that was never filled gives null as well.
    if (code < 0 || code >= static_cast<int>(pictures().Pict_Cards.size()))
        return nullptr;
    return pictures().Pict_Cards[code];
}

}  // namespace display
