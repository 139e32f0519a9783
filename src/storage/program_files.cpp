#include "storage/program_files.h"

#include "play/double_state.h"
#include "play/play_state.h"
#include "play/ports.h"
#include "play/records.h"
#include "play/settings.h"
#include "platform/services.h"
#include "rules/game_catalogue.h"
#include "rules/game_rules.h"
#include "rules/module1.h"
#include "storage/default_pay_file.h"
#include "storage/default_rho.h"

#include <algorithm>
#include <array>

namespace storage {

namespace {

// The records in file order.
constexpr std::array<Module_Records::Record*, kRecordCount> kRecordSlots{
    &Module_Records::MaxWins_MainorFG,   &Module_Records::MaxInt_FG,
    &Module_Records::MinInt_FG,          &Module_Records::MaxTimes_SeqHits,
    &Module_Records::MaxTimes_SeqNonHits, &Module_Records::MaxInt_Jackpot,
    &Module_Records::MinInt_Jackpot,     &Module_Records::MaxWins_Doublegame,
    &Module_Records::MaxSucceeds_Doublegame, &Module_Records::MaxTimes_FG,
};

void showAll(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        platform::messageBox().show(message);
}

void setOption(bool& option, const char* item, bool on)
{
    option = on;
    play::window().setChecked(item, on);
}

// One checked item of three: off, after the draw, before and after.
void checkModeGroup(const char* off, const char* after, const char* before, bool shown, bool beforeDraw)
{
    play::window().setChecked(before, beforeDraw);
    play::window().setChecked(after, shown && !beforeDraw);
    play::window().setChecked(off, !shown && !beforeDraw);
}

int currentRows()
{
    return std::clamp(Module1::N_HandswithReturn_Main, 0, static_cast<int>(Module1::RHO.size()) - 1);
}

std::vector<double> currentPays()
{
    return {Module1::RHO.begin() + 1, Module1::RHO.begin() + 1 + currentRows()};
}

void redrawPayTable()
{
    // The double-or-nothing view stays up; the pays show at the next game.
    if (Module_DoubleDown::DD_TryLuck == 0)
        play::display().Draw_HandsTable();
}

void paysChanged()
{
    Module1::Set_C_RHO();
    redrawPayTable();
}

void storeDefaultsOfCurrentGame()
{
    const int kind = Module1::gamekind;
    if (kind < 1 || kind > kHighestKind)
        return;
    const int rows = std::min(currentRows(), kDefaultPayRows);
    for (int row = 1; row <= rows; ++row)
        Module1::Default_RHO[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)] =
            Module1::RHO[static_cast<std::size_t>(row)];
}

}  // namespace

// --- plain values -------------------------------------------------------------

Preferences currentPreferences()
{
    using namespace Module1;
    return {P_DealSpeed, P_FlipSpeed, P_PayoutSpeed, P_DuringVFPlay, N_MaxBet, N_RideMax, N_DoubleMax,
            DrawTextFont[1], DrawTextFont[2], F_DrawTextItalic, F_DrawTextBold, F_Use_BackPicture,
            back_color, P_Menu_Language};
}

void setPreferences(const Preferences& s)
{
    using namespace Module1;
    P_DealSpeed = s.P_DealSpeed;
    P_FlipSpeed = s.P_FlipSpeed;
    P_PayoutSpeed = s.P_PayoutSpeed;
    P_DuringVFPlay = s.P_DuringVFPlay;
    N_MaxBet = s.N_MaxBet;
    N_RideMax = s.N_RideMax;
    N_DoubleMax = s.N_DoubleMax;
    DrawTextFont[1] = s.DrawTextFont1;
    DrawTextFont[2] = s.DrawTextFont2;
    F_DrawTextItalic = s.F_DrawTextItalic;
    F_DrawTextBold = s.F_DrawTextBold;
    F_Use_BackPicture = s.F_Use_BackPicture;
    back_color = s.back_color;
    P_Menu_Language = s.P_Menu_Language;
}

RecordTable currentRecords()
{
    RecordTable records;
    for (std::size_t i = 0; i < kRecordCount; ++i)
        records[i] = *kRecordSlots[i];
    return records;
}

void setRecords(const RecordTable& records)
{
    for (std::size_t i = 0; i < kRecordCount; ++i)
        *kRecordSlots[i] = records[i];
}

