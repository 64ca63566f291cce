#include "output/ui/list_report.h"

#include "printing/report_job.h"

#include <QFontMetricsF>

namespace tervona {

namespace {

constexpr double kColumnGap = 6;
constexpr double kLineHeight = 15;

QFont ReportFont(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

ReportItem Text(const QString& text, const QRectF& rect, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft)
{
    ReportItem item;
    item.source = ReportItem::FixedText;
    item.text = text;
    item.rect = rect;
    item.font = font;
    item.alignment = alignment;
    return item;
}

} // namespace

std::unique_ptr<ReportJob> BuildListReport(DataSet& data, const std::vector<ListReportColumn>& columns)
{
    auto job = std::make_unique<ReportJob>();
    ReportTable& table = job->keep(std::make_unique<DataSetReportTable>(data));
    ReportDefinition& report = job->addReport();
    report.master = &table;
    const double bodyWidth = report.bodyLayout().width();

    ReportBand& title = report.band(ReportBandKind::Title);
    title.present = true;
    title.height = 34;
    title.items.push_back(Text(kListReportTitle, QRectF(0, 4, bodyWidth, 24), ReportFont(14, true), Qt::AlignHCenter));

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
        const double width = std::max(1, column.displayWidth) * characterWidth;
        if (left + width > bodyWidth)
            break;
        header.items.push_back(Text(column.caption, QRectF(left, 3, width, kLineHeight), ReportFont(8, true)));
        ReportItem cell;
        cell.source = ReportItem::Column;
        cell.table = &table;
        cell.column = table.columnIndex(column.field);
        cell.rect = QRectF(left, 1, width, kLineHeight - 2);
        cell.font = cellFont;
        detail.items.push_back(cell);
        left += width + kColumnGap;
    }

    ReportBand& footer = report.band(ReportBandKind::PageFooter);
    footer.present = true;
    footer.height = 22;
    ReportItem page;
    page.source = ReportItem::Special;
    page.special = SpecialValue::PageNumber;
    page.rect = QRectF(bodyWidth - 60, 4, 60, kLineHeight);
    page.font = cellFont;
    page.alignment = Qt::AlignRight;
    footer.items.push_back(page);

    job->paginate();
    return job;
}

} // namespace tervona
