#pragma once

#include "play/ports/table_display.h"

#include <string_view>

namespace display {

// What the table's painters draw with: the play controller's drawing
// surface, plus text kept on one line (narrowed to the wrap width when
// wider), as the pay table's names and title are drawn.
class TableSurface : public play::ports::DrawingSurface {
public:
    virtual void drawStringCondensed(std::string_view text, int x, int y, int wrapWidth) = 0;
};

}  // namespace display
