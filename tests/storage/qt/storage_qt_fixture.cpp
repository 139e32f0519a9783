/*
 * Sets up and tears down the Qt dialog tests. The constructor makes sure the shared Qt application
 * exists. The destructor closes any of the five singleton dialogs still open and then flushes
 * deferred deletes, so the next test finds no instance left over.
 */
#include "storage_qt_fixture.h"

#include "storage/qt/dialog_preferences.h"
#include "storage/qt/dialog_records.h"
#include "storage/qt/dialog_select_back.h"
#include "storage/qt/dialog_set_credits.h"
#include "storage/qt/window_paytable.h"
#include "support/qt_test_app.h"

namespace storage_qt_test {

namespace {

template <class Dialog>
void closeAny()
{
    if (Dialog* dialog = Dialog::instance()) {
        // Set before close, so that closing schedules the deletion that settle then carries out.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->close();
    }
}

}  // namespace

DialogTest::DialogTest() { testing_support::qtApp(); }

DialogTest::~DialogTest()
{
    closeAny<storage::qt::Dialog_Records>();
    closeAny<storage::qt::Dialog_Preferences>();
    closeAny<storage::qt::Dialog_SelectBack>();
    closeAny<storage::qt::Window_Paytable>();
    closeAny<storage::qt::Dialog_SetCredits>();
    settle();
}

void DialogTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace storage_qt_test