ResumeState currentResumeState()
{
    ResumeState s;
    s.N_Credits = Module1::N_Credits;
    s.gamekind = Module1::gamekind == 0 ? 1 : Module1::gamekind;
    s.Animation = Module_Animation::Animation;
    s.SoundPlay = Module1::SoundPlay;
    s.F_PayMusic = Module1::F_PayMusic;
    s.Notice = Module_Animation::Notice;
    s.Direction = Module_Animation::Direction;
    s.F_ShowEV = Module_StatStrategy::F_ShowEV;
    s.F_ShowEV_beforeDraw = Module_StatStrategy::F_ShowEV_beforeDraw;
    s.F_ShowBestPlay = Module_StatStrategy::F_ShowBestPlay;
    s.F_ShowBestPlay_beforeDraw = Module_StatStrategy::F_ShowBestPlay_beforeDraw;
    s.F_Pause_beforeDraw = Module1::F_Pause_beforeDraw;
    s.tutorStop = play::window().isChecked("Tutor_Stop");
    s.F_DealMode = Module1::F_DealMode;
    s.pays = currentPays();
    return s;
}

// --- the files ------------------------------------------------------------------

void ProgramFiles::Read_Preferences()
{
    const FileLines lines = store_.read(kPreferencesFile, kPreferencesRoom);
    const Preferences current = currentPreferences();
    if (lines.state != FileState::Read) {
        setPreferences(builtInPreferences(current));
        return;
    }
    const PreferencesRead read = readPreferences(lines, current);
    setPreferences(read.settings);
    if (read.damaged)
        store_.keepBeforeRewrite(kPreferencesFile);
    showAll(read.messages);
}

void ProgramFiles::Write_Preferences()
{
    store_.write(kPreferencesFile, preferenceLines(currentPreferences()));
}

void ProgramFiles::Read_Records()
{
    const RecordsRead read = readRecords(store_.read(kRecordsFile, kRecordsRoom));
    setRecords(read.records);
    if (read.damaged)
        store_.keepBeforeRewrite(kRecordsFile);
}

void ProgramFiles::Write_Records()
{
    store_.write(kRecordsFile, recordLines(currentRecords()));
}

void ProgramFiles::Read_DefaultPay()
{
    const DefaultPayRead read = readDefaultPays(store_.read(kDefaultPayFile, kDefaultPayRoom));
    Module1::Default_RHO = read.table;
    if (read.damaged)
        store_.keepBeforeRewrite(kDefaultPayFile);
    showAll(read.messages);
}

void ProgramFiles::Write_DefaultPay()
{
    store_.write(kDefaultPayFile, defaultPayLines(Module1::Default_RHO));
}

void ProgramFiles::Read_Resume()
{
    const FileLines lines = store_.read(kResumeFile, kResumeRoom);
    if (lines.state != FileState::Read) {
        Module1::Set_Games();
        return;
    }
    const ResumeRead read = readResume(lines);
    showAll(read.messages);
    const ResumeState& s = read.state;

    Module1::N_Credits = s.N_Credits;
    Module1::gamekind = s.gamekind;
    setOption(Module_Animation::Animation, "Option_Animation", s.Animation);
    setOption(Module1::SoundPlay, "Option_sound", s.SoundPlay);
    setOption(Module1::F_PayMusic, "Option_PayMusic", s.F_PayMusic);
    setOption(Module_Animation::Notice, "Option_Notice", s.Notice);
    setOption(Module_Animation::Direction, "Option_Direct", s.Direction);
    Module_StatStrategy::F_ShowEV = s.F_ShowEV;
    Module_StatStrategy::F_ShowEV_beforeDraw = s.F_ShowEV_beforeDraw;
    checkModeGroup("Tutor_ShowEV_off", "Tutor_ShowEV", "Tutor_ShowEV_beforeDraw", s.F_ShowEV, s.F_ShowEV_beforeDraw);
    Module_StatStrategy::F_ShowBestPlay = s.F_ShowBestPlay;
    Module_StatStrategy::F_ShowBestPlay_beforeDraw = s.F_ShowBestPlay_beforeDraw;
    checkModeGroup("Tutor_ShowBestPlay_off", "Tutor_ShowBestPlay", "Tutor_ShowBestPlay_beforeDraw", s.F_ShowBestPlay,
                   s.F_ShowBestPlay_beforeDraw);
    setOption(Module1::F_Pause_beforeDraw, "Tutor_Pause_beforeDraw", s.F_Pause_beforeDraw);
    play::window().setChecked("Tutor_Stop", s.tutorStop);
    Module1::F_DealMode = s.F_DealMode;
    play::window().setChecked("Tutor_Deal_Hardhand", s.F_DealMode);
    play::window().setChecked("Tutor_Deal_Random", !s.F_DealMode);

    Module1::Set_Games();
    if (!read.payLine.empty()) {
        const PaysRestored pays = readResumePays(read.payLine, currentRows(), currentPays());
        const bool said = std::find(read.messages.begin(), read.messages.end(), kResumeWrongMessage) != read.messages.end();
        if (pays.wrong && !said)
            platform::messageBox().show(kResumeWrongMessage);
        for (std::size_t i = 0; i < pays.pays.size(); ++i)
            Module1::RHO[i + 1] = pays.pays[i];
        Module1::Set_C_RHO();
    }

    ResumeState restored = s;
    restored.pays = currentPays();
    if (!read.messages.empty() || resumeDamaged(lines, restored))
        store_.keepBeforeRewrite(kResumeFile);
}

