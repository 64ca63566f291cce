#include "stored_colour.h"

namespace tervona::designer {

namespace {

// The system colours layouts of other workstations may carry, as they look
// on a default desktop: window, window text, button face, button shadow.
QColor systemColour(quint32 number)
{
    switch (number) {
    case 5: return QColor(255, 255, 255);
    case 8: return QColor(0, 0, 0);
    case 15: return QColor(240, 240, 240);
    case 16: return QColor(160, 160, 160);
    default: return QColor(128, 128, 128);
    }
}

} // namespace

QColor colourOf(quint32 stored)
{
    if ((stored >> 24) == 0xFF)
        return systemColour(stored & 0x00FFFFFF);
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

quint32 storedColour(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

} // namespace tervona::designer
