#include "tools/statics_views.h"

#include "rules/rules_state.h"
#include "tools/number_text.h"

#include <gtest/gtest.h>

namespace {

using tools::ColumnTexts;
using tools::StaticsMeasure;
using tools::StaticsMode;
using tools::StaticsSources;

constexpr StaticsMode kModes[] = {StaticsMode::MainGame, StaticsMode::BonusGame, StaticsMode::TotalGame};
constexpr StaticsMeasure kMeasures[] = {StaticsMeasure::Frequency, StaticsMeasure::Probability,
                                        StaticsMeasure::OccursEvery, StaticsMeasure::Return};

// The Jacks or Better frequencies in rows 1..10 and the default pays, as the
// window has them after opening and "Set Default".
StaticsSources theorySources()
{
    StaticsSources s;
    s.pays = tools::kDefaultPays;
    for (int i = 1; i <= 10; ++i)
        s.t0[i] = Module1::T0_FREQ[i];
    s.freq = tools::rowFrequencies(s.t0, s.t1, s.t2);
    s.figures = tools::theoreticalReturn(s.freq, s.pays, s.t0);
    return s;
}

// 1,000 main games: two of row 1, 150 of row 9 (50 of them with a wild
// card), three of row 10 with two wild cards, 500 of row 11, four of row 12.
StaticsSources playedSources()
{
    StaticsSources s = theorySources();
    s.games = 1000;
    s.s0[1] = 2;
    s.s0[9] = 100;
    s.s1[9] = 50;
    s.s2[10] = 3;
    s.s0[11] = 500;
    s.s0[12] = 4;
    return s;
}

std::vector<std::string> all(const ColumnTexts& c)
{
    std::vector<std::string> out(c.main.begin() + 1, c.main.end());
    out.insert(out.end(), c.bonus.begin() + 1, c.bonus.end());
    return out;
}

double valueOf(const std::string& text)
{
    const auto v = tools::parseNumber(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(-1.0);
}

TEST(StaticsViews, NothingPlayedShowsZeroCountsAndNoFigures)
{
    const StaticsSources s = theorySources();  // no games, no counts
    for (StaticsMode mode : kModes) {
        for (const std::string& t : all(tools::experimentalColumn(s, StaticsMeasure::Frequency, mode)))
            EXPECT_EQ(t, "0");
        for (StaticsMeasure m : {StaticsMeasure::Probability, StaticsMeasure::OccursEvery, StaticsMeasure::Return})
            for (const std::string& t : all(tools::experimentalColumn(s, m, mode)))
                EXPECT_EQ(t, "-") << static_cast<int>(m);
    }
    const tools::ExperimentalTotals totals = tools::experimentalTotals(s);
    EXPECT_EQ(totals.grandReturn, "-");
    EXPECT_EQ(totals.mainHit, "-");
    // The theoretical side does not depend on play.
    EXPECT_EQ(tools::theoreticalColumn(s, StaticsMeasure::Probability, StaticsMode::MainGame).main[1],
              "0.0020346418");  // 0.002034641787693952, rounded to its field
}

TEST(StaticsViews, ExperimentalFiguresOfAKnownTable)
{
    const StaticsSources s = playedSources();
    const ColumnTexts freq = tools::experimentalColumn(s, StaticsMeasure::Frequency, StaticsMode::MainGame);
    EXPECT_EQ(freq.main[9], "150");
    EXPECT_EQ(freq.main[10], "3");
    EXPECT_EQ(freq.main[12], "655");
    EXPECT_EQ(freq.bonus[1], "4");
    EXPECT_EQ(freq.bonus[6], "4");
    // No free play was counted: the free plays' column is all 0 and the
    // total game's equals the main game's.
    for (const std::string& t : all(tools::experimentalColumn(s, StaticsMeasure::Frequency, StaticsMode::BonusGame)))
        EXPECT_EQ(t, "0");
    for (StaticsMeasure m : kMeasures)
        EXPECT_EQ(all(tools::experimentalColumn(s, m, StaticsMode::TotalGame)),
                  all(tools::experimentalColumn(s, m, StaticsMode::MainGame)));

    const ColumnTexts prob = tools::experimentalColumn(s, StaticsMeasure::Probability, StaticsMode::MainGame);
    EXPECT_EQ(prob.main[1], "0.2");
    EXPECT_EQ(prob.main[9], "15");
    EXPECT_EQ(prob.main[12], "65.5");
    EXPECT_EQ(prob.bonus[1], "0.4");
    // No free game was played: nothing to divide by.
    for (const std::string& t : all(tools::experimentalColumn(s, StaticsMeasure::Probability, StaticsMode::BonusGame)))
        EXPECT_EQ(t, "-");

    const ColumnTexts every = tools::experimentalColumn(s, StaticsMeasure::OccursEvery, StaticsMode::MainGame);
    EXPECT_EQ(every.main[1], "500");
    EXPECT_EQ(every.main[9], "6.6666666666");            // 1000 / 150, cut to 12 characters
    EXPECT_EQ(every.main[2], "-");                       // never seen
    EXPECT_NEAR(valueOf(every.main[12]), 0.655, 1e-12);  // occurrences per game of the rows seen
    EXPECT_EQ(every.bonus[1], "250");
    EXPECT_NEAR(valueOf(every.bonus[6]), 0.004, 1e-15);

    const ColumnTexts ret = tools::experimentalColumn(s, StaticsMeasure::Return, StaticsMode::BonusGame);
    EXPECT_EQ(ret.main[1], "100");  // 500 x 2 / 1000 games, in percent
    EXPECT_EQ(ret.main[9], "30");
    EXPECT_EQ(ret.main[10], "0.3");
    EXPECT_EQ(ret.main[11], "0");
    EXPECT_EQ(ret.main[12], "130.3");
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(ret.bonus[j], "-");
    EXPECT_EQ(ret.bonus[6], "0");

    const tools::ExperimentalTotals totals = tools::experimentalTotals(s);
    EXPECT_EQ(totals.grandReturn, "130.3000");
    EXPECT_EQ(totals.mainHit, "23.6641");  // 155 of 655 hands paid
}

TEST(StaticsViews, FreePlaysReturnTwiceTheirPayAndACreditForNothing)
{
    StaticsSources s = playedSources();
    s.freeGames = 20;
    s.f0[9] = 10;   // 2 x 2 x 10 per 1000 main games
    s.f1[11] = 10;  // pays 0, but a credit each
    const ColumnTexts ret = tools::experimentalColumn(s, StaticsMeasure::Return, StaticsMode::MainGame);
    EXPECT_EQ(ret.bonus[6], "5");  // 100 x (40 + 10) / 1000
    EXPECT_EQ(tools::experimentalTotals(s).grandReturn, "135.3000");
    const ColumnTexts prob = tools::experimentalColumn(s, StaticsMeasure::Probability, StaticsMode::BonusGame);
    EXPECT_EQ(prob.main[9], "50");
    const ColumnTexts total = tools::experimentalColumn(s, StaticsMeasure::Probability, StaticsMode::TotalGame);
    EXPECT_EQ(total.main[9], "15.68627451");  // 15.686274509803921 in twelve characters
}

TEST(StaticsViews, TheoreticalFrequencyScalesByTheFreePlays)
{
    StaticsSources s = theorySources();
    s.t0[12] = 1000.0;
    s.figures.addfree = 0.5;
    const ColumnTexts main = tools::theoreticalColumn(s, StaticsMeasure::Frequency, StaticsMode::MainGame);
    const ColumnTexts bonus = tools::theoreticalColumn(s, StaticsMeasure::Frequency, StaticsMode::BonusGame);
    const ColumnTexts total = tools::theoreticalColumn(s, StaticsMeasure::Frequency, StaticsMode::TotalGame);
    EXPECT_EQ(all(bonus), all(main));
    EXPECT_EQ(main.main[10], "1417563");
    EXPECT_EQ(total.main[10], "2835126");
    EXPECT_EQ(total.bonus[1], "2000");
    EXPECT_EQ(main.main[6], "29184.56225");
    EXPECT_EQ(main.main[12], "2598960");

    s.figures.addfree = 0.0;  // no free plays: the bonus game counts nothing
    for (const std::string& t : all(tools::theoreticalColumn(s, StaticsMeasure::Frequency, StaticsMode::BonusGame)))
        EXPECT_EQ(t, "0");
    EXPECT_EQ(all(tools::theoreticalColumn(s, StaticsMeasure::Frequency, StaticsMode::TotalGame)), all(main));

    s.figures.addfree = 1.0;  // endless free plays: no figure
    EXPECT_EQ(tools::theoreticalColumn(s, StaticsMeasure::Frequency, StaticsMode::TotalGame).main[10], "-");
    EXPECT_EQ(tools::theoreticalColumn(s, StaticsMeasure::Frequency, StaticsMode::TotalGame).main[12], "-");
}

TEST(StaticsViews, TheoreticalProbabilityOccurrenceAndReturn)
{
    const StaticsSources s = theorySources();
    for (StaticsMeasure m : {StaticsMeasure::Probability, StaticsMeasure::OccursEvery, StaticsMeasure::Return})
        EXPECT_EQ(all(tools::theoreticalColumn(s, m, StaticsMode::MainGame)),
                  all(tools::theoreticalColumn(s, m, StaticsMode::BonusGame)));

    const ColumnTexts prob = tools::theoreticalColumn(s, StaticsMeasure::Probability, StaticsMode::MainGame);
    // Every digit of 0.9228290898684905 would not fit the label: rounded to
    // the twelve characters it shows.
    EXPECT_EQ(prob.main[6], "0.9228290899");

    const ColumnTexts every = tools::theoreticalColumn(s, StaticsMeasure::OccursEvery, StaticsMode::MainGame);
    EXPECT_EQ(every.main[10], tools::cutText(tools::numberText(3162510.0 / 1417563.0), 12));
    EXPECT_EQ(every.main[11], "-");  // no deal of the row is known
    EXPECT_NEAR(valueOf(every.main[12]), 2598960.0 / 3162510.0, 1e-10);
    EXPECT_EQ(every.bonus[1], "-");
    EXPECT_EQ(every.bonus[6], "0");

    const ColumnTexts ret = tools::theoreticalColumn(s, StaticsMeasure::Return, StaticsMode::MainGame);
    EXPECT_EQ(ret.main[1], "1.0173208938");   // 1.0173208938469758
    EXPECT_EQ(ret.main[12], "198.15455107");  // 198.15455106861322
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(ret.bonus[j], "-");
    EXPECT_EQ(ret.bonus[6], "0");
    EXPECT_FALSE(tools::mainReturnMismatch(s));
}

TEST(StaticsViews, MainReturnCheckedAgainstTheStoredFigure)
{
    StaticsSources s = theorySources();
    // A pay changed after the figures were computed: row 10 ("JOKER ALONE",
    // here the Jacks or Better nothing row, 1,417,563 deals) by a little...
    s.pays[10] = 1.0 + 1.0 / (1417563.0 / 3162510.0 * 100.0) * 0.99;
    EXPECT_FALSE(tools::mainReturnMismatch(s));
    // ...and by more than one point.
    s.pays[10] = 2.0;
    EXPECT_TRUE(tools::mainReturnMismatch(s));
    EXPECT_EQ(tools::kMainReturnMismatch, "Error in calcuation of main p/o%");
}

TEST(StaticsViews, TheoreticalTotals)
{
    const tools::ReturnFigures f = theorySources().figures;
    const tools::TheoreticalTotals t = tools::theoreticalTotals(f);
    EXPECT_EQ(t.mainTotal, "2598960");
    EXPECT_EQ(t.bonusTotal, "0");
    // Percentages to four decimals, short enough for their labels.
    EXPECT_EQ(t.grandReturn, "198.1546");  // 198.15455106861322
    EXPECT_EQ(t.mainHit, "82.1803");       // 82.18029350104823
}

}  // namespace
