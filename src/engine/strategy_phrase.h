#pragma once

// The strategy phrase of the best hold: a short English name of what the
// hold keeps ("Redraw", "Single Ace", "2SF Open", "Pair Jacks thru Kings",
// "3RF 1gap 2Hi (TJKs,TQKs)", ...), written into Predrawhand.

#include "engine/engine_state.h"

namespace Module_Count {

void Predraw_Description(Engine& e);     // a hand without a joker
void Predraw_Description_JW(Engine& e);  // a hand with the joker

}  // namespace Module_Count
