/*
 * Maps menu items to their names and to the game kinds they select, using two constant tables.
 * kItemNames holds one row per item in enumerator order, which a compile-time check enforces, so
 * menuItemName indexes it directly while menuItemNamed scans it. kGameItems pairs only those Games
 * items that select a game with a rules kind. gameKindOfItem and gameMenuItem scan it in opposite
 * directions and return 0 or none when no pair matches.
 */
#include "play/menu_item.h"

#include "rules/game_kind.h"

namespace play {

namespace {

using M = MenuItem;

// One row of the name table: the enumerator and the exact string its handlers are registered
// under. menuItemNamed returns the first row whose name matches, so a name repeated in the table
// would hide every later item with that name.
struct ItemName {
    MenuItem item;
    std::string_view name;
};

// The one table of the items' names, in bar order.
constexpr std::array<ItemName, kMenuItemCount> kItemNames{{
    {M::FileMenu, "FileMenu"},
    {M::File_Close, "File_Close"},
    {M::UntitledMenu19, "UntitledMenu19"},
    {M::File_Records, "File_Records"},
    {M::File_Preferences, "File_Preferences"},
    {M::UntitledMenu17, "UntitledMenu17"},
    {M::File_Quit, "File_Quit"},

    {M::EditMenu, "EditMenu"},
    {M::EditUndo, "EditUndo"},
    {M::UntitledMenu15, "UntitledMenu15"},
    {M::EditCut, "EditCut"},
    {M::EditCopy, "EditCopy"},
    {M::EditPaste, "EditPaste"},
    {M::EditClear, "EditClear"},

    {M::Game, "Game"},
    {M::Game_1, "Game_1"},
    {M::Game_2, "Game_2"},
    {M::Game_3, "Game_3"},
    {M::Game_4, "Game_4"},
    {M::Game_5, "Game_5"},
    {M::Game_6, "Game_6"},
    {M::Game_More, "Game_More"},
    {M::Game_14, "Game_14"},
    {M::Game_15, "Game_15"},
    {M::Game_16, "Game_16"},
    {M::Game_17, "Game_17"},
    {M::UntitledSeparator4, "UntitledSeparator4"},
    {M::Game_23, "Game_23"},
    {M::UntitledMenu13, "UntitledMenu13"},
    {M::Game_7, "Game_7"},
    {M::Game_8, "Game_8"},
    {M::Game_9, "Game_9"},
    {M::Game_10, "Game_10"},
    {M::Game_more1, "Game_more1"},
    {M::Game_18, "Game_18"},
    {M::Game_19, "Game_19"},
    {M::Game_20, "Game_20"},
    {M::UntitledMenu12, "UntitledMenu12"},
    {M::Game_11, "Game_11"},
    {M::Game_21, "Game_21"},
    {M::Game_22, "Game_22"},
    {M::UntitledMenu11, "UntitledMenu11"},
    {M::Game_12, "Game_12"},
    {M::Game_13, "Game_13"},
    {M::UntitledSeparator0, "UntitledSeparator0"},
    {M::Game_BonusDraw, "Game_BonusDraw"},
    {M::Game_b01, "Game_b01"},
    {M::Game_b02, "Game_b02"},
    {M::Game_b03, "Game_b03"},
    {M::UntitledSeparator3, "UntitledSeparator3"},
    {M::Game_b04, "Game_b04"},
    {M::Game_b05, "Game_b05"},
    {M::UntitledSeparator1, "UntitledSeparator1"},
    {M::Game_b06, "Game_b06"},
    {M::UntitledSeparator2, "UntitledSeparator2"},
    {M::Game_b07, "Game_b07"},
    {M::Game_MultiTimes, "Game_MultiTimes"},
    {M::Game_m01, "Game_m01"},
    {M::Game_m02, "Game_m02"},
    {M::Game_u01, "Game_u01"},

    {M::Controlmenu, "Controlmenu"},
    {M::Control_Palette, "Control_Palette"},
    {M::UntitledMenu10, "UntitledMenu10"},
    {M::Control_Mainwindow, "Control_Mainwindow"},
    {M::UntitledMenu9, "UntitledMenu9"},
    {M::Control_Insert, "Control_Insert"},
    {M::Control_Clear, "Control_Clear"},

    {M::Tutor, "Tutor"},
    {M::Tutor_DealMode, "Tutor_DealMode"},
    {M::Tutor_Deal_Random, "Tutor_Deal_Random"},
    {M::Tutor_Deal_Hardhand, "Tutor_Deal_Hardhand"},
    {M::UntitledMenu8, "UntitledMenu8"},
    {M::Tutor_ShowEV_off, "Tutor_ShowEV_off"},
    {M::Tutor_ShowEV, "Tutor_ShowEV"},
    {M::Tutor_ShowEV_beforeDraw, "Tutor_ShowEV_beforeDraw"},
    {M::UntitledMenu7, "UntitledMenu7"},
    {M::Tutor_ShowBestPlay_off, "Tutor_ShowBestPlay_off"},
    {M::Tutor_ShowBestPlay, "Tutor_ShowBestPlay"},
    {M::Tutor_ShowBestPlay_beforeDraw, "Tutor_ShowBestPlay_beforeDraw"},
    {M::UntitledMenu6, "UntitledMenu6"},
    {M::Tutor_Pause_beforeDraw, "Tutor_Pause_beforeDraw"},
    {M::Tutor_Stop, "Tutor_Stop"},
    {M::UntitledMenu5, "UntitledMenu5"},
    {M::Tutor_Detail, "Tutor_Detail"},
    {M::Tutor_History, "Tutor_History"},

    {M::Tool, "Tool"},
    {M::Tool_Short, "Tool_Short"},
    {M::Tool_Bankruptcy, "Tool_Bankruptcy"},
    {M::Tool_GameAnalisys, "Tool_GameAnalisys"},
    {M::UntitledMenu4, "UntitledMenu4"},
    {M::Tool_ChangePay, "Tool_ChangePay"},
    {M::UntitledMenu3, "UntitledMenu3"},
    {M::Tool_Background, "Tool_Background"},

    {M::Option, "Option"},
    {M::Option_Animation, "Option_Animation"},
    {M::Option_sound, "Option_sound"},
    {M::Option_PayMusic, "Option_PayMusic"},
    {M::Option_Notice, "Option_Notice"},
    {M::Option_Direct, "Option_Direct"},
    {M::UntitledMenu2, "UntitledMenu2"},
    {M::Option_showstatics, "Option_showstatics"},
    {M::Option_Clearstatics, "Option_Clearstatics"},
    {M::UntitledMenu1, "UntitledMenu1"},
    {M::Option_Auto, "Option_Auto"},
    {M::Option_AutoFast, "Option_AutoFast"},
    {M::Option_VeryFast, "Option_VeryFast"},
    {M::UntitledMenu0, "UntitledMenu0"},
    {M::Option_Counter, "Option_Counter"},
    {M::UntitledSeparator, "UntitledSeparator"},
    {M::About, "About"},
}};

// Requires that row i hold the item whose enumerator value is i; this is what lets menuItemName
// index instead of search. The array is sized by kMenuItemCount, so too many rows fail to compile.
// A missing row leaves a trailing value-initialized entry (FileMenu with an empty name) at an
// index above 0, and this check then returns false.
constexpr bool inBarOrder()
{
    for (std::size_t i = 0; i < kItemNames.size(); ++i)
        if (menuItemIndex(kItemNames[i].item) != i)
            return false;
    return true;
}
// Evaluated during compilation, so an enumerator added without its row, or a row out of place,
// stops the build before any lookup can return the wrong name.
static_assert(inBarOrder(), "the names follow the items' order");

// Pairs a Games item with the game kind it selects. Both lookups below return the first match in
// table order, so each item and each kind should appear only once.
struct GameItem {
    MenuItem item;
    int kind;
};

namespace game_kind = rules::game_kind;

// The Games items that select a game; the other seven select none.
constexpr GameItem kGameItems[] = {
    {M::Game_1, game_kind::JacksOrBetter},
    {M::Game_2, game_kind::DoubleBonus},
    {M::Game_3, game_kind::TripleBonusKingsOrBetter},
    {M::Game_4, game_kind::DoubleDoubleBonus},
    {M::Game_5, game_kind::DoubleDoubleJackpot},
    {M::Game_6, game_kind::TripleDoubleBonus},
    {M::Game_7, game_kind::JokerAnything},
    {M::Game_8, game_kind::JokerWild},
    {M::Game_9, game_kind::JokerDoubles},
    {M::Game_10, game_kind::BonusJokerDoubles},
    {M::Game_11, game_kind::DoubleJokers},
    {M::Game_12, game_kind::DeucesWild},
    {M::Game_13, game_kind::BonusDeucesWild},
    {M::Game_14, game_kind::AcesAndEights},
    {M::Game_15, game_kind::BonusPoker},
    {M::Game_16, game_kind::DoubleDoubleBonusPlus},
    {M::Game_17, game_kind::DoubleDoubleQuadsBonus},
    {M::Game_20, game_kind::BonusJokerWild},
    {M::Game_21, game_kind::BonusDoubleJokers},
    {M::Game_22, game_kind::JokerWildAndDoubles},
    {M::Game_23, game_kind::NinesAndSixesBonus},
    {M::Game_b01, game_kind::BonusDrawBonusPoker},
    {M::Game_b02, game_kind::BonusDrawDoubleBonus},
    {M::Game_b03, game_kind::KickerBonusDrawQuadsBonus},
    {M::Game_m01, game_kind::MultiTimesJokerPoker},
    {M::Game_m02, game_kind::MultiTimesDoubleJokers},
};

}  // namespace

// Direct indexing relies on the order proved by inBarOrder. The bound check turns a value cast
// from an integer beyond About, which the uint8_t underlying type allows, into an empty view
// instead of an out-of-range read.
std::string_view menuItemName(MenuItem item)
{
    const std::size_t i = menuItemIndex(item);
    return i < kItemNames.size() ? kItemNames[i].name : std::string_view{};
}

// Linear scan with an exact, case-sensitive comparison: "File_Close" gives File_Close, while
// "file_close" gives none. Separators and submenu headings have names too and are found like any
// other item.
std::optional<MenuItem> menuItemNamed(std::string_view name)
{
    for (const ItemName& entry : kItemNames)
        if (entry.name == name)
            return entry.item;
    return std::nullopt;
}

// Linear scan of kGameItems: Game_1 gives game_kind::JacksOrBetter. A heading such as Game_More, a
// separator, an unpaired item such as Game_18, or any item of another menu reaches the final
// return of 0.
int gameKindOfItem(MenuItem item)
{
    for (const GameItem& game : kGameItems)
        if (game.item == item)
            return game.kind;
    return 0;
}

// Reverse lookup over the same pairs: a kind finds the first item that selects it, and any kind
// absent from kGameItems gives none.
std::optional<MenuItem> gameMenuItem(int kind)
{
    for (const GameItem& game : kGameItems)
        if (game.kind == kind)
            return game.item;
    return std::nullopt;
}

}  // namespace play
