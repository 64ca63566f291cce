#pragma once

#include "printing/report_definition.h"
#include "printing/report_pages.h"
#include "printing/report_table.h"

#include <memory>
#include <vector>

namespace tervona {

// Up to four reports printed one after another as one document, with the
// tables they read. Each report numbers its own pages.
class ReportJob {
public:
    struct Page {
        int report;
        ReportPage page;
    };

    ReportDefinition& addReport();
    ReportTable& keep(std::unique_ptr<ReportTable> table);

    // Lays out every report; call once the reports are complete.
    void paginate();

    int reportCount() const { return int(reports_.size()); }
    const ReportDefinition& report(int index) const { return *reports_[size_t(index)]; }
    ReportDefinition& report(int index) { return *reports_[size_t(index)]; }
    const std::vector<Page>& pages() const { return pages_; }
    int pageCount() const { return int(pages_.size()); }
    QString title() const;

private:
    std::vector<std::unique_ptr<ReportTable>> tables_;
    std::vector<std::unique_ptr<ReportDefinition>> reports_;
    std::vector<Page> pages_;
};

} // namespace tervona
