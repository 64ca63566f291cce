#pragma once

#include "printing/report_definition.h"

#include <QFont>
#include <QRectF>
#include <QString>

namespace tervona {

class ReportTable;

// The items the reports built in code put on their bands.
QFont ReportFont(double points, bool bold = false);
ReportItem FixedTextItem(const QString& text, const QRectF& rect, const QFont& font,
                         Qt::Alignment alignment = Qt::AlignLeft);
// An unknown field gives an item that prints nothing.
ReportItem ColumnItem(ReportTable& table, const QString& field, const QRectF& rect, const QFont& font);
ReportItem PageNumberItem(const QRectF& rect, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft);

} // namespace tervona
