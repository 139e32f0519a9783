/*
 * Shows the ten records held in memory, one row each, with a button that clears them all. open()
 * keeps at most one dialog in instance_ and fills it through Event_Open when it creates it.
 * Reserved records show only their name, in italics. Clearing writes the file and redraws at once.
 * Every way of closing passes through closeEvent, which writes the records again and clears
 * instance_.
 */
#include "storage/qt/dialog_records.h"

#include "storage/program_files.h"
#include "storage/qt/dialog_look.h"
#include "storage/qt/table_host.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>

namespace storage::qt {

Dialog_Records* Dialog_Records::open(ProgramFiles& files, TableHost& host)
{
    if (!instance_) {
        instance_ = new Dialog_Records(files, host.parentWindow());
        instance_->Event_Open();
    }
    bringToFront(instance_);
    return instance_;
}

Dialog_Records::Dialog_Records(ProgramFiles& files, QWidget* parent) : QDialog(parent), files_(files)
{
    setUpDialog(this, "Records", 480, 300);
    setAttribute(Qt::WA_DeleteOnClose);

    for (int i = 1; i <= 10; ++i) {
        const bool reserved = isReservedRecord(static_cast<std::size_t>(i - 1));
        // The name in row 4 sits at 81, while its value and date stay at 80.
        const int top = i == 4 ? 81 : 20 * i;
        QLabel* name = placeLabel(this, "StaticText1", 10, top, 240, 18,
                                  QString::fromUtf8(kRecordNames[static_cast<std::size_t>(i - 1)]));
        if (reserved) {
            QFont italic = name->font();
            italic.setItalic(true);
            name->setFont(italic);
        }
        // values_ and dates_ use indices 1..10, so index 0 stays null.
        values_[i] = placeLabel(this, "StaticText2", 270, 20 * i, 60, 18, QStringLiteral("0"));
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dates_[i] = placeLabel(this, "StaticText3", 340, 20 * i, 140, 18, QStringLiteral("00.00.00-0000"));
        values_[i]->setVisible(!reserved);
        dates_[i]->setVisible(!reserved);
    }
    auto* separator = place<QFrame>(this, "Separator3", 10, 244, 460, 4);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto* clear = place<QPushButton>(this, "PushButton2", 20, 265, 120, 20, QStringLiteral("Clear Records"));
    auto* close = place<QPushButton>(this, "PushButton1", 380, 265, 80, 20, QStringLiteral("Close"));
    close->setDefault(true);
    connect(clear, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(close, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void Dialog_Records::Event_Open() { Draw_Records(); }

void Dialog_Records::Draw_Records()
{
    const RecordTable records = currentRecords();
    for (std::size_t i = 1; i <= 10; ++i) {
        // Column 0 of a record is its value text and column 1 its date stamp.
        values_[i]->setText(fromUtf8(records[i - 1][0]));
        dates_[i]->setText(fromUtf8(records[i - 1][1]));
    }
}

void Dialog_Records::Clear_Records() { setRecords(clearedRecords()); }

void Dialog_Records::PushButton2_Action()
{
    // Writing right after clearing makes the cleared records hold even if the program ends before
    // the dialog closes.
    Clear_Records();
    files_.Write_Records();
    Draw_Records();
}

void Dialog_Records::PushButton1_Action() { close(); }

void Dialog_Records::_File_Close_Action() { close(); }

void Dialog_Records::closeEvent(QCloseEvent* event)
{
    files_.Write_Records();
    // Not QDialog::closeEvent, which would reject() instead of closing.
    event->accept();
    instance_ = nullptr;  // the next opening creates a new dialog
}

// Escape closes rather than hides, so it too writes the records through closeEvent.
void Dialog_Records::reject() { close(); }

}  // namespace storage::qt
