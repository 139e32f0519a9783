#include "rules/rules_state.h"

namespace {

Module1::Rules theRules;

}  // namespace

Module1::Rules& Module1::rules() { return theRules; }
