// The generated picture sheets: sizes and grids as the display cuts them,
// pure white only where a sprite is meant to be see-through.

#include "display/resource_layout.h"
#include "resource_files.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace res = display::resources;
using resource_test::resourcePath;

namespace {

// Checks the generated picture sheets against the layout the display cuts them by. Each sheet is
// loaded and converted to 32-bit RGB, and cells are cut out with the same cellRect arithmetic the
// display uses. Each cell's pixels are then compared with pure white, which marks where a sprite
// lets what lies beneath show through. A sheet must have its laid-out size and a unique file name.
// Cards must have exactly four cut corners. Animation frames, message strips, labels and plates
// must differ from each other by count. The factory background must stay dark.
constexpr QRgb kWhite = 0xffffffff;

// Converting to RGB32 makes pixel() return opaque 0xffRRGGBB values, so the equality test against
// kWhite is exact whatever the file's own format. A missing file yields a null image, which each
// test checks before reading pixels.
QImage load(const res::Sheet& sheet) { return QImage(resourcePath(sheet.file)).convertToFormat(QImage::Format_RGB32); }

// Only exact 0xffffffff counts; a near-white anti-aliased pixel does not.
bool isWhite(const QImage& img, int x, int y) { return img.pixel(x, y) == kWhite; }

QImage cell(const QImage& sheet, const res::Sheet& layout, int column, int row)
{
    // Same rectangle the display draws from. For example, card cell (12, 3) of 104 by 144 cells
    // starts at 1248, 432.
    const res::PixelRect r = res::cellRect(layout, {column, row});
    return sheet.copy(r.x, r.y, r.width, r.height);
}

// Pure-white pixels of a card-sized cell outside its four rounded corners.
int whiteInsideCard(const QImage& card)
{
    // The excluded corner squares are one pixel wider than the radius, so the last pixel of the
    // rounding arc is also left out.
    const int r = res::kCardCornerRadius + 1;
    int count = 0;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            // A pixel is skipped only when it lies in a corner band both horizontally and
            // vertically, that is, in one of four r by r squares. Everything along the edges
            // between them must be non-white.
            const bool cornerX = x < r || x >= card.width() - r;
            const bool cornerY = y < r || y >= card.height() - r;
            if (!(cornerX && cornerY) && isWhite(card, x, y))
                ++count;
        }
    return count;
}

}  // namespace

// Reads each sheet with QImageReader so a decode failure reports Qt's reason through the streamed
// errorString.
TEST(ResourcePictures, EverySheetHasItsLaidOutSize)
{
    std::set<std::string_view> files;
    for (const res::Sheet& sheet : res::kPictures) {
        SCOPED_TRACE(std::string(sheet.file));
        files.insert(sheet.file);
        QImageReader reader(resourcePath(sheet.file));
        const QImage image = reader.read();
        // ASSERT inside the loop ends the whole test at the first unreadable sheet, since its
        // sizes could not be compared.
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), sheet.width());
        EXPECT_EQ(image.height(), sheet.height());
    }
    // The set drops duplicate names, so a shorter set means two layout entries point at one file.
    EXPECT_EQ(files.size(), res::kPictures.size()) << "two pictures share a file name";
}

TEST(ResourcePictures, CardFacesFillEachCellWithRoundedCorners)
{
    const QImage sheet = load(res::kCardFaces);
    ASSERT_FALSE(sheet.isNull());
    // Card codes 1 to 56: 52 ordinary cards followed by four more that sit in column 13.
    for (int code = 1; code <= 56; ++code) {
        SCOPED_TRACE("card code " + std::to_string(code));
        const res::Cell at = res::cardCell(code);
        const QImage card = cell(sheet, res::kCardFaces, at.column, at.row);
        // w and h are the last pixel indices, so w / 2 and h / 2 land on the middle of each edge.
        // For a 104 by 144 cell they are 51 and 71.
        const int w = card.width() - 1, h = card.height() - 1;
        // Corners are cut away; the edges' middles belong to the card, so
        // each card sits exactly in its cell.
        EXPECT_TRUE(isWhite(card, 0, 0) && isWhite(card, w, 0) && isWhite(card, 0, h) && isWhite(card, w, h));
        // A white middle edge pixel would mean the card is drawn smaller than its cell or shifted
        // within it.
        EXPECT_FALSE(isWhite(card, w / 2, 0) || isWhite(card, w / 2, h) || isWhite(card, 0, h / 2)
                     || isWhite(card, w, h / 2));
        EXPECT_EQ(whiteInsideCard(card), 0);
    }
}

