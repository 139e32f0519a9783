#pragma once

// What the pay-schedule editor shows of the current game and how its
// fields become pays. Eighteen rows: the game's rows 1..N-1 are editable
// (row N, the row without a win, keeps its pay); the others show "-".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

inline constexpr int kEditorRows = 18;

struct PaySchedule {
    std::string title;
    int rows = 0;  // N of the game, the row without a win included
    // Index 1..18: the row's hand name and pay text, or "-" for both.
    std::array<std::string, kEditorRows + 1> names;
    std::array<std::string, kEditorRows + 1> fields;
    std::array<bool, kEditorRows + 1> editable{};
};

// The schedule of a game titled `title` whose rows 1..pays.size() pay
// `pays` and are named `names` (both indexed from row 1 at [0]).
PaySchedule makePaySchedule(const std::string& title, const std::vector<std::string>& names,
                            const std::vector<double>& pays);

// The pay the editor leaves in row `row` of a game of `rows` rows for the
// text typed, or read from a file, for that row: in a row it edits
// (1..N-1) a pay from 0 to 1,000,000; in the row without a win (N), which
// it never lets a player change from 0, only 0. Nothing for any other text.
std::optional<double> payOfRow(std::string_view text, int row, int rows);

struct PayFieldsCheck {
    std::vector<double> pays;  // rows 1..N-1, when every field is good
    int badRow = 0;            // the first row that is not, else 0
    std::string message;
};

// Reads the editable fields (index 1..18): each must hold a pay the row
// takes (payOfRow). The first field that does not is named in the message
// and nothing is taken.
PayFieldsCheck checkPayFields(const std::array<std::string, kEditorRows + 1>& fields, const PaySchedule& shown);

}  // namespace storage
