#include "ui/counter_palette.h"

#include "display/colours_and_fonts.h"
#include "display/fitting_text.h"
#include "display/table.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/window_frame.h"
#include "play/commands/menu_commands.h"
#include "play/table_state.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {

CounterPalette::CounterPalette(QWidget* owner, display::Table& table) : QWidget(owner, Qt::Tool), table_(table)
{
    setWindowTitle("Game Counter");
    // A floating window with a close box, and no other.
    platform::qt::askForTitleAndCloseBoxOnly(*this);
    // The keyboard stays with the table, shown or clicked: a palette that
    // took it would swallow the table's keys pressed next, its own Ctrl+6
    // and Ctrl+K among them.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* area = new platform::qt::BackdropWidget(this, QSize(160, 75));
    area->setBackColor(Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* caption = new display::FittingLabel("n/o Bet Game Played :", area);
    caption->setGeometry(10, 10, 140, 18);
    caption->setFont(display::tableFont("System", 12, false, false));

    controls_.window = area;
    controls_.canvas = new platform::qt::CanvasWidget(area, QRect(20, 40, 120, 20));
    table_.setCounter(&controls_);
}

CounterPalette::~CounterPalette() { table_.setCounter(nullptr); }

void CounterPalette::setShown(bool shown)
{
    Module1::table().F_ShowCounter = shown;
    setVisible(shown);
    table_.Draw_GameCounter();
}

void CounterPalette::closeEvent(QCloseEvent* event)
{
    // The close box: the menu item's "show" caption and the flag back; the
    // palette goes, and the next command makes a new one.
    play::commands::CounterPalette_Event_Close();
    hide();
    event->accept();
}

}  // namespace ui
