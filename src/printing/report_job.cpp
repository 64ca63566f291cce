/*
 * Owns a job's reports and tables, and flattens every report's pages, in report order, into one
 * list that tags each page with its report's index.
 */
#include "printing/report_job.h"

namespace tervona {

ReportDefinition& ReportJob::addReport()
{
    // Heap storage keeps the returned reference valid as more reports are added.
    reports_.push_back(std::make_unique<ReportDefinition>());
    return *reports_.back();
}

ReportTable& ReportJob::keep(std::unique_ptr<ReportTable> table)
{
    tables_.push_back(std::move(table));
    return *tables_.back();
}

void ReportJob::paginate()
{
    pages_.clear();
    for (int r = 0; r < reportCount(); ++r)
        for (ReportPage& page : tervona::paginate(*reports_[size_t(r)]))
            pages_.push_back({r, std::move(page)});
}

QString ReportJob::title() const
{
    return reports_.empty() ? QStringLiteral("Baskı Önizleme") : reports_.front()->title;
}

} // namespace tervona
