#pragma once

// What the play controller asks of the table display: the cards, the
// message strip, the meters, the pay table, the instruction line, the card
// animations and the drawing surfaces on which it draws the double-or-nothing
// view itself. The display layer implements this port; every call draws at
// once (into the window's backing images) and returns. The default
// implementation draws nothing, so that play runs headless.

#include "rules/rgb.h"

#include <string_view>

namespace play::ports {

// A canvas to draw on, with the drawing state kept from one call to the
// next (fore colour, font, text size, pen width). Coordinates are pixels
// from the canvas's top-left corner; a text position is the left end of its
// first baseline, and a text breaks onto further lines at the wrap width.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void setForeColor(rules::Rgb colour) {}
    virtual void setTextFont(std::string_view font) {}
    virtual void setTextSize(int points) {}
    virtual void setPenWidth(int pixels) {}
    // Filled rectangle with rounded corners (arc width and height).
    virtual void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {}
    // Rectangle outline in the pen width.
    virtual void drawRect(int x, int y, int width, int height) {}
    virtual void drawString(std::string_view text, int x, int y, int wrapWidth) {}
    // The picture of card code (0: the back), 104 x 144, unscaled.
    virtual void drawCard(int code, int x, int y) {}
    // Paints the whole canvas with what lies beneath it in the window: the
    // backdrop picture when one is shown, else the background colour.
    virtual void eraseToBackground() {}
};

// The table's texts whose italic and bold style the start-up sets.
enum class StyledControl {
    Card0,
    Card1,
    Card2,
    Card3,
    Card4,
    BetMeter,
    WinMeter,
    CreditsMeter,
    PayTable,
    TutorBox,
    InstructionLine,
};

// Two kinds of routine, kept apart: first the display routines under the
// names the game gives them (Show_Msg, Draw_OddsTable, A_iOpenCard, ...),
// whose names and drawings are fixed; then this program's own helpers, free
// to change: text styles, the WIN caption, the joker face of the
// double-or-nothing deck, and the drawing surfaces on which play draws the
// double-or-nothing view itself.
class TableDisplay {
public:
    virtual ~TableDisplay() = default;

    // ===== The game's display routines ==========================================

    // --- start-up ------------------------------------------------------------
    virtual void Set_Picture() {}  // cut the resource pictures
    virtual void Set_Color() {}    // fill DrawColor and PenColor
    // Fonts 1..3 and sizes 1..5 (DrawTextFont, DrawTextSize); italic on.
    virtual void Set_TextFont() {}

    // --- cards (position i = 0..4) -------------------------------------------
    // Card code c face up at the card's place (c = 0: the back).
    virtual void Show_Cardi(int i, int code) {}
    virtual void Deal_5BackCards() {}
    // The small pips of card c in the top strip, slot 1 (right) or 2.
    virtual void Show_SmallPipsi(int i, int code, int slot) {}
    // Multiplier label k (0..8: x1 x2 x3 x4 x5 x10 x20 x30 x50) over card i.
    virtual void Show_JokerTimesi(int i, int label) {}

    // --- message strip, meters, labels -----------------------------------------
    // Message strip k: 0, 1, 3, 4 the statuses; 6 wild-card notice; 8 push;
    // 10 win above the double maximum; 11 bonus draw; 12 its notice flash.
    virtual void Show_Msg(int k) {}
    virtual void Show_Wager() {}
    virtual void Show_Win() {}
    virtual void Show_Credits() {}
    // The instruction line for the game status at the moment of the call.
    virtual void Draw_Instruction() {}
    virtual void Draw_GameCounter() {}

    // --- pay table -----------------------------------------------------------------
    virtual void Draw_HandsTable() {}
    virtual void Draw_OddsTable() {}
    virtual void Draw_OddsTablewClear() {}
    // Highlights the row InvRH(HRank) when it pays.
    virtual void Draw_WinTable() {}

    // --- animation -----------------------------------------------------------------
    // Repaints the strips above and below card i (removes "HELD", "PLAYER",
    // pips and marks).
    virtual void A_iEraseCardCanvas(int i) {}
    // The card-turn animation on card i, paced by the flip speed.
    virtual void A_iOpenCard(int i) {}
    // Three quick turns of card i.
    virtual void A_iRotateCard(int i) {}

    // ===== This program's own helpers ==========================================

    // --- text styles and captions ----------------------------------------------
    virtual void setItalic(StyledControl control, bool on) {}
    virtual void setBold(StyledControl control, bool on) {}
    // The caption over the WIN meter ("WIN" or "WON").
    virtual void setWinCaption(std::string_view caption) {}
    // While the double-or-nothing rule set of a joker deck is in force, card
    // 53 wears the face of card 54.
    virtual void showCard53AsCard54() {}

    // --- drawing surfaces and update ----------------------------------------------
    virtual DrawingSurface& payTableSurface();
    virtual DrawingSurface& cardSurface(int i);
    // Brings what has been drawn to the screen at once.
    virtual void updateNow() {}
};

}  // namespace play::ports
