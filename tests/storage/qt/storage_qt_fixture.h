#pragma once

// The fixture of the files' dialogs: the files' fixture, a Qt application
// on the offscreen platform, a main window stand-in that records what the
// dialogs do to it, and helpers to reach a dialog's controls by name.

#include "storage/qt/table_host.h"
#include "support/storage_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace storage_qt_test {

class RecordingHost final : public storage::qt::TableHost {
public:
    void playItemSound() override { ++itemSounds; }
    void showMainWindow() override { ++mainWindowShown; }
    int itemSounds = 0;
    int mainWindowShown = 0;
};

class DialogTest : public storage_test::StorageTest {
public:
    DialogTest();
    ~DialogTest() override;

    // Deletes the dialogs closed so far, as the event loop would.
    static void settle();

    template <class Control>
    static Control* control(QWidget* dialog, const char* name, int index = 0)
    {
        const QList<Control*> found = dialog->findChildren<Control*>(QString::fromUtf8(name));
        return index < found.size() ? found[index] : nullptr;
    }
    static void click(QWidget* dialog, const char* button) { control<QPushButton>(dialog, button)->click(); }
    static void type(QWidget* dialog, const char* field, const QString& text, int index = 0)
    {
        control<QLineEdit>(dialog, field, index)->setText(text);
    }
    static QString text(QWidget* dialog, const char* field, int index = 0)
    {
        return control<QLineEdit>(dialog, field, index)->text();
    }

    RecordingHost host;
};

}  // namespace storage_qt_test
