/*
 * Defines the one Shared object that Module_Count::shared() returns.
 */
#include "rules/count_shared.h"

Module_Count::Shared Module_Count::theShared;
