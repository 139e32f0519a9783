#pragma once

// What the files' dialogs ask of the main window: where to place them, its
// background colour and backdrop picture, the background picture held in
// memory, the credit sound, and showing the main window. The main window
// implements it; until then, and in tests, this default keeps the values
// itself.

#include <QColor>
#include <QImage>

class QWidget;

namespace storage::qt {

class TableHost {
public:
    virtual ~TableHost() = default;

    // The window the dialogs are placed over; none places them centred.
    virtual QWidget* parentWindow() { return nullptr; }

    // The main window's background colour as it shows now.
    virtual QColor backColor() const { return colour_; }
    virtual void setBackColor(const QColor& colour) { colour_ = colour; }
    // The main window's backdrop: a picture, or none (null) for the plain colour.
    virtual void setBackdrop(const QImage& picture) { backdrop_ = picture; }
    virtual QImage backdrop() const { return backdrop_; }

    // The background picture in memory: read from "CurrentBack" at start,
    // replaced by the background dialog. Null when there is none.
    virtual QImage& backPicture() { return picture_; }

    // The credit sound, after credits were set.
    virtual void playItemSound() {}
    virtual void showMainWindow() {}

private:
    QColor colour_{0x33, 0x33, 0x33};
    QImage backdrop_;
    QImage picture_;
};

}  // namespace storage::qt
