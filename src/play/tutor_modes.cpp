/*
 * Defines the one Modes object that Module_StatStrategy::modes() returns.
 */
#include "play/tutor_modes.h"

Module_StatStrategy::Modes Module_StatStrategy::theModes;
