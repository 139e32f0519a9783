/*
 * Builds the editor's row texts from a game's pays, and turns typed texts back into pays through
 * payOfRow, the same rule the DefaultPay reader applies.
 */
#include "storage/pay_schedule.h"

#include "storage/limits.h"
#include "storage/numbers.h"

namespace storage {

PaySchedule makePaySchedule(const std::string& title, const std::vector<std::string>& names,
                            const std::vector<double>& pays)
{
    PaySchedule schedule;
    schedule.title = title;
    schedule.rows = static_cast<int>(pays.size());
    for (int row = 1; row <= kEditorRows; ++row) {
        const std::size_t i = static_cast<std::size_t>(row);
        // Rows 1..N-1 are editable, N being pays.size(). With 10 pays, rows 1..9 show names and
        // pays, and rows 10..18 show "-".
        const bool editable = row < schedule.rows;
        schedule.editable[i] = editable;
        schedule.names[i] = editable && i - 1 < names.size() ? names[i - 1] : "-";
        schedule.fields[i] = editable ? formatNumber(pays[i - 1]) : "-";
    }
    return schedule;
}

std::optional<double> payOfRow(std::string_view text, int row, int rows)
{
    const std::optional<double> pay = payFromText(text);
    // The row without a win takes exactly 0. An unreadable text is already nothing and compares
    // unequal to 0.0, so it stays nothing.
    if (row == rows && pay != 0.0)
        return std::nullopt;
    return pay;
}

PayFieldsCheck checkPayFields(const std::array<std::string, kEditorRows + 1>& fields, const PaySchedule& shown)
{
    PayFieldsCheck check;
    for (int row = 1; row <= kEditorRows; ++row) {
        const std::size_t i = static_cast<std::size_t>(row);
        if (!shown.editable[i])
            continue;
        const std::optional<double> pay = payOfRow(fields[i], row, shown.rows);
        if (!pay) {
            // One bad field drops the pays already read, so a caller gets every row or none.
            check.pays.clear();
            check.badRow = row;
            check.message = payMessage(shown.names[i]);
            return check;
        }
        check.pays.push_back(*pay);
    }
    return check;
}

}  // namespace storage