void ProgramFiles::Write_Resume()
{
    store_.write(kResumeFile, resumeLines(currentResumeState()));
}

// --- the pay-schedule editor -------------------------------------------------------

PaySchedule currentPaySchedule()
{
    // While a double-or-nothing game is pending the rules in force are its
    // own; the editor still names the game whose pays it edits.
    const rules::GameRecord* game = rules::findGame(Module1::gamekind == 0 ? 1 : Module1::gamekind);
    const std::string title = game ? std::string(game->ruleName) : Module1::Rule_Name;
    std::vector<std::string> names;
    for (int row = 1; row <= currentRows(); ++row) {
        const int name = Module1::RH[static_cast<std::size_t>(row)];
        names.push_back(name >= 0 && name < static_cast<int>(Module1::HS.size()) ? Module1::HS[static_cast<std::size_t>(name)]
                                                                                 : std::string());
    }
    return makePaySchedule(title, names, currentPays());
}

void applyPays(const std::vector<double>& pays)
{
    const std::size_t editable = static_cast<std::size_t>(std::max(currentRows() - 1, 0));
    for (std::size_t i = 0; i < pays.size() && i < editable; ++i)
        Module1::RHO[i + 1] = pays[i];
    paysChanged();
}

void installFactoryPays(ProgramFiles& files)
{
    // The factory pays straight from the game's record: installing the
    // whole game again would also replace the rules of a double-or-nothing
    // game in progress.
    if (const rules::GameRecord* game = rules::findGame(Module1::gamekind == 0 ? 1 : Module1::gamekind)) {
        for (int row = 1; row <= game->table.rows && row <= currentRows(); ++row)
            Module1::RHO[static_cast<std::size_t>(row)] = game->table.row[static_cast<std::size_t>(row)].pay;
    }
    storeDefaultsOfCurrentGame();
    files.Write_DefaultPay();
    paysChanged();
}

void restoreDefaultPays()
{
    const int kind = Module1::gamekind;
    if (kind >= 1 && kind <= kHighestKind) {
        const int rows = std::min(currentRows(), kDefaultPayRows);
        for (int row = 1; row <= rows; ++row)
            Module1::RHO[static_cast<std::size_t>(row)] =
                Module1::Default_RHO[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)];
    }
    paysChanged();
}

void storePaysAsDefault(ProgramFiles& files, const std::vector<double>& pays)
{
    applyPays(pays);
    storeDefaultsOfCurrentGame();
    files.Write_DefaultPay();
}

rules::Rgb backgroundColour()
{
    return Module1::back_color;
}

void setBackgroundColour(rules::Rgb colour)
{
    Module1::back_color = colour;
}

bool backPictureShown()
{
    return Module1::F_Use_BackPicture;
}

void setBackPictureShown(bool shown)
{
    Module1::F_Use_BackPicture = shown;
}

int currentCredits()
{
    return Module1::N_Credits;
}

void setCredits(int credits)
{
    Module1::N_Credits = credits;
    play::display().Show_Credits();
}

}  // namespace storage
