#pragma once

#include <QColor>
#include <QtGlobal>

namespace tervona {

// A colour as layouts store it: 0x00BBGGRR, or a system colour when the
// top byte is 0xFF (given the colours of a standard desktop). "No colour"
// (0x1FFFFFFF) is invalid, that is transparent.
QColor storedColour(quint32 value);

} // namespace tervona
