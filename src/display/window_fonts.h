#pragma once

// Fonts of the program's windows and menus. "System" at a size is DejaVu
// Sans at that many pixels, so controls laid out in pixels fit their text
// whatever the screen's resolution. Menus fall back to Noto Sans CJK JP for
// their Japanese captions, so kanji take their Japanese forms rather than
// whichever CJK face the system would pick first.

#include <QFont>

namespace display {

QFont systemFont(int pixelSize);
QFont menuFont();

}  // namespace display
