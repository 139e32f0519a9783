/*
 * Builds fonts on one shared family list: DejaVu Sans first, then Noto Sans CJK JP.
 */
#include "display/window_fonts.h"

#include <QApplication>
#include <QStringList>

namespace display {

namespace {

const QStringList& families()
{
    static const QStringList f{"DejaVu Sans", "Noto Sans CJK JP"};
    return f;
}

}  // namespace

QFont systemFont(int pixelSize)
{
    QFont font;
    font.setFamilies(families());
    font.setPixelSize(pixelSize);
    return font;
}

QFont menuFont()
{
    // Starts from the application's menu font, so only its families change.
    QFont font = QApplication::font("QMenu");
    font.setFamilies(families());
    return font;
}

}  // namespace display
