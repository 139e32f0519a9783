#pragma once

// Another layer's private header is a fault even from above it.

#include "engine/counters/subset_family.h"
#include "engine/engine.h"
