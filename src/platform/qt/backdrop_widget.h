#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace platform::qt {

// The window's own surface: its background colour, and the backdrop
// picture shown unscaled from its top-left corner when there is one. The
// table's controls lie on it; a control that erases itself takes back the
// look of the window behind it with paintBackground().
class BackdropWidget final : public QWidget {
public:
    BackdropWidget(QWidget* parent, const QSize& size);

    void setBackColor(const QColor& colour);
    const QColor& backColor() const { return backColor_; }
    // A null image removes the backdrop.
    void setBackdrop(const QImage& picture);
    const QImage& backdrop() const { return backdrop_; }
    bool hasBackdrop() const { return !backdrop_.isNull(); }

    // Paints the window's look behind `area` (window coordinates) at `to` on
    // the painter: the backdrop's pixels where the picture reaches, the
    // background colour elsewhere.
    void paintBackground(QPainter& painter, const QRect& area, const QPoint& to) const;

    // Runs once, after the first time the window has been painted.
    std::function<void()> onFirstPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColor_;
    QImage backdrop_;
    bool painted_ = false;
};

}  // namespace platform::qt
