/*
 * Turns pay-table row counts and the session tallies into the texts of the statistics window.
 * frequencyFigures sums each row's hands, weights pays by their observed shares to get payback and
 * hit share, and adds variance only when the game's record lets the rows tell what was paid.
 * accuracyFigures adds the grade counts into decisions and errors and averages the four tallied
 * sums per decision.
 */
#include "tutor/statistics_figures.h"

#include "rules/game_catalogue.h"
#include "tutor/decimal_text.h"

#include <algorithm>

namespace tutor {

namespace {

// A count's text is truncated to this many leading characters.
constexpr std::size_t kCountCharacters = 12;
// The figures' labels show twelve characters of their font whole: a ratio
// takes at most eleven and its "%".
constexpr std::size_t kFigureCharacters = 12;

// The doubling joker's games pay every win made with the one wild card
// twice its row's pay.
bool doublesWildHands(const rules::GameRecord* game)
{
    return game && game->wildWin == rules::WildWin::JokerMultiplied;
}

// A game that doubles some wins by the joker's place, and the multi-times
// games, which multiply by a random factor: the rows alone do not tell what
// was paid.
bool paysKnownFromRows(const rules::GameRecord* game)
{
    return !game || (game->wildWin != rules::WildWin::FirstJokerDoubles && !game->has(rules::JokerMultiTimes));
}

std::string percentText(double share)
{
    const std::string text = decimalText(share * 100.0, kFigureCharacters - 1);
    return text == "-" ? text : text + "%";
}

}  // namespace

FrequencyFigures frequencyFigures(int gamekind, const std::vector<FrequencyRow>& rows)
{
    FrequencyFigures f;
    const rules::GameRecord* game = rules::findGame(gamekind);
    // Only the first eighteen rows get a window line; later rows still count toward the total and
    // every figure.
    const int lines = static_cast<int>(std::min<std::size_t>(rows.size(), kFrequencyLines));

    std::vector<double> counts;
    counts.reserve(rows.size());
    for (const FrequencyRow& row : rows) {
        // A row's count joins its hands without, with one, and with several wild cards.
        counts.push_back((row.plain + row.oneWild) + row.manyWild);
        f.total += counts.back();
    }
    for (int i = 0; i < lines; ++i) {
        // Lines are 1-based: row i goes to line i+1, leaving index 0 empty.
        f.names[i + 1] = rows[i].name;
        f.counts[i + 1] = decimalText(counts[i]).substr(0, kCountCharacters);
    }

    const double t = f.total;
    // With nothing counted, each ratio text reads "-" and the numeric figures stay zero.
    const bool any = t > 0.0;
    if (any) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const FrequencyRow& row = rows[i];
            // Payback weights each pay by its row's share: 10 hands of a row paying 2, out of 100
            // counted, add 0.2.
            f.payback += (counts[i] * row.pay) / t;
            if (doublesWildHands(game))
                f.payback += (row.oneWild * row.pay) / t;
            if (row.pay > 0.0)
                f.hitShare += counts[i] / t;
        }
        // Variance is the share-weighted squared deviation from the payback; plain hands deviate
        // by their bare pay, wild hands by pay times the row's multiplier.
        if (paysKnownFromRows(game)) {
            const double r = f.payback;
            for (const FrequencyRow& row : rows) {
                const double plainDeviation = row.pay - r;
                const double wildDeviation = row.pay * row.multiplier - r;
                f.variance += row.plain / t * (plainDeviation * plainDeviation);
                f.variance += row.oneWild / t * (wildDeviation * wildDeviation);
                f.variance += row.manyWild / t * (wildDeviation * wildDeviation);
            }
        }
    }

    f.paybackShown = paysKnownFromRows(game);
    f.totalText = decimalText(t);
    // Payback and variance need both a count and a game whose rows tell the pay; hit share needs
    // only a count.
    f.paybackText = any && f.paybackShown ? percentText(f.payback) : "-";
    f.hitText = any ? percentText(f.hitShare) : "-";
    f.varianceText = any && f.paybackShown ? decimalText(f.variance, kFigureCharacters) : "-";
    return f;
}

AccuracyFigures accuracyFigures(const SessionTallies& tallies)
{
    AccuracyFigures a;
    // Grade 0 is a decision but not an error; grades 1..5 are both. With counts {8,1,0,1,0,0}
    // there are 10 decisions and 2 errors, so accuracy is 80%.
    a.decisions = tallies.N_Error[0];
    for (int g = 1; g <= 5; ++g) {
        a.gradeCounts[g] = std::to_string(tallies.N_Error[g]);
        a.decisions += tallies.N_Error[g];
        a.errors += tallies.N_Error[g];
    }
    a.errorsText = std::to_string(a.errors);
    // With no decisions the averages would divide by zero, so all five texts read "-" while the
    // counts still show.
    if (a.decisions <= 0) {
        a.accuracyText = a.yourReturnText = a.yourHitText = a.bestReturnText = a.bestHitText = "-";
        return a;
    }
    const double d = static_cast<double>(a.decisions);
    a.accuracyText = percentText(1.0 - static_cast<double>(a.errors) / d);
    // Each sum becomes a per-decision mean; percentText scales it by 100, so a mean return of 0.95
    // gives 95 before the "%".
    a.yourReturnText = percentText(tallies.Your_E_po / d);
    a.yourHitText = percentText(tallies.Your_E_hit / d);
    a.bestReturnText = percentText(tallies.Best_E_po / d);
    a.bestHitText = percentText(tallies.Best_E_hit / d);
    return a;
}

}  // namespace tutor
