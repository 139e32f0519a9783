/*
 * Promotions calculator window with two rows. Each row has a hand, a joker condition and pay and
 * period fields for off and on mode, and shows the return and the time between pays. The bottom
 * shows the promotions total, the original game's total and the grand total. Opening the window
 * resets the popups, refreshes the bonus-deal statistics and calculates once. Analyze recalculates
 * from the fields as they stand.
 */
#include "tools/qt/window_promotion.h"

#include "platform/services.h"
#include "tools/module_statics.h"
#include "tools/promotions.h"
#include "tools/qt/tool_layout.h"
#include "tools/qt/tool_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tools::qt {

using play::MenuItem;

namespace {

// The size is passed explicitly because a string_view need not end in a null.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QComboBox* choice(QWidget* parent, const auto& items, int x, int y, int w, int h)
{
    auto* p = new QComboBox(parent);
    for (std::string_view item : items)
        p->addItem(qs(item));
    p->setGeometry(x, y, w, h);
    p->setFont(layout::systemFont());
    return p;
}

}  // namespace

Window_Promotion::Window_Promotion()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    using namespace layout;
    setWindowTitle("Promotions");
    setFixedSize(480, 320);
    setAttribute(Qt::WA_DeleteOnClose);

    // Column headers. Payout and Period head the two field columns, and Return % and Occurs Every
    // head the two result columns of each row.
    label(this, "Bonus(es) will be paid for...", 10, 5, 160, 14);
    label(this, "Payout", 215, 5, 40, 14);
    label(this, "Period", 260, 5, 40, 14);
    label(this, "Return %", 290, 5, 80, 14, Qt::AlignRight | Qt::AlignVCenter);
    label(this, "Occurs Every*", 390, 5, 80, 14, Qt::AlignRight | Qt::AlignVCenter);
    separator(this, 4, 18, 472, 4);
    // Each row takes three lines, 20 pixels apart. Rows start at 25 and 85, between the separators
    // at 18, 78 and 138.
    layOutRow(1, 25);
    separator(this, 4, 78, 472, 4);
    layOutRow(2, 85);
    separator(this, 4, 138, 472, 4);

    const struct {
        const char* caption;
        QColor fill;
        int top;
    } totals[] = {{"Promotions Total :", QColor(0xcc, 0xc7, 0xc1), 142},
                  {"Original Game Total :", QColor(0xcc, 0xc7, 0xc1), 159},
                  {"Grand Total :", QColor(0xaa, 0xaa, 0xaa), 176}};
    for (int i = 0; i < 3; ++i) {
        // Each total line is a 14-pixel band with a caption and a value in the Return % column. It
        // is underlined by a separator 13 pixels lower, and the lines stack at 142, 159 and 176.
        band(this, totals[i].fill, 5, totals[i].top, 470, 14);
        label(this, totals[i].caption, 110, totals[i].top, 100, 14, Qt::AlignRight | Qt::AlignVCenter);
        totals_[i] = value(this, 290, totals[i].top, 80, 14);
        separator(this, 4, totals[i].top + 13, 472, 4);
    }
    QLabel* note = label(
        this,
        QString::fromUtf8("全てのプロモーションは、Bonus Gameのトリガーゲーム及び、Bonus Game中については支払われ"
                          "ません。ただし、Bonus Gameのラストゲームについては、プロモーションの支払いの対象とします。"),
        10, 195, 200, 84, Qt::AlignLeft | Qt::AlignTop);
    note->setWordWrap(true);
    separator(this, 4, 280, 472, 4);
    label(this, "*OEs are calcurated for playing 600 games per an hour.", 10, 293, 270, 14);
    QPushButton* analyze = button(this, "Analyze", 311, 295, 70, 16);
    analyze->setDefault(true);
    QPushButton* done = button(this, "Done", 397, 295, 70, 16);
    connect(analyze, &QPushButton::clicked, this, [this] { Calc_Prom(); });
    connect(done, &QPushButton::clicked, this, [this] { close(); });

    // Opening calculates straight away from the initial field texts, so the window never opens
    // with blank figures.
    Event_Open();
}

