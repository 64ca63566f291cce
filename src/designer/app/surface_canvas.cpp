/*
 * Draws the report page and passes mouse input to SurfaceGestures. The widget is fixed to the page
 * size plus kBackingExtra, and it is refitted and repainted on every session change. Painting runs
 * in this order: grey backing, rulers, then, translated to kPageOrigin and clipped to the page,
 * the white page, any background image, the dotted margin lines and page frame, the bands with
 * their items, and last the items placed on the page in stacking order. Mouse positions lose
 * kPageOrigin before they reach the gestures, which decide hits, cursor shapes and drags.
 */
#include "surface_canvas.h"

#include "designer/model/designer_units.h"
#include "designer/model/stored_colour.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tervona::designer {

namespace {

const QColor kBackingGrey(128, 128, 128);
const QColor kRulerFace(255, 255, 225);
const QColor kBandCaptionGrey = colourOf(0x00C0C0C0);

QFont itemFont(const ld::LayoutItem& item)
{
    QFont font(item.fontName);
    // fontSize is in points, and 96/72 turns it into pixels at 96 per inch: 10 pt gives 13.33,
    // rounded to 13 px. The floor of 1 keeps the font valid for a size of 0 or below.
    font.setPixelSize(std::max(1, int(std::lround(item.fontSize * 96.0 / 72.0))));
    font.setBold(item.fontStyle & ld::kBold);
    font.setItalic(item.fontStyle & ld::kItalic);
    font.setUnderline(item.fontStyle & ld::kUnderline);
    font.setStrikeOut(item.fontStyle & ld::kStrikeOut);
    return font;
}

// The frame lines of a page, band or item, drawn inside rect.
void paintFrame(QPainter& p, QRect rect, const ld::FrameLines& frame, int width, quint32 colour)
{
    // With no side set nothing is drawn at all.
    if (!(frame.left || frame.right || frame.top || frame.bottom))
        return;
    // A width below 1 is drawn as 1.
    const int w = std::max(1, width);
    const QColor c = colourOf(colour);
    if (frame.top)
        p.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), c);
    // QRect::bottom() is top + height - 1, so the strip starts w - 1 rows above it: a rect at top
    // 0 and 100 high with w 2 fills rows 98 and 99. Each line lies inside rect, and where two
    // lines meet they overlap at the corner.
    if (frame.bottom)
        p.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), c);
    if (frame.left)
        p.fillRect(QRect(rect.left(), rect.top(), w, rect.height()), c);
    if (frame.right)
        p.fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), c);
}

