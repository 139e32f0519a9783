/*
 * Builds the statics window: an editable pay for each hand row and a free-play count for each
 * bonus deal, each beside a theoretical and an observed figure, plus the total, grand-return and
 * hit-rate rows. The bet-size pop-up sets the shared bet size that scales the pays shown, and the
 * game and measure pop-ups redraw both columns through measureRefresh. Apply/Update checks every
 * field, writes the pays and recalculates, while Set Default writes kDefaultPays; both refuse
 * while the table is busy. Module_Statics::statics() holds the shared state: the bet size, the
 * return figures and F_ShowStatics, which is set on open and cleared on close.
 */
#include "tools/qt/window_statics.h"

#include "platform/services.h"
#include "play/statistics_reset.h"
#include "play/table_state.h"
#include "tools/module_statics.h"
#include "tools/number_text.h"
#include "tools/qt/tool_layout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tools::qt {

using play::MenuItem;

using namespace layout;

namespace {

// This is the upper bound for each stored value. Hand-row pays are compared per credit, after
// division by the bet size, so at 5 Bet a typed pay of up to 5000000 is accepted.
constexpr double kLargestPay = 1000000.0;

// Both columns index from 1 and leave element 0 unused, so rows 1..12 and 1..6 include the total
// rows at 12 and 6.
void setTexts(const ColumnTexts& c, std::array<QLabel*, 13>& main, std::array<QLabel*, 7>& bonus)
{
    for (int r = 1; r <= 12; ++r)
        main[r]->setText(QString::fromStdString(c.main[r]));
    for (int b = 1; b <= 6; ++b)
        bonus[b]->setText(QString::fromStdString(c.bonus[b]));
}

}  // namespace

