#pragma once

// The simulators' settings as typed in their fields, checked before a run:
// whole numbers, positive, and small enough that no count of a run
// overflows.

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// A whole number typed by a person: digits only (blanks around them and a
// leading "+" allowed), at most the 32-bit range. Nothing for anything else.
std::optional<long long> parseWholeNumber(std::string_view text);

struct ShortSessionSettings {
    int sessionPeriod = 100;  // games per session
    int samples = 100;        // sessions per run
};

struct BankruptcySettings {
    int bankroll = 50;  // credits a sample may lose
    int samples = 100;  // samples per run
};

inline constexpr int kMostGamesPerSession = 1000000;
inline constexpr int kMostSamples = 100000;
inline constexpr int kMostBankroll = 1000000;
// Games of a short-session run, and credits a bankruptcy run may lose.
inline constexpr long long kMostPerRun = 1000000000;

template <class Settings>
struct Checked {
    std::optional<Settings> settings;
    std::string message;  // why not, when not
};

Checked<ShortSessionSettings> checkShortSession(std::string_view sessionPeriod, std::string_view samples);
Checked<BankruptcySettings> checkBankruptcy(std::string_view bankroll, std::string_view samples);

}  // namespace tools
