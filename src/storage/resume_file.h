#pragma once

// "Resume": the table as it stood at the last quit, sixteen data lines:
//   1 credits                  9..12 the tutor's two display modes, two flags each
//   2 game kind                13 Delay If Miss
//   3, 4 "201" (checked only)  14 Show Dialog If Miss
//   5 Animation                15 hard-hand deals
//   6 sound: 0 off, 1 on, 2 on with pay music
//   7 Notice, 8 Direction      16 the pay table: N, then the pays of rows 1..N
// Flags are "1" or "0"; only "1" reads as on.

#include "rules/game_kind.h"
#include "storage/data_lines.h"

#include <optional>
#include <string>
#include <vector>

namespace storage {

inline constexpr const char* kResumeFile = "Resume";
inline constexpr std::size_t kResumeRoom = 20;

struct ResumeState {
    int N_Credits = 0;
    int gamekind = rules::game_kind::JacksOrBetter;
    bool Animation = true;
    bool SoundPlay = true;
    bool F_PayMusic = false;
    bool Notice = true;
    bool Direction = true;
    bool F_ShowEV = true;
    bool F_ShowEV_beforeDraw = false;
    bool F_ShowBestPlay = true;
    bool F_ShowBestPlay_beforeDraw = false;
    bool F_Pause_beforeDraw = true;
    bool F_StopOnMiss = false;  // Show Dialog If Miss
    bool F_DealMode = false;
    // Pays of rows 1..N of the current game (index 0 is row 1).
    std::vector<double> pays;

    friend bool operator==(const ResumeState&, const ResumeState&) = default;
};

struct ResumeRead {
    ResumeState state;    // everything but the pays
    std::string payLine;  // line 16 as it stands, read once the game is installed
    // Messages of lines 1..4, in line order.
    std::vector<std::string> messages;
    // Line 2 named no game and the first game took its place: the pay line
    // belongs to another game and is not used.
    bool gameReplaced = false;
};

inline constexpr const char* kResumeWrongMessage = "Resume file maybe wrong.";

// Reads lines 1..15. A game kind that is none of the 26 games is reported
// ("Illeagal Resume Data but modified. -R2") and becomes 1; 0 or an empty
// line is 1 without a message. Credits that are no number, or beyond the
// 32-bit range, are reported ("Resume file maybe wrong."); beyond the range
// they become 0.
ResumeRead readResume(const FileLines& lines);

// The pays of rows 1..rows of the installed game from line 16: the count,
// then one pay per row, each one the pay editor would leave in its row (the
// row without a win paying 0). Nothing when the line is anything else: a
// count that is not the game's, fields too few or too many, or a pay the
// row does not take.
std::optional<std::vector<double>> readResumePays(const std::string& payLine, int rows);

// The sixteen data lines.
std::vector<std::string> resumeLines(const ResumeState& state);

// Whether the file read holds exactly what writing `state` gives.
bool resumeDamaged(const FileLines& lines, const ResumeState& state);

}  // namespace storage
