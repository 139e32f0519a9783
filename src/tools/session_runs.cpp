/*
 * Runs the two simulators against SessionTable and RunObserver alone. runShortSessions plays
 * sessions of a fixed number of games and records each session's return per credit bet.
 * runBankruptcy plays each sample until a bankroll is lost (or, when the game returns 1 or more,
 * until the credits rise above their start) or until a game bound is hit, and records its length
 * in bankrolls. After every counted sample, both add it to the histogram, call sampleTaken and
 * poll stopAfterSample; at the end, returnPerCredit gives the return over all games played.
 * extremeTexts and stoppedSamplesMessage turn a finished run into display text.
 */
#include "tools/session_runs.h"

#include <algorithm>
#include <climits>

namespace tools {

namespace {

// The bet is the number of games times the wager read now, at least 1. For example, 1000 games at
// wager 5 that lost 250 credits give -250 / 5000 + 1 = 0.95. With no games there is no figure.
std::optional<double> returnPerCredit(std::int64_t creditsWon, std::int64_t games, int wager)
{
    const std::int64_t bet = games * std::max(1, wager);
    if (bet <= 0)
        return std::nullopt;
    return static_cast<double>(creditsWon) / static_cast<double>(bet) + 1.0;
}

// Ends the run after a sample: true when it must stop.
bool stopAfterSample(RunObserver& observer, RunResult& result)
{
    // Both a key and a close mark the run broken, but only the key is announced through runBroken.
    const StopRequest stop = observer.stopRequestAfterSample();
    if (stop == StopRequest::None)
        return false;
    result.broken = true;
    if (stop == StopRequest::Key)
        observer.runBroken();
    return true;
}

}  // namespace

RunResult runShortSessions(const ShortSessionSettings& settings, SessionTable& table, RunObserver& observer,
                           Histogram& histogram)
{
    RunResult result;
    const std::int64_t startCredits = table.credits();
    for (int s = 1; s <= settings.samples; ++s) {
        const std::int64_t sessionStart = table.credits();
        bool closing = false;
        for (int g = 1; g <= settings.sessionPeriod; ++g) {
            // A refusal ends the whole run, and the unfinished session is not counted.
            if (!table.playGame()) {
                result.refused = true;
                break;
            }
            ++result.games;
            observer.afterGame();
            // A session may run a million games: a close does not wait for
            // its end (the key does).
            if (observer.stopRequest() == StopRequest::Close) {
                closing = true;
                break;
            }
        }
        if (result.refused)
            break;
        if (closing) {
            result.broken = true;
            break;
        }
        const std::int64_t won = table.credits() - sessionStart;
        // For example, 100 games at wager 1 that won 20 credits give 20 / 100 + 1 = 1.2. The
        // period is widened to 64 bits before multiplying, so period × wager cannot overflow an
        // int.
        const double sample =
            static_cast<double>(won)
                / static_cast<double>(static_cast<std::int64_t>(settings.sessionPeriod) * std::max(1, table.wager()))
            + 1.0;
        histogram.add(sample);
        observer.sampleTaken(histogram);
        if (stopAfterSample(observer, result))
            break;
    }
    result.grandReturn = returnPerCredit(table.credits() - startCredits, result.games, table.wager());
    return result;
}

RunResult runBankruptcy(const BankruptcySettings& settings, SessionTable& table, RunObserver& observer,
                        Histogram& histogram)
{
    RunResult result;
    const std::int64_t startCredits = table.credits();
    for (int i = 1; i <= settings.samples; ++i) {
        const std::int64_t sampleStart = table.credits();
        // This is read before each sample, so a change in the game's return between samples
        // changes how the next sample ends.
        const bool untilBroke = table.returnFigure() < 1.0;
        // For example, with 1000 credits at the start and a bankroll of 200, the sample ends at
        // 800 credits or below.
        const std::int64_t broke = sampleStart - settings.bankroll;
        std::int64_t games = 0;
        while (true) {
            const std::int64_t credits = table.credits();
            if (untilBroke) {
                // Credits held at the bottom of their range cannot fall further.
                if (credits <= broke || credits == INT_MIN)
                    break;
            } else if (credits > sampleStart) {
                break;
            }
            // The end conditions are tested first, so a sample that ends exactly at the bound is
            // not counted as stopped.
            if (games >= settings.mostGamesPerSample) {
                ++result.samplesStopped;
                break;
            }
            if (!table.playGame()) {
                result.refused = true;
                break;
            }
            ++games;
            ++result.games;
            observer.afterGame();
            // Any stop request ends the sample at once, and the shortened sample is still added to
            // the histogram.
            if (observer.stopRequest() != StopRequest::None)
                break;
        }
        if (result.refused)
            break;
        // A bankroll of 200 at wager 5 is 40 bets, so a sample of 120 games counts as 3.0.
        const double bankrolls = static_cast<double>(settings.bankroll) / std::max(1, table.wager());
        histogram.add(static_cast<double>(games) / bankrolls);
        observer.sampleTaken(histogram);
        if (stopAfterSample(observer, result))
            break;
    }
    result.grandReturn = returnPerCredit(table.credits() - startCredits, result.games, table.wager());
    return result;
}

ExtremeTexts extremeTexts(const Histogram& histogram, const RunResult& result)
{
    const bool someStopped = result.samplesStopped > 0;
    // All samples count as stopped only when the stopped count equals the histogram's sample
    // count.
    const bool allStopped = someStopped && result.samplesStopped == histogram.samples();
    const auto shown = [&](std::optional<double> value, bool stopped) {
        const std::string text = statisticText(value, histogram.scale());
        return stopped ? ">" + text : text;
    };
    return {shown(histogram.minimum(), allStopped), shown(histogram.maximum(), someStopped)};
}

std::string stoppedSamplesMessage(std::int64_t stopped, const BankruptcySettings& settings)
{
    if (stopped <= 0)
        return {};
    // The bound is also shown per bankroll credit, with a bankroll below 1 taken as 1. When
    // exactly one sample was stopped, the wording is singular.
    const double bankrolls = static_cast<double>(settings.mostGamesPerSample) / std::max(1, settings.bankroll);
    const bool one = stopped == 1;
    return std::to_string(stopped) + (one ? " sample" : " samples") + " had not ended after "
           + std::to_string(settings.mostGamesPerSample) + " games (" + statisticText(bankrolls, kBankrollScale)
           + ") and " + (one ? "was" : "were") + " stopped there. " + (one ? "It counts" : "They count")
           + " over 31BR.";
}

}  // namespace tools
