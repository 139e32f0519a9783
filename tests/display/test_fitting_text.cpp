// Texts kept whole in controls of a fixed size: a label too narrow for its
// text draws it narrowed inside its edges, a tall line box is moved so its
// letters show, and a text field narrows its font as its text grows.

#include "display_fixture.h"

#include "display/colours_and_fonts.h"
#include "display/fitting_text.h"
#include "display/window_fonts.h"
#include "support/qt_test_app.h"

#include <QLineEdit>

namespace display_test {
namespace {

// The columns and rows of `label` that its text inks, as drawn.
QRect inkOf(QLabel& label)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    const QImage drawn = label.grab().toImage();
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (QColor(drawn.pixel(x, y)).lightness() < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(FittingText, ALabelTooNarrowDrawsItsWholeTextNarrowedInsideIt)
{
    testing_support::qtApp();
    // A wide label shows how much room the text takes at its own width.
    display::FittingLabel wide("2147483647", nullptr);
    wide.setFont(display::systemFont(12));
    wide.setGeometry(0, 0, 200, 18);
    wide.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QRect natural = inkOf(wide);
    ASSERT_GT(natural.width(), 60);

    display::FittingLabel narrow("2147483647", nullptr);
    narrow.setFont(display::systemFont(12));
    narrow.setGeometry(0, 0, 60, 18);
    narrow.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QRect ink = inkOf(narrow);
    // Every digit inside the label, from near its left edge to its right.
    EXPECT_GE(ink.left(), 0);
    EXPECT_LE(ink.left(), 4);
    EXPECT_GE(ink.right(), 55);
    EXPECT_LT(narrow.drawnFont().stretch(), 100);
    EXPECT_LE(QFontMetrics(narrow.drawnFont()).horizontalAdvance(narrow.text()), 60);
    // Narrowed sideways only: the digits keep their height.
    EXPECT_EQ(ink.height(), natural.height());

    // A text that fits is drawn as a plain label draws it.
    QLabel plain("2147483647", nullptr);
    plain.setFont(display::systemFont(12));
    plain.setGeometry(0, 0, 200, 18);
    plain.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(inkOf(plain), natural);
    EXPECT_EQ(wide.drawnFont(), wide.font());
}

// A text too wide even at the narrowest stretch is drawn at that stretch,
// never narrower. The limit is worked out here from the label's own font,
// not from the font it draws in: a loop that narrowed on past the limit
// would still pass any test of whether the narrowed text fits.
TEST(FittingText, ATextTooWideEvenAtTheNarrowestStretchIsDrawnAtThatStretch)
{
    testing_support::qtApp();
    display::FittingLabel label("2147483647", nullptr);
    label.setFont(display::systemFont(12));
    label.setGeometry(0, 0, 20, 18);
    QFont narrowest = label.font();
    narrowest.setStretch(display::kNarrowestStretch);
    const auto widthIn = [&label](const QFont& font) { return QFontMetrics(font).horizontalAdvance(label.text()); };
    ASSERT_GT(widthIn(narrowest), label.textRoom());

    EXPECT_EQ(label.drawnFont().stretch(), display::kNarrowestStretch);
    EXPECT_EQ(widthIn(label.drawnFont()), widthIn(narrowest));
}

// The narrowed font is kept between paints, and follows each change of the
// text, the label's width and its font.
TEST(FittingText, TheNarrowedFontFollowsTheTextTheWidthAndTheFont)
{
    testing_support::qtApp();
    display::FittingLabel label("2147483647", nullptr);
    label.setFont(display::systemFont(12));
    label.setGeometry(0, 0, 60, 18);
    const auto fits = [&label] {
        return QFontMetrics(label.drawnFont()).horizontalAdvance(label.text()) <= label.textRoom();
    };
    ASSERT_LT(label.drawnFont().stretch(), 100);
    EXPECT_TRUE(fits());

    label.setText("50");
    EXPECT_EQ(label.drawnFont(), label.font());
    label.setText("-2147483648");
    EXPECT_LT(label.drawnFont().stretch(), 100);
    EXPECT_TRUE(fits());

    label.resize(200, 18);
    EXPECT_EQ(label.drawnFont(), label.font());
    label.resize(60, 18);
    ASSERT_LT(label.drawnFont().stretch(), 100);
    label.setFont(display::systemFont(10));
    EXPECT_EQ(label.drawnFont().pixelSize(), 10);
    EXPECT_TRUE(fits());
}

TEST(FittingText, LettersOfATallLineBoxStayInsideTheLabel)
{
    testing_support::qtApp();
    // The table's Palatino stand-in at 14 pixels has a 21-pixel line box:
    // centred in 18 pixels, its descenders would lose their last row.
    display::FittingLabel label("Thank you supporting this software.", nullptr);
    QFont font("Palatino");
    font.setPixelSize(14);
    font.setItalic(true);
    label.setFont(font);
    label.setGeometry(0, 0, 780, 18);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ASSERT_GT(QFontMetrics(font).height(), 18);
    display::FittingLabel tall(label.text(), nullptr);
    tall.setFont(font);
    tall.setGeometry(0, 0, 780, 40);
    tall.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As many rows of ink as where the line has room.
    EXPECT_EQ(inkOf(label).height(), inkOf(tall).height());
}

TEST(FittingText, ATextFieldNarrowsItsFontAsItsTextGrows)
{
    testing_support::qtApp();
    QLineEdit field;
    field.setFont(display::systemFont(12));
    field.setGeometry(0, 0, 80, 20);
    display::keepTextWhole(&field);
    field.setText("50");
    EXPECT_EQ(field.font(), display::systemFont(12));
    field.setText("-2147483648");
    EXPECT_LT(field.font().stretch(), 100);
    EXPECT_LE(QFontMetrics(field.font()).horizontalAdvance(field.text()), display::textRoom(&field));
    field.setText("50");
    EXPECT_EQ(field.font(), display::systemFont(12));
}

}  // namespace
}  // namespace display_test
