#include "support/fake_play_ports.h"

#include "play/animation_options.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "play/tutor_modes.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

namespace testing_support {

namespace {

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
    return "?";
}

}  // namespace

long PlayLog::countPrefix(std::string_view prefix) const
{
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
}

long PlayLog::find(std::string_view line, long from) const
{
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
    for (int i = 0; i < 5; ++i)
        cards.emplace_back(log, "card" + std::to_string(i));
}

void RecordingDisplay::Set_TextFont()
{
    log_.add("Set_TextFont");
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
    metersShown.emplace_back(Module1::table().N_Win, Module1::table().N_Credits);
}

void RecordingDisplay::Show_Cardi(int i, int code)
{
    log_.add("Show_Cardi " + std::to_string(i) + " " + std::to_string(code));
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
    if (resumeKind != 0)
        Module1::rules().gamekind = resumeKind;
    Module1::Set_Games();
}

FakePlayPorts::FakePlayPorts() : previous_(play::ports::ports())
{
    play::ports::ports() = {&display, &sound, &tutor, &window, &files};
}

FakePlayPorts::~FakePlayPorts() { play::ports::ports() = previous_; }

}  // namespace testing_support