void Window_Promotion::layOutRow(int row, int top)
{
    using namespace layout;
    // Rows are numbered 1 and 2, and the arrays are indexed 0 and 1.
    const int i = row - 1;
    // The band sits behind the row's Total line, 40 pixels below its top.
    band(this, QColor(0xc1, 0xc1, 0xcc), 175, top + 40, 300, 14);
    popups_[i][0] = choice(this, kPromotionHands, 10, top, 140, 16);
    popups_[i][1] = choice(this, kJokerConditions, 30, top + 19, 120, 16);
    popups_[i][2] = choice(this, kRankFilters, 30, top + 37, 120, 16);
    // The rank filter is not offered yet.
    popups_[i][2]->setVisible(false);
    popups_[i][2]->setEnabled(false);
    const char* captions[] = {"Off mode :", "On mode :", "Total :"};
    for (int k = 0; k < 3; ++k)
        label(this, captions[k], 160, top + 20 * k, 50, 14, Qt::AlignRight | Qt::AlignVCenter);
    // Starting texts per row, in the order off payout, off period, on payout, on period. Row 1
    // starts at 10, 4, 50, 1 and row 2 at 500, 1, 0, 0.
    const char* initial[2][4] = {{"10", "4", "50", "1"}, {"500", "1", "0", "0"}};
    fields_[i][0] = layout::field(this, initial[i][0], 215, top, 40, 14);
    fields_[i][1] = layout::field(this, initial[i][1], 260, top, 25, 14);
    fields_[i][2] = layout::field(this, initial[i][2], 215, top + 20, 40, 14);
    fields_[i][3] = layout::field(this, initial[i][3], 260, top + 20, 25, 14);
    for (int k = 0; k < 3; ++k) {
        // Results 0 to 2 are the Return % column for off, on and total, and results 3 to 5 are the
        // Occurs Every column for the same lines.
        results_[i][k] = value(this, 290, top + 20 * k, 80, 14);
        results_[i][3 + k] = value(this, 390, top + 20 * k, 80, 14);
    }
    // These are the Occurs Every labels for the On and Total lines. They start as "0 min" rather
    // than the value label's "0".
    results_[i][4]->setText("0 min");
    results_[i][5]->setText("0 min");
}

void Window_Promotion::Event_Open()
{
    for (auto& row : popups_)
        for (QComboBox* p : row)
            p->setCurrentIndex(0);
    // The deal frequencies and the original game's return are refreshed first, since Calc_Prom
    // reads returnFigure() from them.
    Module_Statics::Set_freq();
    Module_Statics::Calc_Originalpo();
    Calc_Prom();
}

void Window_Promotion::Calc_Prom()
{
    // Both rows are checked before anything is shown.
    std::array<Promotion, 2> promotions;
    for (int i = 0; i < 2; ++i) {
        const PromotionFields f{fields_[i][0]->text().toStdString(), fields_[i][1]->text().toStdString(),
                                fields_[i][2]->text().toStdString(), fields_[i][3]->text().toStdString()};
        // The row's number, 1 or 2, goes to the parser along with the two popup indices and the
        // four field texts.
        const PromotionParse parsed =
            parsePromotion(popups_[i][0]->currentIndex(), popups_[i][1]->currentIndex(), f, i + 1);
        if (!parsed.promotion) {
            platform::messageBox().show(parsed.message);
            // Stopping at the first bad row leaves every label as it was.
            return;
        }
        promotions[i] = *parsed.promotion;
    }
    double promotionsReturn = 0.0;
    for (int i = 0; i < 2; ++i) {
        const PromotionFigures figures = promotionFigures(promotions[i]);
        const auto texts = promotionTexts(figures);
        for (int k = 0; k < 6; ++k)
            results_[i][k]->setText(QString::fromStdString(texts[k]));
        // The rows' total returns are added up and, with the game's own return, give the three
        // total texts.
        promotionsReturn += figures.totalReturn;
    }
    const auto totals = promotionTotals(promotionsReturn, Module_Statics::returnFigure());
    for (int k = 0; k < 3; ++k)
        totals_[k]->setText(QString::fromStdString(totals[k]));
}

std::vector<play::MenuItem> Window_Promotion::enabledMenuItems() const
{
    return toolWindowMenuItems(MenuItem::Option_showstatics);
}

bool Window_Promotion::handleMenuCommand(play::MenuItem item)
{
    if (item != MenuItem::Option_showstatics)
        return handleToolWindowCommand(item, *this);
    openStaticsWindow();
    return true;
}

}  // namespace tools::qt
