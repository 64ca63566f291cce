/*
 * Turns pointer presses, moves and releases on the design surface into design session edits. hitAt
 * decides what lies under a page point. It tries page-level items first, then band items and
 * bands, then margin lines, then the bare page; shapeAt and press both rely on it. press records
 * the gesture state, the press position and a grab offset, move applies the gesture from that
 * state, and release ends it, so a press must come before moves for anything to happen. While a
 * margin line moves, pointerConfinement gives the rectangle the pointer is kept in.
 */
#include "surface_gestures.h"

#include <algorithm>

namespace tervona::designer {

namespace {

constexpr MarginLine kMarginLines[] = {MarginLine::Top, MarginLine::Bottom, MarginLine::Left, MarginLine::Right};

} // namespace

SurfaceHit SurfaceGestures::hitAt(QPoint pagePos) const
{
    SurfaceHit hit;
    const ld::LayoutDocument& doc = session_.document();
    // Points off the page return the hit as first constructed.
    if (!QRect(0, 0, doc.page.width, doc.page.height).contains(pagePos))
        return hit;

    const std::vector<int> order = session_.stackingOrder();
    // Tests one item and also requires the point to lie inside clip, so band items are hit only
    // where their band shows them. On success it fills in the item, the point in item coordinates
    // and the zone.
    const auto itemHit = [&](int index, QRect clip) {
        const QRect r = itemRect(doc, session_.item(index));
        if (!r.contains(pagePos) || !clip.contains(pagePos))
            return false;
        hit.kind = SurfaceHit::Item;
        hit.item = index;
        hit.local = pagePos - r.topLeft();
        hit.zone = itemZoneAt(r.size(), hit.local);
        return true;
    };
    // Walks stackingOrder from the end, so its last entries win where items overlap. Page-level
    // items are tried before bands, so they win over anything in a band beneath them.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (!isBandPlacement(session_.item(*it).placement) && itemHit(*it, QRect(0, 0, doc.page.width, doc.page.height)))
            return hit;

    if (bandContainerShown(doc) && bandContainerRect(doc).contains(pagePos)) {
        for (int b = 0; b < ld::kBandCount; ++b) {
            const ld::Band band = ld::Band(b);
            const QRect r = bandRect(doc, band);
            if (!r.contains(pagePos))
                continue;
            // Items of this band are tried before the band itself, clipped to the band's
            // rectangle.
            for (auto it = order.rbegin(); it != order.rend(); ++it)
                if (session_.item(*it).placement == ld::placementOf(band) && itemHit(*it, r))
                    return hit;
            hit.band = band;
            hit.local = pagePos - r.topLeft();
            // The band's last few pixels are its resize grip rather than its body.
            hit.kind = onBandResizeGrip(r.height(), hit.local.y()) ? SurfaceHit::BandGrip : SurfaceHit::Band;
            return hit;
        }
    }
    // Margin lines are hit only where no item or band lies over them.
    for (MarginLine line : kMarginLines)
        if (marginLineRect(doc.page, line).contains(pagePos)) {
            hit.kind = SurfaceHit::Margin;
            hit.margin = line;
            return hit;
        }
    hit.kind = SurfaceHit::Page;
    hit.local = pagePos;
    return hit;
}

PointerShape SurfaceGestures::shapeAt(QPoint pagePos) const
{
    const SurfaceHit hit = hitAt(pagePos);
    // Each resize zone gets a matching sizing pointer, margin lines size along their direction,
    // and every other hit gets the arrow.
    switch (hit.kind) {
    case SurfaceHit::Item:
        switch (hit.zone) {
        case ItemZone::RightEdge: return PointerShape::SizeHorizontal;
        case ItemZone::BottomEdge: return PointerShape::SizeVertical;
        case ItemZone::Corner: return PointerShape::SizeDiagonal;
        case ItemZone::Body: return PointerShape::Hand;
        }
        break;
    case SurfaceHit::BandGrip: return PointerShape::SizeVertical;
    case SurfaceHit::Margin:
        return movesVertically(hit.margin) ? PointerShape::SizeVertical : PointerShape::SizeHorizontal;
    default: break;
    }
    return PointerShape::Arrow;
}

void SurfaceGestures::press(QPoint pagePos, bool shift)
{
    // A press always ends any earlier gesture, even when it lands outside the page.
    state_ = State::Idle;
    pressPos_ = pagePos;
    const SurfaceHit hit = hitAt(pagePos);
    switch (hit.kind) {
    case SurfaceHit::Outside: return;
    case SurfaceHit::Page: session_.clickPage(pagePos); return;
    case SurfaceHit::Band: session_.clickBand(hit.band, hit.local); return;
    case SurfaceHit::BandGrip:
        band_ = hit.band;
        // This is the distance from the pointer to the band's bottom: a band 60 high pressed at y
        // 58 gives 2, so the bottom stays 2 pixels below the pointer while it moves.
        grab_ = QPoint(0, session_.document().band(hit.band).height - hit.local.y());
        session_.selectBand(hit.band);
        state_ = State::ResizingBand;
        return;
    case SurfaceHit::Margin: {
        margin_ = hit.margin;
        // The offset from the line strip's top left keeps the line in place relative to the
        // pointer instead of jumping to it.
        grab_ = pagePos - marginLineRect(session_.document().page, hit.margin).topLeft();
        session_.selectPage();
        state_ = State::MovingMargin;
        return;
    }
    case SurfaceHit::Item: {
        item_ = hit.item;
        zone_ = hit.zone;
        const ld::LayoutItem& item = session_.item(hit.item);
        // This is the distance from the pointer to the item's bottom right corner; edge resizes
        // keep that gap.
        grab_ = QPoint(item.width, item.height) - hit.local;
        session_.pressItem(hit.item, shift);
        // A body press waits for movement before dragging, so a plain click only selects.
        state_ = zone_ == ItemZone::Body ? State::PendingMove : State::Resizing;
        return;
    }
    }
}

void SurfaceGestures::move(QPoint pagePos)
{
    const ld::LayoutDocument& doc = session_.document();
    switch (state_) {
    case State::Idle: return;
    case State::PendingMove: {
        const QPoint d = pagePos - pressPos_;
        // Moves within kMoveThreshold on both axes are ignored; the first move beyond it falls
        // through and drags at once.
        if (std::abs(d.x()) <= kMoveThreshold && std::abs(d.y()) <= kMoveThreshold)
            return;
        state_ = State::Moving;
        [[fallthrough]];
    }
    // The offset is always taken from the press point, matching dragSelection's use of the start
    // positions recorded at the press.
    case State::Moving: session_.dragSelection(pagePos - pressPos_); return;
    case State::Resizing: {
        const ld::LayoutItem& item = session_.item(item_);
        const QPoint local = pagePos - itemRect(doc, item).topLeft();
        QSize size(item.width, item.height);
        // Edge resizes add the grab gap along their one axis; a corner resize uses the pointer
        // position itself as the new size.
        if (zone_ == ItemZone::RightEdge)
            size.setWidth(local.x() + grab_.x());
        else if (zone_ == ItemZone::BottomEdge)
            size.setHeight(local.y() + grab_.y());
        else
            size = QSize(local.x(), local.y());
        session_.resizeItem(item_, size);
        return;
    }
    case State::MovingMargin: {
        // pointerConfinement always has a value in this state.
        const QRect confine = *pointerConfinement();
        // Clamping the pointer to the confinement keeps the line from being dragged off the page.
        const QPoint p(std::clamp(pagePos.x(), confine.left(), confine.right()),
                       std::clamp(pagePos.y(), confine.top(), confine.bottom()));
        const QPoint lineAt = p - grab_;
        // Horizontal lines move by y, vertical ones by x.
        session_.moveMarginLine(margin_, movesVertically(margin_) ? lineAt.y() : lineAt.x());
        return;
    }
    case State::ResizingBand: {
        // Measured from the band's current top, so the heights of the bands above are already
        // counted; adding the grab gap keeps the bottom under the pointer.
        const int yInBand = pagePos.y() - bandRect(doc, band_).top();
        session_.setBandHeight(band_, yInBand + grab_.y());
        return;
    }
    }
}

void SurfaceGestures::release()
{
    state_ = State::Idle;
}

std::optional<QRect> SurfaceGestures::pointerConfinement() const
{
    if (state_ != State::MovingMargin)
        return std::nullopt;
    const ld::LayoutPage& page = session_.document().page;
    // The page less 5 pixels each way, never smaller than 1 by 1, so the rectangle stays valid on
    // tiny pages.
    return QRect(0, 0, std::max(1, page.width - 5), std::max(1, page.height - 5));
}

} // namespace tervona::designer
