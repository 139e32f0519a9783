/*
 * Builds the one statistics window with every label at a fixed pixel position. It fills the window
 * from the current game's frequency figures and from the session tallies. open() creates and shows
 * it on first use and records it in openWindow, which current() hands to the tutor so that it can
 * redraw the window. closeEvent() and the destructor reset that pointer, and the window deletes
 * itself on close. Figures are drawn on opening, by Update and by outside calls to drawfreq() and
 * draw_statsession(); the accuracy values are greyed while decisionFiguresLive() is false.
 */
#include "tutor/qt/window_freq.h"

#include "display/fitting_text.h"
#include "platform/qt/window_owner.h"
#include "play/ports/ports.h"
#include "play/statistics_reset.h"
#include "tutor/current_state.h"
#include "tutor/session_tallies.h"
#include "tutor/statistics_figures.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tutor::qt {

namespace {

// The open window, or null. open() sets it, closeEvent() and the destructor clear it, and
// current() reads it so the tutor can redraw the window.
Window_Freq* openWindow = nullptr;

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h, Qt::Alignment align)
{
    // Every label is a FittingLabel at fixed pixels, with vertical centring added to the given
    // horizontal alignment.
    QLabel* l = new display::FittingLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setAlignment(align | Qt::AlignVCenter);
    // Black text while enabled; a disabled label keeps the style's grey, so
    // the accuracy figures of a game with two or more wild cards look as
    // stale as they are.
    QPalette black = l->palette();
    // Only the Active and Inactive groups turn black; the Disabled group keeps its own colour.
    black.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    l->setPalette(black);
    return l;
}

QFrame* separator(QWidget* parent, int x, int y, int w, int h)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, y, w, h);
    return line;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Window_Freq* Window_Freq::open(QWidget* parent)
{
    // A window that is already open is neither rebuilt nor redrawn; it is only raised and
    // activated.
    if (!openWindow) {
        openWindow = new Window_Freq(parent);
        openWindow->show();
        openWindow->Event_Open();
    }
    openWindow->raise();
    openWindow->activateWindow();
    return openWindow;
}

Window_Freq* Window_Freq::current() { return openWindow; }

Window_Freq::Window_Freq(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    // Closing deletes the window, and the deletion clears openWindow through the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    // Above the table, and one of its windows while in front.
    platform::qt::keepAboveOwner(*this);
    setWindowTitle("Statics");
    setFixedSize(600, 520);
    QFont system = font();
    system.setPixelSize(12);
    setFont(system);

    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;

    // The group boxes first, so that the labels lie above them.
    auto* GroupBox1 = new QGroupBox("Experimental Frequency", this);
    GroupBox1->setGeometry(10, 40, 290, 464);
    auto* GroupBox2 = new QGroupBox("Staticstical Play", this);
    GroupBox2->setGeometry(310, 40, 280, 240);

    label(this, "Session Play", 10, 13, 120, 18, left);

    // Rows 1..17 at a 19-pixel pitch; the 18th sits one pixel lower.
    for (int i = 1; i <= 18; ++i) {
        // For example, row 1's name sits at 67, row 17's at 67 + 19 * 16 = 371 and row 18's at 391
        // instead of 390; the counts sit 2 pixels higher.
        const int nameTop = i <= 17 ? 67 + 19 * (i - 1) : 391;
        const int countTop = i <= 17 ? 65 + 19 * (i - 1) : 389;
        // Indexes 1..18 are filled; index 0 of both arrays stays null.
        StaticText1[i] = label(this, "", 20, nameTop, 200, 18, left);
        StaticText3[i] = label(this, "", 220, countTop, 70, 18, right);
    }
    separator(this, 20, 408, 270, 4);
    const std::array<const char*, 4> totals = {"Total :", "Session p/o% :", "Session hit% :", "Session variance :"};
    const std::array<int, 4> captionTops = {421, 443, 463, 483}, valueTops = {419, 441, 461, 481};
    for (int k = 0; k < 4; ++k) {
        StaticText4[k] = label(this, totals[k], 20, captionTops[k], 160, 18, left);
        StaticText5[k] = label(this, "", 190, valueTops[k], 100, 18, right);
    }

    const std::array<const char*, 6> grades = {
        "", "Serious Error :", "Major Error :", "Modarate Error :", "Minor Error :", "Allowable Error :"};
    // g runs 1..5 so the grade labels share the grade numbering; grades[0] is never used.
    for (int g = 1; g <= 5; ++g) {
        StaticText6[g] = label(this, grades[g], 320, 67 + 18 * (g - 1), 180, 18, left);
        StaticText7[g] = label(this, "", 500, 65 + 18 * (g - 1), 80, 18, right);
    }
    separator(this, 320, 155, 260, 4);
    const std::array<const char*, 6> accuracy = {
        "Total Error :",        "Accuracy % :",         "Your Expected p/o% :",
        "Your Expected hit% :", "Best Expected p/o% :", "Best Expected hit% :"};
    const std::array<int, 6> accuracyCaptions = {167, 185, 205, 223, 241, 259};
    const std::array<int, 6> accuracyValues = {165, 183, 203, 221, 239, 257};
    for (int k = 0; k < 6; ++k) {
        StaticText8[k] = label(this, accuracy[k], 320, accuracyCaptions[k], 180, 18, left);
        StaticText9[k] = label(this, "", 500, accuracyValues[k], 80, 18, right);
    }

    PushButton3 = new QPushButton("Clear Statics", this);
    PushButton3->setGeometry(386, 452, 100, 20);
    // Clear Statics and Close never become the default button, so Return keeps going to Update.
    PushButton3->setAutoDefault(false);
    PushButton1 = new QPushButton("Update", this);
    PushButton1->setGeometry(505, 452, 80, 20);
    PushButton1->setDefault(true);
    PushButton2 = new QPushButton("Close", this);
    PushButton2->setGeometry(505, 485, 80, 20);
    PushButton2->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // Close goes through close(), and so through closeEvent() and deletion.
    connect(PushButton2, &QPushButton::clicked, this, [this] { close(); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });

    // The two menu commands of the window, by their keys: a window of its
    // own on Linux carries no menu bar.
    auto* closeCommand = new QAction("Close", this);
    // Added to the window itself, so the shortcuts work while it is the active window.
    closeCommand->setShortcut(QKeySequence("Ctrl+W"));
    connect(closeCommand, &QAction::triggered, this, [this] { _File_Close_Action(); });
    addAction(closeCommand);
    auto* mainWindowCommand = new QAction("Show Main Window", this);
    mainWindowCommand->setShortcut(QKeySequence("Ctrl+G"));
    connect(mainWindowCommand, &QAction::triggered, this, [this] { _Control_Mainwindow_Action(); });
    addAction(mainWindowCommand);
}

