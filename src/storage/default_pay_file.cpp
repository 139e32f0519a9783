#include "storage/default_pay_file.h"

#include "rules/game_catalogue.h"
#include "storage/limits.h"
#include "storage/numbers.h"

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
        if (!kind || *kind < 0 || *kind > kHighestKind || !count || *count < 0 || *count > kDefaultPayRows) {
            wrong = true;
            continue;
        }
        auto& row = result.table[static_cast<std::size_t>(*kind)];
        for (long long j = 1; j <= *count; ++j) {
            const std::size_t field = static_cast<std::size_t>(j + 1);
            const std::optional<double> pay = field < fields.size() ? payFromText(fields[field]) : std::nullopt;
            if (!pay && field < fields.size())
                wrong = true;
            row[static_cast<std::size_t>(j)] =
                pay ? *pay : factory[static_cast<std::size_t>(*kind)][static_cast<std::size_t>(j)];
        }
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
