/*
 * Defines the one Table object that Module1::table() returns.
 */
#include "play/table_state.h"

Module1::Table Module1::theTable;
