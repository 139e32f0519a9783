// The counting frame shared by every counter family: it walks the 31 holds
// that draw in strategy order, keeps the availability table in step, has the
// family count each hold's row, closes the row against the hold's number of
// draws and fills the hold-all row. The family drivers add their classifier
// and the pricing.

#include "engine/availability.h"
#include "engine/counter_family.h"
#include "engine/engine.h"
#include "engine/hold_index.h"
#include "engine/pricing.h"

#include <cstring>

namespace engine {

namespace {

CounterFamily* g_installed[5] = {};

// Stands for "no counters"; never asked to count.
class NoCounters final : public CounterFamily {
public:
    void countRow(const HoldContext&) override {}
};

}  // namespace

CounterFamily* noCounters()
{
    static NoCounters none;
    return &none;
}

CounterFamily* counterFamily(Family family)
{
    const int i = static_cast<int>(family);
    if (g_installed[i] == noCounters()) return nullptr;
    return g_installed[i] ? g_installed[i] : defaultCounterFamily(family);
}

Family familyOf(int model)
{
    if (model <= 3) return Family::Base;
    if (model <= 13) return Family::Kicker;
    if (model <= 15) return Family::OneJoker;
    if (model == 51) return Family::QualifiedQuads;
    return Family::NinesAndSixes;
}

bool hasCounters(int model)
{
    return Module_Count::isEngineModel(model) && counterFamily(familyOf(model)) != nullptr;
}

void setCounterFamily(Family family, CounterFamily* counters)
{
    g_installed[static_cast<int>(family)] = counters;
}

}  // namespace engine

namespace Module_Count {

namespace {

using engine::HoldContext;

// C(n, k) for the stocks of 47 and 48 cards and draws of up to five.
struct DrawTotals {
    int c[49][6] = {};
    constexpr DrawTotals()
    {
        for (int n = 0; n <= 48; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5 && k <= n; ++k)
                c[n][k] = static_cast<int>(static_cast<long long>(c[n - 1][k - 1]) * n / k);
        }
    }
};
constexpr DrawTotals kDrawTotals;
static_assert(kDrawTotals.c[47][5] == 1533939 && kDrawTotals.c[48][5] == 1712304);

// Copying a constant zero row compiles to a few vector stores.
constexpr std::array<int, 31> kZeroRow{};

void clearRow(std::array<int, 31>& row)
{
    std::memcpy(row.data(), kZeroRow.data(), sizeof row);
}

void countRow(engine::CounterFamily& family, const HoldContext& ctx, std::array<int, 31>& row,
              const engine::RowPlan& plan)
{
    clearRow(row);
    family.countRow(ctx);
    engine::closeRow(row, kDrawTotals.c[ctx.stock][ctx.draw], plan);
}

// Rows 0..30 of C_Count (and C_Count_J in the one-joker models) for the hand
// that the classifier and the preparation have just laid out.
void countHolds(engine::CounterFamily& family, bool oneJoker, const engine::RowPlan& plain)
{
    engine::RowPlan withJoker;
    int jokerPosition = 0;
    if (oneJoker) {
        withJoker = engine::rowPlan(true);
        for (int p = 1; p <= 5; ++p)
            if (XJoker[p] != 0) jokerPosition = p;
    }
    const int stock = jokerPosition ? 48 : 47;
    const unsigned jokerBit = jokerPosition ? 1u << (jokerPosition - 1) : 0u;

    HoldContext ctx;
    ctx.stock = stock;
    if (!oneJoker) {
        // Each row is closed and priced while it is at hand.
        for (int h = 0; h <= 30; ++h) {
            const engine::HoldShape& shape = engine::kHolds[h];
            engine::holdPositions(shape.mask);
            ctx.row = h;
            ctx.held = shape.held;
            ctx.draw = 5 - shape.held;
            for (int i = 0; i < 4; ++i) {
                ctx.positions[i] = shape.positions[i];
                prehand[i + 1] = shape.positions[i];
            }
            Discards[0][0] = 5 - shape.held;
            clearRow(C_Count[h]);
            family.countRow(ctx);
            engine::closeAndPriceRow(h, kDrawTotals.c[47][ctx.draw], plain);
        }
        Discards[0][0] = 0;
        return;
    }

    for (int h = 0; h <= 30; ++h) {
        const engine::HoldShape& shape = engine::kHolds[h];
        engine::holdPositions(shape.mask);

        ctx.row = h;
        ctx.held = 0;
        ctx.joker = false;
        ctx.positions = {};
        for (int i = 0; i < shape.held; ++i) {
            const int p = shape.positions[i];
            if (p != jokerPosition) ctx.positions[ctx.held++] = p;
        }
        for (int i = 1; i <= 4; ++i) prehand[i] = ctx.positions[i - 1];
        Discards[0][0] = 52 - ctx.held - stock;

        if (jokerPosition == 0 || !(shape.mask & jokerBit)) {
            ctx.draw = 5 - ctx.held;
            countRow(family, ctx, C_Count[h], plain);
        } else {
            clearRow(C_Count[h]);
        }
        if (jokerPosition == 0 || (shape.mask & jokerBit)) {
            // The draws that bring the joker, or every draw of a hold that
            // keeps it.
            ctx.joker = true;
            ctx.draw = 4 - ctx.held;
            countRow(family, ctx, C_Count_J[h], withJoker);
        } else {
            clearRow(C_Count_J[h]);
        }
        if (jokerPosition != 0) Comp_JW[h] = (shape.mask & jokerBit) ? h : 32;
    }
    Discards[0][0] = 0;
}

void forgetJokers()
{
    HN_Jokers = 0;
    XJoker.fill(0);
}

AnalysisFault countAndPrice(bool oneJoker)
{
    engine::CounterFamily* family = engine::counterFamily(engine::familyOf(C_gamekind));
    if (family == nullptr) return AnalysisFault::NoCounters;
    if (oneJoker) Prepare_J2();
    else Prepare_DB();
    const engine::RowPlan plan = engine::rowPlan();
    countHolds(*family, oneJoker, plan);

    if (oneJoker && HN_Jokers != 0) {
        if (!Count_Hold5_J2()) return AnalysisFault::AmbiguousModel;
        C_Count[31].fill(0);
        Comp_JW[31] = 31;
    } else {
        if (!Count_Hold5_DB()) return AnalysisFault::AmbiguousModel;
        // Keeping all five cards of a joker-free hand draws nothing.
        if (oneJoker) C_Count_J[31].fill(0);
    }
    if (oneJoker) Compose_Results_JW();
    else engine::priceRow(31, plan);  // rows 0..30 are priced as counted
    engine::chooseBestHold(oneJoker);
    return AnalysisFault::None;
}

}  // namespace

