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

inline constexpr int kMostGamesPerSession = 1000000;
inline constexpr int kMostSamples = 100000;
inline constexpr int kMostBankroll = 1000000;

// Games a bankruptcy sample may play before it is stopped unfinished: 100
// million, and 5,000 more per credit of the bankroll. A sample ends sooner
// or later in any game that does not return exactly its bet, but the nearer
// the return is to 1 the longer it takes: a game that returns 99.99 % loses
// a bankroll of 50 in half a million games on average, and in far more now
// and then. The bound is over 5,000 bankrolls, so a stopped sample still
// counts over 31 of them, as it would have; and it is far enough that a
// sample of a game with its factory pays (the closest to 1 returns
// 99.78 %) reaches it less than once in a hundred million samples, whatever
// the bankroll.
inline constexpr long long kSampleBoundGames = 100000000;
inline constexpr long long kSampleBoundPerCredit = 5000;
constexpr long long sampleBound(long long bankroll) { return kSampleBoundGames + kSampleBoundPerCredit * bankroll; }

struct BankruptcySettings {
    int bankroll = 50;  // credits a sample may lose
    int samples = 100;  // samples per run
    long long mostGamesPerSample = sampleBound(bankroll);
};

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
