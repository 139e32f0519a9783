/*
 * Default display surfaces: the pay table and every card share one blank canvas made on first use.
 */
#include "play/ports/table_display.h"

namespace play::ports {

namespace {

DrawingSurface& nullSurface()
{
    static DrawingSurface surface;
    return surface;
}

}  // namespace

DrawingSurface& TableDisplay::payTableSurface() { return nullSurface(); }
DrawingSurface& TableDisplay::cardSurface(int) { return nullSurface(); }

}  // namespace play::ports
