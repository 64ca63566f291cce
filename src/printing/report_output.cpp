/*
 * Sends a job's pages to a paged device or to an image. Each page's report supplies the paper,
 * given to the device as a portrait size plus an orientation, and paintReportPage draws the page
 * in layout pixels scaled to the device.
 */
#include "printing/report_output.h"

#include "printing/report_job.h"
#include "printing/report_painter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace tervona {

namespace {

QPageLayout pageLayoutOf(const ReportDefinition& report)
{
    const QSizeF paper = report.paperMm;
    // A 297 × 210 mm paper becomes a 210 × 297 page turned landscape. Zero margins put the
    // painter's origin at the paper's corner, where bodyLayout's coordinates start.
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

bool renderJob(const ReportJob& job, QPagedPaintDevice& device)
{
    if (job.pageCount() == 0)
        return false;
    // The first page's layout is set before begin(). Each later page sets its own layout before
    // newPage().
    device.setPageLayout(pageLayoutOf(job.report(job.pages().front().report)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < job.pageCount(); ++i) {
        const ReportJob::Page& page = job.pages()[size_t(i)];
        if (i > 0) {
            device.setPageLayout(pageLayoutOf(job.report(page.report)));
            if (!device.newPage()) {
                painter.end();
                return false;
            }
        }
        paintReportPage(painter, job.report(page.report), page.page);
    }
    return painter.end();
}

bool saveJobAsPdf(const ReportJob& job, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(job.title());
    writer.setCreator(QStringLiteral("Tervona"));
    return renderJob(job, writer);
}

QImage renderJobPage(const ReportJob& job, int pageIndex, double zoom)
{
    if (pageIndex < 0 || pageIndex >= job.pageCount())
        return {};
    const ReportJob::Page& page = job.pages()[size_t(pageIndex)];
    const ReportDefinition& report = job.report(page.report);
    // a picture of a few hundred megapixels helps no one: absurd paper sizes
    // are shown smaller
    constexpr double kLargestSide = 8000;
    const QSizeF paper = report.paperLayout();
    // A4 is about 794 × 1123 layout pixels, so zoom is capped near 8000 / 1123 ≈ 7.1. The 1.0
    // keeps a zero-sized paper from dividing by zero.
    zoom = std::min(zoom, kLargestSide / std::max({paper.width(), paper.height(), 1.0}));
    const QSizeF size = paper * zoom;
    QImage image(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())), QImage::Format_RGB32);
    // Dots per metre matching zoom × 96 dpi make the image's logical dpi give paintReportPage a
    // scale equal to zoom.
    const double dpm = zoom * kLayoutDpi / 0.0254;
    image.setDotsPerMeterX(qRound(dpm));
    image.setDotsPerMeterY(qRound(dpm));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintReportPage(painter, report, page.page);
    return image;
}

} // namespace tervona
