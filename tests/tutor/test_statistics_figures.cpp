// The figures of the statistics window against tallies worked out by hand,
// the empty session included.

#include "tutor_fixture.h"

#include "play/statistics_reset.h"
#include "play/table_state.h"
#include "rules/game_catalogue.h"
#include "tutor/current_state.h"
#include "tutor/statistics_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tutor_test {
namespace {

using tutor::FrequencyRow;

FrequencyRow row(std::string name, double pay, double plain, double oneWild = 0.0, double manyWild = 0.0)
{
    return {std::move(name), pay, 1, plain, oneWild, manyWild};
}

TEST(FrequencyFigures, RowsPaybackHitShareAndVariance)
{
    // Ten hands: two pay 2, three pay 1, five nothing.
    const std::vector<FrequencyRow> rows = {row("Two Pair", 2.0, 2), row("Jacks or Better", 1.0, 3),
                                            row("Nothing", 0.0, 5)};
    const tutor::FrequencyFigures f = tutor::frequencyFigures(1, rows);
    EXPECT_EQ(f.names[1], "Two Pair");
    EXPECT_EQ(f.counts[2], "3");
    EXPECT_EQ(f.names[3], "Nothing");
    EXPECT_EQ(f.counts[3], "5");
    for (int i = 4; i <= 18; ++i) {
        EXPECT_EQ(f.names[i], "");
        EXPECT_EQ(f.counts[i], "");
    }
    EXPECT_EQ(f.totalText, "10");
    // (2 x 2 + 3 x 1) / 10 paid back, half the hands paid, and the variance
    // 0.2 x 1.3^2 + 0.3 x 0.3^2 + 0.5 x 0.7^2 = 0.61.
    EXPECT_NEAR(f.payback, 0.7, 1e-15);
    EXPECT_EQ(f.paybackText, "70%");
    EXPECT_EQ(f.hitText, "50%");
    EXPECT_NEAR(f.variance, 0.61, 1e-15);
    EXPECT_EQ(f.varianceText, "0.61");
}

TEST(FrequencyFigures, TheEmptySessionShowsDashes)
{
    const std::vector<FrequencyRow> rows = {row("Royal Flush", 800.0, 0), row("Nothing", 0.0, 0)};
    const tutor::FrequencyFigures f = tutor::frequencyFigures(1, rows);
    EXPECT_EQ(f.counts[1], "0");
    EXPECT_EQ(f.counts[2], "0");
    EXPECT_EQ(f.totalText, "0");
    EXPECT_EQ(f.paybackText, "-");
    EXPECT_EQ(f.hitText, "-");
    EXPECT_EQ(f.varianceText, "-");
}

TEST(FrequencyFigures, JokerDoublingGamesPayWildHandsTwice)
{
    // Four hands, all holding the one wild card: two trips paying 2.
    const std::vector<FrequencyRow> rows = {row("Three of a Kind", 2.0, 0, 2), row("Nothing", 0.0, 0, 2)};
    const tutor::FrequencyFigures plain = tutor::frequencyFigures(rules::game_kind::JokerWild, rows);
    const tutor::FrequencyFigures doubling = tutor::frequencyFigures(rules::game_kind::JokerDoubles, rows);
    EXPECT_EQ(plain.paybackText, "100%");
    EXPECT_EQ(doubling.paybackText, "200%");
    EXPECT_EQ(tutor::frequencyFigures(rules::game_kind::BonusJokerDoubles, rows).paybackText, "200%");
    // The deviations use the single pays: 0.5 x (2 - 2)^2 + 0.5 x (0 - 2)^2.
    EXPECT_EQ(doubling.varianceText, "2");
    EXPECT_EQ(plain.varianceText, "1");
    EXPECT_EQ(doubling.hitText, "50%");
}

TEST(FrequencyFigures, GamesWhosePaysTheRowsDoNotTellShowNoPaybackOrVariance)
{
    const std::vector<FrequencyRow> rows = {row("Flush", 5.0, 1, 1, 1), row("Nothing", 0.0, 1)};
    for (int kind : {rules::game_kind::JokerWildAndDoubles, rules::game_kind::MultiTimesJokerPoker,
                     rules::game_kind::MultiTimesDoubleJokers}) {
        const tutor::FrequencyFigures f = tutor::frequencyFigures(kind, rows);
        EXPECT_EQ(f.paybackText, "-") << kind;
        EXPECT_EQ(f.varianceText, "-") << kind;
        EXPECT_EQ(f.hitText, "75%") << kind;
        EXPECT_EQ(f.totalText, "4") << kind;
    }
}

TEST(FrequencyFigures, EveryGamePricesItsRowsAsItPaysWildCardWins)
{
    // Two hands, each holding one wild card: three of a kind paying 2, and
    // nothing. The doubling joker's games count the win twice; the game whose
    // first joker doubles a win and the multi-times games show no payback.
    namespace kinds = rules::game_kind;
    const std::vector<FrequencyRow> rows = {row("Three of a Kind", 2.0, 0, 1), row("Nothing", 0.0, 0, 1)};
    for (const rules::GameRecord& game : rules::kCatalogue) {
        const rules::GameKind kind = game.kind;
        const bool doubles = kind == kinds::JokerDoubles || kind == kinds::BonusJokerDoubles;
        const bool unknown = kind == kinds::JokerWildAndDoubles || kind == kinds::MultiTimesJokerPoker
                             || kind == kinds::MultiTimesDoubleJokers;
        const tutor::FrequencyFigures f = tutor::frequencyFigures(kind, rows);
        EXPECT_EQ(f.paybackShown, !unknown) << kind;
        EXPECT_EQ(f.paybackText, unknown ? "-" : doubles ? "200%" : "100%") << kind;
        EXPECT_EQ(f.varianceText, unknown ? "-" : doubles ? "2" : "1") << kind;
    }
}

TEST(FrequencyFigures, LongCountsAreCutButNotTheTotalAndOnlyEighteenLinesShow)
{
    std::vector<FrequencyRow> rows(20, row("Row", 0.0, 1));
    rows[0] = row("Big", 1.0, 1234567890123.0);
    const tutor::FrequencyFigures f = tutor::frequencyFigures(1, rows);
    EXPECT_EQ(f.counts[1], "123456789012");
    EXPECT_EQ(f.totalText, "1234567890142");
    EXPECT_EQ(f.names[18], "Row");
}

TEST(AccuracyFigures, TheEmptySessionShowsZeroCountsAndDashes)
{
    const tutor::AccuracyFigures a = tutor::accuracyFigures({});
    for (int g = 1; g <= 5; ++g)
        EXPECT_EQ(a.gradeCounts[g], "0");
    EXPECT_EQ(a.errorsText, "0");
    for (const std::string* text :
         {&a.accuracyText, &a.yourReturnText, &a.yourHitText, &a.bestReturnText, &a.bestHitText})
        EXPECT_EQ(*text, "-");
}

TEST(AccuracyFigures, CountsAccuracyAndAverages)
{
    // Four decisions, one serious error; the sums over them.
    tutor::SessionTallies t;
    t.N_Error = {3, 1, 0, 0, 0, 0};
    t.Your_E_po = 3.94;
    t.Your_E_hit = 1.8;
    t.Best_E_po = 4.0;
    t.Best_E_hit = 2.0;
    const tutor::AccuracyFigures a = tutor::accuracyFigures(t);
    EXPECT_EQ(a.gradeCounts[1], "1");
    EXPECT_EQ(a.gradeCounts[2], "0");
    EXPECT_EQ(a.errorsText, "1");
    EXPECT_EQ(a.accuracyText, "75%");
    EXPECT_EQ(a.yourReturnText, "98.5%");
    EXPECT_EQ(a.yourHitText, "45%");
    EXPECT_EQ(a.bestReturnText, "100%");
    EXPECT_EQ(a.bestHitText, "50%");

    // Allowable errors count as errors; all best plays are 100%.
    t.N_Error = {1, 0, 0, 0, 0, 1};
    EXPECT_EQ(tutor::accuracyFigures(t).accuracyText, "50%");
    t.N_Error = {7, 0, 0, 0, 0, 0};
    EXPECT_EQ(tutor::accuracyFigures(t).errorsText, "0");
    EXPECT_EQ(tutor::accuracyFigures(t).accuracyText, "100%");

    // Counts near the top of their range add up without wrapping round.
    t.N_Error = {2147483647, 2147483647, 0, 0, 0, 0};
    EXPECT_EQ(tutor::accuracyFigures(t).accuracyText, "50%");
}

TEST(AccuracyFigures, TinyAveragesAreRoundedToTheTwelveCharactersOfTheirLabels)
{
    // Seven significant digits of a tiny average would need many zeros
    // before them: the figure keeps what twelve characters can show.
    tutor::SessionTallies t;
    t.N_Error = {1, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647};
    t.Your_E_po = 1e-9;
    t.Your_E_hit = 1.0 / 3.0;
    const tutor::AccuracyFigures a = tutor::accuracyFigures(t);
    EXPECT_EQ(a.accuracyText, "0.000000009%");  // 9.313225754828403e-09 per cent
    EXPECT_EQ(a.yourReturnText, "0%");          // 9.3e-18 per cent rounds away
    EXPECT_EQ(a.yourHitText, "0.000000003%");
    for (const std::string* text : {&a.accuracyText, &a.yourReturnText, &a.yourHitText, &a.bestHitText})
        EXPECT_LE(text->size(), 12u) << *text;
}

class StatisticsAtTheTable : public TutorTest {};

TEST_F(StatisticsAtTheTable, FiguresOfHandsPlayed)
{
    dealHand("Js Jd 4c 7h 9s 2c 3d 5h");
    drawWith({0, 1});  // the jacks, the best hold: jacks or better
    dealHand("As Ks Qs Js Ts");
    drawWith({1, 2, 3, 4});  // breaks the royal: a serious error
    const tutor::FrequencyFigures f = tutor::frequencyFigures(tutor::currentGameKind(), tutor::currentFrequencyRows());
    EXPECT_EQ(f.totalText, "2");
    EXPECT_EQ(f.names[1], Module1::rules().HS[Module1::rules().RH[1]]);
    EXPECT_EQ(f.counts[Module1::rules().N_HandswithReturn_Main], "0");
    EXPECT_EQ(f.names[11], "");

    const tutor::AccuracyFigures a = tutor::accuracyFigures(Module_StatSession::tallies());
    EXPECT_EQ(a.gradeCounts[1], "1");
    EXPECT_EQ(a.errorsText, "1");
    EXPECT_EQ(a.accuracyText, "50%");

    // Clearing the statistics clears the tallies and asks the window to redraw.
    log.clear();
    Module1::Clear_Statics();
    EXPECT_EQ(Module_StatSession::tallies().N_Error, (std::array<int, 6>{}));
    EXPECT_EQ(Module_StatSession::tallies().Your_E_po, 0.0);
    EXPECT_TRUE(log.has("statistics redraw"));
    EXPECT_EQ(tutor::frequencyFigures(tutor::currentGameKind(), tutor::currentFrequencyRows()).totalText, "0");
}

}  // namespace
}  // namespace tutor_test
