#pragma once

#include "designer/layoutdoc/layout_document.h"
#include "printing/report_definition.h"

#include <QString>

#include <functional>
#include <optional>

namespace tervona {

class ReportTable;

// The column a data item prints: the text of its field entry before the
// first hyphen ("ADI-Adı" gives "ADI"); empty without a hyphen.
QString AlanBul(const QString& fieldEntry);

// The values the report engine computes, by field name.
std::optional<SpecialValue> specialValueOf(const QString& fieldName);

// Gives a band its height, frame and background from its band record.
// Printing in black and white makes the background white; the frame is
// always black.
void BandAyarla(ReportBand& band, const layoutdoc::LayoutBand& record, bool blackAndWhite);

// Finds the table of a name; nullptr means the report cannot be built
// (whoever answers has told the user when there was something to tell).
using ReportTableLookup = std::function<ReportTable*(const QString& tableName)>;

// Builds one report from a layout read from disk: page size and margins
// converted from pixels at 794 per 210 mm, the page frame, the bands and
// their items with the tables they print. False when a table name does
// not resolve: the report is then cancelled.
bool buildReportFromLayout(const layoutdoc::LayoutDocument& layout, ReportDefinition& report,
                           const ReportTableLookup& lookup, bool blackAndWhite);

} // namespace tervona
