/*
 * Defines the single Controller object that controller() returns.
 */
#include "play/detail/controller_state.h"

play::detail::Controller play::detail::theController;
