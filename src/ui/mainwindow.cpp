#include "ui/mainwindow.h"

#include "display/colours_and_fonts.h"
#include "display/fitting_text.h"
#include "display/pictures.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "platform/services.h"
#include "play/analysis_gate.h"
#include "play/commands/auto_play.h"
#include "play/commands/key_commands.h"
#include "play/commands/table_events.h"
#include "play/double/double_state.h"
#include "play/double/double_view.h"
#include "play/hold_toggles.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/state_machine.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/rules_state.h"
#include "ui/main_layout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace ui {

namespace {

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// How soon a close that waits is asked again: a step told that the program
// quits ends within a few passes of the event loop.
constexpr int kCloseAgainMs = 50;

}  // namespace

Mainwindow::Mainwindow(display::Resources& resources)
{
    setWindowTitle("Kelvane");
    // A document window with a close and a minimise box; no zoom.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);

    area_ = new platform::qt::BackdropWidget(this, QSize(kTableWidth, kTableHeight));
    setCentralWidget(area_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls();

    display::TableControls controls;
    controls.window = area_;
    controls.cards = cards_;
    controls.message = canvas("Canvas2");
    controls.bet = canvas("Canvas3");
    controls.win = canvas("Canvas4");
    controls.credits = canvas("Canvas5");
    controls.payTable = canvas("Canvas6");
    controls.tutorBox = canvas("Canvas7");
    controls.instruction = label("StaticText9", -1);
    controls.winCaption = label("StaticText7", 0);
    table_ = std::make_unique<display::Table>(controls, resources);

    // Until the table is drawn, every canvas shows the window behind it.
    for (auto& [name, c] : canvases_)
        eraseCanvas(c);
    for (auto* c : cards_)
        eraseCanvas(c);
}

void Mainwindow::eraseCanvas(platform::qt::CanvasWidget* c)
{
    area_->paintBackground(c->painter(), c->geometry(), QPoint(0, 0));
    c->requestUpdate();
}

Mainwindow::~Mainwindow() = default;

void Mainwindow::createControls()
{
    for (const MainControl& control : kMainControls) {
        const QRect geometry(control.left, control.top, control.width, control.height);
        const std::string name(control.name);
        switch (control.kind) {
        case ControlKind::Canvas: {
            auto* c = new platform::qt::CanvasWidget(area_, geometry);
            c->setObjectName(qtext(control.name) + (control.index >= 0 ? QString::number(control.index) : QString()));
            if (name == "Canvas1") {
                const int i = control.index;
                cards_[static_cast<std::size_t>(i)] = c;
                c->onMouseDown = [this, i](QPoint) { Canvas1_MouseDown(i); };
            } else {
                canvases_[name] = c;
            }
            break;
        }
        case ControlKind::Label: {
            auto* l = new display::FittingLabel(qtext(control.text), area_);
            l->setGeometry(geometry);
            l->setFont(display::tableFont(control.font, control.points, control.italic, false));
            l->setAlignment(alignmentOf(control.align));
            QPalette palette = l->palette();
            palette.setColor(QPalette::WindowText, QColor(control.grey, control.grey, control.grey));
            l->setPalette(palette);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            labels_[{name, control.index}] = l;
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(qtext(control.text), area_);
            b->setGeometry(geometry);
            b->setFont(display::tableFont(control.font, control.points, false, false));
            // The space bar belongs to the game, never to a focused button.
            b->setFocusPolicy(Qt::NoFocus);
            (name == "PushButton1" ? pushButton1_ : pushButton2_) = b;
            break;
        }
        }
    }

    canvas("Canvas2")->onMouseDown = [this](QPoint) { Canvas2_MouseDown(); };
    canvas("Canvas3")->onMouseDown = [this](QPoint) { Canvas3_MouseDown(); };
    canvas("Canvas4")->onMouseDown = [this](QPoint) { Canvas4_MouseDown(); };
    canvas("Canvas5")->onMouseDown = [this](QPoint) { Canvas5_MouseDown(); };
    canvas("Canvas6")->onMouseDown = [this](QPoint) { Canvas6_MouseDown(); };

    // The default and cancel buttons take Return and Escape although they
    // lie outside the visible table.
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, pushButton1_, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, pushButton2_,
            &QPushButton::click);

    timer1_ = new QTimer(this);
    timer1_->setInterval(kAutoPlayPeriodMs);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Action(); });
    timer1_->start();

    // A dialog or a message holds the keyboard, and the table's menu keys
    // wait while it is up; the Quit key still quits (eventFilter).
    QCoreApplication::instance()->installEventFilter(this);

    closeAgain_ = new QTimer(this);
    closeAgain_->setSingleShot(true);
    closeAgain_->setInterval(kCloseAgainMs);
    connect(closeAgain_, &QTimer::timeout, this, [this] { close(); });
}

