#pragma once

// The program's files applied to the program's state: the one place where
// the settings, records, resume state and default pays meet the module
// values they come from and go to. Everything else in storage works on
// plain values.

#include "play/ports/files_port.h"
#include "storage/pay_schedule.h"
#include "storage/preferences_file.h"
#include "storage/program_file_store.h"
#include "storage/records_file.h"
#include "storage/resume_file.h"

#include <functional>
#include <vector>

namespace storage {

// The files of the program. Installed as play's files port at start; the
// dialogs and the main window use the same object.
class ProgramFiles final : public play::ports::FilesPort {
public:
    // "Pref1" into the fourteen settings, with the reader's messages. At
    // start-up the menus take the stored language at once, before any
    // message shows.
    void Read_Preferences() override;
    // The same for the preferences dialog, whose language takes effect at
    // the next start: the menus are left alone.
    void Reread_Preferences();
    void Write_Preferences();

    // "Records": memory holds the records from start on; the file follows it.
    void Read_Records() override;
    void Write_Records() override;

    // "DefaultPay" into Module1::defaultPays().Default_RHO (factory pays where it is
    // silent).
    void Read_DefaultPay() override;
    void Write_DefaultPay();

    // "Resume": credits, game, options and tutor modes with their check
    // marks, the game installed with its saved pays; saved pays no player
    // could have set are reported and the game's default pays take their
    // place. Without a file the start-up's values stay and the game of
    // Module1::rules().gamekind is installed.
    void Read_Resume() override;
    // Written once at quit, after a pending win has been collected.
    void Write_Resume() override;

    ProgramFileStore& store() { return store_; }

private:
    void loadPreferences(const std::function<void()>& applied);

    ProgramFileStore store_;
};

// The module values as plain values, and back.
Preferences currentPreferences();
void setPreferences(const Preferences& settings);
RecordTable currentRecords();
void setRecords(const RecordTable& records);
ResumeState currentResumeState();

// --- the pay-schedule editor's actions on the current game ------------------
// Each one that changes the pays has the engine price the new pays at once
// and redraws the pay table, unless the double-or-nothing view is up.

PaySchedule currentPaySchedule();
// Rows 1..N-1 take the pays.
void applyPays(const std::vector<double>& pays);
// The game's factory pays, stored as its default pays and written.
void installFactoryPays(ProgramFiles& files);
// The game's default pays.
void restoreDefaultPays();
// applyPays, then the pays in force become the game's default pays, written.
void storePaysAsDefault(ProgramFiles& files, const std::vector<double>& pays);

// --- the background dialog -----------------------------------------------------
// Two of the settings: the background colour chosen and whether the table
// shows the background picture.
rules::Rgb backgroundColour();
void setBackgroundColour(rules::Rgb colour);
bool backPictureShown();
void setBackPictureShown(bool shown);

// --- the set-credits dialog ----------------------------------------------------
int currentCredits();
// The credits become `credits` and the meter is redrawn.
void setCredits(int credits);

}  // namespace storage
