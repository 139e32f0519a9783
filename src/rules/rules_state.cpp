/*
 * Defines the one rules state object that rules() returns, its members starting at their default
 * values.
 */
#include "rules/rules_state.h"

Module1::Rules Module1::theRules;
