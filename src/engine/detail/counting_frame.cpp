// The counting frame shared by every counter family: it walks the 31 holds
// that draw in strategy order, keeps the availability table in step, has the
// family count each hold's row, closes the row against the hold's number of
// draws and fills the hold-all row; the driver adds the classifier and the
// pricing.

#include "engine/detail/counting_frame.h"

#include "engine/counter_family.h"
#include "engine/detail/availability.h"
#include "engine/detail/binomials.h"
#include "engine/detail/classifiers.h"
#include "engine/detail/hold_order.h"
#include "engine/detail/pricing.h"
#include "engine/hold_index.h"
#include "engine/rule_models.h"
#include "engine/startup_tables.h"

#include <cstring>

namespace Module_Count {

namespace {

using engine::HoldContext;

// Copying a constant zero row compiles to a few vector stores.
constexpr std::array<int, 31> kZeroRow{};

void clearRow(std::array<int, 31>& row) { std::memcpy(row.data(), kZeroRow.data(), sizeof row); }

int drawsOf(int stock, int draw) { return static_cast<int>(engine::detail::binomial(stock, draw)); }

void countRow(Engine& e, engine::CounterFamily& family, const HoldContext& ctx, std::array<int, 31>& row,
              const engine::detail::RowPlan& plan)
{
    clearRow(row);
    family.countRow(e, ctx);
    engine::detail::closeRow(row, drawsOf(ctx.stock, ctx.draw), plan);
}

// Rows 0..30 of C_Count (and C_Count_J in the one-joker models) for the hand
// that the classifier and the preparation have just laid out.
void countHolds(Engine& e, engine::CounterFamily& family, bool oneJoker, const engine::detail::RowPlan& plain)
{
    engine::detail::RowPlan withJoker;
    int jokerPosition = 0;
    if (oneJoker) {
        withJoker = engine::detail::rowPlan(e, true);
        for (int p = 1; p <= 5; ++p)
            if (e.XJoker[p] != 0)
                jokerPosition = p;
    }
    const int stock = jokerPosition ? 48 : 47;
    const unsigned jokerBit = jokerPosition ? 1u << (jokerPosition - 1) : 0u;

    HoldContext ctx;
    ctx.stock = stock;
    if (!oneJoker) {
        // Each row is closed and priced while it is at hand.
        for (int h = 0; h <= 30; ++h) {
            const engine::HoldShape& shape = engine::kHolds[h];
            engine::detail::holdPositions(e, shape.mask);
            ctx.row = h;
            ctx.held = shape.held;
            ctx.draw = 5 - shape.held;
            for (int i = 0; i < 4; ++i) {
                ctx.positions[i] = shape.positions[i];
                e.prehand[i + 1] = shape.positions[i];
            }
            e.Discards[0][0] = 5 - shape.held;
            clearRow(e.C_Count[h]);
            family.countRow(e, ctx);
            engine::detail::closeAndPriceRow(e, h, drawsOf(47, ctx.draw), plain);
        }
        e.Discards[0][0] = 0;
        return;
    }

    for (int h = 0; h <= 30; ++h) {
        const engine::HoldShape& shape = engine::kHolds[h];
        engine::detail::holdPositions(e, shape.mask);

        ctx.row = h;
        ctx.held = 0;
        ctx.joker = false;
        ctx.positions = {};
        for (int i = 0; i < shape.held; ++i) {
            const int p = shape.positions[i];
            if (p != jokerPosition)
                ctx.positions[ctx.held++] = p;
        }
        for (int i = 1; i <= 4; ++i)
            e.prehand[i] = ctx.positions[i - 1];
        e.Discards[0][0] = 52 - ctx.held - stock;

        if (jokerPosition == 0 || !(shape.mask & jokerBit)) {
            ctx.draw = 5 - ctx.held;
            countRow(e, family, ctx, e.C_Count[h], plain);
        } else {
            clearRow(e.C_Count[h]);
        }
        if (jokerPosition == 0 || (shape.mask & jokerBit)) {
            // The draws that bring the joker, or every draw of a hold that
            // keeps it.
            ctx.joker = true;
            ctx.draw = 4 - ctx.held;
            countRow(e, family, ctx, e.C_Count_J[h], withJoker);
        } else {
            clearRow(e.C_Count_J[h]);
        }
        if (jokerPosition != 0)
            e.Comp_JW[h] = (shape.mask & jokerBit) ? h : 32;
    }
    e.Discards[0][0] = 0;
}

// The hold-all row: the one final hand, the dealt one, in the column of
// every category that holds its code, and the rest of the row's draws
// (C_Variation(31), one) in column 10. Categories 1..closing - 1 count as
// paying; false when two of them claim the hand.
bool countHoldAll(const Engine& e, std::array<int, 31>& row, const std::array<int, 31>& columnOf, int closing)
{
    row.fill(0);
    const int n = e.C_N_HandswithReturn;
    for (int k = 1; k <= n; ++k)
        row[columnOf[k]] = (e.C_RH[k] == e.HRank) ? 1 : 0;
    int s = 0;
    for (int k = 1; k <= closing - 1; ++k)
        s += row[columnOf[k]];
    row[10] = C_Variation[31] - s;
    return s <= 1;
}

}  // namespace

bool Count_Hold5_DB(Engine& e) { return countHoldAll(e, e.C_Count[31], e.Inv_C, e.C_N_HandswithReturn); }

bool Count_Hold5_J2(Engine& e) { return countHoldAll(e, e.C_Count_J[31], e.Inv_C_J, e.C_N_HandswithReturn_J); }

AnalysisFault Seek_Strategy(Engine& e, bool order, engine::CounterFamily* counters)
{
    const engine::ModelRecord* model = engine::installedModel(e);
    if (model == nullptr)
        return AnalysisFault::NoModel;
    const bool oneJoker = model->oneJoker();
    classifyHand(e, model->family);

    engine::CounterFamily* family = counters ? counters : e.counterFamily(model->family);
    if (family == nullptr)
        return AnalysisFault::NoCounters;
    if (oneJoker)
        Prepare_J2(e);
    else
        Prepare_DB(e);
    const engine::detail::RowPlan plan = engine::detail::rowPlan(e);
    countHolds(e, *family, oneJoker, plan);

    if (oneJoker && e.HN_Jokers != 0) {
        if (!Count_Hold5_J2(e))
            return AnalysisFault::AmbiguousModel;
        e.C_Count[31].fill(0);
        e.Comp_JW[31] = 31;
    } else {
        if (!Count_Hold5_DB(e))
            return AnalysisFault::AmbiguousModel;
        // Keeping all five cards of a joker-free hand draws nothing.
        if (oneJoker)
            e.C_Count_J[31].fill(0);
    }
    if (oneJoker)
        Compose_Results_JW(e);
    else
        engine::detail::priceRow(e, 31, plan);  // rows 0..30 are priced as counted
    engine::detail::chooseBestHold(e, oneJoker, order);
    return AnalysisFault::None;
}

}  // namespace Module_Count
