#pragma once

#include "printing/report_definition.h"

#include <vector>

namespace tervona {

// One band as it lands on a page, with the rows its items print.
struct PlacedBand {
    ReportBandKind kind;
    double top = 0;        // layout pixels from the paper's top
    double height = 0;
    int row = -1;          // row of the report's table; -1 none
    int subRow = -1;       // row of the sub-detail table; -1 none
    int rowsPrinted = 0;   // detail rows printed up to here (the running number)
};

struct ReportPage {
    int pageNumber = 1;    // within its report
    std::vector<PlacedBand> bands;
};

// Lays the bands out on pages: page header on every page (the first
// included), the title once, the column header on every page below the
// page header, the detail band per row followed by all rows of the
// sub-detail, the summary once at the end and the page footer at the
// bottom of every page (the last included). A band that does not fit
// below the bands already on a page starts a new page; a band taller than
// a whole page is printed on a page of its own, cut at the bottom. A report
// without rows prints one page.
std::vector<ReportPage> paginate(const ReportDefinition& report);

} // namespace tervona