Window_Statics::Window_Statics()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle("Statics");
    setFixedSize(320, 480);
    // Qt deletes the window once it is closed, but PushButton2_Action only hides it, so it
    // survives Done.
    setAttribute(Qt::WA_DeleteOnClose);

    mode_ = popup(this, {"Show statics of Main Game", "Show statics of Bonus Game", "Show statics of Total Game"}, 5, 3,
                  175, 16);
    measure_ = popup(this, {"Frequency", "Prob. %", "Occurs Every", "Return %"}, 190, 3, 125, 16);

    const QColor header(0xc1, 0xc1, 0xcc), total(0xcc, 0xc7, 0xc1);
    band(this, header, 4, 28, 141, 14);
    label(this, "Main Game (Odds)", 5, 28, 120, 13)->setFont(systemFont(10, true));
    label(this, "Theoretical", 150, 28, 80, 13)->setFont(systemFont(10, false, true));
    label(this, "Experimental", 235, 28, 80, 13)->setFont(systemFont(10, false, true));
    for (int r = 1; r <= kHandRows; ++r) {
        // Rows sit 15 pixels apart below the header: row 1 is at 43, row 11 at 193, and the MAIN
        // TOTAL row at 208, which is 28 + 15 × 12.
        const int top = 28 + 15 * r;
        label(this, QString::fromUtf8(kRowLabels[r].data(), static_cast<int>(kRowLabels[r].size())), 5, top, 95, 13);
        odds_[r] = field(this, "", 100, top, 45, 14, false);
        theoryMain_[r] = value(this, 150, top, 80, 13);
        seenMain_[r] = value(this, 235, top, 80, 13);
    }
    band(this, total, 4, 208, 312, 14);
    // The total rows have no field: their labels take the room up to the
    // first value column, so "Bonus Game TOTAL" shows whole in its font.
    label(this, "MAIN TOTAL", 5, 208, 145, 13);
    // Index 12 of the main columns and index 6 of the bonus columns are the total rows, and
    // setTexts writes them along with the others.
    theoryMain_[12] = value(this, 150, 208, 80, 13);
    seenMain_[12] = value(this, 235, 208, 80, 13);

    band(this, header, 4, 223, 141, 14);
    label(this, "BONUS DEAL (Times)", 5, 223, 120, 13)->setFont(systemFont(10, true));
    for (int b = 1; b <= kBonusDeals; ++b) {
        // With b = 5 this gives 298, and the bonus total at 313 is 223 + 15 × 6.
        const int top = 223 + 15 * b;
        // kRowLabels holds the hand rows at 1..kHandRows and the bonus deals after them, at
        // kHandRows + b.
        const std::string_view name = kRowLabels[kHandRows + b];
        label(this, QString::fromUtf8(name.data(), static_cast<int>(name.size())), 5, top, 95, 13);
        times_[b] = field(this, "", 100, top, 45, 14, false);
        theoryBonus_[b] = value(this, 150, top, 80, 13);
        seenBonus_[b] = value(this, 235, top, 80, 13);
    }
    band(this, total, 4, 313, 312, 14);
    label(this, "Bonus Game TOTAL", 5, 313, 145, 13);
    theoryBonus_[6] = value(this, 150, 313, 80, 13);
    seenBonus_[6] = value(this, 235, 313, 80, 13);

    line(this, Qt::white, 4, 342, 312);
    band(this, total, 4, 343, 312, 14);
    label(this, "Grand TOTAL p/o%", 5, 343, 120, 13);
    theoryGrand_ = value(this, 150, 343, 80, 13);
    seenGrand_ = value(this, 235, 343, 80, 13);
    band(this, total, 4, 358, 312, 14);
    label(this, "Main hit%", 5, 358, 120, 13);
    theoryHit_ = value(this, 150, 358, 80, 13);
    seenHit_ = value(this, 235, 358, 80, 13);
    band(this, total, 4, 373, 312, 14);
    line(this, Qt::white, 4, 387, 312);

    betSize_ = popup(this, {"1 Bet", "5 Bet", "10 Bet"}, 5, 406, 80, 16);
    QPushButton* setDefault = button(this, "Set Default", 92, 405, 80, 16);
    QPushButton* apply = button(this, "Apply/Update", 225, 405, 90, 16);
    apply->setDefault(true);
    QPushButton* clear = button(this, "Clear Statics", 4, 455, 80, 16);
    QPushButton* done = button(this, "Done", 235, 455, 80, 16);

    // Tab order: the odds fields, then the bonus-times fields.
    QWidget* previous = odds_[1];
    for (int r = 2; r <= kHandRows; ++r)
        setTabOrder(previous, odds_[r]), previous = odds_[r];
    for (int b = 1; b <= kBonusDeals; ++b)
        setTabOrder(previous, times_[b]), previous = times_[b];

    // Event_Open runs before the signals are connected, so its setCurrentIndex calls trigger none
    // of the handlers below.
    Event_Open();

    connect(betSize_, &QComboBox::currentIndexChanged, this, [this] { Set_Betsize(); });
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] { measureRefresh(); });
    connect(measure_, &QComboBox::currentIndexChanged, this, [this] { measureRefresh(); });
    connect(apply, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(done, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(clear, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(setDefault, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
}

Window_Statics::~Window_Statics() = default;

void Window_Statics::Event_Open()
{
    Module_Statics::statics().F_ShowStatics = true;
    betSize_->setCurrentIndex(0);
    mode_->setCurrentIndex(0);
    measure_->setCurrentIndex(0);
    // The bet size must be stored before Show_Odds, which multiplies each hand-row pay by it: a
    // pay of 4 shows as 20 at 5 Bet.
    Set_Betsize();
    Show_Odds();
    Module_Statics::Set_freq();
    calculateReturn();
    // showTheoretical runs after calculateReturn and rewrites row 12 and bonus row 6 with the
    // column's texts for the chosen measure, replacing the totals just written.
    showTheoretical();
    showExperimental();
}

void Window_Statics::Set_Betsize()
{
    // An index outside 0..2, such as -1 when nothing is selected, leaves the stored bet size as it
    // was.
    switch (betSize_->currentIndex()) {
    case 0: Module_Statics::statics().betsize = 1; break;
    case 1: Module_Statics::statics().betsize = 5; break;
    case 2: Module_Statics::statics().betsize = 10; break;
    default: break;
    }
}

void Window_Statics::Show_Odds()
{
    const StaticsSources s = currentStaticsSources();
    // Hand rows show the pay for the whole bet, while bonus rows show free-play counts, which the
    // bet size does not scale.
    for (int r = 1; r <= kHandRows; ++r)
        odds_[r]->setText(QString::fromStdString(numberText(s.pays[r] * Module_Statics::statics().betsize)));
    for (int b = 1; b <= kBonusDeals; ++b)
        times_[b]->setText(QString::fromStdString(numberText(s.pays[kHandRows + b])));
}

void Window_Statics::calculateReturn()
{
    Module_Statics::Calc_Originalpo();
    const TheoreticalTotals t = theoreticalTotals(Module_Statics::statics().figures);
    theoryMain_[12]->setText(QString::fromStdString(t.mainTotal));
    theoryBonus_[6]->setText(QString::fromStdString(t.bonusTotal));
    theoryGrand_->setText(QString::fromStdString(t.grandReturn));
    theoryHit_->setText(QString::fromStdString(t.mainHit));
}

StaticsMode Window_Statics::mode() const
{
    const int i = mode_->currentIndex();
    // Any index other than 1 or 2, including -1, counts as the main game.
    return i == 1 ? StaticsMode::BonusGame : i == 2 ? StaticsMode::TotalGame : StaticsMode::MainGame;
}

StaticsMeasure Window_Statics::measure() const
{
    switch (measure_->currentIndex()) {
    case 1: return StaticsMeasure::Probability;
    case 2: return StaticsMeasure::OccursEvery;
    case 3: return StaticsMeasure::Return;
    default: return StaticsMeasure::Frequency;
    }
}

void Window_Statics::showTheoretical()
{
    const StaticsSources s = currentStaticsSources();
    const ColumnTexts c = theoreticalColumn(s, measure(), mode());
    if (measure() != StaticsMeasure::Return) {
        setTexts(c, theoryMain_, theoryBonus_);
        return;
    }
    // The rows and the stored main return first; a disagreement between
    // them is reported before the bonus rows are written.
    for (int r = 1; r <= 12; ++r)
        theoryMain_[r]->setText(QString::fromStdString(c.main[r]));
    if (mainReturnMismatch(s))
        platform::messageBox().show(std::string(kMainReturnMismatch));
    for (int b = 1; b <= 6; ++b)
        theoryBonus_[b]->setText(QString::fromStdString(c.bonus[b]));
}

void Window_Statics::showExperimental()
{
    setTexts(experimentalColumn(currentStaticsSources(), measure(), mode()), seenMain_, seenBonus_);
}

void Window_Statics::Show_ExTotal()
{
    const ExperimentalTotals t = experimentalTotals(currentStaticsSources());
    seenGrand_->setText(QString::fromStdString(t.grandReturn));
    seenHit_->setText(QString::fromStdString(t.mainHit));
}

void Window_Statics::measureRefresh()
{
    showTheoretical();
    showExperimental();
    // Within this window, this is the only place where the observed grand return and hit rate are
    // redrawn.
    Show_ExTotal();
}

bool Window_Statics::paysMayChange() const
{
    if (!Module1::table().F_Game_Busy)
        return true;
    platform::messageBox().show("The pays cannot change while a game or a simulation runs.");
    return false;
}

void Window_Statics::PushButton1_Action()
{
    if (!paysMayChange())
        return;
    // Every field is checked before any pay changes.
    RowValues pays = currentStaticsSources().pays;
    // A bet size of 0 or less counts as 1, so the division below never divides by zero.
    const double bet = Module_Statics::statics().betsize > 0 ? Module_Statics::statics().betsize : 1;
    for (int row = 1; row <= kStatisticsRows; ++row) {
        // Rows past kHandRows map onto the bonus fields: row kHandRows + 1 is times_[1].
        QLineEdit* f = row <= kHandRows ? odds_[row] : times_[row - kHandRows];
        const std::optional<double> typed = parseNumber(f->text().toStdString());
        // Hand-row pays are typed for the whole bet and stored per credit, so 50 typed at 10 Bet
        // stores 5. An unreadable text becomes -1 so that it fails the range check.
        const double v = typed ? (row <= kHandRows ? *typed / bet : *typed) : -1.0;
        // A NaN fails here too, because both comparisons are false for it.
        if (!typed || !(v >= 0.0 && v <= kLargestPay)) {
            const std::string name(kRowLabels[row]);
            platform::messageBox().show("\"" + name + "\": "
                                        + (row <= kHandRows
                                               ? "please enter a pay from 0 to 1000000 per credit."
                                               : "please enter a number of free plays from 0 to 1000000."));
            // Focus moves to the first bad field. Nothing has been written yet, because pays is a
            // local copy.
            f->setFocus();
            return;
        }
        pays[row] = v;
    }
    // The fields keep their text as typed. Only the figures are recalculated, and both columns and
    // the observed totals are redrawn.
    writePayRows(pays);
    calculateReturn();
    measureRefresh();
}

void Window_Statics::PushButton2_Action() { hide(); }

void Window_Statics::PushButton3_Action() { Module1::Clear_Statics(); }

void Window_Statics::PushButton4_Action()
{
    if (!paysMayChange())
        return;
    writePayRows(kDefaultPays);
    // Show_Odds redisplays the default pays scaled by the current bet size before the return is
    // recalculated.
    Show_Odds();
    calculateReturn();
    showTheoretical();
}

std::vector<play::MenuItem> Window_Statics::enabledMenuItems() const
{
    return toolWindowMenuItems(MenuItem::Option_Clearstatics);
}

bool Window_Statics::handleMenuCommand(play::MenuItem item)
{
    // Only Clear statics is handled here; every other item goes to the shared tool-window handler
    // along with this window.
    if (item != MenuItem::Option_Clearstatics)
        return handleToolWindowCommand(item, *this);
    Module1::Clear_Statics();
    return true;
}

void Window_Statics::closeEvent(QCloseEvent* event)
{
    // The flag is cleared before the base class handles the close.
    Module_Statics::statics().F_ShowStatics = false;
    QWidget::closeEvent(event);
}

}  // namespace tools::qt
