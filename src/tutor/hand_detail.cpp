/*
 * detailRows first checks that the analysis is usable and that order ranks the 32 holds, then
 * formats each hold's return and hit chance with decimalText in that order. noHandRows gives fixed
 * zero rows for when no hand exists.
 */
#include "tutor/hand_detail.h"

#include "tutor/decimal_text.h"

namespace tutor {

std::vector<DetailRow> detailRows(const HandAnalysis& hand, std::span<const int> order,
                                  std::span<const std::string> pictures)
{
    if (!hand.usable() || order.size() < 32)
        return {};
    // Every hold once.
    unsigned seen = 0;
    for (int r = 0; r < 32; ++r) {
        const int s = order[r];
        if (s < 0 || s > 31)
            return {};
        // With 32 entries and 32 bits, every bit is set only when no index repeats.
        seen |= 1u << s;
    }
    if (seen != 0xFFFFFFFFu)
        return {};

    std::vector<DetailRow> rows;
    rows.reserve(32);
    for (int r = 0; r < 32; ++r) {
        const int s = order[r];
        DetailRow row;
        row.hold = s;
        // A hold with no picture at its index keeps an empty picture.
        if (static_cast<std::size_t>(s) < pictures.size())
            row.picture = pictures[s];
        row.expected = decimalText(hand.ev[s]);
        row.hit = decimalText(hand.hit[s]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<DetailRow> noHandRows()
{
    std::vector<DetailRow> rows;
    rows.reserve(32);
    // The rows run from 31 down to 0, the order that equal returns rank in.
    for (int s = 31; s >= 0; --s)
        rows.push_back({s, std::string(), decimalText(0.0), decimalText(0.0)});
    return rows;
}

}  // namespace tutor
