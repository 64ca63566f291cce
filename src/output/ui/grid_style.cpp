/*
 * Converts stored grid colours and fonts to and from their screen forms. A colour whose high byte
 * is 0xFF is a system colour; its low byte picks a palette role, and unknown indexes fall back to
 * storedColour. Other colours are 00BBGGRR values. Fonts are copied field by field, and a
 * GridFont's colour is kept apart from the QFont.
 */
#include "output/ui/grid_style.h"

#include "printing/stored_colour.h"

namespace tervona {

namespace {

// The high byte that marks a system colour.
constexpr quint32 kSystemMark = 0xFF000000u;

// The system colour indexes the grids use, and the palette role each
// stands for; others take the standard desktop's colour.
bool PaletteRole(quint32 index, QPalette::ColorRole& role)
{
    switch (index) {
    case 5:  role = QPalette::Base; return true;             // clWindow
    case 8:  role = QPalette::Text; return true;             // clWindowText
    case 13: role = QPalette::Highlight; return true;        // clHighlight
    case 14: role = QPalette::HighlightedText; return true;  // clHighlightText
    case 15: role = QPalette::Button; return true;           // clBtnFace
    case 18: role = QPalette::ButtonText; return true;       // clBtnText
    case 24: role = QPalette::ToolTipBase; return true;      // clInfoBk
    case 23: role = QPalette::ToolTipText; return true;      // clInfoText
    default: return false;
    }
}

} // namespace

QColor ScreenColour(StoredColour colour, const QPalette& palette)
{
    // For example, 0xFF00000D has the mark and index 13, so it shows the palette's active
    // Highlight colour.
    if ((colour & 0xFF000000u) == kSystemMark) {
        QPalette::ColorRole role;
        // A system index not in the table falls through to storedColour.
        if (PaletteRole(colour & 0xFFu, role))
            return palette.color(QPalette::Active, role);
    }
    return storedColour(colour);
}

StoredColour StoredColourOf(const QColor& colour)
{
    // For example, red 0x12, green 0x34 and blue 0x56 are stored as 0x00563412; the alpha is
    // dropped.
    return StoredColour(colour.red()) | (StoredColour(colour.green()) << 8) | (StoredColour(colour.blue()) << 16);
}

QFont ScreenFont(const GridFont& font)
{
    QFont f(font.name);
    // A size of zero or less keeps QFont's default point size.
    if (font.size > 0)
        f.setPointSize(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    return f;
}

GridFont GridFontOf(const QFont& font, StoredColour colour)
{
    GridFont f;
    f.name = font.family();
    // pointSize is -1 for a font sized in pixels, and then GridFont's default size is kept.
    f.size = font.pointSize() > 0 ? font.pointSize() : f.size;
    f.colour = colour;
    f.bold = font.bold();
    f.italic = font.italic();
    f.underline = font.underline();
    f.strikeout = font.strikeOut();
    return f;
}

} // namespace tervona
