/*
 * Implements the brute-force counter family and the guard that installs it. Each countRow first
 * checks the frame's held positions, availability table, totals, joker cell, stock and draw size
 * against one another, and appends a text to violations for each disagreement. It then takes the
 * oracle's final hands for the dealt hand, picks those that keep exactly the row's cards, and adds
 * their counts into the row's columns. The oracle walk is kept between rows of the same deal.
 * UseBruteForce points every family at its member while it lives and clears them afterwards.
 */
#include "support/brute_force_family.h"

#include "engine/engine_state.h"
#include "support/choose.h"
#include "support/oracle.h"

#include <algorithm>
#include <array>

namespace testing_support {

namespace {

constexpr engine::Family kAllFamilies[] = {engine::Family::Base, engine::Family::Kicker, engine::Family::OneJoker,
                                           engine::Family::QualifiedQuads, engine::Family::NinesAndSixes};

// Ranks 1 to 13 and suits 1 to 4 give codes 1 to 52; for example, rank 1 of suit 2 is 14.
int cardCode(int rank, int suit) { return (suit - 1) * 13 + rank; }

}  // namespace

void BruteForceFamily::countRow(Module_Count::Engine& e, const engine::HoldContext& ctx)
{
    ++rowsCounted;
    auto violation = [&](const std::string& what) {
        violations.push_back("row " + std::to_string(ctx.row) + (ctx.joker ? " (joker)" : "") + ": " + what);
    };

    // Held natural cards, from the dealt positions.
    std::array<int, 4> held{};
    for (int i = 0; i < ctx.held; ++i) {
        const int p = ctx.positions[i];
        // A position outside 1 to 5, or one whose E value is outside 1 to 4, ends the row's checks
        // at once, because held[] and the table lookups below need a natural card.
        if (p < 1 || p > 5 || e.E[p] < 1 || e.E[p] > 4) {
            violation("held position is not a natural card");
            return;
        }
        held[i] = cardCode(e.D[p], e.E[p]);
        if (e.Discards[e.D[p]][e.E[p]] != 0)
            violation("a held card is marked thrown away");
        // prehand is read from index 1, so the i-th held position is expected at prehand[i + 1].
        if (e.prehand[i + 1] != p)
            violation("prehand does not repeat the held positions");
    }

    // The stock: natural cards whose cell is 0 and that are not held; and the
    // totals the table should show for the cards it marks.
    std::vector<int> stock;
    int thrown = 0;
    std::array<int, 14> rankTotal{};
    std::array<int, 5> suitTotal{};
    // A cell of 1 counts as thrown and adds to its rank's and its suit's expected totals. A cell
    // of 0 whose card is not held goes to the stock. Any other value is recorded.
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const int cell = e.Discards[rank][suit];
            const int code = cardCode(rank, suit);
            if (cell == 1) {
                ++thrown;
                ++rankTotal[rank];
                ++suitTotal[suit];
            } else if (cell != 0) {
                violation("cell is neither 0 nor 1");
            } else if (std::find(held.begin(), held.begin() + ctx.held, code) == held.begin() + ctx.held) {
                stock.push_back(code);
            }
        }
    }
    for (int rank = 1; rank <= 13; ++rank)
        if (e.Discards[rank][0] != rankTotal[rank])
            violation("rank total disagrees");
    for (int suit = 1; suit <= 4; ++suit)
        if (e.Discards[0][suit] != suitTotal[suit])
            violation("suit total disagrees");
    if (e.Discards[0][0] != thrown)
        violation("thrown count disagrees");
    int jokerPosition = 0;
    for (int p = 1; p <= 5; ++p)
        if (e.E[p] == 5)
            jokerPosition = p;
    // The joker counts as thrown only when it was dealt and the row is not a joker row.
    const int jokerThrown = (jokerPosition != 0 && !ctx.joker) ? 1 : 0;
    if (e.Discards[1][5] != jokerThrown || e.Discards[0][5] != jokerThrown)
        violation("the joker's cell disagrees");
    if (static_cast<int>(stock.size()) != ctx.stock)
        violation("stock size disagrees");
    // For example, holding 2 cards with a stock of 47 needs exactly 3 thrown cards.
    if (thrown != 52 - ctx.held - ctx.stock)
        violation("thrown count is not 52 - held - stock");
    // A joker row keeps the joker as well, so it draws one card fewer: 2 naturals held draw 2 with
    // the joker and 3 without it.
    const int expectedDraw = ctx.joker ? 4 - ctx.held : 5 - ctx.held;
    if (ctx.draw != expectedDraw)
        violation("draw size disagrees with the held cards");

    // Every final hand of the deck, once per dealt hand: a hold's draws are
    // the final hands that keep exactly its cards of the dealt hand.
    std::array<int, 5> dealt{};
    for (int p = 1; p <= 5; ++p)
        dealt[p - 1] = e.D_Cards[p];
    // The walk is redone when the five cards change. Row 0 of a non-joker pass also forces a fresh
    // walk, even when the five cards repeat.
    if (!haveHands_ || dealt != dealt_ || (ctx.row == 0 && !ctx.joker)) {
        hands_ = oracle::finalHands(e, dealt);
        dealt_ = dealt;
        haveHands_ = true;
    }
    // Bit p - 1 is set for each kept position. For example, holding positions 1 and 3 with the
    // joker at 5 in a joker row gives 0b10101 = 21.
    unsigned mask = 0;
    for (int i = 0; i < ctx.held; ++i)
        mask |= 1u << (ctx.positions[i] - 1);
    if (ctx.joker && jokerPosition != 0)
        mask |= 1u << (jokerPosition - 1);

    // Where each hand-rank code is counted.
    const int n = ctx.joker ? e.C_N_HandswithReturn_J : e.C_N_HandswithReturn;
    // Codes that are never listed keep column 10. Like column 0, such codes count towards total
    // but add nothing to the row. The loop runs downward, so for a repeated code the lowest k
    // wins.
    std::array<int, 66> columnOf{};
    columnOf.fill(10);
    for (int k = n - 1; k >= 1; --k)
        if (e.C_RH[k] >= 0 && e.C_RH[k] < 66)
            columnOf[e.C_RH[k]] = ctx.joker ? e.Inv_C_J[k] : e.Inv_C[k];
    auto& row = ctx.joker ? e.C_Count_J[ctx.row] : e.C_Count[ctx.row];
    long long total = 0;
    for (int code = 0; code < 66; ++code) {
        const long long withJoker = hands_.withJoker[mask][code];
        // all counts every final hand and withJoker those holding the joker, so a non-joker row
        // takes the difference.
        const long long count = ctx.joker ? withJoker : hands_.all[mask][code] - withJoker;
        total += count;
        const int column = columnOf[code];
        if (column != 0 && column != 10)
            row[column] += static_cast<int>(count);
    }
    // Each draw is one final hand counted once, so the codes must sum to C(stock, draw); for
    // example, C(47, 3) = 16215.
    if (total != choose(ctx.stock, ctx.draw))
        violation("the hold's draws are not C(stock, draw)");
}

UseBruteForce::UseBruteForce(Module_Count::Engine& e) : engine_(e)
{
    // All five families count through the same BruteForceFamily, so rowsCounted and violations
    // gather every family's rows.
    for (engine::Family f : kAllFamilies)
        e.setCounterFamily(f, &family);
}

UseBruteForce::~UseBruteForce()
{
    // Clearing through the stored reference requires the engine to outlive this object.
    for (engine::Family f : kAllFamilies)
        engine_.setCounterFamily(f, nullptr);
}

}  // namespace testing_support
