#include "play/double/double_state.h"

namespace {

Module_DoubleDown::DoubleDown theDoubleDown;

}  // namespace

Module_DoubleDown::DoubleDown& Module_DoubleDown::doubleDown() { return theDoubleDown; }
