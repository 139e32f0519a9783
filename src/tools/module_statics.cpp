#include "tools/module_statics.h"

#include "play/play_state.h"
#include "play/ports.h"
#include "rules/game_rules.h"
#include "rules/module1.h"

namespace {

template <std::size_t N>
tools::RowValues rows(const std::array<double, N>& source)
{
    static_assert(N > tools::kStatisticsRows);
    tools::RowValues out{};
    for (int i = 1; i <= tools::kStatisticsRows; ++i)
        out[i] = source[i];
    return out;
}

// Of the final-hand frequencies only those of the deals without a joker
// (Module1::T0_FREQ) are known; those of the deals with one or two jokers
// are taken as 0.
constexpr tools::RowValues kUnknownFrequencies{};

}  // namespace

namespace Module_Statics {

void Set_freq()
{
    freq = tools::rowFrequencies(rows(Module1::T0_FREQ), kUnknownFrequencies, kUnknownFrequencies);
}

void Calc_Originalpo()
{
    figures = tools::theoreticalReturn(freq, rows(Module1::RHO), rows(Module1::T0_FREQ));
}

double returnFigure()
{
    return figures.mainpototal + figures.freepototal;
}

}  // namespace Module_Statics

namespace tools {

StaticsSources currentStaticsSources()
{
    StaticsSources s;
    s.pays = rows(Module1::RHO);
    s.t0 = rows(Module1::T0_FREQ);
    s.freq = Module_Statics::freq;
    s.figures = Module_Statics::figures;
    s.s0 = rows(Module1::S0_FREQ);
    s.s1 = rows(Module1::S1_FREQ);
    s.s2 = rows(Module1::S2_FREQ);
    s.f0 = rows(Module1::S0_FFREQ);
    s.f1 = rows(Module1::S1_FFREQ);
    s.f2 = rows(Module1::S2_FFREQ);
    s.games = Module1::N_GamePlayed;
    s.freeGames = Module1::N_GamePlayed_FG;
    return s;
}

void writePayRows(const RowValues& pays)
{
    for (int i = 1; i <= kStatisticsRows; ++i)
        Module1::RHO[i] = pays[i];
    // The tutor prices the table that pays.
    Module1::Set_C_RHO();
    play::display().Draw_HandsTable();
    play::display().Draw_OddsTable();
}

}  // namespace tools