Qt::CursorShape cursorOf(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Hand: return Qt::PointingHandCursor;
    case PointerShape::SizeHorizontal: return Qt::SizeHorCursor;
    case PointerShape::SizeVertical: return Qt::SizeVerCursor;
    case PointerShape::SizeDiagonal: return Qt::SizeFDiagCursor;
    // Arrow, and any value not listed, falls back to the arrow cursor.
    case PointerShape::Arrow: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

SurfaceCanvas::SurfaceCanvas(DesignSession& session, SurfaceGestures& gestures, QWidget* parent)
    : QWidget(parent), session_(session), gestures_(gestures)
{
    setObjectName(QStringLiteral("surfaceCanvas"));
    // Move events also arrive with no button held, so hovering can change the cursor through
    // updatePointer.
    setMouseTracking(true);
    // The canvas can take focus for keys; a left press gives it focus.
    setFocusPolicy(Qt::StrongFocus);
    // A change may alter the page size, so the widget is refitted before the repaint.
    connect(&session_, &DesignSession::changed, this, [this] {
        fitToPage();
        update();
    });
    fitToPage();
}

void SurfaceCanvas::fitToPage()
{
    const ld::LayoutPage& page = session_.document().page;
    const QSize size(page.width + kBackingExtra, page.height + kBackingExtra);
    // The fixed size makes the scroll area show scroll bars instead of squeezing the canvas. The
    // check skips setFixedSize when nothing changed.
    if (this->size() != size)
        setFixedSize(size);
}

void SurfaceCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ld::LayoutDocument& doc = session_.document();
    p.fillRect(rect(), kBackingGrey);
    paintRulers(p);

    // Everything after this is drawn in page coordinates.
    p.translate(kPageOrigin);
    const QRect pageRect(0, 0, doc.page.width, doc.page.height);
    // The clip keeps the background image, lines and items off the backing and rulers.
    p.setClipRect(pageRect);
    p.fillRect(pageRect, Qt::white);
    // The image is drawn at its own size from the page corner, not scaled.
    if (!session_.background().isNull())
        p.drawImage(QPoint(0, 0), session_.background());

    // The margin lines: the drawn pixel of each 3-pixel strip is the margin itself.
    QPen dotted(Qt::black, 1, Qt::DotLine);
    p.setPen(dotted);
    // Bottom and right are measured from the far edge: a page 1123 high with a bottom margin of 38
    // puts the line at y 1085.
    const int top = doc.page.topMargin, bottom = doc.page.height - doc.page.bottomMargin;
    const int left = doc.page.leftMargin, right = doc.page.width - doc.page.rightMargin;
    p.drawLine(0, top, doc.page.width, top);
    p.drawLine(0, bottom, doc.page.width, bottom);
    p.drawLine(left, 0, left, doc.page.height);
    p.drawLine(right, 0, right, doc.page.height);
    // The page frame follows the margin rectangle, not the page edge. QRect(QPoint, QPoint)
    // includes both corners, so the frame's outer pixels lie on the margin lines.
    paintFrame(p, QRect(QPoint(left, top), QPoint(right, bottom)), doc.page.frame, doc.page.lineWidth,
               doc.page.lineColour);

    paintBands(p);
    for (int index : session_.stackingOrder()) {
        const ld::LayoutItem& item = session_.item(index);
        // Band items are skipped here because paintBands already drew them under their band's
        // clip.
        if (isBandPlacement(item.placement))
            continue;
        // paintBands leaves the clip on the last band it drew, so the page clip is set again
        // before page items are drawn.
        p.setClipRect(pageRect);
        paintItem(p, index, itemRect(doc, item));
    }
}

void SurfaceCanvas::paintRulers(QPainter& p)
{
    // The rulers are drawn in widget coordinates, before the translate: a strip along the top
    // across the full width, and a strip down the left below it.
    const int length = width();
    p.fillRect(QRect(0, 0, length, kRulerThickness), kRulerFace);
    p.fillRect(QRect(0, kRulerThickness, kRulerThickness, height() - kRulerThickness), kRulerFace);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(Qt::black);
    // Ticks hang from the inner edge of each strip: a tick of length 5 covers inner - 4 to inner.
    const int inner = kRulerThickness - 1;
    p.drawLine(0, inner, length, inner);
    for (const RulerTick& tick : rulerTicks(length - kRulerThickness, kPixelsPerMm, kRulerThickness)) {
        p.drawLine(tick.position, inner - tick.length + 1, tick.position, inner);
        if (!tick.label.isEmpty())
            p.drawText(QRect(tick.position + 2, inner - 15, 30, 12), Qt::AlignLeft | Qt::AlignTop, tick.label);
    }
    p.drawLine(inner, kRulerThickness, inner, height());
    // The horizontal call passes kRulerThickness to rulerTicks and uses positions as they are;
    // this one passes 0 and adds kRulerThickness to each position itself.
    for (const RulerTick& tick : rulerTicks(height() - kRulerThickness, kPixelsPerMm, 0)) {
        const int y = kRulerThickness + tick.position;
        p.drawLine(inner - tick.length + 1, y, inner, y);
        if (!tick.label.isEmpty())
            p.drawText(QRect(inner - 15, y + 2, 14, 12), Qt::AlignLeft | Qt::AlignTop, tick.label);
    }
}

