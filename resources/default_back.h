#pragma once

#include <QImage>

namespace gen {

// The factory background picture of the table, "DefaultBack", shipped beside
// the program; the background dialog's Factory Setting reads it.
QImage drawDefaultBack(int width, int height);

}  // namespace gen
