/*
 * Builds the items that reports made in code put on their bands. Each helper starts from a default
 * ReportItem and sets only its source, rectangle, font and, where it takes one, alignment, so
 * colours, frame and wrapping keep their defaults.
 */
#include "printing/report_items.h"

#include "printing/report_table.h"

namespace tervona {

QFont ReportFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

ReportItem FixedTextItem(const QString& text, const QRectF& rect, const QFont& font, Qt::Alignment alignment)
{
    ReportItem item;
    item.source = ReportItem::FixedText;
    item.text = text;
    item.rect = rect;
    item.font = font;
    item.alignment = alignment;
    return item;
}

ReportItem ColumnItem(ReportTable& table, const QString& field, const QRectF& rect, const QFont& font)
{
    ReportItem item;
    item.source = ReportItem::Column;
    // The table is held by address, so it must outlive every report that holds this item.
    item.table = &table;
    item.column = table.columnIndex(field);
    item.rect = rect;
    item.font = font;
    return item;
}

ReportItem PageNumberItem(const QRectF& rect, const QFont& font, Qt::Alignment alignment)
{
    ReportItem item;
    item.source = ReportItem::Special;
    item.special = SpecialValue::PageNumber;
    item.rect = rect;
    item.font = font;
    item.alignment = alignment;
    return item;
}

} // namespace tervona
