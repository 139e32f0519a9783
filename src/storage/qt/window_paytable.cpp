/*
 * Runs the pay schedule editor as a single window. open builds it once and fills it; later calls
 * only bring it forward, keeping whatever is typed. drawcurrentpay copies the current schedule
 * into shown_ and into the labels and fields. typedPays checks the typed texts against shown_, and
 * on the first bad row it shows a message, puts that row's pay in force back and returns nothing.
 * Every way out ends in closeEvent, which clears instance_ so the next open builds a fresh window
 * filled from the schedule of that moment.
 */
#include "storage/qt/window_paytable.h"

#include "platform/services.h"
#include "storage/program_files.h"
#include "storage/qt/dialog_look.h"
#include "storage/qt/table_host.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace storage::qt {

Window_Paytable* Window_Paytable::open(ProgramFiles& files, TableHost& host)
{
    // instance_ is a QPointer, so it is also null once a closed window has been deleted;
    // drawcurrentpay runs only here, when the window is new.
    if (!instance_) {
        instance_ = new Window_Paytable(files, host);
        instance_->drawcurrentpay();
    }
    bringToFront(instance_);
    return instance_;
}

Window_Paytable::Window_Paytable(ProgramFiles& files, TableHost& host)
    : QDialog(host.parentWindow()), files_(files), host_(host)
{
    setUpDialog(this, "Change Pay Schedule", 250, 520);
    setAttribute(Qt::WA_DeleteOnClose);

    title_ = placeLabel(this, "StaticText2", 10, 13, 220, 18, QStringLiteral("Game Name"));
    // Rows start at 1, so element 0 of names_ and fields_ stays null; row 1's label sits at y = 43
    // and its field at y = 40, and each further row is 20 lower.
    for (int i = 1; i <= kEditorRows; ++i) {
        names_[i] = placeLabel(this, "StaticText1", 10, 23 + 20 * i, 160, 18, QString());
        fields_[i] = placeField(this, "EditField1", 175, 20 + 20 * i, 60, 18);
        fields_[i]->setAlignment(Qt::AlignRight);
    }
    auto* setAsDefault = place<QPushButton>(this, "PushButton4", 10, 421, 120, 20, QStringLiteral("Set As Default"));
    auto* factory = place<QPushButton>(this, "PushButton3", 10, 453, 120, 20, QStringLiteral("Factory Setting"));
    auto* defaults = place<QPushButton>(this, "PushButton5", 160, 453, 80, 20, QStringLiteral("Default"));
    auto* cancel = place<QPushButton>(this, "PushButton2", 10, 485, 80, 20, QStringLiteral("Cancel"));
    auto* done = place<QPushButton>(this, "PushButton1", 160, 484, 80, 20, QStringLiteral("Done"));
    done->setDefault(true);
    connect(setAsDefault, &QPushButton::clicked, this, [this] { setasdefault(); });
    connect(factory, &QPushButton::clicked, this, [this] { setdefaultpay(0); });
    connect(defaults, &QPushButton::clicked, this, [this] { setdefaultpay(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(done, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void Window_Paytable::drawcurrentpay()
{
    // typedPays checks the typed texts against shown_, so it is refreshed on every redraw,
    // including after setdefaultpay changes the pays.
    shown_ = currentPaySchedule();
    title_->setText(fromUtf8(shown_.title));
    for (int i = 1; i <= kEditorRows; ++i) {
        names_[i]->setText(fromUtf8(shown_.names[i]));
        fields_[i]->setText(fromUtf8(shown_.fields[i]));
        // Rows the schedule marks as not editable are shown but cannot be typed in.
        fields_[i]->setEnabled(shown_.editable[i]);
    }
}

std::optional<std::vector<double>> Window_Paytable::typedPays()
{
    std::array<std::string, kEditorRows + 1> texts;
    for (int i = 1; i <= kEditorRows; ++i)
        texts[i] = fields_[i]->text().toStdString();
    PayFieldsCheck check = checkPayFields(texts, shown_);
    if (check.badRow != 0) {
        // The pay in force goes back into the field; nothing is applied.
        platform::messageBox().show(check.message);
        fields_[check.badRow]->setText(fromUtf8(currentPaySchedule().fields[check.badRow]));
        fields_[check.badRow]->setFocus();
        return std::nullopt;
    }
    return std::move(check.pays);
}

bool Window_Paytable::payapply()
{
    const std::optional<std::vector<double>> pays = typedPays();
    if (!pays)
        return false;
    applyPays(*pays);
    return true;
}

void Window_Paytable::setdefaultpay(int selector)
{
    // Only selector 0 takes the factory pays; any other value restores the stored defaults.
    if (selector == 0)
        installFactoryPays(files_);
    else
        restoreDefaultPays();
    drawcurrentpay();
}

void Window_Paytable::setasdefault()
{
    // Nothing is stored when any field is bad; the first bad one is reported by typedPays.
    if (const std::optional<std::vector<double>> pays = typedPays())
        storePaysAsDefault(files_, *pays);
}

void Window_Paytable::PushButton1_Action()
{
    // A bad field keeps the window open, with the message shown and the restored field focused.
    if (payapply())
        close();
}

void Window_Paytable::PushButton2_Action() { close(); }

void Window_Paytable::_File_Close_Action() { close(); }

void Window_Paytable::_Control_Mainwindow_Action() { host_.showMainWindow(); }

// Escape ends in close(), so it passes through closeEvent like every other way out.
void Window_Paytable::reject() { close(); }

void Window_Paytable::closeEvent(QCloseEvent* event)
{
    // Not QDialog::closeEvent, which would reject() instead of closing.
    event->accept();
    // Without this, open would find no window to create and would skip the fresh drawcurrentpay.
    instance_ = nullptr;
}

}  // namespace storage::qt
