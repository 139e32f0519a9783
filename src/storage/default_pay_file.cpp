#include "storage/default_pay_file.h"

#include "rules/game_catalogue.h"
#include "storage/limits.h"
#include "storage/numbers.h"
#include "storage/pay_schedule.h"

namespace storage {

DefaultPayTable factoryDefaultPays()
{
    DefaultPayTable table{};
    for (const rules::GameRecord& game : rules::kCatalogue)
        for (int row = 1; row <= game.table.rows && row <= kDefaultPayRows; ++row)
            table[static_cast<std::size_t>(game.kind)][static_cast<std::size_t>(row)] = game.table.row[row].pay;
    return table;
}

DefaultPayRead readDefaultPays(const FileLines& lines)
{
    DefaultPayRead result;
    result.table = factoryDefaultPays();
    const DefaultPayTable factory = result.table;
    bool wrong = false;

    for (std::size_t n = 1; n <= static_cast<std::size_t>(kHighestKind); ++n) {
        const std::string& line = lines.line(n);
        if (line.empty())
            continue;
        const std::vector<std::string> fields = splitFields(line);
        const std::optional<long long> kind = parseWholeNumber(fields[0]);
        const std::optional<long long> count =
            fields.size() > 1 ? parseWholeNumber(fields[1]) : std::optional<long long>();
        // More pays than the count says is no line the writer wrote (and
        // more than twenty no table holds).
        if (!kind || *kind < 0 || *kind > kHighestKind || !count || *count < 0 || *count > kDefaultPayRows
            || fields.size() - 2 > static_cast<std::size_t>(*count)) {
            wrong = true;
            continue;
        }
        // The pays the line gives, each one the pay editor would leave in
        // its row; a line with one it would not is skipped whole.
        const rules::GameRecord* game = rules::findGame(static_cast<int>(*kind));
        const int rows = game ? game->table.rows : 0;
        std::vector<double> pays;
        for (std::size_t field = 2; field < fields.size(); ++field) {
            const int row = static_cast<int>(field) - 1;
            const std::optional<double> pay = payOfRow(fields[field], row, rows);
            if (!pay)
                break;
            pays.push_back(*pay);
        }
        if (pays.size() != fields.size() - 2) {
            wrong = true;
            continue;
        }
        // Rows the count names and the line does not give keep the factory pays.
        auto& row = result.table[static_cast<std::size_t>(*kind)];
        for (std::size_t j = 1; j <= static_cast<std::size_t>(*count); ++j)
            row[j] = j <= pays.size() ? pays[j - 1] : factory[static_cast<std::size_t>(*kind)][j];
    }
    if (wrong)
        result.messages.push_back(kDefaultPayWrongMessage);
    result.damaged = lines.state == FileState::Read && !holdsExactly(lines, defaultPayLines(result.table));
    return result;
}

std::vector<std::string> defaultPayLines(const DefaultPayTable& table)
{
    std::vector<std::string> lines;
    for (int kind = 1; kind <= kHighestKind; ++kind) {
        std::string line = std::to_string(kind) + "," + std::to_string(kDefaultPayRows);
        for (int row = 1; row <= kDefaultPayRows; ++row)
            line += "," + formatNumber(table[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)]);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace storage
