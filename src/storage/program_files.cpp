/*
 * Moves values between the module-global state and the plain structures that the storage readers
 * and writers use, and takes each file through its store. That state is Module1's settings, rules
 * and default pays, plus the records, the animation options and the tutor modes. Each Read_
 * function keeps one order: store_.read, the file's reader, the values put in use,
 * keepBeforeRewrite when the reader replaced anything, then settle with lines made from the state
 * now in force, so that a mended file holds exactly what is played. The pay-schedule actions edit
 * rows 1..N of Module1::rules().RHO, leave row 0 alone, and then reprice and redraw.
 */
#include "storage/program_files.h"

#include "platform/services.h"
#include "play/animation_options.h"
#include "play/double/double_state.h"
#include "play/menu_texts.h"
#include "play/option_marks.h"
#include "play/ports/ports.h"
#include "play/records.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"
#include "storage/default_pay_file.h"
#include "storage/default_rho.h"

#include <algorithm>
#include <array>

namespace storage {

namespace {

// The records in file order.
using Records = Module_Records::Records;
// Pointers to members let currentRecords and setRecords walk the records by index. Position i here
// is record i in the file, so reordering this array reorders the file.
constexpr std::array<Module_Records::Record Records::*, kRecordCount> kRecordSlots{
    &Records::MaxWins_MainorFG,       &Records::MaxInt_FG,      &Records::MinInt_FG,      &Records::MaxTimes_SeqHits,
    &Records::MaxTimes_SeqNonHits,    &Records::MaxInt_Jackpot, &Records::MinInt_Jackpot, &Records::MaxWins_Doublegame,
    &Records::MaxSucceeds_Doublegame, &Records::MaxTimes_FG,
};

// The row count is kept within RHO so that rows 1..N index it; for example, with RHO of size 10, a
// count of 12 gives 9.
int currentRows()
{
    const Module1::Rules& r = Module1::rules();
    return std::clamp(r.N_HandswithReturn_Main, 0, static_cast<int>(r.RHO.size()) - 1);
}

std::vector<double> currentPays()
{
    const Module1::Rules& r = Module1::rules();
    // Index 0 is left out: with 9 rows this yields RHO[1]..RHO[9], nine values.
    return {r.RHO.begin() + 1, r.RHO.begin() + 1 + currentRows()};
}

// The current game's stored default pays, rows 1..N; a game with none
// stored keeps the factory pays its rules installed.
void installStoredDefaultPays()
{
    const int kind = Module1::rules().gamekind;
    if (kind < 1 || kind > kHighestKind)
        return;
    const auto& stored = Module1::defaultPays().Default_RHO[static_cast<std::size_t>(kind)];
    // Only rows that both the game and the stored table have are copied.
    const int rows = std::min(currentRows(), kDefaultPayRows);
    // A stored row set that is all zero counts as nothing stored for this game.
    if (std::all_of(stored.begin() + 1, stored.begin() + 1 + rows, [](double pay) { return pay == 0.0; }))
        return;
    for (int row = 1; row <= rows; ++row)
        Module1::rules().RHO[static_cast<std::size_t>(row)] = stored[static_cast<std::size_t>(row)];
}

void redrawPayTable()
{
    // The double-or-nothing view stays up; the pays show at the next game.
    if (Module_DoubleDown::doubleDown().DD_TryLuck == 0)
        play::ports::display().Draw_HandsTable();
}

void paysChanged()
{
    // Set_C_RHO hands the new pays to the engine before the table is redrawn.
    Module1::Set_C_RHO();
    redrawPayTable();
}

void storeDefaultsOfCurrentGame()
{
    const int kind = Module1::rules().gamekind;
    if (kind < 1 || kind > kHighestKind)
        return;
    // The pays in force become this game's stored defaults; a game kind out of range is stored
    // nowhere.
    const int rows = std::min(currentRows(), kDefaultPayRows);
    for (int row = 1; row <= rows; ++row)
        Module1::defaultPays().Default_RHO[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)] =
            Module1::rules().RHO[static_cast<std::size_t>(row)];
}

}  // namespace

// --- plain values -------------------------------------------------------------

