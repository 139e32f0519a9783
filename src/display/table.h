#pragma once

#include "display/image_surface.h"
#include "display/meters.h"
#include "display/resources.h"
#include "display/table_controls.h"
#include "play/ports/table_display.h"

#include <array>
#include <memory>
#include <optional>

namespace display {

// The table display on the main window's controls: cards, message strip,
// meters, pay table with its marks, instruction line, game counter and the
// card animations, drawn into the controls' backing images.
class Table final : public play::ports::TableDisplay {
public:
    Table(const TableControls& controls, Resources& resources);
    ~Table() override;

    // --- start-up
    void Set_Picture() override;
    void Set_Color() override;
    void Set_TextFont() override;
    void setItalic(play::ports::StyledControl control, bool on) override;
    void setBold(play::ports::StyledControl control, bool on) override;

    // --- cards
    void Show_Cardi(int i, int code) override;
    void Deal_5BackCards() override;
    void Show_SmallPipsi(int i, int code, int slot) override;
    void Show_JokerTimesi(int i, int label) override;

    // --- message strip, meters, labels
    void Show_Msg(int k) override;
    void Show_Wager() override;
    void Show_Win() override;
    void Show_Credits() override;
    void setWinCaption(std::string_view caption) override;
    void Draw_Instruction() override;
    void Draw_GameCounter() override;

    // --- pay table
    void Draw_HandsTable() override;
    void Draw_OddsTable() override;
    void Draw_OddsTablewClear() override;
    void Draw_WinTable() override;

    // --- animation
    void A_iEraseCardCanvas(int i) override;
    void A_iOpenCard(int i) override;
    void A_iRotateCard(int i) override;
    void showCard53AsCard54() override;
    // The whole card canvas back to the window's look.
    void A_iEraseCardCanvasA(int i);
    // The ribbon over the face cards of the dealt row.
    void A_DrawRibon();

    // --- the pictures of the wild cards, when the rules set up a game
    void Set_Picture_Wild();
    void useDoublingJokerPicture();

    // --- surfaces
    play::ports::DrawingSurface& payTableSurface() override { return *payTable_; }
    play::ports::DrawingSurface& cardSurface(int i) override;
    ImageSurface& tutorBoxSurface() { return *tutorBox_; }
    ImageSurface& messageSurface() { return *message_; }
    void updateNow() override {}

    // The Game Counter palette, once it exists (null: none).
    void setCounter(const CounterControls* counter);

private:
    ImageSurface& card(int i) { return *cards_[static_cast<std::size_t>(i)]; }
    // The drawing surface whose text style the settings set; null for the
    // instruction line, a label (styleInstruction).
    ImageSurface* styledSurface(play::ports::StyledControl control);
    // The instruction line's italic and bold on its label's font, which the
    // line's next text keeps.
    void styleInstruction();
    void showMeter(Meter meter, long long value);

    TableControls controls_;
    Resources& resources_;
    std::array<std::unique_ptr<ImageSurface>, 5> cards_;
    std::unique_ptr<ImageSurface> message_, bet_, win_, credits_, payTable_, tutorBox_;
    std::unique_ptr<ImageSurface> counter_;
    bool instructionItalic_ = false;
    bool instructionBold_ = false;
};

}  // namespace display
