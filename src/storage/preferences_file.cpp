#include "storage/preferences_file.h"

#include "storage/limits.h"
#include "storage/numbers.h"

#include <array>

namespace storage {

namespace {

std::string preferencesMessage(int line) { return "Illeagal Preferences but modified. -" + std::to_string(line); }

// Lines 1..3: one of the listed digits exactly, else the fallback and the
// line's message.
int readLevel(const FileLines& lines, int n, int highest, int fallback, std::vector<std::string>& messages)
{
    const std::string& text = lines.line(static_cast<std::size_t>(n));
    // Only a single digit from 0 to highest passes. With highest 3, "3" passes, while "4", "03"
    // and "" fall back.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '0' + highest)
        return text[0] - '0';
    messages.push_back(preferencesMessage(n));
    return fallback;
}

int readLimit(const FileLines& lines, int n, LimitRange range, int fallback, std::vector<std::string>& messages)
{
    if (const std::optional<int> value = limitFromText(lines.line(static_cast<std::size_t>(n)), range))
        return *value;
    messages.push_back(preferencesMessage(n));
    return fallback;
}

// A font name is a short line of printable text; anything else (a line of
// binary garbage) keeps the font in use.
bool usableFontName(const std::string& text)
{
    // Up to 255 bytes, none of them a control character; bytes from 0x80 up pass, so UTF-8 names
    // are kept.
    if (text.empty() || text.size() > 255)
        return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // A character that is not a hex digit counts as 0.
    return 0;
}

}  // namespace

Preferences builtInPreferences(const Preferences& current)
{
    // Every setting takes its built-in value except the two fonts, which stay as they are in use.
    Preferences settings;
    settings.DrawTextFont1 = current.DrawTextFont1;
    settings.DrawTextFont2 = current.DrawTextFont2;
    return settings;
}

PreferencesRead readPreferences(const FileLines& lines, const Preferences& current)
{
    PreferencesRead result;
    Preferences& s = result.settings;
    std::vector<std::string>& messages = result.messages;
    const Preferences defaults = builtInPreferences(current);

    s.P_DealSpeed = readLevel(lines, 1, 3, 2, messages);
    s.P_FlipSpeed = readLevel(lines, 2, 2, 1, messages);
    s.P_PayoutSpeed = readLevel(lines, 3, 3, 2, messages);

    // Line 4 goes by its value: a text that is no number reads as 0.
    const double duringVF = numericValue(lines.line(4));
    // numericValue lets "3.9" and "3abc" through, and both are cut to 3. A missing line reads as
    // 0. A negative value or one above 4 falls back to 2 with a message.
    if (duringVF >= 0.0 && duringVF <= 4.0) {
        s.P_DuringVFPlay = static_cast<int>(duringVF);
    } else {
        messages.push_back(preferencesMessage(4));
        s.P_DuringVFPlay = 2;
    }

    s.N_MaxBet = readLimit(lines, 5, kMaxBetRange, defaults.N_MaxBet, messages);
    s.N_RideMax = readLimit(lines, 6, kRideMaxRange, defaults.N_RideMax, messages);
    s.N_DoubleMax = readLimit(lines, 7, kDoubleMaxRange, defaults.N_DoubleMax, messages);

    s.DrawTextFont1 = usableFontName(lines.line(8)) ? lines.line(8) : current.DrawTextFont1;
    s.DrawTextFont2 = usableFontName(lines.line(9)) ? lines.line(9) : current.DrawTextFont2;
    // Italic is on for any line but "0", a missing line included, while bold and the back picture
    // need exactly "1".
    s.F_DrawTextItalic = lines.line(10) != "0";
    s.F_DrawTextBold = lines.line(11) == "1";
    s.F_Use_BackPicture = lines.line(12) == "1";
    // Only an empty or missing line keeps the built-in colour; any other text goes through
    // colourFromText.
    s.back_color = lines.line(13).empty() ? defaults.back_color : colourFromText(lines.line(13));
    // Every line but "0" picks language 1.
    s.P_Menu_Language = lines.line(14) == "0" ? 0 : 1;

    // A file that fell back on any line, or spelled a value other than the way the writer spells
    // it (such as "+5" for a limit), counts as damaged. A missing file never does.
    result.damaged = lines.state == FileState::Read && !holdsExactly(lines, preferenceLines(s));
    return result;
}

std::vector<std::string> preferenceLines(const Preferences& s)
{
    return {
        std::to_string(s.P_DealSpeed),
        std::to_string(s.P_FlipSpeed),
        std::to_string(s.P_PayoutSpeed),
        std::to_string(s.P_DuringVFPlay),
        std::to_string(s.N_MaxBet),
        std::to_string(s.N_RideMax),
        std::to_string(s.N_DoubleMax),
        s.DrawTextFont1,
        s.DrawTextFont2,
        s.F_DrawTextItalic ? "1" : "0",
        s.F_DrawTextBold ? "1" : "0",
        s.F_Use_BackPicture ? "1" : "0",
        colourText(s.back_color),
        std::to_string(s.P_Menu_Language),
    };
}

std::string colourText(rules::Rgb colour)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "&h";
    for (int part : {colour.r, colour.g, colour.b}) {
        // Each part is written as two upper-case hex digits: red 255, green 0 and blue 16 give
        // "&hFF0010".
        text += digits[part / 16];
        text += digits[part % 16];
    }
    return text;
}

rules::Rgb colourFromText(const std::string& text)
{
    std::array<int, 6> digit{};
    for (std::size_t i = 0; i < 6; ++i)
        digit[i] = i + 2 < text.size() ? hexDigit(text[i + 2]) : 0;
    return {static_cast<std::uint8_t>(digit[0] * 16 + digit[1]), static_cast<std::uint8_t>(digit[2] * 16 + digit[3]),
            static_cast<std::uint8_t>(digit[4] * 16 + digit[5])};
}

}  // namespace storage
