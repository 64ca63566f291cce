#pragma once

#include "output/grid_layout.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace tervona {

// Stored colours on screen: system colours (high byte 0xFF) take the
// matching colour of the palette, so a clWindow column looks like every
// other window background; others are plain 00BBGGRR values.
QColor ScreenColour(StoredColour colour, const QPalette& palette);
// A colour picked by the user, as stored (00BBGGRR).
StoredColour StoredColourOf(const QColor& colour);

QFont ScreenFont(const GridFont& font);
// Keeps the colour of the given font; the rest comes from the picked font.
GridFont GridFontOf(const QFont& font, StoredColour colour);

} // namespace tervona