void SurfaceCanvas::paintBands(QPainter& p)
{
    const ld::LayoutDocument& doc = session_.document();
    // When the band container is not shown, no band and no band item is drawn.
    if (!bandContainerShown(doc))
        return;
    const QRect container = bandContainerRect(doc);
    QFont captionFont(QStringLiteral("Courier New"));
    captionFont.setPixelSize(13);
    for (int b = 0; b < ld::kBandCount; ++b) {
        const ld::Band band = ld::Band(b);
        const ld::LayoutBand& record = doc.band(band);
        const QRect r = bandRect(doc, band);
        if (r.height() <= 0)
            continue;
        // The clip keeps each band's fill, decoration and items inside both the band and the
        // container.
        p.setClipRect(r.intersected(container));
        p.fillRect(r, colourOf(record.backgroundColour));
        // An absent band is stored 1 high, so only bands taller than that get the raised edges and
        // the caption.
        if (record.height > 1) {
            // Drawn raised: light top and left, dark bottom and right.
            p.setPen(Qt::white);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(QColor(128, 128, 128));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(kBandCaptionGrey);
            p.setFont(captionFont);
            p.drawText(r.adjusted(4, 0, -4, -2), Qt::AlignLeft | Qt::AlignBottom, ld::bandCaption(band));
        }
        paintFrame(p, r, record.frame, record.lineWidth, record.lineColour);
        if (session_.selectionKind() == SelectionKind::Band && session_.selectedBand() == band) {
            p.setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
            // A 1-pixel pen drawRect covers width + 1 pixels, so the -2 keeps the dashed outline
            // inside the band and one pixel in from the edges.
            p.drawRect(r.adjusted(1, 1, -2, -2));
        }
        // One pass over the stacking order per band, so items in a band keep their relative
        // stacking.
        for (int index : session_.stackingOrder())
            if (session_.item(index).placement == ld::placementOf(band))
                paintItem(p, index, itemRect(doc, session_.item(index)));
    }
}

void SurfaceCanvas::paintItem(QPainter& p, int index, QRect rect)
{
    const ld::LayoutItem& item = session_.item(index);
    // The fill comes from the session's shownBackground, not straight from item.backgroundColour.
    p.fillRect(rect, colourOf(session_.shownBackground(index)));
    p.setPen(QColor(64, 64, 64));
    // The grey outline is always drawn, so an item with no frame lines is still visible; -1 keeps
    // the 1-pixel pen inside rect.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    paintFrame(p, rect, item.frame, item.lineWidth, item.lineColour);
    p.setPen(colourOf(item.fontColour));
    p.setFont(itemFont(item));
    // Any alignment other than right or centre is drawn left-aligned; text is always top-aligned.
    int flags = item.alignment == ld::kAlignRight    ? Qt::AlignRight
                : item.alignment == ld::kAlignCentre ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    p.save();
    // The text clip is intersected with the page or band clip already set. save and restore stop
    // it from reaching the next item.
    p.setClipRect(rect.adjusted(1, 0, -1, 0), Qt::IntersectClip);
    p.drawText(rect.adjusted(2, 0, -2, 0), flags, item.caption);
    p.restore();
}

void SurfaceCanvas::updatePointer(QPoint pagePos)
{
    setCursor(cursorOf(gestures_.shapeAt(pagePos)));
}

void SurfaceCanvas::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are ignored entirely, without even a focus change.
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    gestures_.press(event->position().toPoint() - kPageOrigin, event->modifiers() & Qt::ShiftModifier);
}

void SurfaceCanvas::mouseMoveEvent(QMouseEvent* event)
{
    QPoint pagePos = event->position().toPoint() - kPageOrigin;
    // Clamping uses QRect's inclusive right() and bottom(), so the point stays inside the
    // rectangle. The real pointer is then moved back, via canvas and global coordinates.
    if (const std::optional<QRect> confine = gestures_.pointerConfinement(); confine && !confine->contains(pagePos)) {
        // A margin line being dragged keeps the pointer on the page.
        pagePos = QPoint(std::clamp(pagePos.x(), confine->left(), confine->right()),
                         std::clamp(pagePos.y(), confine->top(), confine->bottom()));
        QCursor::setPos(mapToGlobal(toCanvas(pagePos)));
    }
    // buttons() reports what is held now: with the left button held the drag goes to the gestures,
    // otherwise only the hover cursor is updated.
    if (event->buttons() & Qt::LeftButton)
        gestures_.move(pagePos);
    else
        updatePointer(pagePos);
}

void SurfaceCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        gestures_.release();
}

bool SurfaceCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Returning true for every tooltip event stops the base class from showing the widget's
        // own tooltip; any hit other than an item hides the text.
        const SurfaceHit hit = gestures_.hitAt(help->pos() - kPageOrigin);
        if (hit.kind == SurfaceHit::Item)
            QToolTip::showText(help->globalPos(), session_.item(hit.item).caption, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tervona::designer
