#pragma once

// Expected return and hit chance of every hold from its draw counts. Pricing
// one row is shared by the counting frame (which closes and prices each row
// right after it is counted, while it is still in the cache) and Calc_EV.

#include "engine/engine_state.h"

#include <array>

namespace engine::detail {

// The installed model's categories as one row is read: the columns of the
// paying categories 1..n-1 with their pays, and category n, column 10.
struct RowPlan {
    int count = 0;
    int column[30] = {};
    long long wholePay[30] = {};
    double pay[30] = {};
    int hitMask[30] = {};  // all ones where the category counts as a hit
    long long lastWholePay = 0;
    double lastPay = 0.0;
    int lastHitMask = 0;
    // Every pay is a whole number: counts times pays are summed in integers,
    // exactly, and holds with the same counts get the same return.
    bool wholePays = true;
    // Every paying category pays more than 0: the hits are all their draws.
    bool allHit = true;
};

// From Inv_C and C_RHO of the engine's model (or Inv_C_J and
// C_N_HandswithReturn_J for the joker rows, which are only closed).
RowPlan rowPlan(const Module_Count::Engine& e, bool jokerRows = false);

// Sets column 10 of a row to `draws` less the row's paying columns.
void closeRow(std::array<int, 31>& row, int draws, const RowPlan& plan);

// Closes row h of C_Count against its draws and prices it into C_EV(h) and
// C_Hit(h); the weight of one draw is 1 / C(47, cards drawn).
void closeAndPriceRow(Module_Count::Engine& e, int h, int draws, const RowPlan& plan);

// Prices row h of C_Count as it stands, column 10 included.
void priceRow(Module_Count::Engine& e, int h, const RowPlan& plan);

}  // namespace engine::detail

namespace Module_Count {

// Prices every row of C_Count as it stands.
void Calc_EV(Engine& e);
// The one-joker models: merges the joker-free and the joker draws of each
// hold into C_Count_T and C_Count_Multi per pay category and prices them.
void Compose_Results_JW(Engine& e);
// The merge of one hold h into C_Count_T(h) and C_Count_Multi(h), without
// pricing.
void Compose_Hold_JW(Engine& e, int h);

}  // namespace Module_Count
