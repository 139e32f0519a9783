/*
 * Defines the single Options object options() returns; every switch starts on.
 */
#include "play/animation_options.h"

Module_Animation::Options Module_Animation::theOptions;