Preferences currentPreferences()
{
    const Module1::Settings& s = Module1::settings();
    // Braced initialisation fills Preferences in field order, so this list must follow the order
    // of its fields.
    return {s.P_DealSpeed,    s.P_FlipSpeed,       s.P_PayoutSpeed,   s.P_DuringVFPlay,  s.N_MaxBet,
            s.N_RideMax,      s.N_DoubleMax,       s.DrawTextFont[1], s.DrawTextFont[2], s.F_DrawTextItalic,
            s.F_DrawTextBold, s.F_Use_BackPicture, s.back_color,      s.P_Menu_Language};
}

void setPreferences(const Preferences& s)
{
    Module1::Settings& t = Module1::settings();
    t.P_DealSpeed = s.P_DealSpeed;
    t.P_FlipSpeed = s.P_FlipSpeed;
    t.P_PayoutSpeed = s.P_PayoutSpeed;
    t.P_DuringVFPlay = s.P_DuringVFPlay;
    t.N_MaxBet = s.N_MaxBet;
    t.N_RideMax = s.N_RideMax;
    t.N_DoubleMax = s.N_DoubleMax;
    // Font slots 1 and 2 of DrawTextFont are the two font lines; any other slot is not touched.
    t.DrawTextFont[1] = s.DrawTextFont1;
    t.DrawTextFont[2] = s.DrawTextFont2;
    t.F_DrawTextItalic = s.F_DrawTextItalic;
    t.F_DrawTextBold = s.F_DrawTextBold;
    t.F_Use_BackPicture = s.F_Use_BackPicture;
    t.back_color = s.back_color;
    t.P_Menu_Language = s.P_Menu_Language;
}

RecordTable currentRecords()
{
    RecordTable records;
    for (std::size_t i = 0; i < kRecordCount; ++i)
        records[i] = Module_Records::records().*kRecordSlots[i];
    return records;
}

void setRecords(const RecordTable& records)
{
    for (std::size_t i = 0; i < kRecordCount; ++i)
        Module_Records::records().*kRecordSlots[i] = records[i];
}

ResumeState currentResumeState()
{
    const Module1::Settings& settings = Module1::settings();
    const Module_Animation::Options& animation = Module_Animation::options();
    const Module_StatStrategy::Modes& modes = Module_StatStrategy::modes();
    const int kind = Module1::rules().gamekind;
    ResumeState s;
    s.N_Credits = Module1::table().N_Credits;
    s.gamekind = rules::game_kind::chosenOrDefault(kind);
    s.Animation = animation.Animation;
    s.SoundPlay = settings.SoundPlay;
    s.F_PayMusic = settings.F_PayMusic;
    s.Notice = animation.Notice;
    s.Direction = animation.Direction;
    s.F_ShowEV = modes.F_ShowEV;
    s.F_ShowEV_beforeDraw = modes.F_ShowEV_beforeDraw;
    s.F_ShowBestPlay = modes.F_ShowBestPlay;
    s.F_ShowBestPlay_beforeDraw = modes.F_ShowBestPlay_beforeDraw;
    s.F_Pause_beforeDraw = settings.F_Pause_beforeDraw;
    s.F_StopOnMiss = modes.F_StopOnMiss;
    s.F_DealMode = settings.F_DealMode;
    // The pays saved are the rows in force, so a resumed game gets back any pays the player set.
    s.pays = currentPays();
    return s;
}

// --- the files ------------------------------------------------------------------

void ProgramFiles::Read_Preferences()
{
    // The first file of the session: what earlier runs left is cleared up
    // first. The menus change language before a message about the files can
    // show over them.
    const std::string notice = store_.beginSession();
    // The lambda runs after the settings are in use but before settle can show anything, so the
    // language switch and the session notice come ahead of any message about Pref1.
    loadPreferences([&notice] {
        Module1::Set_Menu_Language();
        if (!notice.empty())
            platform::messageBox().show(notice);
    });
}

void ProgramFiles::Reread_Preferences()
{
    // Nothing extra to apply: the menus keep their language until the next start.
    loadPreferences([] {});
}

void ProgramFiles::loadPreferences(const std::function<void()>& applied)
{
    const FileLines lines = store_.read(kPreferencesFile, kPreferencesRoom);
    // Taken before anything changes, so the fonts that a bad or missing file cannot supply stay as
    // they were.
    const Preferences current = currentPreferences();
    std::vector<std::string> found;
    if (lines.state == FileState::Read) {
        PreferencesRead read = readPreferences(lines, current);
        setPreferences(read.settings);
        found = std::move(read.messages);
        if (read.damaged)
            store_.keepBeforeRewrite(kPreferencesFile);
    } else {
        // Missing, unreadable or not a file: the built-in values, with the current fonts kept.
        setPreferences(builtInPreferences(current));
    }
    applied();
    // settle gets the lines of the values now in use, so a damaged or unreadable file is replaced
    // by exactly what the player sees; a missing file brings no message here.
    store_.settle(kPreferencesFile, lines, found, preferenceLines(currentPreferences()));
}

