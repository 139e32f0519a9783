/*
 * Builds the modal hand-detail dialog with a three-column list, a Done button and a hand label,
 * and places them by hand from the dialog's height. showModal() builds a fresh window, fills it
 * with Draw_EVDetail() from currentHandDetail() and blocks in exec(). The window lives on the
 * stack and is gone when exec() returns.
 */
#include "tutor/qt/window_detail.h"

#include "display/fitting_text.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace tutor::qt {

namespace {

constexpr int kWidth = 320;
constexpr int kMinHeight = 200;
constexpr int kMaxHeight = 800;
// The button and the label keep their distance from the bottom edge, the
// list fills the rest.
constexpr int kListBottomGap = 60;
constexpr int kFooterFromBottom = 38;

}  // namespace

Window_Detail::Window_Detail(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle("Hand Detail");
    setModal(true);
    // Equal minimum and maximum widths fix the width at 320, while the height may range from 200
    // to 800.
    setMinimumSize(kWidth, kMinHeight);
    setMaximumSize(kWidth, kMaxHeight);
    // A widget resized while hidden still gets its resize event before it is shown, so
    // resizeEvent() places the children before the dialog appears.
    resize(kWidth, 320);
    QFont system = font();
    system.setPixelSize(12);
    setFont(system);

    ListBox1 = new QTreeWidget(this);
    ListBox1->setColumnCount(3);
    ListBox1->setRootIsDecorated(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBox1->setUniformRowHeights(true);
    // Numbered placeholder rows with only the first column set; Draw_EVDetail() clears them.
    for (int r = 0; r < 32; ++r)
        new QTreeWidgetItem(ListBox1, QStringList{QString::number(r + 1)});

    PushButton1 = new QPushButton("Done", this);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);

    // This initial text is replaced by the hand text in Draw_EVDetail().
    StaticText1 = new display::FittingLabel(QString::fromUtf8("ラベル:"), this);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette black = StaticText1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    StaticText1->setPalette(black);

    Set_ListBox();
}

void Window_Detail::showModal(QWidget* parent)
{
    Window_Detail window(parent);
    window.Draw_EVDetail(currentHandDetail());
    window.exec();
}

void Window_Detail::Set_ListBox()
{
    ListBox1->setHeaderLabels({"Hold", "Expected", "Hit"});
    ListBox1->setSortingEnabled(false);
    QHeaderView* header = ListBox1->header();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    // Stretch shares the fixed 320-pixel width among the three columns.
    header->setSectionResizeMode(QHeaderView::Stretch);
    QTreeWidgetItem* heading = ListBox1->headerItem();
    heading->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    heading->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    heading->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

void Window_Detail::Draw_EVDetail(const HandDetail& detail)
{
    // Clearing first means an empty detail.rows leaves an empty list rather than the previous
    // rows.
    ListBox1->clear();
    for (const DetailRow& row : detail.rows) {
        auto* item = new QTreeWidgetItem(ListBox1);
        item->setText(0, QString::fromStdString(row.picture));
        item->setText(1, QString::fromStdString(row.expected));
        item->setText(2, QString::fromStdString(row.hit));
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    StaticText1->setText(QString::fromStdString(detail.handText));
}

void Window_Detail::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int h = height();
    // At the initial height of 320, the list is 260 high, and the button and label sit at y = 282,
    // which is 38 above the bottom.
    ListBox1->setGeometry(0, 0, kWidth, h - kListBottomGap);
    PushButton1->setGeometry(220, h - kFooterFromBottom, 80, 20);
    StaticText1->setGeometry(20, h - kFooterFromBottom, 180, 20);
}

}  // namespace tutor::qt
