#include "rules/engine_link.h"

namespace Module_Count {

// Placeholder until the engine's rule models are in.
void Set_Rule() {}

}  // namespace Module_Count
