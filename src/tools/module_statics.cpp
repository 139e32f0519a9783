#include "tools/module_statics.h"

#include "play/ports/ports.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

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

Statics theStatics;

void Set_freq()
{
    statics().freq = tools::rowFrequencies(rows(Module1::T0_FREQ), kUnknownFrequencies, kUnknownFrequencies);
}

void Calc_Originalpo()
{
    statics().figures = tools::theoreticalReturn(statics().freq, rows(Module1::rules().RHO), rows(Module1::T0_FREQ));
}

double returnFigure()
{
    const tools::ReturnFigures& f = statics().figures;
    return f.mainpototal + f.freepototal;
}

}  // namespace Module_Statics

namespace tools {

StaticsSources currentStaticsSources()
{
    const Module1::Table& t = Module1::table();
    StaticsSources s;
    s.pays = rows(Module1::rules().RHO);
    s.t0 = rows(Module1::T0_FREQ);
    s.freq = Module_Statics::statics().freq;
    s.figures = Module_Statics::statics().figures;
    s.s0 = rows(t.S0_FREQ);
    s.s1 = rows(t.S1_FREQ);
    s.s2 = rows(t.S2_FREQ);
    s.f0 = rows(t.S0_FFREQ);
    s.f1 = rows(t.S1_FFREQ);
    s.f2 = rows(t.S2_FFREQ);
    s.games = t.N_GamePlayed;
    s.freeGames = t.N_GamePlayed_FG;
    return s;
}

void writePayRows(const RowValues& pays)
{
    // The rows are those of the bonus-deal game, laid over the game in
    // force; whatever lands on that game's row without a win, a losing hand
    // still pays nothing.
    Module1::Rules& rs = Module1::rules();
    for (int i = 1; i <= kStatisticsRows; ++i)
        rs.RHO[i] = i == rs.N_HandswithReturn ? 0.0 : pays[i];
    // The tutor prices the table that pays: the table's engine takes these
    // pays before its next analysis.
    Module1::Set_C_RHO();
    play::ports::display().Draw_HandsTable();
    play::ports::display().Draw_OddsTable();
}

}  // namespace tools
