#include "tools/statics_views.h"

#include "tools/number_text.h"

#include <cmath>
#include <cstdint>

namespace tools {

namespace {

// Every value label of the window shows twelve characters of its system
// font whole. The frequency, occurrence and experimental return views cut
// their texts to that; the probability and theoretical return views, which
// would show every digit of a double, round theirs to what fits.
constexpr std::size_t kCut = 12;

std::string cut(double v) { return shortNumberText(v, kCut); }
std::string whole(double v) { return fieldText(v, kCut); }
// "Grand TOTAL p/o%" and "Main hit%": percentages with a fixed four
// decimals, fewer when the value is too large for them.
constexpr int kPercentDecimals = 4;
std::string percent(double v)
{
    const std::string text = fixedText(v, kPercentDecimals);
    return text.size() <= kCut ? text : fieldText(v, kCut);
}

// The deals of a row among all deals: hand rows weigh the one-joker deals
// twice, bonus-deal rows count the deals without a joker only.
double theoreticalDeals(const StaticsSources& s, int row)
{
    if (row <= kHandRows)
        return (s.t0[row] + 2.0 * s.t1[row]) + s.t2[row];
    return s.t0[row];
}

double mainCount(const StaticsSources& s, int row) { return s.s0[row] + s.s1[row] + s.s2[row]; }
double freeCount(const StaticsSources& s, int row) { return s.f0[row] + s.f1[row] + s.f2[row]; }

double countOf(const StaticsSources& s, StaticsMode mode, int row)
{
    switch (mode) {
    case StaticsMode::MainGame: return mainCount(s, row);
    case StaticsMode::BonusGame: return freeCount(s, row);
    case StaticsMode::TotalGame: break;
    }
    return ((((s.s0[row] + s.s1[row]) + s.s2[row]) + s.f0[row]) + s.f1[row]) + s.f2[row];
}

double gamesOf(const StaticsSources& s, StaticsMode mode)
{
    switch (mode) {
    case StaticsMode::MainGame: return s.games;
    case StaticsMode::BonusGame: return s.freeGames;
    case StaticsMode::TotalGame: break;
    }
    return static_cast<double>(static_cast<std::int64_t>(s.games) + s.freeGames);
}

// A column whose rows are figure(row) with `text`, and whose totals add
// total(figure) over the rows above them.
template <class Figure, class Text, class Term>
ColumnTexts column(Figure figure, Text text, Term term)
{
    ColumnTexts c;
    double sum = 0.0;
    for (int r = 1; r <= kHandRows; ++r) {
        const double v = figure(r);
        c.main[r] = text(v);
        sum += term(v);
    }
    c.main[12] = text(sum);
    sum = 0.0;
    for (int j = 1; j <= kBonusDeals; ++j) {
        const double v = figure(kHandRows + j);
        c.bonus[j] = text(v);
        sum += term(v);
    }
    c.bonus[6] = text(sum);
    return c;
}

double itself(double v) { return v; }
// Occurrences per deal or game: the total of an "occurs every" column. A
// row never seen occurs every infinitely many games and adds nothing.
double occurrences(double every) { return 1.0 / every; }

ColumnTexts theoreticalFrequency(const StaticsSources& s, StaticsMode mode)
{
    const double a = s.figures.addfree;
    const auto deals = [&](int r) { return r <= kHandRows ? s.freq[r] : s.t0[r]; };
    switch (mode) {
    case StaticsMode::MainGame: return column([&](int r) { return deals(r); }, cut, itself);
    case StaticsMode::BonusGame: return column([&](int r) { return (deals(r) * a) / (1.0 - a); }, cut, itself);
    case StaticsMode::TotalGame: break;
    }
    return column([&](int r) { return deals(r) / (1.0 - a); }, cut, itself);
}

ColumnTexts theoreticalReturnColumn(const StaticsSources& s)
{
    ColumnTexts c =
        column([&](int r) { return (100.0 * s.pays[r]) * theoreticalDeals(s, r) / kAllDeals; }, whole, itself);
    c.main[12] = whole(100.0 * s.figures.mainpototal);
    for (int j = 1; j <= kBonusDeals; ++j)
        c.bonus[j] = std::string(kNoFigure);
    c.bonus[6] = cut(100.0 * s.figures.freepototal);
    return c;
}

// The returns of the hands of the main games and of the free plays, per
// main game: a free play returns twice its hand's pay, and one credit when
// it ends with nothing.
struct ObservedReturn {
    double main = 0.0;
    double free = 0.0;
};

ObservedReturn observedReturn(const StaticsSources& s, std::array<std::string, 13>* rowTexts)
{
    const double n = s.games;
    ObservedReturn r;
    for (int row = 1; row <= kHandRows; ++row) {
        const double v = (100.0 * s.pays[row]) * mainCount(s, row) / n;
        if (rowTexts)
            (*rowTexts)[row] = cut(v);
        r.main += v;
        r.free += (200.0 * s.pays[row]) * freeCount(s, row) / n;
    }
    r.free += 100.0 * freeCount(s, kHandRows) / n;
    return r;
}

ColumnTexts experimentalReturnColumn(const StaticsSources& s)
{
    ColumnTexts c;
    const ObservedReturn r = observedReturn(s, &c.main);
    c.main[12] = cut(r.main);
    for (int j = 1; j <= kBonusDeals; ++j)
        c.bonus[j] = std::string(kNoFigure);
    c.bonus[6] = cut(r.free);
    return c;
}

}  // namespace

ColumnTexts theoreticalColumn(const StaticsSources& s, StaticsMeasure measure, StaticsMode mode)
{
    switch (measure) {
    case StaticsMeasure::Frequency: return theoreticalFrequency(s, mode);
    case StaticsMeasure::Probability:
        return column([&](int r) { return theoreticalDeals(s, r) * 100.0 / kAllDeals; }, whole, itself);
    case StaticsMeasure::OccursEvery:
        return column([&](int r) { return kAllDeals / theoreticalDeals(s, r); }, cut, occurrences);
    case StaticsMeasure::Return: break;
    }
    return theoreticalReturnColumn(s);
}

ColumnTexts experimentalColumn(const StaticsSources& s, StaticsMeasure measure, StaticsMode mode)
{
    switch (measure) {
    case StaticsMeasure::Frequency: return column([&](int r) { return countOf(s, mode, r); }, cut, itself);
    case StaticsMeasure::Probability:
        return column([&](int r) { return countOf(s, mode, r) * 100.0 / gamesOf(s, mode); }, whole, itself);
    case StaticsMeasure::OccursEvery:
        return column([&](int r) { return gamesOf(s, mode) / countOf(s, mode, r); }, cut, occurrences);
    case StaticsMeasure::Return: break;
    }
    return experimentalReturnColumn(s);
}

bool mainReturnMismatch(const StaticsSources& s)
{
    double sum = 0.0;
    for (int r = 1; r <= kHandRows; ++r)
        sum += (100.0 * s.pays[r]) * theoreticalDeals(s, r) / kAllDeals;
    // A difference that is not a number shows nothing.
    return std::abs(sum - 100.0 * s.figures.mainpototal) > 1.0;
}

TheoreticalTotals theoreticalTotals(const ReturnFigures& f)
{
    return {whole(f.freqtotal), whole(f.b_freqtotal), percent((f.mainpototal + f.freepototal) * 100.0),
            percent(f.hittotal * 100.0)};
}

ExperimentalTotals experimentalTotals(const StaticsSources& s)
{
    const ObservedReturn r = observedReturn(s, nullptr);
    double hands = 0.0, hits = 0.0;
    for (int row = 1; row <= kHandRows; ++row) {
        const double count = mainCount(s, row);
        hands += count;
        if (s.pays[row] > 0.0)
            hits += count;
    }
    return {percent(r.main + r.free), percent(100.0 * hits / hands)};
}

}  // namespace tools
