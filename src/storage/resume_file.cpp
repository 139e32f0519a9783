#include "storage/resume_file.h"

#include "play/money.h"
#include "rules/game_catalogue.h"
#include "storage/numbers.h"
#include "storage/pay_schedule.h"

namespace storage {

namespace {

bool flag(const FileLines& lines, std::size_t n) { return lines.line(n) == "1"; }

const char* flagText(bool on) { return on ? "1" : "0"; }

bool isGameKind(double kind)
{
    for (const rules::GameRecord& game : rules::kCatalogue)
        if (kind == static_cast<int>(game.kind))
            return true;
    return false;
}

}  // namespace

ResumeRead readResume(const FileLines& lines)
{
    ResumeRead result;
    ResumeState& s = result.state;

    // Credits: a damaged line, or a count no meter can hold, is said to be
    // so, not silently taken as 0 or cut to the largest count.
    const std::string& credits = lines.line(1);
    const std::optional<double> creditsValue = parseNumber(credits);
    const double value = creditsValue ? *creditsValue : numericValue(credits);
    const bool inRange = value > -2147483649.0 && value < 2147483648.0;
    s.N_Credits = inRange ? play::creditsFromDouble(value) : 0;
    if ((!creditsValue && !credits.empty()) || !inRange)
        result.messages.push_back(kResumeWrongMessage);

    // Game kind: empty or 0 is the first game; anything but one of the 26
    // games would leave the program without rules.
    const std::string& kindText = lines.line(2);
    const std::optional<double> kind = kindText.empty() ? std::optional<double>(0.0) : parseNumber(kindText);
    if (kind && *kind == 0.0) {
        s.gamekind = rules::game_kind::JacksOrBetter;
    } else if (kind && isGameKind(*kind)) {
        s.gamekind = static_cast<int>(*kind);
    } else {
        result.messages.push_back("Illeagal Resume Data but modified. -R2");
        s.gamekind = rules::game_kind::JacksOrBetter;
        result.gameReplaced = true;
    }

    for (std::size_t n : {3, 4}) {
        const double value = numericValue(lines.line(n));
        if (!(value >= 200.0 && value <= 206.0))
            result.messages.push_back("Illeagal Resume Data but modified. -R" + std::to_string(n));
    }

    s.Animation = flag(lines, 5);
    const std::string& sound = lines.line(6);
    s.SoundPlay = sound == "1" || sound == "2";
    s.F_PayMusic = sound == "2";
    s.Notice = flag(lines, 7);
    s.Direction = flag(lines, 8);
    // Each flag as written. The pair (off, on) is no menu's choice, but it
    // is a coherent one: returns or marks before the draw only. It comes
    // back as it was, so a file is never rewritten differently from how it
    // was read.
    s.F_ShowEV = flag(lines, 9);
    s.F_ShowEV_beforeDraw = flag(lines, 10);
    s.F_ShowBestPlay = flag(lines, 11);
    s.F_ShowBestPlay_beforeDraw = flag(lines, 12);
    s.F_Pause_beforeDraw = flag(lines, 13);
    s.F_StopOnMiss = flag(lines, 14);
    s.F_DealMode = flag(lines, 15);
    result.payLine = lines.line(16);
    return result;
}

std::optional<std::vector<double>> readResumePays(const std::string& payLine, int rows)
{
    const std::vector<std::string> fields = splitFields(payLine);
    const std::optional<long long> count = parseWholeNumber(fields[0]);
    if (!count || *count != rows || fields.size() != static_cast<std::size_t>(rows) + 1)
        return std::nullopt;
    std::vector<double> pays;
    for (int row = 1; row <= rows; ++row) {
        const std::optional<double> pay = payOfRow(fields[static_cast<std::size_t>(row)], row, rows);
        if (!pay)
            return std::nullopt;
        pays.push_back(*pay);
    }
    return pays;
}

std::vector<std::string> resumeLines(const ResumeState& s)
{
    std::string payLine = std::to_string(s.pays.size());
    for (double pay : s.pays)
        payLine += "," + formatNumber(pay);
    return {
        std::to_string(s.N_Credits),
        std::to_string(s.gamekind),
        "201",
        "201",
        flagText(s.Animation),
        !s.SoundPlay   ? "0"
        : s.F_PayMusic ? "2"
                       : "1",
        flagText(s.Notice),
        flagText(s.Direction),
        flagText(s.F_ShowEV),
        flagText(s.F_ShowEV_beforeDraw),
        flagText(s.F_ShowBestPlay),
        flagText(s.F_ShowBestPlay_beforeDraw),
        flagText(s.F_Pause_beforeDraw),
        flagText(s.F_StopOnMiss),
        flagText(s.F_DealMode),
        payLine,
    };
}

bool resumeDamaged(const FileLines& lines, const ResumeState& state)
{
    return lines.state == FileState::Read && !holdsExactly(lines, resumeLines(state));
}

}  // namespace storage