Window_Freq::~Window_Freq()
{
    // Covers a deletion that skips closeEvent(), such as the parent being destroyed.
    if (openWindow == this)
        openWindow = nullptr;
}

void Window_Freq::Event_Open()
{
    drawfreq();
    draw_statsession();
    // The accuracy values are drawn here even when not live and then greyed; Update instead leaves
    // them untouched.
    enableDecisionFigures(decisionFiguresLive());
}

void Window_Freq::drawfreq()
{
    const FrequencyFigures f = frequencyFigures(currentGameKind(), currentFrequencyRows());
    for (int i = 1; i <= kFrequencyLines; ++i) {
        StaticText1[i]->setText(text(f.names[i]));
        StaticText3[i]->setText(text(f.counts[i]));
    }
    StaticText5[0]->setText(text(f.totalText));
    StaticText5[1]->setText(text(f.paybackText));
    StaticText5[2]->setText(text(f.hitText));
    StaticText5[3]->setText(text(f.varianceText));
}

void Window_Freq::draw_statsession()
{
    // Read from the session tallies at the moment of drawing; nothing here keeps them up to date.
    const AccuracyFigures a = accuracyFigures(Module_StatSession::tallies());
    for (int g = 1; g <= 5; ++g)
        StaticText7[g]->setText(text(a.gradeCounts[g]));
    StaticText9[0]->setText(text(a.errorsText));
    StaticText9[1]->setText(text(a.accuracyText));
    StaticText9[2]->setText(text(a.yourReturnText));
    StaticText9[3]->setText(text(a.yourHitText));
    StaticText9[4]->setText(text(a.bestReturnText));
    StaticText9[5]->setText(text(a.bestHitText));
}

void Window_Freq::enableDecisionFigures(bool on)
{
    // Only the value labels change; their captions in StaticText6 and StaticText8 stay enabled.
    for (int g = 1; g <= 5; ++g)
        StaticText7[g]->setEnabled(on);
    for (QLabel* value : StaticText9)
        value->setEnabled(on);
}

void Window_Freq::PushButton1_Action()
{
    // Frequencies are redrawn on every Update, whatever the wild cards.
    drawfreq();
    // In a game with two or more wild cards the accuracy figures keep their
    // last texts, greyed.
    const bool live = decisionFiguresLive();
    enableDecisionFigures(live);
    if (live)
        draw_statsession();
}

void Window_Freq::PushButton3_Action()
{
    // Clearing redraws this window through the tutor, like every other clear.
    Module1::Clear_Statics();
}

void Window_Freq::_File_Close_Action() { close(); }

// Goes through the play ports' window port rather than reaching the main window directly.
void Window_Freq::_Control_Mainwindow_Action() { play::ports::window().showMainWindow(); }

void Window_Freq::closeEvent(QCloseEvent* event)
{
    // Clearing here, before the deferred deletion, lets open() build a new window straight after a
    // close.
    if (openWindow == this)
        openWindow = nullptr;
    // Calls QWidget's handler rather than QDialog's, which would call the overridden reject() and
    // so close() again.
    QWidget::closeEvent(event);
}

// Escape and other rejections close the window for good instead of only hiding it, so openWindow
// is cleared.
void Window_Freq::reject() { close(); }

}  // namespace tutor::qt
