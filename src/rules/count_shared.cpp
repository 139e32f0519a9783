#include "rules/count_shared.h"

namespace {

Module_Count::Shared theShared;

}  // namespace

Module_Count::Shared& Module_Count::shared() { return theShared; }
