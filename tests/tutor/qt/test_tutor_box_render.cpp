// The tutor box as drawn: frame, captions, returns and grade plates, probed
// by pixel on the canvas's image.

#include "tutor_qt_fixture.h"

#include "play/settings.h"
#include "play/tutor_modes.h"
#include "tutor/qt/tutor_box_image.h"
#include "tutor/qt/tutor_pictures.h"

#include <gtest/gtest.h>

namespace tutor_qt_test {
namespace {

using tutor::qt::tutorPictures;

// Box areas: caption text, value text, a point of the grade plate.
const QRect kCaptions(2, 2, 98, 27);
const QRect kValues(100, 1, 55, 28);

class TutorBoxRenderTest : public TutorQtTest {
protected:
    // The grade area shows picture k (probed away from its lettering).
    void expectPlate(int k)
    {
        const QImage& plate = tutorPictures().picture(k);
        for (const QPoint at : {QPoint(3, 3), QPoint(150, 24)})
            EXPECT_EQ(pixel(1 + at.x(), 31 + at.y()), QColor(plate.pixel(at))) << "plate " << k;
    }
};

TEST_F(TutorBoxRenderTest, FrameAndCaptionsInTheColoursOfTheGame)
{
    qtTutor.Draw_StatBox();
    EXPECT_GT(boxUpdates, 0);
    for (const QPoint at : {QPoint(0, 0), QPoint(156, 59), QPoint(78, 0), QPoint(0, 30), QPoint(156, 30)})
        EXPECT_EQ(pixel(at.x(), at.y()), QColor(127, 127, 127)) << at.x() << "," << at.y();
    EXPECT_EQ(pixel(150, 30), QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(pixel(78, 50), QColor(0x33, 0x33, 0x33));
    EXPECT_GT(brightPixels(kCaptions), 20);  // white captions
    EXPECT_EQ(brightPixels(kValues), 0);

    // A game the tutor does not analyse: the captions in grey, nothing brighter.
    setGame(12);
    qtTutor.Draw_StatBox();
    EXPECT_EQ(brightPixels(kCaptions, 96), 0);
    int grey = 0;
    for (int y = kCaptions.top(); y <= kCaptions.bottom(); ++y)
        for (int x = kCaptions.left(); x <= kCaptions.right(); ++x)
            grey += pixel(x, y) == QColor(95, 95, 95);
    EXPECT_GT(grey, 5);
}

TEST_F(TutorBoxRenderTest, ReturnsAndTheGradePlateAfterTheDraw)
{
    Module_StatStrategy::modes().F_ShowEV = true;
    qtTutor.Draw_StatBox();
    dealHand("As Ks Qs Js Ts");
    // In the hold phase with returns after the draw only: empty values and
    // the neutral plate.
    EXPECT_EQ(brightPixels(kValues), 0);
    expectPlate(0);

    drawWith({1, 2, 3, 4});                              // breaks the royal flush: serious
    EXPECT_GT(brightPixels(QRect(120, 2, 36, 13)), 5);   // "2.660"
    EXPECT_GT(brightPixels(QRect(120, 16, 36, 13)), 5);  // "800.0"
    expectPlate(1);

    // The next wager clears the values and shows the neutral plate again.
    if (Module1::table().GameStatus == Module1::game_status::WinPending) {
        ASSERT_TRUE(Module1::Ctrl_Collect());
    }
    ASSERT_TRUE(Module1::Ctrl_1Bet());
    EXPECT_EQ(brightPixels(kValues), 0);
    expectPlate(0);
}

TEST_F(TutorBoxRenderTest, EachGradeHasItsPlate)
{
    // Hands of the grading table, one per grade.
    const std::vector<std::pair<const char*, std::vector<int>>> holds = {
        {"As Ks Qs Js Ts", {1, 2, 3, 4}}, {"Ah 4d 9h Td Qh", {0}},    {"6h 9h 3h 8c 2s", {0, 1, 2}},
        {"4d Ts 9h 6s Ks", {1, 4}},       {"Ac Js Ts 4d 5s", {0, 1}},
    };
    Module_StatStrategy::modes().F_ShowEV = true;
    for (int g = 1; g <= 5; ++g) {
        SCOPED_TRACE(holds[g - 1].first);
        dealHand(holds[g - 1].first);
        holdPositions({});
        for (int p : holds[g - 1].second)
            Module_DoubleDown::doubleDown().Btn_Select[p] = true;
        ASSERT_TRUE(Module1::Ctrl_Deal());
        expectPlate(g);
    }
    // A best play keeps the neutral plate.
    dealHand("As Ks Qs Js Ts");
    drawWith({0, 1, 2, 3, 4});
    expectPlate(0);
}

TEST_F(TutorBoxRenderTest, TheBoxCanLieAnywhereInALargerImage)
{
    QImage window(800, 600, QImage::Format_RGB32);
    window.fill(Qt::black);
    tutor::qt::TutorBoxImage surface(window, QPoint(501, 510));
    tutor::drawStatBox(surface, {{0x33, 0x33, 0x33}, "Gill Sans", 12}, true);
    tutor::clearReturn(surface, {{0x33, 0x33, 0x33}, "Gill Sans", 12});
    EXPECT_EQ(QColor(window.pixel(501, 510)), QColor(127, 127, 127));
    EXPECT_EQ(QColor(window.pixel(657, 569)), QColor(127, 127, 127));
    EXPECT_EQ(QColor(window.pixel(500, 510)), QColor(Qt::black));
    EXPECT_EQ(QColor(window.pixel(502 + 3, 541 + 3)), QColor(tutorPictures().picture(0).pixel(3, 3)));
}

// The widest figures the box can show, "##.000" and "####.0", in every text
// style the settings can give the table: the fonts it names (and one the
// system lacks), each plain, italic, bold and both.
class TutorBoxFigures : public ::testing::Test {
protected:
    struct Style {
        const char* font;
        bool italic;
        bool bold;
    };

    TutorBoxFigures() { testing_support::qtApp(); }

    static QImage render(const Style& style, double your, double best)
    {
        QImage image(157, 60, QImage::Format_RGB32);
        image.fill(Qt::black);
        tutor::qt::TutorBoxImage surface(image);
        surface.setItalic(style.italic);
        surface.setBold(style.bold);
        const tutor::BoxLook look{{0x33, 0x33, 0x33}, style.font, 12};
        tutor::drawStatBox(surface, look, true);
        tutor::showReturn(surface, look, your, best);
        return image;
    }

    // The pixels of `area` that are not the background, as a rectangle.
    static QRect inkOf(const QImage& image, const QRect& area)
    {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(image.pixel(x, y)) != QColor(0x33, 0x33, 0x33))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    // The pixels where two drawings differ, as a rectangle.
    static QRect difference(const QImage& a, const QImage& b)
    {
        QRect changed;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        return changed;
    }
};

TEST_F(TutorBoxFigures, TheWidestFigureStaysWholeOnItsLineInEveryTextStyle)
{
    // Rows of the first value line (baseline 14) and of the second (28),
    // within the value area (100, 1) 55 x 28.
    const QRect firstLine(100, 1, 55, 15), secondLine(100, 16, 55, 13);
    const double widest[] = {88.888, 8888.8};  // "88.888" and "8888.8"
    for (const char* font : {"Gill Sans", "Verdana", "Palatino", "System", "No Such Font"}) {
        for (const bool italic : {false, true}) {
            for (const bool bold : {false, true}) {
                const Style style{font, italic, bold};
                SCOPED_TRACE(std::string(font) + (italic ? " italic" : "") + (bold ? " bold" : ""));
                const QImage shortFigures = render(style, 0.0, 0.0);  // ".000" twice
                for (const double figure : widest) {
                    SCOPED_TRACE(figure);
                    // Drawn in the first line, the figure changes nothing
                    // outside that line's part of the value area: no
                    // second line, nothing over the frame.
                    const QRect first = difference(render(style, figure, 0.0), shortFigures);
                    EXPECT_TRUE(firstLine.contains(first))
                        << first.x() << "," << first.y() << " " << first.width() << "x" << first.height();
                    const QRect second = difference(render(style, 0.0, figure), shortFigures);
                    EXPECT_TRUE(secondLine.contains(second))
                        << second.x() << "," << second.y() << " " << second.width() << "x" << second.height();
                    // And it is all there, from x 120 across the line.
                    const QRect ink = inkOf(render(style, figure, figure), firstLine);
                    EXPECT_LE(ink.left(), 122);
                    EXPECT_GE(ink.right(), 145);
                }
            }
        }
    }
}

TEST(TutorPictures, MissingFilesLeavePlaceholdersOfTheRightSize)
{
    testing_support::qtApp();
    tutor::qt::TutorPictures pictures;
    EXPECT_EQ(pictures.loadFrom("/nonexistent-folder"), 0);
    for (int k = 0; k < tutor::qt::TutorPictures::kCount; ++k) {
        EXPECT_EQ(pictures.picture(k).size(), QSize(155, 28));
        if (k > 0) {
            EXPECT_NE(pictures.picture(k).pixel(3, 3), pictures.picture(k - 1).pixel(3, 3));
        }
    }
    EXPECT_EQ(pictures.picture(9).pixel(3, 3), pictures.picture(0).pixel(3, 3));
}

}  // namespace
}  // namespace tutor_qt_test
