#pragma once

#include "display/resource_layout.h"

#include <QImage>

namespace display {

// A plain stand-in for a picture sheet whose file is missing: the sheet's
// exact size and grid, each cell drawn simply enough to play with (cards
// with their rank and suit, a patterned back, message strips with a word,
// labels with their multiplier). White stays white, so the transparency
// rules hold for the stand-ins too.
QImage placeholderSheet(const resources::Sheet& sheet);

}  // namespace display
