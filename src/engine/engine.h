#pragma once

// The analysis engine as a whole, for callers that use most of it. Each
// header named here offers one part; include the part you need.

#include "engine/engine_state.h"     // Module_Count::Engine, AnalysisFault
#include "engine/hand_analysis.h"    // COUNT_INITIALIZE, COUNT_HANDANALYSIS, faultText
#include "engine/hold_index.h"       // the 32 holds by strategy index
#include "engine/hold_pictures.h"    // Textize_5Cards, Generate_Index, MaxEVstgy_2_holdcard
#include "engine/rule_models.h"      // Set_Rule, installModel, isEngineModel
#include "engine/startup_tables.h"   // the constant tables
#include "engine/strategy_phrase.h"  // Predraw_Description
