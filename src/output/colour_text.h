#pragma once

#include "output/grid_layout.h"

#include <QString>

namespace tervona {

// Colours in layout files: a name such as "clWindow" when the colour has
// one, otherwise "$" and eight upper-case hexadecimal digits (00BBGGRR).
QString ColourToText(StoredColour colour);

// Accepts a colour name (any case), "$" + hexadecimal digits or a decimal
// number; gives false and leaves colour alone for anything else.
bool TextToColour(const QString& text, StoredColour& colour);

} // namespace tervona
