/*
 * Maps the page model to rectangles on the design surface: margin lines, the band container and
 * its stacked bands, items placed relative to their parent, press zones on items and band grips,
 * and ruler ticks. All rectangles are in page coordinates. Band items are offset from their band's
 * top left, and other items sit directly on the page.
 */
#include "surface_geometry.h"

#include <cmath>

namespace tervona::designer {

QRect marginLineRect(const ld::LayoutPage& page, MarginLine line)
{
    switch (line) {
    case MarginLine::Top: return {0, page.topMargin - 2, page.width, 3};
    // Bottom and right lines count back from the page's far edge: height 1000 and bottom margin 40
    // give a strip from 958 to 960.
    case MarginLine::Bottom: return {0, page.height - page.bottomMargin - 2, page.width, 3};
    case MarginLine::Left: return {page.leftMargin - 2, 0, 3, page.height};
    case MarginLine::Right: return {page.width - page.rightMargin - 2, 0, 3, page.height};
    }
    return {};
}

// Inverts marginLineRect: a bottom line at 958 on a page 1000 high gives a margin of 1000 - 958 -
// 2 = 40.
qint32 marginForLinePosition(const ld::LayoutPage& page, MarginLine line, int position)
{
    switch (line) {
    case MarginLine::Top: return position + 2;
    case MarginLine::Bottom: return page.height - position - 2;
    case MarginLine::Left: return position + 2;
    case MarginLine::Right: return page.width - position - 2;
    }
    return 0;
}

bool movesVertically(MarginLine line)
{
    return line == MarginLine::Top || line == MarginLine::Bottom;
}

QRect bandContainerRect(const ld::LayoutDocument& document)
{
    const ld::LayoutPage& page = document.page;
    // On a page 800 wide with left and right margins of 40, the container starts at 38 + 3 = 41
    // and is 758 - 38 = 720 wide.
    const int left = marginLineRect(page, MarginLine::Left).left() + 3;
    const int top = marginLineRect(page, MarginLine::Top).top() + 4;
    const int width = marginLineRect(page, MarginLine::Right).left() - marginLineRect(page, MarginLine::Left).left();
    int height = 0;
    // Bands stack with no gaps, so the container is exactly their summed heights.
    for (const ld::LayoutBand& band : document.bands)
        height += band.height;
    return {left, top, width, height};
}

bool bandContainerShown(const ld::LayoutDocument& document)
{
    // The container counts as shown once any band's height differs from 1.
    for (const ld::LayoutBand& band : document.bands)
        if (band.height != 1)
            return true;
    return false;
}

QRect bandRect(const ld::LayoutDocument& document, ld::Band band)
{
    const QRect container = bandContainerRect(document);
    int top = container.top();
    // Bands stack in enum order: a band's top is the container top plus the heights of every band
    // before it.
    for (int b = 0; b < int(band); ++b)
        top += document.bands[size_t(b)].height;
    return {container.left(), top, container.width(), document.band(band).height};
}

bool isBandPlacement(qint32 placement)
{
    return placement >= ld::placementOf(ld::Band::PageHeader) && placement <= ld::placementOf(ld::Band::PageFooter);
}

ld::Band bandOfPlacement(qint32 placement)
{
    // Meaningful only for placements that pass isBandPlacement.
    return ld::Band(placement - 2);
}

QPoint parentOrigin(const ld::LayoutDocument& document, qint32 placement)
{
    // Items outside any band use page coordinates as they are.
    if (!isBandPlacement(placement))
        return {0, 0};
    return bandRect(document, bandOfPlacement(placement)).topLeft();
}

QRect itemRect(const ld::LayoutDocument& document, const ld::LayoutItem& item)
{
    return QRect(parentOrigin(document, item.placement) + QPoint(item.left, item.top), QSize(item.width, item.height));
}

ItemZone itemZoneAt(QSize itemSize, QPoint posInItem)
{
    // For an item 100 wide, x from 96 to 99 falls on the right edge.
    const bool right = posInItem.x() >= itemSize.width() - kEdgeGrip;
    const bool bottom = posInItem.y() >= itemSize.height() - kEdgeGrip;
    if (right && bottom)
        return ItemZone::Corner;
    if (right)
        return ItemZone::RightEdge;
    if (bottom)
        return ItemZone::BottomEdge;
    return ItemZone::Body;
}

bool onBandResizeGrip(int bandHeight, int yInBand)
{
    // Bands 1 pixel high offer no grip.
    return bandHeight > 1 && yInBand >= bandHeight - kEdgeGrip && yInBand < bandHeight;
}

std::vector<RulerTick> rulerTicks(int rulerLength, double pixelsPerMm, int startPixel)
{
    std::vector<RulerTick> ticks;
    // A scale of zero or less would never pass rulerLength and would loop forever, so it gives no
    // ticks.
    if (pixelsPerMm <= 0)
        return ticks;
    for (int n = 0;; ++n) {
        // Rounding n times the scale, rather than summing rounded steps, keeps error from building
        // up; at 3.78 pixels per mm the tenth tick lands at 38 and is labelled 1.
        const int offset = int(std::lround(n * pixelsPerMm));
        if (offset > rulerLength)
            break;
        RulerTick tick;
        tick.position = startPixel + offset;
        tick.length = n % 10 == 0 ? kCentimetreTick : n % 5 == 0 ? kHalfCentimetreTick : kMinorTick;
        if (n % 10 == 0)
            tick.label = QString::number(n / 10);
        ticks.push_back(tick);
    }
    return ticks;
}

} // namespace tervona::designer
