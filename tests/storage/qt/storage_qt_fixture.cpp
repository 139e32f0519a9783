#include "storage_qt_fixture.h"

#include "storage/qt/dialog_preferences.h"
#include "storage/qt/dialog_records.h"
#include "storage/qt/dialog_select_back.h"
#include "storage/qt/dialog_set_credits.h"
#include "storage/qt/window_paytable.h"

#include <QApplication>

#include <cstdlib>

namespace storage_qt_test {

namespace {

class QtApplication final : public ::testing::Environment {
public:
    void SetUp() override
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "test_storage_qt";
        static char* argv[] = {name, nullptr};
        application_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete application_; }

private:
    QApplication* application_ = nullptr;
};

const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new QtApplication);

template <class Dialog>
void closeAny()
{
    if (Dialog* dialog = Dialog::instance()) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->close();
    }
}

}  // namespace

DialogTest::DialogTest() = default;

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
