/*
 * Implements the recording play ports. Every call appends a line to the shared PlayLog. The
 * display also updates a ShownTable from the game's state read at the moment of each call.
 * differencesFromTheGame and differencesFromTheLastHand compare that ShownTable with the game's
 * current figures and with the last hand, and format each mismatch with the text helpers.
 * FakePlayPorts saves the global port set, installs its five fakes in its place, and wires the
 * tutor to the display's ShownTable.
 */
#include "support/fake_play_ports.h"

#include "play/animation_options.h"
#include "play/double/double_state.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/count_shared.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

namespace testing_support {

namespace {

std::string text(int value) { return std::to_string(value); }
std::string text(bool value) { return value ? "yes" : "no"; }
// Strings are quoted so that an empty or spaced caption stays readable in a difference message.
std::string text(const std::string& value) { return "\"" + value + "\""; }
std::string text(const std::set<int>& rows)
{
    std::string out = "{";
    for (int r : rows)
        out += (out.size() > 1 ? " " : "") + std::to_string(r);
    return out + "}";
}
// For example, {1: 1, 6: 50} prints as "{column 1: BET 1 column 6: BET 50}".
std::string text(const std::map<int, int>& columns)
{
    std::string out = "{";
    for (const auto& [column, wager] : columns)
        out += (out.size() > 1 ? " " : "") + std::string("column ") + std::to_string(column) + ": BET "
               + std::to_string(wager);
    return out + "}";
}

// Each of the five values goes through the matching overload above; this formats the cards and the
// HELD marks.
template <typename T>
std::string text(const std::array<T, 5>& five)
{
    std::string out = "{";
    for (const T& v : five)
        out += (out.size() > 1 ? " " : "") + text(v);
    return out + "}";
}

std::string rgb(rules::Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

const char* controlName(play::ports::StyledControl c)
{
    switch (c) {
    case play::ports::StyledControl::Card0: return "Card0";
    case play::ports::StyledControl::Card1: return "Card1";
    case play::ports::StyledControl::Card2: return "Card2";
    case play::ports::StyledControl::Card3: return "Card3";
    case play::ports::StyledControl::Card4: return "Card4";
    case play::ports::StyledControl::BetMeter: return "BetMeter";
    case play::ports::StyledControl::WinMeter: return "WinMeter";
    case play::ports::StyledControl::CreditsMeter: return "CreditsMeter";
    case play::ports::StyledControl::PayTable: return "PayTable";
    case play::ports::StyledControl::TutorBox: return "TutorBox";
    case play::ports::StyledControl::InstructionLine: return "InstructionLine";
    }
    // Values outside the switch print as "?".
    return "?";
}

}  // namespace

long PlayLog::countPrefix(std::string_view prefix) const
{
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
}

long PlayLog::find(std::string_view line, long from) const
{
    // A negative from is treated as 0.
    for (long i = std::max(from, 0L); i < static_cast<long>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)] == line)
            return i;
    return -1;
}

const char* soundName(play::ports::Sound s)
{
    using play::ports::Sound;
    switch (s) {
    case Sound::DealACard: return "DealACard";
    case Sound::Puwa: return "Puwa";
    case Sound::Kotox: return "Kotox";
    case Sound::Syarapon: return "Syarapon";
    case Sound::Pipipi: return "Pipipi";
    case Sound::Bubibubi: return "Bubibubi";
    case Sound::Attain: return "Attain";
    case Sound::Join: return "Join";
    case Sound::Trimph: return "Trimph";
    case Sound::Newsintro: return "Newsintro";
    case Sound::Fanfare: return "Fanfare";
    case Sound::Surprize: return "Surprize";
    case Sound::Puwa2: return "Puwa2";
    case Sound::Poi: return "Poi";
    case Sound::Rescue: return "Rescue";
    case Sound::Switch: return "Switch";
    case Sound::Itemget: return "Itemget";
    case Sound::PayMusic: return "PayMusic";
    }
    return "?";
}

