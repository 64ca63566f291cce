#include "printing/stored_colour.h"

namespace tervona {

namespace {

constexpr quint32 kNoColour = 0x1FFFFFFF;

// The system colours layouts meet, by their index, as a standard desktop
// shows them.
QColor systemColour(quint32 index)
{
    switch (index) {
    case 5:   // window
    case 14:  // highlighted text
        return Qt::white;
    case 4:   // menu
    case 15:  // button face
        return QColor(0xF0, 0xF0, 0xF0);
    case 13:  // highlight
        return QColor(0x00, 0x78, 0xD7);
    case 16:  // button shadow
    case 17:  // grey text
        return QColor(0xA0, 0xA0, 0xA0);
    case 20:  // button highlight
        return Qt::white;
    case 24:  // info background
        return QColor(0xFF, 0xFF, 0xE1);
    default:  // texts, frames and the rest
        return Qt::black;
    }
}

} // namespace

QColor storedColour(quint32 value)
{
    if (value == kNoColour)
        return QColor();
    if ((value >> 24) == 0xFF)
        return systemColour(value & 0xFF);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace tervona
