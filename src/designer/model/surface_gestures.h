#pragma once

#include "design_session.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace tervona::designer {

// What lies under the pointer, topmost first: items on the page, then the
// band container with its items, then the margin lines, then the page.
struct SurfaceHit {
    enum Kind { Outside, Page, Margin, Band, BandGrip, Item } kind = Outside;
    MarginLine margin = MarginLine::Top;
    ld::Band band = ld::Band::PageHeader;
    int item = -1;
    ItemZone zone = ItemZone::Body;
    QPoint local;   // position inside the band or item hit
};

enum class PointerShape { Arrow, Hand, SizeHorizontal, SizeVertical, SizeDiagonal };

// The mouse on the design surface, in page coordinates, without a screen:
// the surface window hands its presses, moves and releases here.
class SurfaceGestures {
public:
    explicit SurfaceGestures(DesignSession& session) : session_(session) {}

    SurfaceHit hitAt(QPoint pagePos) const;
    PointerShape shapeAt(QPoint pagePos) const;

    void press(QPoint pagePos, bool shift);
    void move(QPoint pagePos);
    void release();

    // Where the pointer is held while a margin line is dragged (page
    // coordinates); none otherwise.
    std::optional<QRect> pointerConfinement() const;
    bool dragging() const { return state_ != State::Idle; }

    // A press further than this from where it began starts moving an item.
    static constexpr int kMoveThreshold = 5;

private:
    enum class State { Idle, PendingMove, Moving, Resizing, MovingMargin, ResizingBand };

    DesignSession& session_;
    State state_ = State::Idle;
    QPoint pressPos_;
    int item_ = -1;
    ItemZone zone_ = ItemZone::Body;
    QPoint grab_;               // distance from the grabbed edge
    MarginLine margin_ = MarginLine::Top;
    ld::Band band_ = ld::Band::PageHeader;
};

} // namespace tervona::designer
