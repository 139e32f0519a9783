#include "ui/control_palette.h"

#include "platform/qt/window_frame.h"
#include "play/commands/menu_commands.h"
#include "play/commands/table_events.h"

#include <QCloseEvent>
#include <QFont>
#include <QPushButton>
#include <QToolButton>

namespace ui {

namespace {

QFont systemFont(int points)
{
    QFont font("System");
    font.setPixelSize(points);
    return font;
}

}  // namespace

Controlpalette::Controlpalette(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setWindowTitle("Control");
    setFixedSize(kWidth, kHeight);
    // A floating window with a close box, and no other.
    platform::qt::askForTitleAndCloseBoxOnly(*this);
    // The keyboard stays with the table, shown or clicked: a palette that
    // took it would swallow the table's keys pressed next, its own Ctrl+6
    // and Ctrl+K among them.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
    setPalette(colours);
    setAttribute(Qt::WA_DeleteOnClose);

    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(this);
        b->setText("Select");
        b->setGeometry(65 + 62 * i, 0, 62, 24);
        b->setFont(systemFont(12));
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
        connect(b, &QToolButton::clicked, this, [i] { play::commands::SelectButton1_Action(i); });
        select_[static_cast<std::size_t>(i)] = b;
    }

    struct Push {
        QPushButton** slot;
        const char* caption;
        int left, width;
        play::commands::PaletteButton button;
    };
    const Push pushes[] = {
        {&collect_, "Collect", 10, 75, play::commands::PaletteButton::Collect},
        {&ride_, "Ride/Max", 92, 80, play::commands::PaletteButton::Ride},
        {&oneBet_, "1 bet", 180, 60, play::commands::PaletteButton::OneBet},
        {&repeat_, "Repeat", 248, 75, play::commands::PaletteButton::Repeat},
        {&deal_, "Deal/Double", 330, 100, play::commands::PaletteButton::Deal},
    };
    for (const Push& p : pushes) {
        auto* b = new QPushButton(p.caption, this);
        b->setGeometry(p.left, 32, p.width, 20);
        b->setFont(systemFont(11));
        // The space bar belongs to the table's Deal, never to a focused button.
        b->setFocusPolicy(Qt::NoFocus);
        const play::commands::PaletteButton button = p.button;
        connect(b, &QPushButton::clicked, this, [button] { play::commands::PaletteButton_Action(button); });
        *p.slot = b;
    }
}

void Controlpalette::setSelectButtonsEnabled(bool enabled)
{
    for (QToolButton* b : select_)
        b->setEnabled(enabled);
}

void Controlpalette::closeEvent(QCloseEvent* event)
{
    hide();
    play::commands::Controlpalette_Event_Close();
    event->accept();
}

}  // namespace ui
