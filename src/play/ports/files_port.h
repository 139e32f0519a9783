#pragma once

// What the play controller asks of the program's files: the settings, the
// records, the default pay tables and the state saved at the last quit, and
// the local date and time for a record's date stamp.
//
// The default port reads no file: the settings keep the start-up's
// defaults, and the resume state is a fresh start in the game of
// Module1::rules().gamekind (Jacks or Better when it is 0).

namespace play::ports {

struct LocalTime {
    int year = 2003;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class FilesPort {
public:
    virtual ~FilesPort() = default;

    // "Pref1": speeds, limits, fonts, text style, background, menu language.
    virtual void Read_Preferences() {}
    // "Records": the ten records of Module_Records.
    virtual void Read_Records() {}
    // Rewrites "Records" from memory; reports a failed write itself.
    virtual void Write_Records() {}
    // "DefaultPay": the default pay table of every game.
    virtual void Read_DefaultPay() {}
    // "Resume": credits, game, options and tutor modes with their check
    // marks; installs the game (Module1::Set_Games) and its saved pays.
    virtual void Read_Resume();
    // Writes "Resume" from the state in force: once, when the program quits.
    virtual void Write_Resume() {}

    // The local date and time now.
    virtual LocalTime now();
};

}  // namespace play::ports
