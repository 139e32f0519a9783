#pragma once

#include "display/picture.h"
#include "display/table_surface.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <string>

namespace platform::qt {
class BackdropWidget;
class CanvasWidget;
}  // namespace platform::qt

namespace display {

// The drawing surface of one canvas of the table: its backing image and the
// drawing state the painters set on it (fore colour, font, size, pen width,
// and the italic and bold style the start-up sets once). Every operation
// draws into the backing image and asks for the canvas to be shown again;
// nothing here ever waits or lets events run.
class ImageSurface final : public TableSurface {
public:
    ImageSurface(platform::qt::CanvasWidget& canvas, const platform::qt::BackdropWidget& window);

    void setForeColor(rules::Rgb colour) override;
    void setTextFont(std::string_view font) override;
    void setTextSize(int points) override;
    void setPenWidth(int pixels) override;
    void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override;
    void drawRect(int x, int y, int width, int height) override;
    void drawString(std::string_view text, int x, int y, int wrapWidth) override;
    void drawCard(int code, int x, int y) override;
    void eraseToBackground() override;

    // A text kept on one line: narrowed to the wrap width when wider.
    void drawStringCondensed(std::string_view text, int x, int y, int wrapWidth) override;
    // The picture unscaled at (x, y); with its transparency on, its white
    // pixels are not drawn.
    void drawPicture(const Picture& picture, int x, int y);
    // The window's look behind a rectangle of the canvas.
    void eraseToBackground(const QRect& area);
    // A rectangle of the canvas filled with a colour, no rounding.
    void fillRect(const QRect& area, const QColor& colour);

    void setItalic(bool on);
    void setBold(bool on);

    platform::qt::CanvasWidget& canvas() { return canvas_; }
    QSize size() const;

private:
    const QFont& font();
    QPainter& painter();
    // The painter made ready for text: the surface's font and fore colour,
    // with smoothed glyphs.
    QPainter& textPainter();

    platform::qt::CanvasWidget& canvas_;
    const platform::qt::BackdropWidget& window_;
    QColor fore_ = Qt::black;
    std::string family_ = "System";
    int points_ = 12;
    int penWidth_ = 1;
    bool italic_ = false;
    bool bold_ = false;
    bool fontStale_ = true;
    QFont font_;
};

}  // namespace display