void ProgramFiles::Write_Preferences() { store_.write(kPreferencesFile, preferenceLines(currentPreferences())); }

void ProgramFiles::Read_Records()
{
    const FileLines lines = store_.read(kRecordsFile, kRecordsRoom);
    const RecordsRead read = readRecords(lines);
    setRecords(read.records);
    if (read.damaged)
        store_.keepBeforeRewrite(kRecordsFile);
    // The records reader gives no messages of its own, so settle speaks only when the file could
    // not be read; a damaged Records is kept at its next write.
    store_.settle(kRecordsFile, lines, {}, recordLines(currentRecords()));
}

void ProgramFiles::Write_Records() { store_.write(kRecordsFile, recordLines(currentRecords())); }

void ProgramFiles::Read_DefaultPay()
{
    const FileLines lines = store_.read(kDefaultPayFile, kDefaultPayRoom);
    const DefaultPayRead read = readDefaultPays(lines);
    // The whole table is replaced by what the reader built.
    Module1::defaultPays().Default_RHO = read.table;
    if (read.damaged)
        store_.keepBeforeRewrite(kDefaultPayFile);
    store_.settle(kDefaultPayFile, lines, read.messages, defaultPayLines(Module1::defaultPays().Default_RHO));
}

void ProgramFiles::Write_DefaultPay()
{
    store_.write(kDefaultPayFile, defaultPayLines(Module1::defaultPays().Default_RHO));
}

void ProgramFiles::Read_Resume()
{
    const FileLines lines = store_.read(kResumeFile, kResumeRoom);
    // Without a usable file the credits and options set at start stay, and only the game is
    // installed.
    if (lines.state != FileState::Read) {
        Module1::Set_Games();
        store_.settle(kResumeFile, lines, {}, resumeLines(currentResumeState()));
        return;
    }
    const ResumeRead read = readResume(lines);
    std::vector<std::string> found = read.messages;
    const ResumeState& s = read.state;

    Module1::Settings& settings = Module1::settings();
    Module_Animation::Options& animation = Module_Animation::options();
    Module_StatStrategy::Modes& modes = Module_StatStrategy::modes();
    Module1::table().N_Credits = s.N_Credits;
    // Set before Set_Games, which installs the game of this kind.
    Module1::rules().gamekind = s.gamekind;
    animation.Animation = s.Animation;
    settings.SoundPlay = s.SoundPlay;
    settings.F_PayMusic = s.F_PayMusic;
    animation.Notice = s.Notice;
    animation.Direction = s.Direction;
    modes.F_ShowEV = s.F_ShowEV;
    modes.F_ShowEV_beforeDraw = s.F_ShowEV_beforeDraw;
    modes.F_ShowBestPlay = s.F_ShowBestPlay;
    modes.F_ShowBestPlay_beforeDraw = s.F_ShowBestPlay_beforeDraw;
    settings.F_Pause_beforeDraw = s.F_Pause_beforeDraw;
    modes.F_StopOnMiss = s.F_StopOnMiss;
    settings.F_DealMode = s.F_DealMode;
    // The menu check marks follow the options just set.
    play::showOptionMarks();

    // Set_Games installs the game with the pays its rules give; the saved pays are laid over them
    // below.
    Module1::Set_Games();
    if (read.gameReplaced) {
        // The saved pays belong to a game the file no longer names: the game
        // put in its place gets its own.
        installStoredDefaultPays();
        Module1::Set_C_RHO();
    } else if (!read.payLine.empty()) {
        // The pay line is checked against the row count of the game just installed; a line that
        // does not fit gives no pays at all.
        if (const std::optional<std::vector<double>> pays = readResumePays(read.payLine, currentRows())) {
            for (std::size_t i = 0; i < pays->size(); ++i)
                Module1::rules().RHO[i + 1] = (*pays)[i];
        } else {
            // A table no player could have set (a losing hand that pays, a
            // row too many or too few) is not played, none of its rows: the
            // game's own default pays take its place.
            if (std::find(found.begin(), found.end(), kResumeWrongMessage) == found.end())
                found.push_back(kResumeWrongMessage);
            installStoredDefaultPays();
        }
        Module1::Set_C_RHO();
    }

    // restored carries the pays now in force rather than the file's, so resumeDamaged compares the
    // file with the state actually put in use.
    ResumeState restored = s;
    restored.pays = currentPays();
    // Any message, or a file that differs from that state, has the file kept before it is next
    // rewritten.
    if (!found.empty() || resumeDamaged(lines, restored))
        store_.keepBeforeRewrite(kResumeFile);
    store_.settle(kResumeFile, lines, found, resumeLines(currentResumeState()));
}

