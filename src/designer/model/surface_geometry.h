#pragma once

#include "designer/layoutdoc/layout_document.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace tervona::designer {

namespace ld = layoutdoc;

// Where things sit on the design surface. Page coordinates have the page's
// top left at 0, 0; the page itself sits below and right of the rulers.
inline constexpr int kRulerThickness = 30;
inline constexpr int kBackingExtra = 100;      // backing panel beyond the page
inline constexpr QPoint kPageOrigin{kRulerThickness, kRulerThickness};

enum class MarginLine { Top, Bottom, Left, Right };

// A margin line is a 3-pixel strip whose drawn pixel row (or column) is its
// middle one: top line Top = top margin - 2, and so on.
QRect marginLineRect(const ld::LayoutPage& page, MarginLine line);
// The margin a line stands for once the line sits at position (its Top for
// the horizontal lines, its Left for the vertical ones).
qint32 marginForLinePosition(const ld::LayoutPage& page, MarginLine line, int position);
bool movesVertically(MarginLine line);

// The band container: 3 pixels right of the left margin line, 4 below the
// top one, as wide as the lines are apart, as tall as the seven bands.
QRect bandContainerRect(const ld::LayoutDocument& document);
bool bandContainerShown(const ld::LayoutDocument& document);
QRect bandRect(const ld::LayoutDocument& document, ld::Band band);   // page coordinates
QPoint parentOrigin(const ld::LayoutDocument& document, qint32 placement);
QRect itemRect(const ld::LayoutDocument& document, const ld::LayoutItem& item);  // page coordinates
bool isBandPlacement(qint32 placement);
ld::Band bandOfPlacement(qint32 placement);

// The part of an item a press falls on: the right or bottom 4 pixels resize,
// their 4 x 4 corner resizes both ways, anywhere else moves.
enum class ItemZone { Body, RightEdge, BottomEdge, Corner };
inline constexpr int kEdgeGrip = 4;
ItemZone itemZoneAt(QSize itemSize, QPoint posInItem);

// The grip at a band's bottom: its last 4 pixels, on bands taller than 1.
bool onBandResizeGrip(int bandHeight, int yInBand);

// Ruler ticks: one per millimetre from the ruler's inner edge, longer every
// 5 and every 10 millimetres, the latter numbered in centimetres.
struct RulerTick {
    int position = 0;   // pixels along the ruler
    int length = 0;
    QString label;      // centimetres, on the 10 mm ticks only
};
inline constexpr int kMinorTick = 2;
inline constexpr int kHalfCentimetreTick = 5;
inline constexpr int kCentimetreTick = 10;
std::vector<RulerTick> rulerTicks(int rulerLength, double pixelsPerMm, int startPixel);

} // namespace tervona::designer
