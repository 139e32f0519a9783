/*
 * Joins the program's files to the play layer and lets the files' dialogs reach the main window.
 * MainTableHost passes background colour and picture changes to the main window's table area, then
 * repaints the table. FilesWiring owns the files, the stored default pays and the host. install
 * puts the files and the pays into the global port tables, and the destructor clears only the
 * entries it set that still point at its own members. Each opener returns a lambda that captures
 * this, so the wiring must outlive every opener it hands out.
 */
#include "ui/files_wiring.h"

#include "display/pictures.h"
#include "platform/qt/backdrop_widget.h"
#include "play/commands/command_ports.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/startup.h"
#include "storage/default_pay_file.h"
#include "storage/default_rho.h"
#include "storage/qt/dialog_preferences.h"
#include "storage/qt/dialog_records.h"
#include "storage/qt/dialog_select_back.h"
#include "storage/qt/dialog_set_credits.h"
#include "storage/qt/window_paytable.h"
#include "ui/mainwindow.h"

#include <memory>

namespace ui {

// --- the main window as the dialogs see it -------------------------------------------

QWidget* MainTableHost::parentWindow() { return &main_; }

QColor MainTableHost::backColor() const { return main_.tableArea()->backColor(); }

void MainTableHost::setBackColor(const QColor& colour)
{
    main_.tableArea()->setBackColor(colour);
    // The canvases erase to the window's look: each takes the new one.
    main_.repaintTable();
}

void MainTableHost::setBackdrop(const QImage& picture)
{
    // Repaints as setBackColor does, so the canvases take the new picture.
    main_.tableArea()->setBackdrop(picture);
    main_.repaintTable();
}

QImage MainTableHost::backdrop() const { return main_.tableArea()->backdrop(); }

// Makes an empty picture on first use so that a reference can always be returned; every later call
// returns the same shared image.
QImage& MainTableHost::backPicture()
{
    display::PictureRef& picture = display::pictures().back_pictmain;
    if (!picture)
        picture = std::make_shared<display::Picture>();
    return picture->image();
}

void MainTableHost::playItemSound()
{
    // Plays only while the SoundPlay setting is on.
    if (Module1::settings().SoundPlay)
        play::ports::sound().play(play::ports::Sound::Itemget);
}

void MainTableHost::showMainWindow() { play::App_ShowMainWindow(); }

// --- the wiring ---------------------------------------------------------------------------------

FilesWiring::FilesWiring(Mainwindow& main) : host_(main) {}

FilesWiring::~FilesWiring()
{
    // Clears a port only if it still points here, so a port that someone else replaced meanwhile
    // is left as it is.
    if (filesInstalled_ && play::ports::ports().files == &files_)
        play::ports::ports().files = nullptr;
    if (paysInstalled_ && play::commands::commandPorts().pays == &pays_)
        play::commands::commandPorts().pays = nullptr;
}

void FilesWiring::install()
{
    // Until "DefaultPay" has been read, a game switch takes the factory
    // pays, never an empty table (callers with files of their own may
    // never read it).
    Module1::defaultPays().Default_RHO = storage::factoryDefaultPays();
    // The files are installed only into an empty port, while the pays below always replace
    // whatever is there.
    if (!play::ports::ports().files) {
        play::ports::ports().files = &files_;
        filesInstalled_ = true;
    }
    play::commands::commandPorts().pays = &pays_;
    paysInstalled_ = true;
}

// The opener captures this, so files_ and host_ must still exist whenever the opener runs.
play::commands::Opener FilesWiring::Dialog_Records()
{
    return [this] { storage::qt::Dialog_Records::open(files_, host_); };
}

play::commands::Opener FilesWiring::Dialog_Preferences()
{
    return [this] { storage::qt::Dialog_Preferences::open(files_, host_); };
}

play::commands::Opener FilesWiring::Dialog_SelectBack()
{
    return [this] { storage::qt::Dialog_SelectBack::open(files_, host_); };
}

play::commands::Opener FilesWiring::Window_Paytable()
{
    return [this] { storage::qt::Window_Paytable::open(files_, host_); };
}

play::commands::Opener FilesWiring::Dialog_SetCredits()
{
    return [this] { storage::qt::Dialog_SetCredits::open(host_); };
}

}  // namespace ui