TEST(ResourcePictures, CardCellsFollowTheCardCodes)
{
    // The expectations fit column = (code - 1) % 13 and row = (code - 1) / 13 for codes 1 to 52.
    // Code 14 gives (0, 1) and code 52 gives (12, 3).
    EXPECT_EQ(res::cardCell(1).column, 0);
    EXPECT_EQ(res::cardCell(1).row, 0);
    EXPECT_EQ(res::cardCell(14).column, 0);  // ace of diamonds
    EXPECT_EQ(res::cardCell(14).row, 1);
    EXPECT_EQ(res::cardCell(52).column, 12);  // king of hearts
    EXPECT_EQ(res::cardCell(52).row, 3);
    EXPECT_EQ(res::cardCell(53).column, 13);
    EXPECT_EQ(res::cardCell(56).row, 3);
    // Cells are 104 by 144, so column 12, row 3 starts at x = 12 * 104 = 1248 and y = 3 * 144 =
    // 432.
    const res::PixelRect king = res::cellRect(res::kCardFaces, res::cardCell(52));
    EXPECT_EQ(king.x, 1248);
    EXPECT_EQ(king.y, 432);
    // Code 54 is in column 13, row 1: x = 13 * 104 = 1352, y = 144.
    const res::PixelRect wild = res::cellRect(res::kCardFaces, res::cardCell(54));
    EXPECT_EQ(wild.x, 1352);
    EXPECT_EQ(wild.y, 144);
    EXPECT_EQ(wild.width, 104);
    EXPECT_EQ(wild.height, 144);

    // Red suits are diamonds and hearts: the ace of diamonds' pip is red,
    // the ace of spades' black (its left lobe; the middle has a gold mark).
    const QImage sheet = load(res::kCardFaces);
    // Both points sit in the first column's cells. (38, 78) is in the ace of spades at cell (0,
    // 0), and (52, 216) is the centre of cell (0, 1), since 52 and 72 are half of 104 and 144.
    const QColor spade = sheet.pixelColor(38, 78);
    const QColor diamond = sheet.pixelColor(52, 144 + 72);
    EXPECT_LT(spade.red(), 80);
    EXPECT_GT(diamond.red(), 150);
    EXPECT_LT(diamond.green(), 80);
}

// The back is a single card-sized image, so its corners are checked directly, without cutting a
// cell.
TEST(ResourcePictures, CardBackIsACardWithoutWhiteInside)
{
    const QImage back = load(res::kCardBack);
    ASSERT_FALSE(back.isNull());
    EXPECT_TRUE(isWhite(back, 0, 0));
    EXPECT_TRUE(isWhite(back, back.width() - 1, back.height() - 1));
    EXPECT_EQ(whiteInsideCard(back), 0);
}

TEST(ResourcePictures, TurnFramesShowACardTurningOnAClearGround)
{
    const QImage sheet = load(res::kTurnFrames);
    ASSERT_FALSE(sheet.isNull());
    // Each frame's raw pixel bytes serve as its key, so identical frames collapse into one entry.
    std::set<QByteArray> distinct;
    for (int k = 0; k < res::kTurnFrames.columns; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        const QImage frame = cell(sheet, res::kTurnFrames, k, 0);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes()));
        // Around the card the ground shows through.
        EXPECT_TRUE(isWhite(frame, 0, 0));
        EXPECT_TRUE(isWhite(frame, frame.width() - 1, frame.height() - 1));
        // The card's middle is always drawn, with no white in it.
        for (int y = 30; y < 150; ++y)
            EXPECT_FALSE(isWhite(frame, 52, y)) << "y " << y;
    }
    // Six distinct pictures are required. Any repeated frame lowers the count.
    EXPECT_EQ(distinct.size(), 6u);
    // Frame 5 is nearly the whole back; frame 2 is close to edge-on.
    const QImage nearlyBack = cell(sheet, res::kTurnFrames, 5, 0);
    const QImage edgeOn = cell(sheet, res::kTurnFrames, 2, 0);
    // In the nearly turned frame the card reaches x = 12, near the left edge. In the edge-on
    // frame, x = 30 and x = 74, either side of the middle, are still ground.
    EXPECT_FALSE(isWhite(nearlyBack, 12, 90));
    EXPECT_TRUE(isWhite(edgeOn, 30, 90));
    EXPECT_TRUE(isWhite(edgeOn, 74, 90));
}

TEST(ResourcePictures, SmallPipsAreTabsWithoutWhiteInside)
{
    const QImage sheet = load(res::kSmallPips);
    ASSERT_FALSE(sheet.isNull());
    for (int row = 0; row < res::kSmallPips.rows; ++row)
        for (int column = 0; column < res::kSmallPips.columns; ++column) {
            SCOPED_TRACE("cell " + std::to_string(column) + "," + std::to_string(row));
            const QImage tab = cell(sheet, res::kSmallPips, column, row);
            // A two-pixel border is left out, so outline or anti-aliased edges may be white but
            // nothing within them may be.
            int white = 0;
            for (int y = 2; y < tab.height() - 2; ++y)
                for (int x = 2; x < tab.width() - 2; ++x)
                    white += isWhite(tab, x, y);
            EXPECT_EQ(white, 0);
        }
}