void ProgramFiles::Write_Resume() { store_.write(kResumeFile, resumeLines(currentResumeState())); }

// --- the pay-schedule editor -------------------------------------------------------

PaySchedule currentPaySchedule()
{
    // While a double-or-nothing game is pending the rules in force are its
    // own; the editor still names the game whose pays it edits.
    const Module1::Rules& r = Module1::rules();
    const rules::GameRecord* game = rules::currentGame();
    // The game record's own rule name wins over the name in the rules in force.
    const std::string title = game ? std::string(game->ruleName) : r.Rule_Name;
    std::vector<std::string> names;
    for (int row = 1; row <= currentRows(); ++row) {
        const int name = r.RH[static_cast<std::size_t>(row)];
        // A row whose hand index falls outside HS gets an empty name.
        names.push_back(name >= 0 && name < static_cast<int>(r.HS.size()) ? r.HS[static_cast<std::size_t>(name)]
                                                                          : std::string());
    }
    return makePaySchedule(title, names, currentPays());
}

void applyPays(const std::vector<double>& pays)
{
    // The last row is left out: with 9 rows, pays[0..7] go to RHO[1..8] and RHO[9] stays. std::max
    // keeps a count of 0 rows from wrapping to a huge size_t.
    const std::size_t editable = static_cast<std::size_t>(std::max(currentRows() - 1, 0));
    for (std::size_t i = 0; i < pays.size() && i < editable; ++i)
        Module1::rules().RHO[i + 1] = pays[i];
    paysChanged();
}

void installFactoryPays(ProgramFiles& files)
{
    // The factory pays straight from the game's record: installing the
    // whole game again would also replace the rules of a double-or-nothing
    // game in progress.
    if (const rules::GameRecord* game = rules::currentGame()) {
        // Rows past either the record's table or the game in force are left as they are.
        for (int row = 1; row <= game->table.rows && row <= currentRows(); ++row)
            Module1::rules().RHO[static_cast<std::size_t>(row)] = game->table.row[static_cast<std::size_t>(row)].pay;
    }
    // Stored after RHO is set, so the defaults written are the factory pays.
    storeDefaultsOfCurrentGame();
    files.Write_DefaultPay();
    paysChanged();
}

void restoreDefaultPays()
{
    const int kind = Module1::rules().gamekind;
    // The stored rows are copied as they stand; a kind out of range leaves the pays unchanged but
    // still reprices and redraws.
    if (kind >= 1 && kind <= kHighestKind) {
        const int rows = std::min(currentRows(), kDefaultPayRows);
        for (int row = 1; row <= rows; ++row)
            Module1::rules().RHO[static_cast<std::size_t>(row)] =
                Module1::defaultPays().Default_RHO[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)];
    }
    paysChanged();
}

void storePaysAsDefault(ProgramFiles& files, const std::vector<double>& pays)
{
    // applyPays leaves the last row alone, so the default stored for it is its pay in force.
    applyPays(pays);
    storeDefaultsOfCurrentGame();
    files.Write_DefaultPay();
}

rules::Rgb backgroundColour() { return Module1::settings().back_color; }

void setBackgroundColour(rules::Rgb colour) { Module1::settings().back_color = colour; }

bool backPictureShown() { return Module1::settings().F_Use_BackPicture; }

void setBackPictureShown(bool shown) { Module1::settings().F_Use_BackPicture = shown; }

int currentCredits() { return Module1::table().N_Credits; }

void setCredits(int credits)
{
    Module1::table().N_Credits = credits;
    play::ports::display().Show_Credits();
}

}  // namespace storage
