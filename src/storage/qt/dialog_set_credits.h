#pragma once

// "Set Credits": replaces the credits with a typed number. OK and Cancel
// only hide it, so the next showing has the text last typed; the close box
// ends it, and the next one shows the credits of that moment.

#include <QDialog>
#include <QPointer>

class QLineEdit;

namespace storage::qt {

class TableHost;

class Dialog_SetCredits final : public QDialog {
public:
    static Dialog_SetCredits* open(TableHost& host);
    static Dialog_SetCredits* instance() { return instance_; }

    void PushButton1_Action();  // OK
    void PushButton2_Action();  // Cancel

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    explicit Dialog_SetCredits(TableHost& host);
    void Event_Open();

    TableHost& host_;
    QLineEdit* field_ = nullptr;
    static inline QPointer<Dialog_SetCredits> instance_;
};

}  // namespace storage::qt
