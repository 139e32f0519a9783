#include "tools/bonus_deal.h"

namespace tools {

RowValues rowFrequencies(const RowValues& t0, const RowValues& t1, const RowValues& t2)
{
    RowValues freq{};
    for (int i = 1; i <= kHandRows; ++i)
        freq[i] = t0[i] + 2.0 * t1[i] + t2[i];
    for (int i = kHandRows + 1; i <= kStatisticsRows; ++i)
        freq[i] = t0[i];
    return freq;
}

ReturnFigures theoreticalReturn(const RowValues& freq, const RowValues& pays, const RowValues& bonusDeals)
{
    ReturnFigures r;
    for (int i = 1; i <= kHandRows; ++i) {
        r.freqtotal += freq[i];
        r.exptotal += pays[i] * freq[i];
    }
    for (int i = kHandRows + 1; i <= kStatisticsRows; ++i)
        r.b_freqtotal += freq[i];
    // A row with a negative pay counts as a hit, a row paying 0 does not.
    for (int i = 1; i <= kHandRows; ++i)
        if (pays[i] != 0.0)
            r.hittotal += freq[i] / kAllDeals;
    for (int i = kHandRows + 1; i <= kStatisticsRows; ++i)
        r.addfree += (pays[i] * bonusDeals[i]) / kAllDeals;
    r.mainpototal = r.exptotal / kAllDeals;
    // Free plays can award free plays again: a / (1 - a) free plays follow
    // each paid game, each returning twice its hand's pay, and one credit
    // for a hand that pays nothing.
    const double d = 1.0 - r.addfree;
    const double q = 1.0 / d - 1.0;
    const double perFreePlay = 2.0 * r.mainpototal + (1.0 - r.hittotal);
    r.freepototal = q * perFreePlay;
    return r;
}

}  // namespace tools
