#pragma once

// The dealt hand as text, the hold picture of every strategy index and the
// best hold spelled out position by position.

#include "engine/engine_state.h"

namespace Module_Count {

// Dealthand and Dealthand_long from D_Cards; also decodes D and E.
void Textize_5Cards(Engine& e);
// C_Hands(0..31) from Dealthand.
void Generate_Index(Engine& e);
// Hold_EVstrategy(1..5): the positions strategy index `strategy` keeps.
void MaxEVstgy_2_holdcard(Engine& e, int strategy);

}  // namespace Module_Count
