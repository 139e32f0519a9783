/*
 * Defines the program's single settings object, which settings() returns.
 */
#include "play/settings.h"

Module1::Settings Module1::theSettings;