void Mainwindow::Layout(QMenuBar* menu) { setMenuBar(menu); }

platform::qt::CanvasWidget* Mainwindow::canvas(const std::string& name) const
{
    const auto it = canvases_.find(name);
    return it == canvases_.end() ? nullptr : it->second;
}

QLabel* Mainwindow::label(const std::string& name, int index) const
{
    const auto it = labels_.find({name, index});
    return it == labels_.end() ? nullptr : it->second;
}

// --- the window's events -----------------------------------------------------------------

void Mainwindow::Event_Open()
{
    QLabel* instruction = label("StaticText9", -1);
    instruction->setText("Now Loading...");
    const rules::Rgb back = Module1::settings().back_color;
    area_->setBackColor(QColor(back.r, back.g, back.b));
    display::Read_Picture("CurrentBack");
    const display::PictureRef& picture = display::pictures().back_pictmain;
    area_->setBackdrop(Module1::settings().F_Use_BackPicture && picture ? picture->image() : QImage());
    if (showCardPalette && platform::keys().shift() && platform::keys().option())
        showCardPalette();
    pushButton1_->setEnabled(true);
    pushButton2_->setEnabled(true);
    repaintTable();
    instruction->setText("POWER");
}

// --- paint handlers -------------------------------------------------------------------------

void Mainwindow::Canvas1_Paint()
{
    using namespace Module1::game_status;
    const Module1::GameStatusCode status = Module1::table().GameStatus;
    display::Table& d = *table_;
    for (int i = 0; i < 5; ++i) {
        d.A_iEraseCardCanvasA(i);
        d.Show_Cardi(i, status == DoublePick ? 0 : Module_Count::shared().D_Cards[static_cast<std::size_t>(i) + 1]);
    }
    if (Module_DoubleDown::doubleDown().DD_TryLuck == 0) {
        if (status == Ready || status == Dealt || status == WinPending)
            Module_DoubleDown::Draw_SelectIndex_All();
        if (status == Dealt && play::isTutorEligible() && Module_StatStrategy::modes().F_ShowBestPlay_beforeDraw
            && play::currentHandAnalysed())
            play::ports::tutor().Show_BestPlay();
    } else if (status == Ready || status == WinPending) {
        Module_DoubleDown::DD_DrawPlayerIndex(Module_DoubleDown::doubleDown().DD_PlayerSelected);
    }
}

void Mainwindow::Canvas2_Paint() { table_->Show_Msg(Module1::statusNumber(Module1::table().GameStatus)); }

void Mainwindow::Canvas3_Paint()
{
    eraseCanvas(canvas("Canvas3"));
    table_->Show_Wager();
}

void Mainwindow::Canvas4_Paint()
{
    eraseCanvas(canvas("Canvas4"));
    table_->Show_Win();
}

void Mainwindow::Canvas5_Paint()
{
    eraseCanvas(canvas("Canvas5"));
    table_->Show_Credits();
}

