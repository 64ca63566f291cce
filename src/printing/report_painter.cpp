/*
 * Paints one laid-out page. For each placed band it picks the band's definition, fills its
 * background, draws its items with the rows the band recorded, then draws its frame. Page-fixed
 * items and the page frame come last. Drawing is scaled from layout pixels to the device, and
 * fonts are shrunk to cancel that scaling.
 */
#include "printing/report_painter.h"

#include "printing/printed_text.h"
#include "printing/report_table.h"

#include <QPaintDevice>
#include <QPainter>

namespace tervona {

namespace {

struct RowContext {
    int row = -1;
    int subRow = -1;
    SpecialValueContext special;
};

void drawFrame(QPainter& p, const QRectF& r, const ReportFrame& f)
{
    if (!f.any() || f.width <= 0)
        return;
    QPen pen(f.colour);
    pen.setWidthF(f.width);
    // Square caps let adjoining sides meet at the corners without a notch.
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    if (f.top)
        p.drawLine(r.topLeft(), r.topRight());
    if (f.bottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
    if (f.left)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (f.right)
        p.drawLine(r.topRight(), r.bottomRight());
}

QString itemText(const ReportItem& item, const ReportDefinition& report, const RowContext& c)
{
    switch (item.source) {
    case ReportItem::FixedText:
        return item.text;
    case ReportItem::Special:
        return specialValueText(item.special, c.special);
    case ReportItem::Column: {
        if (!item.table || item.column < 0)
            return {};
        // Tables other than the master and the sub-detail print their current row. The sub-detail
        // also falls back to its current row on bands without a sub-row, such as the detail band
        // above the sub-rows.
        int row = item.table->currentRow();
        if (item.table == report.master)
            row = c.row;
        else if (item.table == report.subDetail && c.subRow >= 0)
            row = c.subRow;
        return characterAt(printedValue(item.table->value(row, item.column)), item.characterPosition);
    }
    }
    return {};
}

// Fonts are given in points; the painter scales layout pixels to the
// device, so the size is set for a 96-pixel inch to be scaled with them.
QFont scaledFont(const QFont& font, const QPaintDevice* device)
{
    QFont f = font;
    const double dpi = device ? device->logicalDpiY() : kLayoutDpi;
    // On a 300 dpi device a 10 pt font becomes 3.2 pt, and the painter's 300/96 scale brings it
    // back to 10 pt as printed.
    f.setPointSizeF(font.pointSizeF() * kLayoutDpi / dpi);
    return f;
}

void drawItem(QPainter& p, const ReportItem& item, const QPointF& origin, const ReportDefinition& report,
              const RowContext& c)
{
    const QRectF r = item.rect.translated(origin);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (item.background.isValid())
        p.fillRect(r, item.background);
    const QString text = itemText(item, report, c);
    if (!text.isEmpty()) {
        p.save();
        // The clip keeps text inside the item's rectangle, and save/restore keeps that clip and
        // font from reaching the next item.
        p.setClipRect(r, Qt::IntersectClip);
        p.setFont(scaledFont(item.font, p.device()));
        p.setPen(item.fontColour);
        int flags = int(item.alignment | Qt::AlignTop);
        flags |= item.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
        p.drawText(r.adjusted(1, 0, -1, 0), flags, text);
        p.restore();
    }
    drawFrame(p, r, item.frame);
}

} // namespace

void paintReportPage(QPainter& p, const ReportDefinition& report, const ReportPage& page)
{
    p.save();
    // On a 300 dpi PDF writer the scale is 3.125. A painter without a device draws at 1:1.
    const double scale = p.device() ? p.device()->logicalDpiX() / kLayoutDpi : 1.0;
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QRectF body = report.bodyLayout();
    RowContext c;
    c.special.printedAt = report.printedAt;
    c.special.pageNumber = page.pageNumber;
    c.special.rowCount = report.master ? report.master->rowCount() : 0;

    for (const PlacedBand& placed : page.bands) {
        // Only detail bands that carry a row go through detailFor, so each row can print its own
        // band.
        const ReportBand& band = placed.kind == ReportBandKind::Detail && placed.row >= 0
                                     ? report.detail(placed.row)
                                     : report.band(placed.kind);
        const QRectF r(body.left(), placed.top, body.width(), placed.height);
        c.row = placed.row;
        c.subRow = placed.subRow;
        c.special.rowNumber = placed.rowsPrinted;
        p.save();
        // Clipping to the paper cuts a band that is placed alone but is too tall at the paper's
        // edge.
        p.setClipRect(QRectF(QPointF(0, 0), report.paperLayout()));
        if (band.background.isValid())
            p.fillRect(r, band.background);
        for (const ReportItem& item : band.items)
            drawItem(p, item, r.topLeft(), report, c);
        drawFrame(p, r, band.frame);
        p.restore();
    }

    // the rows on the page's last band for items placed on the page itself
    if (!page.bands.empty()) {
        // The last band is normally the footer, whose row is the latest detail row placed.
        // Sub-rows are not used here.
        c.row = page.bands.back().row;
        c.subRow = -1;
        c.special.rowNumber = page.bands.back().rowsPrinted;
    }
    for (const ReportItem& item : report.pageItems)
        drawItem(p, item, QPointF(0, 0), report, c);
    // The page frame is drawn last so it lies over band backgrounds.
    drawFrame(p, body, report.pageFrame);
    p.restore();
}

} // namespace tervona
