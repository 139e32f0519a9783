#include "play/detail/controller_state.h"

namespace {

play::detail::Controller theController;

}  // namespace

play::detail::Controller& play::detail::controller() { return theController; }
