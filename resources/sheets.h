#pragma once

// One drawing function per picture file; each returns the finished picture
// at the size its layout entry gives.

#include <QImage>

namespace gen {

QImage drawCardFaceSheet();        // card_faces.cpp
QImage drawCardBack();             // card_back.cpp
QImage drawTurnFrames();           // card_back.cpp
QImage drawSmallPips();            // small_pips.cpp
QImage drawMessageStrips();        // message_strips.cpp
QImage drawMultiplierLabels();     // multiplier_labels.cpp
QImage drawWildOverlay();          // overlays.cpp
QImage drawRibbon();               // overlays.cpp
QImage drawBarCell(bool lit);      // bar_cells.cpp
QImage drawTutorPlate(int grade);  // tutor_plates.cpp
QImage drawTitle();                // title_picture.cpp

}  // namespace gen
