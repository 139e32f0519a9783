/*
 * Runs the holds command. For each input hand, the engine's hand analysis is printed as the C_EV
 * and C_Hit values of all 32 holds, followed by the engine's best and second-best hold indexes.
 */
#include "probe/holds_probe.h"

#include "engine/hand_analysis.h"
#include "engine/hold_index.h"
#include "probe/game_engine.h"
#include "probe/hand_lines.h"

#include <cstdio>

namespace probe {

int holds(Module_Count::Engine& e, int kind, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The engine passed in receives the game's model; a kind without one stops here, before any
    // input is read.
    if (!setUpGameEngine(kind, e)) {
        err << "game kind " << kind << " has no hold analysis\n";
        return 2;
    }

    HandLines lines(in);
    std::array<int, 5> codes{};
    while (lines.next(codes, err)) {
        for (int i = 0; i < 5; ++i)
            e.D_Cards[i + 1] = codes[i];
        Module_Count::COUNT_HANDANALYSIS(e);
        // C_Analysed false means the engine refused this hand; faultText turns C_AnalysisFault
        // into the reason.
        if (!e.C_Analysed) {
            err << "line " << lines.lineNumber()
                << ": the hand cannot be analysed: " << Module_Count::faultText(e.C_AnalysisFault) << '\n';
            return 2;
        }
        char text[96];
        for (int h = 0; h <= 31; ++h) {
            // Bit p of a hold's mask stands for position p+1, so a mask of 0b00101 prints as
            // "10100", with positions 1 and 3 held.
            char mask[6] = "00000";
            for (int p = 0; p < 5; ++p)
                if (engine::kHolds[h].mask & (1u << p))
                    mask[p] = '1';
            std::snprintf(text, sizeof text, "%d %s %.10f %.10f\n", h, mask, e.C_EV[h], e.C_Hit[h]);
            out << text;
        }
        // These are indexes into the 32 hold lines just printed.
        out << "best " << e.maxEVstrategy << " second " << e.max2EVstrategy << '\n';
    }
    return lines.failed() ? 2 : 0;
}

}  // namespace probe
