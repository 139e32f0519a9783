// Cutting the resource sheets, the cards, the message strip, the labels and
// pips over cards, the card-canvas erasures and the card-turn frames.

#include "display_fixture.h"

#include "display/pictures.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "play/settings.h"
#include "rules/rules_state.h"
#include "support/qt_test_app.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace display_test {
namespace {

// The grey that DisplayTest paints on every canvas, which the erasures give back when there is no
// backdrop.
const QColor kBackground(51, 51, 51);

class CardsTest : public DisplayTest {
protected:
    CardsTest()
    {
        writeSheets();
        table->Set_Picture();
    }
    // Inside the card of canvas i, away from the white border.
    QColor cardMiddle(int i) { return pixel(cards[static_cast<std::size_t>(i)], 52, 18 + 72); }
};

TEST_F(CardsTest, FacesAreCutByCardCodeAndTheBackIsItsOwnPicture)
{
    // These codes are the first and last cells of row 0 (1 and 13), the starts of rows 1, 2 and 3
    // (14, 27, 40), and the last cell (52).
    for (int code : {1, 13, 14, 27, 40, 52}) {
        table->Show_Cardi(1, code);
        EXPECT_EQ(cardMiddle(1), cardCellColour(code)) << code;
    }
    // The back on the middle card: window (348, 338) is canvas (0, 18).
    table->Show_Cardi(2, 0);
    EXPECT_EQ(cardMiddle(2), kBackColour);
    // (3, 3) is the first pixel inside the back cell's white border.
    EXPECT_EQ(pixel(cards[2], 3, 18 + 3), kBackColour);
    // The strips above and below are not touched.
    EXPECT_EQ(pixel(cards[2], 52, 10), kBackground);
    EXPECT_EQ(pixel(cards[2], 52, 170), kBackground);
}

TEST_F(CardsTest, WhiteOfACardLetsWhatLayBeneathShowThrough)
{
    // The yellow stands for whatever lay under the face, so any pixel the face leaves undrawn
    // stays yellow.
    cards[0]->painter().fillRect(0, 18, 104, 144, Qt::yellow);
    table->Show_Cardi(0, 6);
    // The face's 3-pixel white border is not drawn.
    EXPECT_EQ(pixel(cards[0], 1, 18 + 1), QColor(Qt::yellow));
    // x 102 lies in the face's right border, past the coloured inside that ends at x 100.
    EXPECT_EQ(pixel(cards[0], 102, 18 + 140), QColor(Qt::yellow));
    EXPECT_EQ(cardMiddle(0), cardCellColour(6));
    // Over an erased canvas it shows the table.
    table->A_iEraseCardCanvasA(0);
    table->Show_Cardi(0, 6);
    EXPECT_EQ(pixel(cards[0], 1, 18 + 1), kBackground);
    // Drawing the same face a second time leaves the image unchanged.
    const QImage once = cards[0]->image().copy();
    table->Show_Cardi(0, 6);
    EXPECT_EQ(cards[0]->image(), once);
}

TEST_F(CardsTest, WildCardFacesFollowTheGame)
{
    struct Case {
        int kind;
        int row53, row54;  // rows of the wild column shown by cards 53 and 54
    };
    // Rows are counted from code 53. A row of 2 means the card shows the cell of code 55, and a
    // row of 1 the cell of code 54.
    for (const Case c : {Case{22, 2, 1}, Case{11, 1, 1}, Case{21, 1, 1}, Case{42, 1, 1}, Case{7, 1, 1}, Case{8, 1, 1},
                         Case{20, 1, 1}, Case{41, 1, 1}, Case{9, 2, 1}, Case{10, 2, 1}}) {
        SCOPED_TRACE(c.kind);
        setGame(c.kind);
        // Set_Picture_Wild comes after setGame, so the wild cuts follow the new kind.
        table->Set_Picture_Wild();
        table->Show_Cardi(3, 53);
        EXPECT_EQ(cardMiddle(3), cardCellColour(53 + c.row53));
        table->Show_Cardi(3, 54);
        EXPECT_EQ(cardMiddle(3), cardCellColour(53 + c.row54));
    }
}

TEST_F(CardsTest, WildDeucesWearTheOverlayAndAJokerGameAfterThemShowsPlainJokersAgain)
{
    setGame(12);
    table->Set_Picture_Wild();
    table->Show_Cardi(4, 55);
    // The deuce of clubs (code 28) with the overlay's band over it.
    EXPECT_EQ(pixel(cards[4], 52, 18 + 30), cardCellColour(28));
    EXPECT_EQ(pixel(cards[4], 52, 18 + 70), kOverlayColour);

    // After a joker game is set and the wild cuts are redone, card 55 must show its own cell
    // again, with no band left at row 70.
    setGame(8);
    table->Set_Picture_Wild();
    table->Show_Cardi(4, 55);
    EXPECT_EQ(pixel(cards[4], 52, 18 + 70), cardCellColour(55));
}

TEST_F(CardsTest, TheDoubleUpJokerRuleShowsCard53AsCard54)
{
    setGame(9);
    table->Set_Picture_Wild();
    table->showCard53AsCard54();
    table->Show_Cardi(0, 53);
    EXPECT_EQ(cardMiddle(0), cardCellColour(54));
}

TEST_F(CardsTest, AMessageStripReplacesTheWholeCanvasInsideALightGreyFrame)
{
    // The first, a middle and the last of the 13 strips.
    for (int k : {0, 3, 12}) {
        table->Show_Msg(k);
        EXPECT_EQ(pixel(message, 160, 30), messageColour(k));
        // The strip's own white border is drawn, opaque.
        EXPECT_EQ(pixel(message, 2, 30), QColor(255, 255, 255));
        // The corners and edge midpoints of the 320 x 60 canvas show the light grey frame over the
        // strip's outermost rows and columns.
        for (auto [x, y] : {std::pair{0, 0}, {319, 59}, {160, 0}, {0, 30}, {319, 30}, {160, 59}})
            EXPECT_EQ(pixel(message, x, y), QColor(207, 207, 207));
    }
}

TEST_F(CardsTest, AMultiplierLabelCoversOnlyItsPlaceAtTheCardsTopLeft)
{
    table->Show_Cardi(1, 20);
    table->Show_JokerTimesi(1, 4);
    // The label is 52 x 16 at twice its size (102 x 32), nearest neighbour:
    // its 3-pixel white border is 6 pixels wide there and not drawn.
    EXPECT_EQ(pixel(cards[1], 50, 18 + 16), QColor(255, 80, 80));
    // (3, 21) and (100, 34) fall in the label's doubled border on the left and right, and (50, 58)
    // lies below its 32 rows. All three, like (52, 90), still show the face.
    EXPECT_EQ(pixel(cards[1], 3, 18 + 3), cardCellColour(20));
    EXPECT_EQ(pixel(cards[1], 52, 18 + 72), cardCellColour(20));
    EXPECT_EQ(pixel(cards[1], 100, 18 + 16), cardCellColour(20));
    EXPECT_EQ(pixel(cards[1], 50, 18 + 40), cardCellColour(20));
}

TEST_F(CardsTest, SmallPipsStandInSlotsCountedFromTheRight)
{
    // Pip 14 is row 1, column 0 of the pip sheet, (0, 60, 255). Pip 3 is row 0, column 2, (30, 0,
    // 255).
    table->Show_SmallPipsi(0, 14, 1);
    table->Show_SmallPipsi(0, 3, 2);
    // Slot 1 at x 67..98, slot 2 at 34..65, both y 6..23.
    EXPECT_EQ(pixel(cards[0], 67 + 16, 6 + 9), QColor(0, 60, 255));
    EXPECT_EQ(pixel(cards[0], 34 + 16, 6 + 9), QColor(30, 0, 255));
    EXPECT_EQ(pixel(cards[0], 67 + 1, 6 + 1), kBackground);  // white border left out
    // x 101 lies right of slot 1, which ends at 98.
    EXPECT_EQ(pixel(cards[0], 99 + 2, 15), kBackground);
}

TEST_F(CardsTest, StripErasesGiveBackTheBackgroundColourOrTheBackdrop)
{
    table->Show_Cardi(2, 7);
    cards[2]->painter().fillRect(0, 0, 104, 18, Qt::yellow);
    cards[2]->painter().fillRect(0, 162, 104, 18, Qt::yellow);
    // This erase clears only the 18-row strips at rows 0..17 and 162..179. Row 90 still shows card
    // 7.
    table->A_iEraseCardCanvas(2);
    for (int x : {0, 50, 103}) {
        EXPECT_EQ(pixel(cards[2], x, 0), kBackground);
        EXPECT_EQ(pixel(cards[2], x, 17), kBackground);
        EXPECT_EQ(pixel(cards[2], x, 162), kBackground);
        EXPECT_EQ(pixel(cards[2], x, 179), kBackground);
    }
    EXPECT_EQ(pixel(cards[2], 52, 90), cardCellColour(7));

    // With a backdrop each control shows the part of it that lies behind.
    QImage backdrop(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            backdrop.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    window->setBackdrop(backdrop);
    table->A_iEraseCardCanvas(0);
    for (auto [x, y] : {std::pair{0, 0}, {103, 17}, {10, 162}, {103, 179}})
        EXPECT_EQ(pixel(cards[0], x, y), QColor(backdrop.pixel(120 + x, 320 + y)));
    table->A_iEraseCardCanvasA(4);
    // Card 4 stands at x 576. The A erase also gives back the face area from the backdrop.
    EXPECT_EQ(pixel(cards[4], 52, 90), QColor(backdrop.pixel(576 + 52, 320 + 90)));
}

TEST_F(CardsTest, TheCardTurnEndsOnFrameZeroComposedOverTheBackgroundAndPacesItsFrames)
{
    Module1::settings().P_FlipSpeed = 2;
    // The fake pump counts yields, so the difference measures the ticks the turn waited.
    const long before = platform.pump.yields;
    table->A_iOpenCard(1);
    // One frame per tick, and 3 ticks after frames 5 and 2: 4 + 2 x 3.
    EXPECT_GE(platform.pump.yields - before, 10);
    EXPECT_EQ(pixel(cards[1], 52, 90), frameColour(0));
    // White pixels of the frame show the background, never white.
    EXPECT_EQ(pixel(cards[1], 5, 90), kBackground);
    // y 5 lies in the top strip, above the frame's coloured middle.
    EXPECT_EQ(pixel(cards[1], 52, 5), kBackground);

    table->A_iRotateCard(1);
    // The rotation ends on frame 5, the other end of the sheet from the turn.
    EXPECT_EQ(pixel(cards[1], 52, 90), frameColour(5));
    // The speed goes back to 0 so that later tests do not pace their turns.
    Module1::settings().P_FlipSpeed = 0;
}

TEST(Resources, AMissingSheetGetsAStandInOfItsSizeUntilTheFileIsThere)
{
    testing_support::qtApp();
    testing_support::FakePlatform platform;
    display::Resources resources(platform.dir.path() / "Resources");
    // Stderr is captured over two requests for the same missing sheet, to show that the second
    // request warns no more.
    testing::internal::CaptureStderr();
    const display::PictureRef missing = resources.picture(display::resources::kCardFaces);
    resources.picture(display::resources::kCardFaces);
    const std::string warnings = testing::internal::GetCapturedStderr();
    // One warning, naming the file.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1);
    EXPECT_NE(warnings.find("card_104.pict"), std::string::npos);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->width(), 1456);
    EXPECT_EQ(missing->height(), 576);
    EXPECT_EQ(resources.picture(display::resources::kMessages)->height(), 780);
    EXPECT_EQ(resources.picture(display::resources::kTurnFrames)->width(), 624);
    EXPECT_EQ(resources.picture(display::resources::kSmallPips)->width(), 416);
    EXPECT_EQ(resources.picture(display::resources::kMultiplierLabels)->height(), 144);

    // The back has not been asked for yet, so writing its file now makes its first request read
    // the real picture.
    std::filesystem::create_directories(platform.dir.path() / "Resources");
    QImage sheet(104, 144, QImage::Format_RGB32);
    sheet.fill(QColor(9, 8, 7));
    ASSERT_TRUE(
        sheet.save(QString::fromStdString((platform.dir.path() / "Resources" / "cardback_0.pict").string()), "PNG"));
    const display::PictureRef back = resources.picture(display::resources::kCardBack);
    EXPECT_EQ(QColor(back->image().pixel(50, 50)), QColor(9, 8, 7));
    // From then on the same object, whatever its holders set on it.
    back->setTransparent(true);
    EXPECT_EQ(resources.picture(display::resources::kCardBack), back);
    EXPECT_TRUE(resources.picture(display::resources::kCardBack)->transparent());
}

TEST_F(CardsTest, PicturesReadAheadAreTheSamePicturesAndAMissingOneStillGetsItsStandIn)
{
    // The label sheet is removed before the second Resources reads ahead, so that read meets a
    // missing file.
    std::filesystem::remove(platform.dir.path() / "Resources" / "multip.pct");
    display::Resources ahead(platform.dir.path() / "Resources");
    ahead.prefetch();
    const display::PictureRef faces = ahead.picture(display::resources::kCardFaces);
    EXPECT_EQ(faces->image(), resources->picture(display::resources::kCardFaces)->image());
    EXPECT_EQ(ahead.picture(display::resources::kCardFaces), faces);
    // The warning is captured on the request made after prefetch and must still name the missing
    // file.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ahead.picture(display::resources::kMultiplierLabels)->height(), 144);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("multip.pct"), std::string::npos);
}

TEST(Resources, AGarbledFileIsAStandInToo)
{
    testing_support::qtApp();
    testing_support::FakePlatform platform;
    std::filesystem::create_directories(platform.dir.path() / "Resources");
    // The temporary stream writes the text and closes at the end of the statement, leaving a file
    // that is not an image.
    std::ofstream(platform.dir.path() / "Resources" / "bcb.pict") << "not a picture at all";
    display::Resources resources(platform.dir.path() / "Resources");
    const display::PictureRef frames = resources.picture(display::resources::kTurnFrames);
    EXPECT_EQ(frames->width(), 624);
    EXPECT_EQ(frames->height(), 180);
}

TEST_F(CardsTest, ReadPictureEmptiesTheBackgroundPictureWhenTheFileIsMissing)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((platform.dir.path() / "DefaultBack").string()), "PNG"));
    // Read_Picture reads from the data folder itself, not from "Resources".
    display::Read_Picture("DefaultBack");
    ASSERT_TRUE(display::pictures().back_pictmain);
    EXPECT_EQ(display::pictures().back_pictmain->width(), 40);
    // "CurrentBack" was never written, so the picture read before must not survive.
    display::Read_Picture("CurrentBack");
    EXPECT_FALSE(display::pictures().back_pictmain);
}

}  // namespace
}  // namespace display_test
