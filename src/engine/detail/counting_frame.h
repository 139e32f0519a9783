#pragma once

// The counting frame shared by every counter family, and the one family
// driver: it classifies the dealt hand by the installed model's classifier,
// walks the 31 holds that draw, has the model's family count each hold's
// row, closes and prices the rows, fills the hold-all row and chooses the
// best and second hold.

#include "engine/engine_state.h"

namespace Module_Count {

// Classifies the dealt hand of the engine, counts and prices the 32 holds
// and chooses the best and second hold under the installed model;
// NoCounters when the model's family has no counters, AmbiguousModel when
// two pay categories claim the dealt hand. Without `order` the holds are
// not put in order (Order is left as it was). `counters`, when given, counts
// the draws in place of the engine's family of the model.
AnalysisFault Seek_Strategy(Engine& e, bool order = true, engine::CounterFamily* counters = nullptr);

// Hold-all rows. Both return false when two categories claim the dealt hand.
bool Count_Hold5_DB(Engine& e);
bool Count_Hold5_J2(Engine& e);

}  // namespace Module_Count
