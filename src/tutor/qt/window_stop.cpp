#include "tutor/qt/window_stop.h"

#include "display/fitting_text.h"
#include "platform/qt/window_frame.h"
#include "tutor/qt/image_canvas.h"
#include "tutor/qt/tutor_pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tutor::qt {

Window_Stop::Window_Stop(DecisionGrade grade, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), grade_(grade)
{
    setWindowTitle("Statistical Warning");
    setFixedSize(220, 180);
    setModal(true);
    // Movable modal with no box in its title bar. Where the window manager
    // gives every title bar a close box, that is the only one, and it
    // answers as "No" does: the hand is not drawn.
    platform::qt::askForTitleAndCloseBoxOnly(*this);
    QFont system = font();
    system.setPixelSize(12);
    setFont(system);

    Canvas1 = new ImageCanvas(QSize(TutorPictures::kWidth, TutorPictures::kHeight), this);
    Canvas1->move(33, 10);

    StaticText1 = new display::FittingLabel(
        "You selected statistical inferior strategy. Do you want to play this hand anyway?", this);
    StaticText1->setGeometry(16, 50, 190, 50);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette black = StaticText1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    StaticText1->setPalette(black);

    PushButton1 = new QPushButton("Yes, I want to continue.", this);
    PushButton1->setGeometry(10, 145, 200, 20);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    PushButton2 = new QPushButton("No, I don't. I'll retry.", this);
    PushButton2->setGeometry(10, 110, 200, 20);
    PushButton2->setAutoDefault(false);
    setTabOrder(PushButton1, PushButton2);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    Draw_TutorMsg_Local();
    PushButton1->setFocus();
}

bool Window_Stop::ask(DecisionGrade grade, QWidget* parent)
{
    Window_Stop dialog(grade, parent);
    dialog.exec();
    // The table takes the keyboard back. A window manager would hand it
    // back itself; with none, it would stay with the screen's root window.
    if (parent)
        parent->window()->activateWindow();
    return dialog.F_RetryDraw();
}

void Window_Stop::Draw_TutorMsg_Local()
{
    QImage& image = Canvas1->image();
    image.fill(palette().color(QPalette::Window));
    if (grade_ != DecisionGrade::Best) {
        QPainter p(&image);
        p.drawImage(QPoint(0, 0), tutorPictures().picture(static_cast<int>(grade_)),
                    QRect(0, 0, TutorPictures::kWidth, TutorPictures::kHeight));
    }
    Canvas1->update();
}

void Window_Stop::PushButton1_Action()
{
    retry_ = false;
    accept();
}

void Window_Stop::PushButton2_Action()
{
    retry_ = true;
    QDialog::reject();
}

void Window_Stop::reject() { PushButton2_Action(); }

}  // namespace tutor::qt
