#pragma once

#include "printing/report_definition.h"
#include "printing/report_pages.h"

class QPainter;

namespace tervona {

// Paints one page of a report. The painter's device may have any
// resolution: the page is drawn in layout pixels scaled to it.
void paintReportPage(QPainter& painter, const ReportDefinition& report, const ReportPage& page);

} // namespace tervona
