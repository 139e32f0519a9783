#include "play/tutor_modes.h"

namespace {

Module_StatStrategy::Modes theModes;

}  // namespace

Module_StatStrategy::Modes& Module_StatStrategy::modes() { return theModes; }
