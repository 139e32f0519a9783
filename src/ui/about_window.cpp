#include "ui/about_window.h"

#include "display/fitting_text.h"
#include "display/resource_files.h"
#include "display/resource_layout.h"
#include "display/resources.h"
#include "display/window_fonts.h"
#include "platform/services.h"
#include "rules/rules_state.h"
#include "ui/window_placement.h"
#include "version.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <iostream>
#include <string>

namespace ui {

namespace {

constexpr int kWidth = 320;
constexpr int kShortHeight = 200;
constexpr int kTallHeight = 300;

// The title picture from the resources folder; a plain stand-in of the
// canvas's size, with one warning, when it cannot be read.
QImage titlePictureFromResources()
{
    static bool warned = false;
    const std::filesystem::path file = display::resourceFile(display::resources::kTitle.file);
    const QImage picture = display::readPictureFile(file);
    if (!picture.isNull())
        return picture;
    if (!warned) {
        std::cerr << "Kelvane: the picture " << file.string() << " cannot be read; a plain one stands in.\n";
        warned = true;
    }
    QImage stand(display::resources::kTitle.width(), display::resources::kTitle.height(), QImage::Format_RGB32);
    stand.fill(QColor(250, 248, 240));
    QPainter p(&stand);
    p.setPen(QColor(120, 20, 30));
    QFont font = display::systemFont(40);
    font.setItalic(true);
    p.setFont(font);
    p.drawText(stand.rect(), Qt::AlignCenter, kelvane::kProgramName);
    return stand;
}

// Canvas1: the title picture, opaque, at 2, 0.
class TitleCanvas final : public QWidget {
public:
    TitleCanvas(window_About* about, QWidget* parent) : QWidget(parent), about_(about)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(2, 0, about_->titlePicture());
    }

private:
    window_About* about_;
};

}  // namespace

QString aboutVersionLine() { return QString("version %1 for Linux").arg(kelvane::kVersion); }

window_About::window_About(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle("About This Application");
    setWindowModality(Qt::ApplicationModal);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setFont(display::systemFont(11));

    version_ = new display::FittingLabel(QString(), this);
    version_->setGeometry(4, 2, 312, 15);
    version_->setAlignment(Qt::AlignCenter);

    canvas_ = new TitleCanvas(this, this);
    canvas_->setGeometry(1, 20, 318, 100);

    close_ = new QPushButton("Close", this);
    close_->setDefault(true);
    close_->setAutoDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    separator_ = new QFrame(this);
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setGeometry(4, 204, 312, 4);

    bonusDraw_ = new QCheckBox("Bonus Draw", this);
    bonusDraw_->setGeometry(10, 215, 150, 20);
    kickerBonusDraw_ = new QCheckBox("Kicker Bonus Draw", this);
    kickerBonusDraw_->setGeometry(10, 235, 150, 20);
    multiTimes_ = new QCheckBox("Joker Multi-Times", this);
    multiTimes_->setGeometry(10, 255, 150, 20);

    setTabOrder(close_, bonusDraw_);
    setTabOrder(bonusDraw_, kickerBonusDraw_);
    setTabOrder(kickerBonusDraw_, multiTimes_);

    title_ = titlePictureFromResources();
    layOut(kShortHeight);
}

void window_About::setTitlePicture(QImage picture)
{
    title_ = std::move(picture);
    canvas_->update();
}

void window_About::layOut(int height)
{
    setFixedSize(kWidth, height);
    // "Close" keeps its distance from the bottom and right edges.
    close_->setGeometry(kWidth - 9 - 80, height - 13 - 20, 80, 20);
}

void window_About::Event_Open()
{
    bonusDraw_->setChecked(Module1::rules().F_BonusDraw);
    kickerBonusDraw_->setChecked(Module1::rules().F_KickerBonusDraw);
    multiTimes_->setChecked(Module1::rules().F_JokerMultiTimes);
    tall_ = platform::keys().shift();
    layOut(tall_ ? kTallHeight : kShortHeight);
    for (QCheckBox* box : {bonusDraw_, kickerBonusDraw_, multiTimes_})
        box->setEnabled(tall_);
    version_->setText(aboutVersionLine());
    openedKind_ = Module1::rules().gamekind;
}

void window_About::Event_Close()
{
    // Only the tall view lets the boxes be changed; the short one leaves the
    // flags alone, also when the game's rules were restored meanwhile. Boxes
    // ticked for one game are not given to another that was chosen while
    // the window was open.
    if (!tall_ || Module1::rules().gamekind != openedKind_)
        return;
    Module1::rules().F_BonusDraw = bonusDraw_->isChecked();
    Module1::rules().F_KickerBonusDraw = kickerBonusDraw_->isChecked();
    Module1::rules().F_JokerMultiTimes = multiTimes_->isChecked();
}

void window_About::mousePressEvent(QMouseEvent*) { accept(); }

void window_About::paintEvent(QPaintEvent*)
{
    // A box without a frame needs an edge of its own against a light desktop.
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void window_About::done(int result)
{
    // Every way out (Close, Return, Escape, a click on the window) ends here.
    if (isVisible())
        Event_Close();
    QDialog::done(result);
}

window_About* openAboutWindow(QWidget* parent)
{
    static QPointer<window_About> window;
    if (!window)
        window = new window_About(parent);
    if (!window->isVisible()) {
        window->Event_Open();
        if (parent)
            placeOverTable(*window, *parent);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace ui
