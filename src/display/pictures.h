#pragma once

// The table's pictures, cut once from the resource sheets so that every
// painter only ever copies a whole picture at its own size.

#include "display/picture.h"
#include "display/resources.h"

#include <array>
#include <string>

namespace display {

struct PictureTables {
    // 0 the back (the cardback_0 picture itself), 1..52 the faces by card
    // code, 53..56 the wild cards of the current game. Transparent.
    std::array<PictureRef, 58> Pict_Cards{};
    // 1..52 the small pips of each natural card, 32 x 18. Transparent.
    std::array<PictureRef, 58> Pict_SmallPips{};
    // The thirteen message strips, 320 x 60, opaque.
    std::array<PictureRef, 13> Pict_Msg{};
    // 0..5 the card-turn frames, 104 x 180.
    std::array<PictureRef, 7> Pict_ACard{};
    // The nine multiplier labels, each at the top left of a card-sized,
    // otherwise white picture. Transparent.
    std::array<PictureRef, 9> Pict_JokerMultiTimesDigits{};
    // 0 the tutor box's neutral picture, 1..5 the decision grades.
    std::array<PictureRef, 7> Pict_Tutor{};
    PictureRef Pict_Off;  // unlit cell of the simulators' bars
    PictureRef Pict_On;   // lit cell
    // The window's background picture; empty until one is read.
    PictureRef back_pictmain;
};

PictureTables& pictures();

// Cuts every sheet into the tables (start-up).
void Set_Picture(Resources& from);
// The wild cards 53..56 of the game just set up: its joker faces (card 53
// the doubling joker's when `doublingJokerFace`), or in the deuces-wild
// games the deuces with the wild overlay.
void Set_Picture_Wild(Resources& from, bool doublingJokerFace, bool ducesWild);
// Card 53 wears the doubling joker's face (the picture of 55).
void useDoublingJokerPicture();
// Card 53 wears the face of card 54.
void showCard53AsCard54();
// Reads the picture file of that bare name in the program's folder into
// back_pictmain; a missing or unreadable file leaves it empty.
void Read_Picture(const std::string& name);

// The picture of a card code, or null for a code without one.
PictureRef cardPicture(int code);

}  // namespace display