void RecordingSurface::setForeColor(rules::Rgb c) { add("color " + rgb(c)); }
void RecordingSurface::setTextFont(std::string_view font) { add("font " + std::string(font)); }
void RecordingSurface::setTextSize(int points) { add("size " + std::to_string(points)); }
void RecordingSurface::setPenWidth(int pixels) { add("pen " + std::to_string(pixels)); }

void RecordingSurface::fillRoundRect(int x, int y, int w, int h, int aw, int ah)
{
    add("fill " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h)
        + " arc " + std::to_string(aw) + "," + std::to_string(ah));
}

void RecordingSurface::drawRect(int x, int y, int w, int h)
{
    add("rect " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h));
}

void RecordingSurface::drawString(std::string_view text, int x, int y, int wrap)
{
    // Only the exact text "HELD", on a surface given a heldMark, sets the mark; the call is logged
    // either way.
    if (heldMark && text == "HELD")
        *heldMark = true;
    add("text \"" + std::string(text) + "\" " + std::to_string(x) + "," + std::to_string(y) + " wrap "
        + std::to_string(wrap));
}

void RecordingSurface::drawCard(int code, int x, int y)
{
    add("card " + std::to_string(code) + " " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingSurface::eraseToBackground() { add("erase"); }

RecordingDisplay::RecordingDisplay(PlayLog& log) : table(log, "table"), log_(log)
{
    // The five card surfaces are named card0 to card4, and each one's heldMark points at its slot
    // in shown.held, so drawing "HELD" on a card marks it shown.
    for (int i = 0; i < 5; ++i)
        cards.emplace_back(log, "card" + std::to_string(i));
    for (std::size_t i = 0; i < 5; ++i)
        cards[i].heldMark = &shown.held[i];
}

void RecordingDisplay::Deal_5BackCards()
{
    log_.add("Deal_5BackCards");
    // 0 stands for a card back.
    shown.cards = {0, 0, 0, 0, 0};
}

void RecordingDisplay::A_iEraseCardCanvas(int i)
{
    log_.add("erase " + std::to_string(i));
    // Erasing a card also clears its HELD mark. An index outside 0 to 4 is only logged.
    if (i >= 0 && i < 5)
        shown.held[static_cast<std::size_t>(i)] = false;
}

void RecordingDisplay::Set_TextFont()
{
    log_.add("Set_TextFont");
    // Like the display's own, this sets the italic setting in the shared settings.
    Module1::settings().F_DrawTextItalic = true;
}

void RecordingDisplay::setItalic(play::ports::StyledControl c, bool on)
{
    log_.add(std::string("italic ") + controlName(c) + (on ? " on" : " off"));
}

void RecordingDisplay::setBold(play::ports::StyledControl c, bool on)
{
    log_.add(std::string("bold ") + controlName(c) + (on ? " on" : " off"));
}

void RecordingDisplay::Show_Credits()
{
    log_.add("Show_Credits");
    // Both meters are noted at each drawing, so a test can follow how WIN and CREDITS moved
    // together.
    metersShown.emplace_back(Module1::table().N_Win, Module1::table().N_Credits);
    shown.credits = Module1::table().N_Credits;
}

void RecordingDisplay::Show_Msg(int k)
{
    log_.add("Show_Msg " + std::to_string(k));
    shown.strip = k;
}

void RecordingDisplay::Show_Wager()
{
    log_.add("Show_Wager");
    shown.bet = Module1::table().N_Wager;
}

void RecordingDisplay::Show_Win()
{
    log_.add("Show_Win");
    shown.win = Module1::table().N_Win;
}

void RecordingDisplay::setWinCaption(std::string_view caption)
{
    log_.add("caption " + std::string(caption));
    shown.winCaption = caption;
}

void RecordingDisplay::Draw_Instruction()
{
    log_.add("Draw_Instruction");
    shown.instructionStatus = Module1::statusNumber(Module1::table().GameStatus);
    shown.instructionFast = Module1::table().AutoFast || Module1::table().VeryFast;
}

void RecordingDisplay::Draw_GameCounter()
{
    log_.add("Draw_GameCounter");
    shown.counter = Module1::table().N_GamePlayed;
}

void RecordingDisplay::Draw_HandsTable()
{
    log_.add("Draw_HandsTable");
    // A fresh pay table starts with no rows lit and no columns marked.
    shown.litRows.clear();
    shown.markedColumns.clear();
}

void RecordingDisplay::Draw_OddsTable()
{
    log_.add("Draw_OddsTable");
    markWager();
}

void RecordingDisplay::markWager()
{
    // As the pay table marks a wager: bets 1 to 5 in their own column (the
    // step before goes back to plain), higher bets in column 5, the maximum
    // in the max-bet column.
    const int w = Module1::table().N_Wager;
    const int m = Module1::settings().N_MaxBet;
    // Worked example with a maximum of 50: a wager of 3 unmarks column 2 and marks column 3; a
    // wager of 10 marks column 5; a wager of 50 marks column 6. A wager below 1 marks nothing.
    // When the maximum is 5 or less, the first branch takes the maximum itself.
    if (w >= 1 && w <= 5) {
        shown.markedColumns.erase(w - 1);
        shown.markedColumns[w] = w;
    } else if (w >= 6 && w < m) {
        shown.markedColumns[5] = w;
    } else if (w >= m && w >= 1) {
        shown.markedColumns[6] = w;
    }
}

void RecordingDisplay::Draw_OddsTablewClear()
{
    log_.add("Draw_OddsTablewClear");
    const int w = Module1::table().N_Wager;
    const int m = Module1::settings().N_MaxBet;
    // At a maximum bet of 6 or more, column 5 is unmarked before column 6 is marked, so stepping
    // up to the maximum leaves column 6 alone.
    if (w == m && w >= 6) {
        shown.markedColumns.erase(5);
        shown.markedColumns[6] = w;
    } else {
        markWager();
    }
}

void RecordingDisplay::Draw_WinTable()
{
    log_.add("Draw_WinTable");
    const Module1::Rules& rs = Module1::rules();
    const int code = rs.HRank;
    // An HRank outside InvRH gives row 0, which is never lit. A row lights only when it lies from
    // 1 to N_HandswithReturn - 1 and its RHO is above 0.
    const int row = code >= 0 && code < static_cast<int>(rs.InvRH.size()) ? rs.InvRH[code] : 0;
    if (row >= 1 && row < rs.N_HandswithReturn && rs.RHO[row] > 0.0)
        shown.litRows.insert(row);
}

void RecordingDisplay::Show_Cardi(int i, int code)
{
    log_.add("Show_Cardi " + std::to_string(i) + " " + std::to_string(code));
    if (i >= 0 && i < 5)
        shown.cards[static_cast<std::size_t>(i)] = code;
}

void RecordingTutor::drawBox(const char* call)
{
    log_.add(call);
    // Without a ShownTable, only the call is logged; with one, positions 1 to 5 of D_Cards are
    // copied into slots 0 to 4.
    if (shown)
        for (std::size_t p = 0; p < 5; ++p)
            shown->tutorBoxHand[p] = Module_Count::shared().D_Cards[p + 1];
}

void RecordingDisplay::Show_SmallPipsi(int i, int code, int slot)
{
    log_.add("pips " + std::to_string(i) + " " + std::to_string(code) + " slot " + std::to_string(slot));
}

void RecordingDisplay::Show_JokerTimesi(int i, int label)
{
    log_.add("times " + std::to_string(i) + " " + std::to_string(label));
}

void RecordingFiles::Read_Preferences()
{
    log_.add("files Read_Preferences");
    // Without hasPreferences, only the call is logged and the settings stay as they were.
    if (!hasPreferences)
        return;
    Module1::settings().N_MaxBet = maxBet;
    Module1::settings().N_RideMax = rideMax;
    Module1::settings().N_DoubleMax = doubleMax;
    Module1::settings().P_Menu_Language = language;
    Module1::settings().F_DrawTextItalic = italic;
    Module1::settings().F_DrawTextBold = bold;
}

void RecordingFiles::Read_Resume()
{
    log_.add("files Read_Resume");
    // A resumeKind of 0 leaves gamekind unchanged; Set_Games runs in both cases.
    if (resumeKind != 0)
        Module1::rules().gamekind = resumeKind;
    Module1::Set_Games();
}

std::vector<std::string> differencesFromTheGame(const ShownTable& shown)
{
    const Module1::Table& t = Module1::table();
    const Module1::Rules& rs = Module1::rules();
    std::vector<std::string> differences;
    // For example, a mismatch reads "BET meter shows 3, the game has 5".
    auto expect = [&](const char* what, const auto& seen, const auto& truth) {
        if (!(seen == truth))
            differences.push_back(std::string(what) + " shows " + text(seen) + ", the game has " + text(truth));
    };
    const int status = Module1::statusNumber(t.GameStatus);
    expect("BET meter", shown.bet, t.N_Wager);
    expect("WIN meter", shown.win, t.N_Win);
    expect("WIN caption", shown.winCaption,
           std::string(t.GameStatus == Module1::game_status::Ready && t.N_Win > 0 ? "WON" : "WIN"));
    expect("CREDITS meter", shown.credits, t.N_Credits);
    expect("game counter", shown.counter, t.N_GamePlayed);
    expect("message strip", shown.strip, status);
    expect("instruction line's status", shown.instructionStatus, status);
    // Between games, the instruction line is always expected to have been drawn outside the fast
    // modes.
    expect("instruction line in a fast mode", shown.instructionFast, false);

    const int w = t.N_Wager;
    const int m = Module1::settings().N_MaxBet;
    std::map<int, int> marked;
    // At most one column is expected. For example, with a maximum of 50, a wager of 20 expects {5:
    // 20} and a wager of 0 expects nothing.
    if (w >= 1)
        marked[w <= 5 ? w : w < m ? 5 : 6] = w;
    expect("pay table's marked columns", shown.markedColumns, marked);

    std::set<int> lit;
    const int row = rs.HRank >= 0 && rs.HRank < static_cast<int>(rs.InvRH.size()) ? rs.InvRH[rs.HRank] : 0;
    // Nothing is lit while the status is Wagered, and a row counts as lit only when its RHO is at
    // least 1.
    if (t.GameStatus != Module1::game_status::Wagered && row >= 1 && row < rs.N_HandswithReturn && rs.RHO[row] >= 1.0)
        lit.insert(row);
    expect("pay table's lit rows", shown.litRows, lit);
    return differences;
}

std::vector<std::string> differencesFromTheLastHand(const ShownTable& shown)
{
    std::array<int, 5> hand{};
    std::array<bool, 5> held{};
    for (std::size_t p = 0; p < 5; ++p) {
        hand[p] = Module_Count::shared().D_Cards[p + 1];
        // The hand comes from D_Cards positions 1 to 5 and the HELD marks from Btn_Select slots 0
        // to 4, matching shown's slot order.
        held[p] = Module_DoubleDown::doubleDown().Btn_Select[p];
    }
    std::vector<std::string> differences;
    auto expect = [&](const char* what, const auto& seen, const auto& truth) {
        if (seen != truth)
            differences.push_back(std::string(what) + " shows " + text(seen) + ", the hand has " + text(truth));
    };
    expect("the cards", shown.cards, hand);
    expect("the HELD marks", shown.held, held);
    expect("the tutor's box", shown.tutorBoxHand, hand);
    return differences;
}

FakePlayPorts::FakePlayPorts() : previous_(play::ports::ports())
{
    // The tutor writes into the display's ShownTable, so one table gathers both the cards and the
    // tutor's box. previous_ is saved before the global ports are replaced, in the order display,
    // sound, tutor, window, files.
    tutor.shown = &display.shown;
    play::ports::ports() = {&display, &sound, &tutor, &window, &files};
}

// Destruction puts back the ports saved at construction.
FakePlayPorts::~FakePlayPorts() { play::ports::ports() = previous_; }

}  // namespace testing_support
