/*
 * Draws the table onto the main window's controls. The constructor wraps each card canvas and the
 * message, meter, pay table and tutor box canvases in an ImageSurface tied to the backdrop window,
 * and every port call draws into one of those surfaces. Card calls ignore positions outside 0..4.
 * Meters, pay table and instruction line read a fresh snapshot of program state on each call. The
 * instruction line is a plain label with no surface, so its italic and bold are kept here and
 * applied to its font. The game counter surface exists only after setCounter gets a palette with
 * both a canvas and a window.
 */
#include "display/table.h"

#include "display/card_animation.h"
#include "display/card_geometry.h"
#include "display/colours_and_fonts.h"
#include "display/instruction_line.h"
#include "display/pay_table.h"
#include "display/pictures.h"
#include "platform/qt/backdrop_widget.h"
#include "platform/qt/canvas_widget.h"
#include "platform/services.h"
#include "play/settings.h"
#include "play/table_state.h"
#include "rules/game_rules.h"
#include "rules/rules_state.h"

#include <QLabel>

namespace display {

namespace {

// The five card positions, matching cards_. Every per-card call checks this first, so an index out
// of range draws nothing instead of reading past the array.
bool validPosition(int i) { return i >= 0 && i <= 4; }

// Both controls are dereferenced, so neither may be null here.
std::unique_ptr<ImageSurface> surfaceOf(platform::qt::CanvasWidget* canvas, platform::qt::BackdropWidget* window)
{
    return std::make_unique<ImageSurface>(*canvas, *window);
}

// A picture from a table by index, or null for an index outside it. Callers test the result, so a
// bad code or label draws nothing.
template <std::size_t N>
PictureRef element(const std::array<PictureRef, N>& table, int index)
{
    if (index < 0 || index >= static_cast<int>(N))
        return nullptr;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// Every surface except the counter is built here, so all these controls must already exist. The
// counter stays null until setCounter.
Table::Table(const TableControls& controls, Resources& resources) : controls_(controls), resources_(resources)
{
    for (std::size_t i = 0; i < cards_.size(); ++i)
        cards_[i] = surfaceOf(controls.cards[i], controls.window);
    message_ = surfaceOf(controls.message, controls.window);
    bet_ = surfaceOf(controls.bet, controls.window);
    win_ = surfaceOf(controls.win, controls.window);
    credits_ = surfaceOf(controls.credits, controls.window);
    payTable_ = surfaceOf(controls.payTable, controls.window);
    tutorBox_ = surfaceOf(controls.tutorBox, controls.window);
}

Table::~Table() = default;

// --- start-up ---------------------------------------------------------------------

void Table::Set_Picture() { display::Set_Picture(resources_); }

void Table::Set_Color() { display::Set_Color(); }

void Table::Set_TextFont() { display::Set_TextFont(); }

ImageSurface* Table::styledSurface(play::ports::StyledControl control)
{
    using C = play::ports::StyledControl;
    switch (control) {
    case C::Card0:
    case C::Card1:
    case C::Card2:
    case C::Card3:
    // Card3 gives 3 - 0 = 3; this arithmetic assumes the five card values are consecutive.
    case C::Card4: return &card(static_cast<int>(control) - static_cast<int>(C::Card0));
    case C::BetMeter: return bet_.get();
    case C::WinMeter: return win_.get();
    case C::CreditsMeter: return credits_.get();
    case C::PayTable: return payTable_.get();
    case C::TutorBox: return tutorBox_.get();
    case C::InstructionLine: return nullptr;
    }
    // Reached only for a value outside the named enumerators, which styles nothing.
    return nullptr;
}

void Table::setItalic(play::ports::StyledControl control, bool on)
{
    // The line has no surface, so the flag is stored and pushed onto the label's font.
    // Draw_Instruction reuses the stored flags when it rebuilds the font.
    if (control == play::ports::StyledControl::InstructionLine) {
        instructionItalic_ = on;
        styleInstruction();
    } else if (ImageSurface* surface = styledSurface(control)) {
        surface->setItalic(on);
    }
}

void Table::setBold(play::ports::StyledControl control, bool on)
{
    if (control == play::ports::StyledControl::InstructionLine) {
        instructionBold_ = on;
        styleInstruction();
    } else if (ImageSurface* surface = styledSurface(control)) {
        surface->setBold(on);
    }
}

void Table::styleInstruction()
{
    // At once, on whatever the line says: the start-up sets the style before
    // the window writes its first words there.
    if (QLabel* line = controls_.instruction) {
        QFont font = line->font();
        font.setItalic(instructionItalic_);
        font.setBold(instructionBold_);
        line->setFont(font);
    }
}

// --- cards -------------------------------------------------------------------------

void Table::Show_Cardi(int i, int code)
{
    if (!validPosition(i))
        return;
    card(i).drawCard(code, 0, kCanvasCardTop);
}

void Table::Deal_5BackCards()
{
    for (int i = 0; i < 5; ++i) {
        // Code 0 is drawn at each position in turn.
        Show_Cardi(i, 0);
        // The platform pump gets a turn after each card, so other pending work runs during the
        // deal.
        platform::pump().yield();
    }
}

void Table::Show_SmallPipsi(int i, int code, int slot)
{
    // Only slots 1 and 2 exist: slot 1 draws at x 67, slot 2 at x 34, both at y 6.
    if (!validPosition(i) || (slot != 1 && slot != 2))
        return;
    if (const PictureRef pips = element(pictures().Pict_SmallPips, code))
        card(i).drawPicture(*pips, 100 - 33 * slot, 6);
}

void Table::Show_JokerTimesi(int i, int label)
{
    if (!validPosition(i))
        return;
    if (const PictureRef picture = element(pictures().Pict_JokerMultiTimesDigits, label))
        card(i).drawPicture(*picture, 0, kCanvasCardTop);
}

// --- message strip, meters, labels --------------------------------------------------

void Table::Show_Msg(int k)
{
    // A k outside the strip pictures leaves the old picture. The grey 320 by 60 frame is redrawn
    // on every call either way.
    if (const PictureRef strip = element(pictures().Pict_Msg, k))
        message_->drawPicture(*strip, 0, 0);
    message_->setForeColor({207, 207, 207});
    message_->setPenWidth(1);
    message_->drawRect(0, 0, 320, 60);
}

void Table::showMeter(Meter meter, long long value)
{
    // Bet and Win pick their own surface; any other meter draws on credits.
    ImageSurface& s = meter == Meter::Bet ? *bet_ : meter == Meter::Win ? *win_ : *credits_;
    drawMeter(s, meter, value, readMeterStyle());
}

void Table::Show_Wager() { showMeter(Meter::Bet, Module1::table().N_Wager); }

void Table::Show_Win() { showMeter(Meter::Win, Module1::table().N_Win); }

void Table::Show_Credits() { showMeter(Meter::Credits, Module1::table().N_Credits); }

void Table::setWinCaption(std::string_view caption)
{
    // With no caption label, nothing is shown. The explicit size means the view need not end in a
    // null.
    if (controls_.winCaption)
        controls_.winCaption->setText(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
}

void Table::Draw_Instruction()
{
    QLabel* line = controls_.instruction;
    if (!line)
        return;
    // instructionText gets the state snapshot and a callable that draws from the platform's random
    // source each time it is called.
    const std::string text = instructionText(readInstructionState(), [] { return platform::random().next(); });
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    line->setPalette(palette);
    // The font is rebuilt from the settings on each call, with the stored italic and bold, so a
    // style set earlier through setItalic or setBold outlives the change of words.
    line->setFont(tableFont(Module1::settings().DrawTextFont[1], Module1::settings().DrawTextSize[2],
                            instructionItalic_, instructionBold_));
    line->setText(QString::fromStdString(text));
}

void Table::setCounter(const CounterControls* counter)
{
    // Needs both a canvas and a window. A null counter, or one missing either, drops any earlier
    // surface, and Draw_GameCounter then draws nothing.
    counter_ = counter && counter->canvas && counter->window ? surfaceOf(counter->canvas, counter->window) : nullptr;
}

void Table::Draw_GameCounter()
{
    // Drawn only while the table's show-counter flag is on and a palette has been set.
    if (!Module1::table().F_ShowCounter || !counter_)
        return;
    ImageSurface& s = *counter_;
    s.eraseToBackground(QRect(0, 0, 120, 20));
    s.setForeColor({0, 0, 0});
    s.setPenWidth(1);
    // The 119 by 19 outline sits inside the 120 by 20 area just erased.
    s.drawRect(0, 0, 119, 19);
    s.setTextFont("System");
    s.setTextSize(Module1::settings().DrawTextSize[1]);
    const std::string text = std::to_string(Module1::table().N_GamePlayed);
    // Right-aligned by estimate at 8 pixels per digit, ending at x 105. For example, "123" starts
    // at 105 - 24 = 81, on baseline 14.
    s.drawString(text, 105 - 8 * static_cast<int>(text.size()), 14, 100);
}

// --- pay table ------------------------------------------------------------------------

void Table::Draw_HandsTable() { drawHandsTable(*payTable_, readPayTableState()); }

// Each pay-table painter takes its own snapshot, so it draws the rules and wager current at the
// call.
void Table::Draw_OddsTable() { drawOddsTable(*payTable_, readPayTableState()); }

void Table::Draw_OddsTablewClear() { drawOddsTablewClear(*payTable_, readPayTableState()); }

void Table::Draw_WinTable() { drawWinTable(*payTable_, readPayTableState()); }

// --- animation -----------------------------------------------------------------------

void Table::A_iEraseCardCanvas(int i)
{
    // Erases only the strips, not the whole canvas as A_iEraseCardCanvasA does.
    if (validPosition(i))
        eraseCardStrips(card(i));
}

void Table::A_iEraseCardCanvasA(int i)
{
    if (validPosition(i))
        eraseCardCanvas(card(i));
}

void Table::A_iOpenCard(int i)
{
    // The flip speed is read from the settings on each call.
    if (validPosition(i))
        openCard(card(i), Module1::settings().P_FlipSpeed);
}

void Table::A_iRotateCard(int i)
{
    if (validPosition(i))
        rotateCard(card(i));
}

void Table::A_DrawRibon()
{
    std::array<ImageSurface*, 5> surfaces{};
    std::array<int, 5> codes{};
    for (std::size_t i = 0; i < 5; ++i) {
        surfaces[i] = cards_[i].get();
        codes[i] = Module1::rules().RowCards[i];
    }
    // The ribbon picture is dereferenced, so it must be loaded before this runs. The codes are
    // RowCards 0..4, one for each surface.
    drawRibbon(surfaces, codes, *resources_.picture(resources::kRibbon));
}

void Table::showCard53AsCard54() { display::showCard53AsCard54(); }

void Table::Set_Picture_Wild()
{
    const rules::GameRecord* game = rules::currentGame();
    // With no current game there is no doubling joker face; the deuces-wild rule goes through as
    // read.
    display::Set_Picture_Wild(resources_, game && game->doublingJokerFace, Module1::rules().R_DucesWild);
}

void Table::useDoublingJokerPicture() { display::useDoublingJokerPicture(); }

// A reference must be returned, so an invalid position falls back to card 0.
play::ports::DrawingSurface& Table::cardSurface(int i) { return card(validPosition(i) ? i : 0); }

}  // namespace display
