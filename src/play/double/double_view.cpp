// The double-or-nothing view on the pay-table canvas: the special-odds table
// on the left, the dealer's card in the middle, the box of the round's
// amounts on the right, and "PLAYER" under the picked card.

#include "play/double/double_view.h"

#include "play/double/double_state.h"
#include "play/money.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/rules_state.h"

#include <algorithm>
#include <string>

namespace Module_DoubleDown {

using namespace play;

namespace {

constexpr int kArc = 4;

// Numbers stand one character at a time at a fixed pitch, right-aligned on
// the right edge, whatever the font's own widths.
void drawNumber(ports::DrawingSurface& s, long long value, int rightEdge, int pitch, int y, int wrap)
{
    const std::string text = std::to_string(value);
    const int n = static_cast<int>(text.size());
    for (int k = 1; k <= n; ++k)
        s.drawString(std::string(1, text[k - 1]), rightEdge - (n - k + 1) * pitch, y, wrap);
}

void drawSpecialOdds(int rows)
{
    const Module1::Settings& set = Module1::settings();
    Module1::Rules& rs = Module1::rules();
    DoubleDown& dd = doubleDown();
    ports::DrawingSurface& s = ports::display().payTableSurface();
    const bool tall = rows < 16;
    const int h = tall ? 18 : 16;
    const int pitch = tall ? 9 : 8;
    s.setTextFont(set.DrawTextFont[1]);
    s.setTextSize(tall ? set.DrawTextSize[3] : set.DrawTextSize[2]);

    // Header cells.
    s.setForeColor(rs.DrawColor[1]);
    s.fillRoundRect(0, 50, 240, h, kArc, kArc);
    s.fillRoundRect(242, 50, 78, h, kArc, kArc);

    // The row of the player's special hand is lit when it pays.
    int lit = 0;
    if (dd.DD_HRank >= 0 && dd.DD_HRank < static_cast<int>(dd.DD_InvRH.size())) {
        lit = dd.DD_InvRH[dd.DD_HRank];
        if (lit < 0 || lit >= static_cast<int>(dd.DD_RHO.size()) || dd.DD_RHO[lit] <= 0)
            lit = 0;
    }

    const int last = std::min(rows - 1, static_cast<int>(dd.DD_RH.size()) - 1);
    for (int r = 1; r <= last && r <= 15; ++r) {
        s.setForeColor(r == lit ? set.PenColor[1] : (r % 2 == 1 ? rs.DrawColor[2] : rs.DrawColor[3]));
        s.fillRoundRect(0, 50 + r * h, 240, h, kArc, kArc);
        s.fillRoundRect(242, 50 + r * h, 78, h, kArc, kArc);
    }

    s.setForeColor(rs.DrawColor[0]);
    s.drawString("SPECIAL BONUS", 4, 50 + h - 3, 160);
    for (int r = 1; r <= last; ++r) {
        const int baseline = 50 + r * h + h - 3;
        const int name = dd.DD_RH[r];
        if (name >= 0 && name < static_cast<int>(rs.HS.size()))
            s.drawString(rs.HS[name], 4, baseline, 192);
        drawNumber(s, static_cast<long long>(dd.DD_RHO[r]) * dd.DD_Wager, 316, pitch, baseline, 78);
    }

    // The banner belongs to the hand's first round.
    if (dd.DD_TryLuck < 2) {
        s.setForeColor(rs.DrawColor[5]);
        s.setTextSize(set.DrawTextSize[5]);
        s.drawString("BONUS DOUBLE-UP GAMBLE", 4, 42, 400);
    }

    s.setForeColor(rs.DrawColor[0]);
    s.setPenWidth(2);
    s.drawRect(0, 48, 320, rows * h + 4);
    ports::display().updateNow();
}

}  // namespace

void DD_Erase_Canvas()
{
    ports::display().payTableSurface().eraseToBackground();
    ports::display().updateNow();
}

void DD_Draw_SpeOdds() { drawSpecialOdds(Module1::rules().N_HandswithReturn); }

void DD_Draw_DealerTable()
{
    Module1::Table& t = Module1::table();
    const Module1::Settings& set = Module1::settings();
    Module1::Rules& rs = Module1::rules();
    DoubleDown& dd = doubleDown();
    ports::DrawingSurface& s = ports::display().payTableSurface();
    for (int r = 1; r <= 3; ++r) {
        const int y = 50 + 30 * (r - 1);
        s.setForeColor(set.PenColor[11 + r]);
        s.fillRoundRect(462, y, 160, 25, kArc, kArc);
        s.setForeColor(rs.DrawColor[1]);
        s.fillRoundRect(624, y, 135, 25, kArc, kArc);
        s.setPenWidth(2);
        s.setForeColor(rs.DrawColor[0]);
        s.drawRect(462, y, 296, 25);
    }

    s.setForeColor(rs.DrawColor[0]);
    s.setTextFont(set.DrawTextFont[1]);
    s.setTextSize(set.DrawTextSize[4]);
    // The try on offer: k during round k, k + 1 once round k is won or pushed.
    // (Counted in 64 bits: the counter stops at the top of its range.)
    const long long tryNumber = (static_cast<long long>(dd.DD_TryLuck) + 2) / 2;
    s.drawString("Original Wins", 466, 70, 150);
    s.drawString(t.GameStatus == Module1::game_status::DoublePick ? "Double-game Bet" : "Collectable", 466, 100, 150);
    s.drawString("Next Try Luck " + std::to_string(tryNumber), 466, 130, 150);
    drawNumber(s, dd.OriginalWin, 750, 10, 70, 50);
    drawNumber(s, t.N_Win, 750, 10, 100, 50);
    drawNumber(s, dd.NextLuckWin, 750, 10, 130, 50);
    ports::display().updateNow();
}

void DD_DrawBackcard()
{
    const Module1::Settings& set = Module1::settings();
    ports::DrawingSurface& s = ports::display().payTableSurface();
    s.drawCard(0, 328, 68);
    s.setForeColor(Module1::rules().DrawColor[0]);
    s.setTextFont(set.DrawTextFont[1]);
    s.setTextSize(set.DrawTextSize[4]);
    s.drawString("DEALER", 352, 64, 100);
}

void DD_DrawPlayerIndex(int i)
{
    const Module1::Settings& set = Module1::settings();
    if (i < 0 || i > 4)
        return;
    ports::DrawingSurface& s = ports::display().cardSurface(i);
    s.setForeColor(Module1::rules().DrawColor[0]);
    s.setTextSize(set.DrawTextSize[4]);
    s.setTextFont(set.DrawTextFont[1]);
    s.drawString("PLAYER", 24, 179, 120);
    ports::display().updateNow();
}

void DD_Draw_View()
{
    DoubleDown& dd = doubleDown();
    DD_Erase_Canvas();
    DD_DrawBackcard();
    DD_Draw_DealerTable();
    drawSpecialOdds(10);
    if (dd.DD_DealerCard > 0)
        ports::display().payTableSurface().drawCard(dd.DD_DealerCard, 328, 68);
    ports::display().updateNow();
}

}  // namespace Module_DoubleDown
