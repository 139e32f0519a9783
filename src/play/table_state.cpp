#include "play/table_state.h"

namespace {

Module1::Table theTable;

}  // namespace

Module1::Table& Module1::table() { return theTable; }
