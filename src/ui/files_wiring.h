#pragma once

// The program's files joined to the running program: the settings, records,
// resume state and default pays read at start and written as the play
// controller asks (play's files port), the stored default pays a game
// switch takes, and the files' dialogs opened over the main window, which
// they see through its table host (its background colour and picture, the
// table redrawn after a change, the credit sound).

#include "play/commands/window_seams.h"
#include "storage/program_files.h"
#include "storage/qt/table_host.h"
#include "storage/stored_default_pays.h"

namespace ui {

class Mainwindow;

// The main window as the files' dialogs see it.
class MainTableHost final : public storage::qt::TableHost {
public:
    explicit MainTableHost(Mainwindow& main) : main_(main) {}

    QWidget* parentWindow() override;
    QColor backColor() const override;
    void setBackColor(const QColor& colour) override;
    void setBackdrop(const QImage& picture) override;
    QImage backdrop() const override;
    // The one background picture in memory, shared with the main window's
    // opening (which reads "CurrentBack" into it).
    QImage& backPicture() override;
    void playItemSound() override;
    void showMainWindow() override;

private:
    Mainwindow& main_;
};

class FilesWiring {
public:
    explicit FilesWiring(Mainwindow& main);
    ~FilesWiring();
    FilesWiring(const FilesWiring&) = delete;
    FilesWiring& operator=(const FilesWiring&) = delete;

    // Installs the program's files as play's files port, unless the caller
    // has installed files of its own, and the stored default pays as the
    // pays a game switch installs. Until destroyed.
    void install();

    storage::ProgramFiles& files() { return files_; }
    storage::qt::TableHost& host() { return host_; }

    // --- the window seams of the files' dialogs
    play::commands::Opener Dialog_Records();
    play::commands::Opener Dialog_Preferences();
    play::commands::Opener Dialog_SelectBack();
    play::commands::Opener Window_Paytable();
    play::commands::Opener Dialog_SetCredits();

private:
    storage::ProgramFiles files_;
    storage::StoredDefaultPays pays_;
    MainTableHost host_;
    bool filesInstalled_ = false;
    bool paysInstalled_ = false;
};

}  // namespace ui
