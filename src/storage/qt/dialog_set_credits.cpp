/*
 * Asks for a new credit count. open() keeps at most one dialog in instance_ and fills the field
 * with the current credits only when it creates the dialog. OK parses the text with
 * creditsFromText. On success it sets the credits, plays a sound and hides the dialog. Cancel and
 * Escape hide it too. The close box deletes it and clears instance_.
 */
#include "storage/qt/dialog_set_credits.h"

#include "platform/services.h"
#include "storage/limits.h"
#include "storage/program_files.h"
#include "storage/qt/dialog_look.h"
#include "storage/qt/table_host.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace storage::qt {

Dialog_SetCredits* Dialog_SetCredits::open(TableHost& host)
{
    // A dialog hidden by OK or Cancel is reused, so the field is refilled only for a new dialog.
    if (!instance_) {
        instance_ = new Dialog_SetCredits(host);
        instance_->Event_Open();
    }
    bringToFront(instance_);
    return instance_;
}

Dialog_SetCredits::Dialog_SetCredits(TableHost& host) : QDialog(host.parentWindow()), host_(host)
{
    setUpDialog(this, "Set Credits", 200, 150);
    setAttribute(Qt::WA_DeleteOnClose);
    QLabel* prompt = placeLabel(this, "StaticText1", 10, 10, 180, 40,
                                QStringLiteral("How many would you like to set your credits?"));
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    field_ = placeField(this, "EditField1", 60, 70, 80, 20);
    field_->setAlignment(Qt::AlignRight);
    auto* cancel = place<QPushButton>(this, "PushButton2", 13, 120, 80, 20, QStringLiteral("Cancel"));
    auto* ok = place<QPushButton>(this, "PushButton1", 105, 120, 80, 20, QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void Dialog_SetCredits::Event_Open() { field_->setText(QString::number(currentCredits())); }

void Dialog_SetCredits::PushButton1_Action()
{
    const std::optional<int> credits = creditsFromText(field_->text().toStdString());
    // Invalid text leaves the credits as they are and keeps the dialog open, with focus back in
    // the field.
    if (!credits) {
        // A typing slip never costs the credits on the meter.
        platform::messageBox().show(kCreditsMessage);
        field_->setFocus();
        return;
    }
    setCredits(*credits);
    host_.playItemSound();
    // Hidden, not closed, so the instance stays for the next open().
    hide();
}

void Dialog_SetCredits::PushButton2_Action() { hide(); }

void Dialog_SetCredits::reject() { PushButton2_Action(); }

void Dialog_SetCredits::closeEvent(QCloseEvent* event)
{
    // Not QDialog::closeEvent, which would reject() instead of closing.
    event->accept();
    instance_ = nullptr;
}

}  // namespace storage::qt
