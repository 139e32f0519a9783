#pragma once

// The bonus-deal game in theory: a 54-card deck with two wild jokers, every
// figure counted over its 3,162,510 five-card deals. Its hands pay per
// credit; five kinds of dealt hand made of face cards, the bonus deals,
// award free Bonus Game plays.
//
// Statistics rows: 1..11 are the hands, 12..16 the bonus deals. Element 0
// of every row array is left alone.

#include <array>
#include <string_view>

namespace tools {

inline constexpr int kHandRows = 11;
inline constexpr int kStatisticsRows = 16;
inline constexpr int kBonusDeals = 5;
inline constexpr double kAllDeals = 3162510.0;  // C(54, 5)

using RowValues = std::array<double, kStatisticsRows + 1>;

// Labels of rows 1..16 (index 0 empty).
inline constexpr std::array<std::string_view, kStatisticsRows + 1> kRowLabels{
    "",
    "FIVE OF A KIND",
    "ROYAL FLUSH",
    "STRAIGHT FLUSH",
    "FOUR OF A KIND",
    "FULL HOUSE",
    "FLUSH",
    "STRAIGHT",
    "THREE OF A KIND",
    "TWO PAIR",
    "JOKER ALONE",
    "GARBAGE",
    "FIVE Colored Faces",
    "Any FIVE Faces",
    "FOUR Colored Faces",
    "Any FOUR Faces",
    "THREE Colored Faces",
};

// The pays that "Set Default" writes: pays per credit for rows 1..11, free
// plays awarded for rows 12..16.
inline constexpr RowValues kDefaultPays{
    0.0, 500, 400, 100, 16, 10, 8, 5, 3, 2, 1, 0, 100, 40, 25, 10, 5,
};

// Dealt-hand tables: the number of deals by hand row (0..16; row 0 and rows
// 12..16 hold nothing) and bonus-deal class (0 no bonus deal, c = 1..5 the
// bonus deal of row 11 + c). T0: five natural cards; T1: one given joker
// and four natural cards (the deals with exactly one of the two jokers are
// twice this); T2: both jokers and three natural cards.
using DealtHandTable = std::array<std::array<int, 6>, kStatisticsRows + 1>;

inline constexpr DealtHandTable kDealtNoJoker{{
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 4},
    {32, 0, 0, 0, 0, 4},
    {480, 0, 24, 0, 120, 0},
    {3600, 0, 144, 0, 0, 0},
    {4936, 0, 0, 0, 0, 172},
    {9696, 0, 0, 0, 0, 504},
    {50880, 0, 192, 0, 3840, 0},
    {117360, 12, 420, 240, 4080, 1440},
    {0, 0, 0, 0, 0, 0},
    {2360184, 0, 0, 960, 10560, 29076},
}};

inline constexpr DealtHandTable kDealtOneJoker{{
    {0, 0, 0, 0, 0, 0},
    {10, 0, 0, 0, 3, 0},
    {12, 0, 0, 0, 0, 8},
    {140, 0, 0, 0, 0, 4},
    {2400, 0, 0, 0, 96, 0},
    {2700, 0, 0, 6, 102, 0},
    {2668, 0, 0, 0, 0, 28},
    {10152, 0, 0, 0, 0, 180},
    {81120, 0, 0, 24, 264, 960},
    {0, 0, 0, 0, 0, 0},
    {169428, 0, 0, 0, 0, 420},
    {0, 0, 0, 0, 0, 0},
}};

inline constexpr DealtHandTable kDealtTwoJokers{{
    {0, 0, 0, 0, 0, 0},
    {52, 0, 0, 0, 0, 0},
    {36, 0, 0, 0, 0, 4},
    {216, 0, 0, 0, 0, 0},
    {3720, 0, 0, 0, 0, 24},
    {0, 0, 0, 0, 0, 0},
    {888, 0, 0, 0, 0, 0},
    {3828, 0, 0, 0, 0, 12},
    {13320, 0, 0, 0, 0, 0},
}};

// The row frequencies among all deals from the final-hand frequencies by
// statistics row (no joker, one given joker, both jokers): rows 1..11 weigh
// the one-joker deals twice; the bonus-deal rows 12..16 come from t0 alone.
RowValues rowFrequencies(const RowValues& t0, const RowValues& t1, const RowValues& t2);

// The theoretical return of the game from the row frequencies and the pays.
struct ReturnFigures {
    double freqtotal = 0.0;    // deals in the hand rows
    double exptotal = 0.0;     // sum of pay x frequency over the hand rows
    double b_freqtotal = 0.0;  // deals in the bonus-deal rows
    double hittotal = 0.0;     // chance that a game's hand pays (pay not 0)
    double addfree = 0.0;      // free plays awarded per game
    double mainpototal = 0.0;  // return per credit of the paid games
    double freepototal = 0.0;  // return per credit bet that the free plays add
};

// `freq`: row frequencies (rows 1..16); `pays`: rows 1..11 pays per credit,
// rows 12..16 free plays awarded; `bonusDeals`: the frequencies of the
// bonus deals that price the free plays (rows 12..16 are read).
ReturnFigures theoreticalReturn(const RowValues& freq, const RowValues& pays, const RowValues& bonusDeals);

}  // namespace tools
