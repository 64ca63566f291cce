#pragma once

#include <QColor>
#include <QtGlobal>

namespace tervona::designer {

// Layouts store 0x00BBGGRR, or a system colour (top byte 0xFF) by number.
QColor colourOf(quint32 stored);
quint32 storedColour(const QColor& colour);

} // namespace tervona::designer
