#pragma once

// "Pref1": the fourteen settings, one data line each, in this order:
//   1 deal/draw speed 0..3     5 maximum bet          9  second font name
//   2 flip speed 0..2          6 ride maximum         10 italic ("0" upright)
//   3 payout speed 0..3        7 double maximum       11 bold ("1")
//   4 very fast display 0..4   8 table font name      12 background picture shown ("1")
//                                                     13 background colour "&hRRGGBB"
//                                                     14 menu language ("0" Japanese, else English)
// The reader repairs what it cannot use and says so where a line has a
// message of its own; the writer writes back exactly what is in memory.

#include "rules/rgb.h"
#include "storage/data_lines.h"

#include <string>
#include <vector>

namespace storage {

inline constexpr const char* kPreferencesFile = "Pref1";
inline constexpr std::size_t kPreferencesRoom = 20;

struct Preferences {
    int P_DealSpeed = 2;
    int P_FlipSpeed = 1;
    int P_PayoutSpeed = 2;
    int P_DuringVFPlay = 2;
    int N_MaxBet = 50;
    int N_RideMax = 500;
    int N_DoubleMax = 5000;
    std::string DrawTextFont1;
    std::string DrawTextFont2;
    bool F_DrawTextItalic = true;
    bool F_DrawTextBold = false;
    bool F_Use_BackPicture = false;
    rules::Rgb back_color{0x33, 0x33, 0x33};
    int P_Menu_Language = 1;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The settings a first start gets without a "Pref1": normal speeds, the
// limits 50 / 500 / 5000, italic, the dark grey table, English menus; the
// fonts stay those of `current`.
Preferences builtInPreferences(const Preferences& current);

struct PreferencesRead {
    Preferences settings;
    // In the order the lines are read; shown one after the other.
    std::vector<std::string> messages;
    // Some line held something the reader replaced: keep the file.
    bool damaged = false;
};

// Reads the settings from the data lines of "Pref1". The fonts of an empty
// or unusable font line stay those of `current`.
PreferencesRead readPreferences(const FileLines& lines, const Preferences& current);

// The fourteen data lines of "Pref1".
std::vector<std::string> preferenceLines(const Preferences& settings);

// The colour as "&hRRGGBB", and back: characters 3..8 are read as three
// pairs of hexadecimal digits, a missing or other character counting 0.
std::string colourText(rules::Rgb colour);
rules::Rgb colourFromText(const std::string& text);

}  // namespace storage