bool Count_Hold5_DB()
{
    auto& row = C_Count[31];
    row.fill(0);
    const int n = C_N_HandswithReturn;
    for (int k = 1; k <= n; ++k) row[Inv_C[k]] = (C_RH[k] == HRank) ? 1 : 0;
    int s = 0;
    for (int k = 1; k <= n - 1; ++k) s += row[Inv_C[k]];
    row[10] = C_Variation[31] - s;
    return s <= 1;
}

bool Count_Hold5_J2()
{
    auto& row = C_Count_J[31];
    row.fill(0);
    const int n = C_N_HandswithReturn;
    for (int k = 1; k <= n; ++k) row[Inv_C_J[k]] = (C_RH[k] == HRank) ? 1 : 0;
    int s = 0;
    for (int k = 1; k <= C_N_HandswithReturn_J - 1; ++k) s += row[Inv_C_J[k]];
    row[10] = 1 - s;
    return s <= 1;
}

AnalysisFault Seek_Strategy_BP()
{
    forgetJokers();
    Description_DB0();
    return countAndPrice(false);
}

AnalysisFault Seek_Strategy_DB()
{
    forgetJokers();
    Description_DB0();
    return countAndPrice(false);
}

AnalysisFault Seek_Strategy_96()
{
    forgetJokers();
    Description_96();
    return countAndPrice(false);
}

AnalysisFault Seek_Strategy_96B()
{
    forgetJokers();
    Description_96B();
    return countAndPrice(false);
}

AnalysisFault Seek_Strategy_JK()
{
    Description();
    return countAndPrice(true);
}

}  // namespace Module_Count
