#pragma once

// The engine's classifiers of the dealt hand in Engine::D_Cards: the
// hand-rank code (HRank) under the installed model's flags, and the ranks and
// suits (D, E) of the five positions that the availability table and the
// counters read.

#include "engine/counter_family.h"
#include "engine/engine_state.h"

namespace Module_Count {

void Description_DB0(Engine& e);  // natural hands, models 1 to 13
void Description_96(Engine& e);   // qualified quads, model 51
void Description_96B(Engine& e);  // nines and sixes, model 52
void Description(Engine& e);      // one joker, models 14 and 15 (also HN_Jokers, XJoker)

// The classifier of a model family: the natural families also set
// HN_Jokers and XJoker to none.
void classifyHand(Engine& e, engine::Family family);

}  // namespace Module_Count
