#include "display/pictures.h"

#include "display/card_geometry.h"

#include "platform/services.h"

#include <QPainter>

namespace display {

namespace {

// A new white picture of the cell's size with the sheet's cell drawn into
// it; what the sheet does not cover stays white. A cell inside the sheet is
// a plain copy of its pixels.
PictureRef cut(const Picture& sheet, int x, int y, int width, int height, bool transparent)
{
    const QRect cell(x, y, width, height);
    PictureRef picture;
    if (sheet.image().rect().contains(cell)) {
        picture = std::make_shared<Picture>(sheet.image().copy(cell));
    } else {
        picture = Picture::blank(width, height);
        QPainter p(&picture->image());
        p.drawImage(QPoint(0, 0), sheet.image(), cell);
    }
    picture->setTransparent(transparent);
    return picture;
}

void cutWildFaces(Resources& from)
{
    const PictureRef sheet = from.picture(resources::kCardFaces);
    for (int r = 0; r < 4; ++r)
        pictures().Pict_Cards[53 + r] = cut(*sheet, 13 * kCardWidth, kCardHeight * r, kCardWidth, kCardHeight, true);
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
    for (int row = 0; row < 4; ++row)
        for (int c = 1; c <= 13; ++c)
            t.Pict_Cards[13 * row + c] =
                cut(*cards, kCardWidth * (c - 1), kCardHeight * row, kCardWidth, kCardHeight, true);
    cutWildFaces(from);

    const PictureRef pips = from.picture(r::kSmallPips);
    pips->setTransparent(true);
    const r::Sheet& pip = r::kSmallPips;
    for (int row = 0; row < 4; ++row)
        for (int c = 1; c <= 13; ++c)
            t.Pict_SmallPips[13 * row + c] =
                cut(*pips, pip.cellWidth * (c - 1), pip.cellHeight * row, pip.cellWidth, pip.cellHeight, true);

    t.Pict_Off = from.picture(r::kBarCellOff);
    t.Pict_On = from.picture(r::kBarCellOn);
    for (std::size_t k = 0; k < r::kTutorPlates.size(); ++k)
        t.Pict_Tutor[k] = from.picture(r::kTutorPlates[k]);

    const PictureRef messages = from.picture(r::kMessages);
    const r::Sheet& msg = r::kMessages;
    for (int k = 0; k < msg.rows; ++k)
        t.Pict_Msg[k] = cut(*messages, 0, msg.cellHeight * k, msg.cellWidth, msg.cellHeight, false);

    // The frames are made transparent when drawn, not here.
    const PictureRef frames = from.picture(r::kTurnFrames);
    const r::Sheet& frame = r::kTurnFrames;
    for (int k = 0; k < frame.columns; ++k)
        t.Pict_ACard[k] = cut(*frames, frame.cellWidth * k, 0, frame.cellWidth, frame.cellHeight, false);

    // Each label at nearly twice its size (102 x 32, nearest neighbour) at
    // the top left of a white card-sized picture.
    const PictureRef labels = from.picture(r::kMultiplierLabels);
    const r::Sheet& label = r::kMultiplierLabels;
    for (int k = 0; k < label.rows; ++k) {
        PictureRef picture = Picture::blank(kCardWidth, kCardHeight);
        {
            const QImage cell = labels->image().copy(0, label.cellHeight * k, label.cellWidth, label.cellHeight);
            QPainter p(&picture->image());
            p.drawImage(QPoint(0, 0), cell.scaled(kLabelShownWidth, kLabelShownHeight, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation));
        }
        picture->setTransparent(true);
        t.Pict_JokerMultiTimesDigits[k] = picture;
    }
}

void Set_Picture_Wild(Resources& from, int gamekind, bool ducesWild)
{
    PictureTables& t = pictures();
    cutWildFaces(from);
    t.Pict_Cards[53] = (gamekind == 9 || gamekind == 10 || gamekind == 22) ? t.Pict_Cards[55] : t.Pict_Cards[54];

    if (!ducesWild)
        return;
    const PictureRef overlay = from.picture(resources::kWildOverlay);
    overlay->setTransparent(true);
    for (int s = 0; s < 4; ++s) {
        PictureRef wild = Picture::blank(kCardWidth, kCardHeight);
        {
            QPainter p(&wild->image());
            if (const PictureRef& deuce = t.Pict_Cards[13 * s + 2])
                p.drawImage(QPoint(0, 0), deuce->drawable());
            p.drawImage(QPoint(0, 0), overlay->drawable(), QRect(0, 0, kCardWidth, kCardHeight));
        }
        wild->setTransparent(true);
        t.Pict_Cards[53 + s] = wild;
    }
}

void useDoublingJokerPicture()
{
    pictures().Pict_Cards[53] = pictures().Pict_Cards[55];
}

void showCard53AsCard54()
{
    pictures().Pict_Cards[53] = pictures().Pict_Cards[54];
}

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
    if (code < 0 || code >= static_cast<int>(pictures().Pict_Cards.size()))
        return nullptr;
    return pictures().Pict_Cards[code];
}

}  // namespace display