void Mainwindow::Canvas6_Paint()
{
    using namespace Module1::game_status;
    const Module1::GameStatusCode status = Module1::table().GameStatus;
    const Module1::Rules& rs = Module1::rules();
    eraseCanvas(canvas("Canvas6"));
    const bool doubleView =
        status == DoublePick
        || ((status == WinPending || status == Ready) && Module_DoubleDown::doubleDown().DD_TryLuck > 0);
    if (doubleView) {
        Module_DoubleDown::DD_Draw_View();
        return;
    }
    table_->Draw_HandsTable();
    table_->Draw_OddsTable();
    const int code = rs.HRank;
    const int row =
        code >= 0 && code < static_cast<int>(rs.InvRH.size()) ? rs.InvRH[static_cast<std::size_t>(code)] : 0;
    if (row >= 1 && row < static_cast<int>(rs.RHO.size()) && rs.RHO[static_cast<std::size_t>(row)] >= 1.0)
        table_->Draw_WinTable();
}

void Mainwindow::Canvas7_Paint()
{
    eraseCanvas(canvas("Canvas7"));
    play::ports::tutor().Draw_StatBox();
    // The tutor leaves the box of a game it does not analyse as it is; the
    // erased box gets back the idle plate the game switch drew.
    if (!play::isTutorEligible())
        play::ports::tutor().Clear_Return();
    play::ports::tutor().Draw_StatStrategy();
}

void Mainwindow::repaintTable()
{
    Canvas6_Paint();
    Canvas1_Paint();
    Canvas2_Paint();
    Canvas3_Paint();
    Canvas4_Paint();
    Canvas5_Paint();
    Canvas7_Paint();
}

// --- control handlers ----------------------------------------------------------------------

void Mainwindow::inputHandled() { play::ports::window().EnableMenuItems(); }

void Mainwindow::Canvas1_MouseDown(int i)
{
    play::commands::Canvas1_MouseDown(i);
    inputHandled();
}

void Mainwindow::Canvas2_MouseDown()
{
    play::commands::Canvas2_MouseDown();
    inputHandled();
}

void Mainwindow::Canvas3_MouseDown()
{
    play::commands::Canvas3_MouseDown();
    inputHandled();
}

void Mainwindow::Canvas4_MouseDown()
{
    play::commands::Canvas4_MouseDown();
    inputHandled();
}

void Mainwindow::Canvas5_MouseDown()
{
    play::commands::Canvas5_MouseDown();
    inputHandled();
}

void Mainwindow::Canvas6_MouseDown()
{
    play::commands::Canvas6_MouseDown();
    inputHandled();
}

void Mainwindow::PushButton1_Action()
{
    play::commands::PushButton1_Action();
    inputHandled();
}

void Mainwindow::PushButton2_Action()
{
    // The menu bar lives in this window here, so Escape puts it away
    // without losing it: minimised, not hidden.
    showMinimized();
}

void Mainwindow::Timer1_Action()
{
    if (!Module1::table().OK_AutoPlay)
        return;
    play::commands::Timer1_Action();
    inputHandled();
}

bool Mainwindow::Event_KeyDown(const QString& text)
{
    const bool taken = play::commands::Event_KeyDown(text.toStdString());
    if (taken)
        inputHandled();
    return taken;
}

void Mainwindow::keyPressEvent(QKeyEvent* event)
{
    // Keys with Ctrl or Alt belong to the menus' shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (!Event_KeyDown(event->text()))
        QMainWindow::keyPressEvent(event);
}

bool Mainwindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && QApplication::activeModalWidget() != nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QAction* quit = menuBar()->findChild<QAction*>(QStringLiteral("File_Quit"));
        if (quit && !key->isAutoRepeat() && !quit->shortcut().isEmpty()
            && quit->shortcut().matches(QKeySequence(key->keyCombination())) == QKeySequence::ExactMatch) {
            // As any quit: the main window's close, which closes the dialog
            // or the message once the key's handling has returned.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Mainwindow::closeEvent(QCloseEvent* event)
{
    if (play::commands::Event_Close() == play::commands::CloseAnswer::Later) {
        // A step, a run or the start-up is under way and finishes at once,
        // unless it waits on a message or a dialog: each closes as its close
        // box would close it (a message as with OK, the tutor's warning as
        // a retry, which draws nothing). The close comes back once nothing
        // runs, and closes whatever was opened meanwhile.
        event->ignore();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && w->isModal())
                w->close();
        if (!closeAgain_->isActive())
            closeAgain_->start();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

}  // namespace ui
