/*
 * Builds the card palette dialog: thirteen line edits placed from a fixed table, plus Apply, Close
 * and Rundom buttons wired to the three action methods. Apply gathers the field texts through
 * texts() and passes them to checkCardRow. Only a row that passes goes on to applyCardRow; a
 * failed check focuses and selects the field it names. Rundom fills the fields from randomCardRow
 * without applying anything. openCardPalette keeps one palette behind a static guarded pointer, so
 * a palette that has been deleted is rebuilt on the next call.
 */
#include "ui/card_palette.h"

#include "display/window_fonts.h"
#include "platform/qt/window_showing.h"
#include "platform/services.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace ui {

namespace {

// Top-left corner of one field inside the dialog, in pixels; the constructor gives every field a
// size of 50 by 16.
struct Place {
    int left, top;
};

// Fields of the dealt hand, the replacements and the bonus draw, in rows.
// clang-format off
constexpr std::array<Place, ui::kCardRowFields> kFieldPlaces{{
    {7, 7}, {69, 7}, {132, 7}, {194, 7}, {257, 7},
    {7, 35}, {69, 35}, {132, 35}, {194, 35}, {257, 35},
    {7, 62}, {69, 62}, {132, 62},
}};
// clang-format on

}  // namespace

Cardpalette::Cardpalette(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle("Card Palette");
    setFixedSize(314, 120);
    setFont(display::systemFont(10));

    // Each field starts as "0", and its tooltip names its place in the row; index 6, for example,
    // gets "replacement card 2".
    for (int i = 0; i < ui::kCardRowFields; ++i) {
        auto* field = new QLineEdit("0", this);
        const Place p = kFieldPlaces[static_cast<std::size_t>(i)];
        field->setGeometry(p.left, p.top, 50, 16);
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
        field->setToolTip(QString::fromStdString(ui::cardRowFieldName(i)));
        fields_[static_cast<std::size_t>(i)] = field;
    }

    random_ = new QPushButton("Rundom", this);
    random_->setGeometry(7, 90, 60, 16);
    close_ = new QPushButton("Close", this);
    close_->setGeometry(169, 90, 60, 16);
    apply_ = new QPushButton("Apply", this);
    apply_->setGeometry(247, 90, 60, 16);
    // With Apply as the default button, Return in a field applies the row; Close and Rundom give
    // up auto-default so that focusing them does not take Return away from Apply.
    apply_->setDefault(true);
    for (QPushButton* b : {random_, close_})
        b->setAutoDefault(false);

    // The palette's own order: the first card, Apply, Close, the rest of the
    // dealt hand, Rundom, then the replacements and the bonus draw.
    std::vector<QWidget*> order{fields_[0], apply_, close_, fields_[1], fields_[2], fields_[3], fields_[4], random_};
    // Indices 5 to 12 follow Rundom in the tab chain.
    for (int i = 5; i < ui::kCardRowFields; ++i)
        order.push_back(fields_[static_cast<std::size_t>(i)]);
    // Links each widget to the next one: sixteen widgets give fifteen links.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Each connection has the dialog as its context, so the connections go when the dialog is
    // deleted.
    connect(apply_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(close_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(random_, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
}

ui::CardRowTexts Cardpalette::texts() const
{
    ui::CardRowTexts t;
    for (int i = 0; i < ui::kCardRowFields; ++i)
        t[static_cast<std::size_t>(i)] = fields_[static_cast<std::size_t>(i)]->text().toStdString();
    return t;
}

bool Cardpalette::PushButton1_Action()
{
    const ui::CardRowCheck check = ui::checkCardRow(texts());
    if (!check.ok) {
        platform::messageBox().show(check.message);
        // Checks whether the failed check names a field before the lookup, since a field of -1
        // would index outside the array.
        if (check.badField >= 0) {
            QLineEdit* field = fields_[static_cast<std::size_t>(check.badField)];
            field->setFocus();
            field->selectAll();
        }
        return false;
    }
    // Any answer other than Applied, such as Busy while a game step runs, gets only a beep; the
    // fields keep their text.
    if (ui::applyCardRow(check.codes) != ui::CardRowApply::Applied) {
        QApplication::beep();
        return false;
    }
    return true;
}

void Cardpalette::PushButton2_Action()
{
    // The palette is only hidden, not deleted, so whatever was typed is still there when it is
    // opened again.
    platform::qt::hideInTurn(*this, [this] { hide(); });
}

void Cardpalette::PushButton3_Action()
{
    // QString::number writes each code in decimal, the form that checkCardRow reads back.
    const ui::CardRow row = ui::randomCardRow();
    for (int i = 0; i < ui::kCardRowFields; ++i)
        fields_[static_cast<std::size_t>(i)]->setText(QString::number(row[static_cast<std::size_t>(i)]));
}

Cardpalette* openCardPalette(QWidget* parent)
{
    // The QPointer goes null once the palette is deleted, so the next call builds a fresh one with
    // "0" in every field; otherwise the existing palette and its text are reused, and only
    // placement uses the later parent.
    static QPointer<Cardpalette> palette;
    if (!palette)
        palette = new Cardpalette(parent);
    // Beside the table, not over the cards it sets up; shown in turn with
    // the window manager, should it have been closed a moment ago.
    Cardpalette* shown = palette;
    // Placement beside the parent happens only when a parent is given; without one, the palette is
    // just shown and raised.
    platform::qt::showInTurn(*shown, [shown, parent] {
        if (parent)
            placePaletteBeforeShowing(*shown, *parent, kCardPalettePlace);
        shown->show();
        shown->raise();
    });
    return palette;
}

}  // namespace ui