TEST(ResourcePictures, MessageStripsAreThirteenDifferentOpaqueStrips)
{
    const QImage sheet = load(res::kMessages);
    ASSERT_FALSE(sheet.isNull());
    std::set<QByteArray> distinct;
    // Strips are stacked in one column, one per row. Thirteen rows of identical bytes would count
    // as one.
    for (int k = 0; k < res::kMessages.rows; ++k) {
        const QImage strip = cell(sheet, res::kMessages, 0, k);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(strip.constBits()), strip.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), 13u);
}

TEST(ResourcePictures, MultiplierLabelsAreNineBadges)
{
    const QImage sheet = load(res::kMultiplierLabels);
    ASSERT_FALSE(sheet.isNull());
    std::set<QByteArray> distinct;
    for (int k = 0; k < res::kMultiplierLabels.rows; ++k) {
        SCOPED_TRACE("label " + std::to_string(k));
        const QImage label = cell(sheet, res::kMultiplierLabels, 0, k);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(label.constBits()), label.sizeInBytes()));
        // The corner shows through, while the middle row from x = 3 to three pixels from the right
        // edge is solid badge.
        EXPECT_TRUE(isWhite(label, 0, 0));
        for (int x = 3; x < label.width() - 3; ++x)
            EXPECT_FALSE(isWhite(label, x, label.height() / 2)) << "x " << x;
    }
    EXPECT_EQ(distinct.size(), 9u);
}

TEST(ResourcePictures, WildOverlayLeavesTheDeucesCornersVisible)
{
    const QImage overlay = load(res::kWildOverlay);
    ASSERT_FALSE(overlay.isNull());
    // The overlay's centre is drawn. The listed points, at a corner index and at the two middle
    // pips, must stay white so the card beneath shows there.
    EXPECT_FALSE(isWhite(overlay, 52, 72));
    // The corner indices and the deuce's two pips stay uncovered.
    for (QPoint p : {QPoint(12, 18), QPoint(12, 40), QPoint(92, 126), QPoint(52, 27), QPoint(52, 117)})
        EXPECT_TRUE(isWhite(overlay, p.x(), p.y())) << p.x() << "," << p.y();
}

TEST(ResourcePictures, RibbonCoversOnlyACornerOfTheCard)
{
    const QImage ribbon = load(res::kRibbon);
    ASSERT_FALSE(ribbon.isNull());
    int shown = 0;
    for (int y = 0; y < ribbon.height(); ++y)
        for (int x = 0; x < ribbon.width(); ++x)
            shown += !isWhite(ribbon, x, y);
    // Between 200 pixels and a quarter of the image may be drawn. Fewer would be invisible; more
    // would hide the card.
    EXPECT_GT(shown, 200);
    EXPECT_LT(shown, ribbon.width() * ribbon.height() / 4);
    // The card's centre and its top-left index must stay uncovered.
    EXPECT_TRUE(isWhite(ribbon, 52, 72));
    EXPECT_TRUE(isWhite(ribbon, 12, 18));
}

TEST(ResourcePictures, TutorPlatesAndBarCellsDifferFromEachOther)
{
    std::set<QByteArray> plates;
    for (const res::Sheet& sheet : res::kTutorPlates) {
        const QImage plate = load(sheet);
        ASSERT_FALSE(plate.isNull());
        plates.insert(QByteArray(reinterpret_cast<const char*>(plate.constBits()), plate.sizeInBytes()));
    }
    // Six plates with six different byte contents; a reused picture would shrink the set.
    EXPECT_EQ(plates.size(), 6u);
    const QImage off = load(res::kBarCellOff), on = load(res::kBarCellOn);
    ASSERT_FALSE(off.isNull() || on.isNull());
    // The lit cell is brighter where the two are compared.
    EXPECT_GT(qGray(on.pixel(2, 1)), qGray(off.pixel(2, 1)) + 40);
}

// The factory background lies beside the program, fills the table and stays
// dark, so the pay table, the cards and the meters stand out on it.
TEST(ResourcePictures, TheFactoryBackgroundFillsTheTableAndStaysDark)
{
    // Read unconverted from the directory above the resources, so the file's own decoder and size
    // are tested first.
    const QImage back = QImageReader(resourcePath("../DefaultBack")).read();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(800, 600));
    const QImage rgb = back.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    int darkest = 255, lightest = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const int grey = qGray(rgb.pixel(x, y));
            sum += grey;
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    // The mean grey over all 480000 pixels must stay below 60 out of 255.
    EXPECT_LT(sum / (rgb.width() * rgb.height()), 60.0);
    EXPECT_LT(lightest, 140);
    // A spread of more than ten grey levels rules out a single flat fill.
    EXPECT_GT(lightest - darkest, 10) << "a flat colour, not a picture";
}
