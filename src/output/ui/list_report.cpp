/*
 * Builds a paginated ReportJob listing every row of a DataSet. It has a centred title band, a
 * column header band with a bottom rule, a one-line detail band and a footer with the page number.
 * Columns are laid left to right in 8 point text, each displayWidth average characters wide with a
 * fixed gap, until one would pass the body width.
 */
#include "output/ui/list_report.h"

#include "printing/report_items.h"
#include "printing/report_job.h"

#include <QFontMetricsF>

namespace tervona {

namespace {

constexpr double kColumnGap = 6;
constexpr double kLineHeight = 15;

} // namespace

std::unique_ptr<ReportJob> BuildListReport(DataSet& data, const std::vector<ListReportColumn>& columns,
                                           const QString& titleText)
{
    auto job = std::make_unique<ReportJob>();
    // The job keeps the table so the report's pointer stays valid after this function returns.
    ReportTable& table = job->keep(std::make_unique<DataSetReportTable>(data));
    ReportDefinition& report = job->addReport();
    report.master = &table;
    const double bodyWidth = report.bodyLayout().width();

    ReportBand& title = report.band(ReportBandKind::Title);
    title.present = true;
    title.height = 34;
    title.items.push_back(FixedTextItem(titleText, QRectF(0, 4, bodyWidth, 24), ReportFont(14, true), Qt::AlignHCenter));

    ReportBand& header = report.band(ReportBandKind::ColumnHeader);
    header.present = true;
    header.height = kLineHeight + 6;
    header.frame.bottom = true;

    ReportBand& detail = report.band(ReportBandKind::Detail);
    detail.present = true;
    detail.height = kLineHeight;

    const QFont cellFont = ReportFont(8);
    const double characterWidth = QFontMetricsF(cellFont).averageCharWidth();
    double left = 0;
    for (const ListReportColumn& column : columns) {
        // A displayWidth below 1 counts as 1. Example: width 10 at 5.0 units per character is 50,
        // and the next column starts at 56.
        const double width = std::max(1, column.displayWidth) * characterWidth;
        // Stops at the first column that does not fit, so later, narrower columns are dropped too.
        if (left + width > bodyWidth)
            break;
        header.items.push_back(FixedTextItem(column.caption, QRectF(left, 3, width, kLineHeight), ReportFont(8, true)));
        detail.items.push_back(ColumnItem(table, column.field, QRectF(left, 1, width, kLineHeight - 2), cellFont));
        left += width + kColumnGap;
    }

    ReportBand& footer = report.band(ReportBandKind::PageFooter);
    footer.present = true;
    footer.height = 22;
    footer.items.push_back(PageNumberItem(QRectF(bodyWidth - 60, 4, 60, kLineHeight), cellFont, Qt::AlignRight));

    // Paginated before returning, so the caller gets pages ready to show or print.
    job->paginate();
    return job;
}

} // namespace tervona
