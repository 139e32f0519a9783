#pragma once

// The About window: the title picture and the version line, and, when it
// is opened with Shift held, three switches of the current game's features
// (bonus draw, kicker bonus draw, multi-times multipliers), written back
// when it closes. The switches last until the game's rules are next loaded
// or restored.

#include <QDialog>
#include <QImage>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class window_About final : public QDialog {
    Q_OBJECT
public:
    explicit window_About(QWidget* parent = nullptr);

    // Ticks the boxes from the feature flags; with Shift held now, the tall
    // view with the boxes enabled, else the short one.
    void Event_Open();
    // Writes the boxes back to the feature flags (see the .cpp for when).
    void Event_Close();

    bool tallView() const { return tall_; }
    QLabel* StaticText3() const { return version_; }
    QPushButton* PushButton1() const { return close_; }
    QCheckBox* CheckBox1() const { return bonusDraw_; }
    QCheckBox* CheckBox2() const { return kickerBonusDraw_; }
    QCheckBox* CheckBox3() const { return multiTimes_; }

    // The picture shown; the title picture of the resources by default.
    void setTitlePicture(QImage picture);
    const QImage& titlePicture() const { return title_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    void layOut(int height);

    QLabel* version_;
    QWidget* canvas_;
    QPushButton* close_;
    QFrame* separator_;
    QCheckBox* bonusDraw_;
    QCheckBox* kickerBonusDraw_;
    QCheckBox* multiTimes_;
    QImage title_;
    bool tall_ = false;
    int openedKind_ = 0;
};

// Shows the one About window, created on first use; when it is already open
// it only comes to the front.
window_About* openAboutWindow(QWidget* parent = nullptr);

// The line under the window's top edge: "version 0.1.0 for Linux".
QString aboutVersionLine();

}  // namespace ui
