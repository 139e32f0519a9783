#pragma once

#include <array>
#include <string_view>

namespace rules {

// The 26 games the program plays, in the order the game selection tests them.
struct CatalogueEntry {
    int kind;                     // game kind
    std::string_view menuItem;    // Games menu item
    std::string_view caption;     // its caption in the Games menu
};

inline constexpr std::array<CatalogueEntry, 26> kCatalogue{{
    {1, "Game_1", "Jacks or Better"},
    {2, "Game_2", "Double Bonus"},
    {3, "Game_3", "Triple Bonus Kings or Better"},
    {4, "Game_4", "Double Double Bonus"},
    {5, "Game_5", "Double Double Jackpot"},
    {6, "Game_6", "Triple Double Bonus"},
    {7, "Game_7", "Joker Anything"},
    {8, "Game_8", "Joker Wild"},
    {9, "Game_9", "Joker Doubles"},
    {10, "Game_10", "Bonus Joker Doubles"},
    {11, "Game_11", "Double Jokers"},
    {12, "Game_12", "Deuces Wild"},
    {13, "Game_13", "Bonus Deuces Wild"},
    {14, "Game_14", "Aces and Eights"},
    {15, "Game_15", "Bonus Poker"},
    {16, "Game_16", "Double Double Bonus Plus"},
    {17, "Game_17", "Double Double Quads Bonus"},
    {20, "Game_20", "Bonus Joker Wild"},
    {21, "Game_21", "Bonus Double Jokers"},
    {22, "Game_22", "Joker Wild and Doubles"},
    {23, "Game_23", "9's and 6's Bonus"},
    {31, "Game_b01", "Bonus Draw Bonus Poker"},
    {32, "Game_b02", "Bonus Draw Double Bonus"},
    {33, "Game_b03", "Kicker Bonus Draw Quads Bonus"},
    {41, "Game_m01", "Multi-times Joker Poker"},
    {42, "Game_m02", "Multi-times Double Jokers"},
}};

}  // namespace rules
