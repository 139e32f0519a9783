/*
 * Defines the program's single double-or-nothing state object, returned by doubleDown().
 */
#include "play/double/double_state.h"

Module_DoubleDown::DoubleDown Module_DoubleDown::theDoubleDown;
