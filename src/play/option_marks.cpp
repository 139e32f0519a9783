/*
 * Derives every Tutor and Option check mark from the program's state instead of storing it.
 * kOptionMarks pairs each option item with a function that reads the settings, the animation
 * options or the tutor modes at the moment of the call. optionMarked evaluates one such function,
 * and showOptionMark and showOptionMarks push the results to the window. Each tutor display mode
 * reduces two flags to three items, of which modeMarked marks exactly one. kOptionItems is built
 * from the same table, so the item list follows it.
 */
#include "play/option_marks.h"

#include "play/animation_options.h"
#include "play/ports/ports.h"
#include "play/settings.h"
#include "play/tutor_modes.h"

namespace play {

namespace {

using M = MenuItem;

// The three items of a tutor display mode: off, at the draw, before and at
// the draw; the mark is on the one the pair of flags chooses.
enum class ModeItem { Off, AtDraw, BeforeDraw };

// Exactly one of the three items is marked for any pair of flags, because beforeDraw takes
// precedence over shown. For example, shown=true with beforeDraw=true marks only BeforeDraw, and
// shown=false with beforeDraw=false marks only Off.
bool modeMarked(ModeItem item, bool shown, bool beforeDraw)
{
    switch (item) {
    case ModeItem::Off: return !shown && !beforeDraw;
    case ModeItem::AtDraw: return shown && !beforeDraw;
    case ModeItem::BeforeDraw: return beforeDraw;
    }
    // Never reached for the three enumerators; it keeps every path of the function returning a
    // value.
    return false;
}

bool evMarked(ModeItem item)
{
    const Module_StatStrategy::Modes& m = Module_StatStrategy::modes();
    return modeMarked(item, m.F_ShowEV, m.F_ShowEV_beforeDraw);
}

bool bestPlayMarked(ModeItem item)
{
    const Module_StatStrategy::Modes& m = Module_StatStrategy::modes();
    return modeMarked(item, m.F_ShowBestPlay, m.F_ShowBestPlay_beforeDraw);
}

// A plain function pointer can hold each table entry because none of the lambdas captures
// anything, and such lambdas convert to function pointers.
struct OptionMark {
    MenuItem item;
    bool (*marked)();
};

// Each option item with the state it shows, the Option menu's first, as the
// start-up shows them.
constexpr OptionMark kOptionMarks[] = {
    {M::Option_Animation, [] { return Module_Animation::options().Animation; }},
    {M::Option_sound, [] { return Module1::settings().SoundPlay; }},
    {M::Option_PayMusic, [] { return Module1::settings().F_PayMusic; }},
    {M::Option_Notice, [] { return Module_Animation::options().Notice; }},
    {M::Option_Direct, [] { return Module_Animation::options().Direction; }},
    {M::Tutor_Stop, [] { return Module_StatStrategy::modes().F_StopOnMiss; }},
    {M::Tutor_ShowEV_off, [] { return evMarked(ModeItem::Off); }},
    {M::Tutor_ShowEV, [] { return evMarked(ModeItem::AtDraw); }},
    {M::Tutor_ShowEV_beforeDraw, [] { return evMarked(ModeItem::BeforeDraw); }},
    {M::Tutor_ShowBestPlay_off, [] { return bestPlayMarked(ModeItem::Off); }},
    {M::Tutor_ShowBestPlay, [] { return bestPlayMarked(ModeItem::AtDraw); }},
    {M::Tutor_ShowBestPlay_beforeDraw, [] { return bestPlayMarked(ModeItem::BeforeDraw); }},
    {M::Tutor_Pause_beforeDraw, [] { return Module1::settings().F_Pause_beforeDraw; }},
    {M::Tutor_Deal_Random, [] { return !Module1::settings().F_DealMode; }},
    {M::Tutor_Deal_Hardhand, [] { return Module1::settings().F_DealMode; }},
};

constexpr std::array<MenuItem, std::size(kOptionMarks)> itemsOf()
{
    std::array<MenuItem, std::size(kOptionMarks)> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = kOptionMarks[i].item;
    return items;
}

}  // namespace

// Copies the items out of kOptionMarks in table order. Because the declared size is 15, a table of
// any other length has a different array type and fails to compile here.
const std::array<MenuItem, 15> kOptionItems = itemsOf();

// Linear search. An item without a row, such as a Games item or a separator, is reported unmarked
// without touching any state.
bool optionMarked(MenuItem item)
{
    for (const OptionMark& mark : kOptionMarks)
        if (mark.item == item)
            return mark.marked();
    return false;
}

// Reads the state afresh on each call, so it must run after the option changes, not before.
void showOptionMark(MenuItem item) { ports::window().setChecked(item, optionMarked(item)); }

// Evaluates every row's function at the moment of the call and sets the marks in table order, with
// the Option menu's items first.
void showOptionMarks()
{
    for (const OptionMark& mark : kOptionMarks)
        ports::window().setChecked(mark.item, mark.marked());
}

}  // namespace play
