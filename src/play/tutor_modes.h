#pragma once

// The tutor's display modes, which the play controller obeys at the draw and
// in the hold phase, whether an inferior hold stops the draw with the
// warning dialog, and the player's choice in that dialog. One object holds
// them for the whole run; they start as at start-up.

namespace Module_StatStrategy {

struct Modes {
    // Returns and best-play marks at the draw and in the hold phase.
    bool F_ShowEV = true;
    bool F_ShowEV_beforeDraw = false;
    bool F_ShowBestPlay = true;
    bool F_ShowBestPlay_beforeDraw = false;
    // Tutor: Show Dialog If Miss. An inferior hold opens the warning dialog
    // before the draw.
    bool F_StopOnMiss = false;
    // The player chose to retry an inferior hold in the warning dialog.
    bool F_RetryDraw = false;
};

// The program's one set.
// (The object itself; reach it through modes(), which inlines to it.)
extern Modes theModes;
inline Modes& modes() { return theModes; }

}  // namespace Module_StatStrategy
