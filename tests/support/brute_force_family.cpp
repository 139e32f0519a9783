#include "support/brute_force_family.h"

#include "engine/engine_state.h"
#include "support/oracle.h"

#include <algorithm>
#include <array>

namespace testing_support {

namespace {

namespace M = Module_Count;

constexpr engine::Family kAllFamilies[] = {engine::Family::Base, engine::Family::Kicker,
                                           engine::Family::OneJoker,
                                           engine::Family::QualifiedQuads,
                                           engine::Family::NinesAndSixes};

int cardCode(int rank, int suit) { return (suit - 1) * 13 + rank; }

}  // namespace

void BruteForceFamily::countRow(const engine::HoldContext& ctx)
{
    ++rowsCounted;
    auto violation = [&](const std::string& what) {
        violations.push_back("row " + std::to_string(ctx.row) + (ctx.joker ? " (joker)" : "") +
                             ": " + what);
    };

    // Held natural cards, from the dealt positions.
    std::array<int, 4> held{};
    for (int i = 0; i < ctx.held; ++i) {
        const int p = ctx.positions[i];
        if (p < 1 || p > 5 || M::E[p] < 1 || M::E[p] > 4) {
            violation("held position is not a natural card");
            return;
        }
        held[i] = cardCode(M::D[p], M::E[p]);
        if (M::Discards[M::D[p]][M::E[p]] != 0) violation("a held card is marked thrown away");
        if (M::prehand[i + 1] != p) violation("prehand does not repeat the held positions");
    }

    // The stock: natural cards whose cell is 0 and that are not held; and the
    // totals the table should show for the cards it marks.
    std::vector<int> stock;
    int thrown = 0;
    std::array<int, 14> rankTotal{};
    std::array<int, 5> suitTotal{};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const int cell = M::Discards[rank][suit];
            const int code = cardCode(rank, suit);
            if (cell == 1) {
                ++thrown;
                ++rankTotal[rank];
                ++suitTotal[suit];
            } else if (cell != 0) {
                violation("cell is neither 0 nor 1");
            } else if (std::find(held.begin(), held.begin() + ctx.held, code) ==
                       held.begin() + ctx.held) {
                stock.push_back(code);
            }
        }
    }
    for (int rank = 1; rank <= 13; ++rank)
        if (M::Discards[rank][0] != rankTotal[rank]) violation("rank total disagrees");
    for (int suit = 1; suit <= 4; ++suit)
        if (M::Discards[0][suit] != suitTotal[suit]) violation("suit total disagrees");
    if (M::Discards[0][0] != thrown) violation("thrown count disagrees");
    int jokerPosition = 0;
    for (int p = 1; p <= 5; ++p)
        if (M::E[p] == 5) jokerPosition = p;
    const int jokerThrown = (jokerPosition != 0 && !ctx.joker) ? 1 : 0;
    if (M::Discards[1][5] != jokerThrown || M::Discards[0][5] != jokerThrown)
        violation("the joker's cell disagrees");
    if (static_cast<int>(stock.size()) != ctx.stock) violation("stock size disagrees");
    if (thrown != 52 - ctx.held - ctx.stock) violation("thrown count is not 52 - held - stock");
    const int expectedDraw = ctx.joker ? 4 - ctx.held : 5 - ctx.held;
    if (ctx.draw != expectedDraw) violation("draw size disagrees with the held cards");

    // Where each hand-rank code is counted.
    const int n = ctx.joker ? M::C_N_HandswithReturn_J : M::C_N_HandswithReturn;
    std::array<int, 256> columnOf{};
    columnOf.fill(10);
    for (int k = n - 1; k >= 1; --k)
        columnOf[M::C_RH[k]] = ctx.joker ? M::Inv_C_J[k] : M::Inv_C[k];
    auto& row = ctx.joker ? M::C_Count_J[ctx.row] : M::C_Count[ctx.row];

    const std::vector<std::uint8_t>& codes = oracle::codeTable();
    const int draw = ctx.draw;
    const int size = static_cast<int>(stock.size());
    if (draw < 0 || draw > size) return;

    // Every draw-sized subset of the stock, by indices.
    std::array<int, 5> pick{};
    for (int i = 0; i < draw; ++i) pick[i] = i;
    while (true) {
        std::array<int, 5> hand{};
        int count = 0;
        for (int i = 0; i < ctx.held; ++i) hand[count++] = held[i];
        for (int i = 0; i < draw; ++i) hand[count++] = stock[pick[i]];
        if (ctx.joker) hand[count++] = 53;
        std::sort(hand.begin(), hand.end());
        const int column = columnOf[codes[oracle::colexIndex(hand)]];
        if (column != 0 && column != 10) ++row[column];

        int i = draw - 1;
        while (i >= 0 && pick[i] == size - draw + i) --i;
        if (i < 0) break;
        ++pick[i];
        for (int j = i + 1; j < draw; ++j) pick[j] = pick[j - 1] + 1;
    }
}

UseBruteForce::UseBruteForce()
{
    for (engine::Family f : kAllFamilies) engine::setCounterFamily(f, &family);
}

UseBruteForce::~UseBruteForce()
{
    for (engine::Family f : kAllFamilies) engine::setCounterFamily(f, nullptr);
}

}  // namespace testing_support
