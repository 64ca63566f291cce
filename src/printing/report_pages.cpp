/*
 * Lays a report's bands out on pages, with one Paginator per call walking the master table's rows
 * once. Starting a page places the headers, and the title on the first page only. Detail,
 * sub-detail and summary bands go through placeInBody, which opens a new page when a band would
 * pass the footer's top. Finishing a page pins the footer at the bottom. Each placement records
 * the rows its items will print.
 */
#include "printing/report_pages.h"

#include "printing/report_table.h"

#include <algorithm>

namespace tervona {

namespace {

class Paginator {
public:
    explicit Paginator(const ReportDefinition& r) : r_(r)
    {
        const QRectF body = r.bodyLayout();
        top_ = body.top();
        bottom_ = body.bottom();
        const ReportBand& footer = r.band(ReportBandKind::PageFooter);
        // A missing footer, or one with a negative height, reserves no room at the bottom.
        footerHeight_ = footer.present ? std::max(0.0, footer.height) : 0;
        rows_ = r.master ? r.master->rowCount() : 0;
        subRows_ = r.subDetail ? r.subDetail->rowCount() : 0;
    }

    std::vector<ReportPage> run()
    {
        startPage(true);
        const ReportBand& sub = r_.band(ReportBandKind::SubDetail);
        const bool subPrints = sub.present && sub.height > 0 && subRows_ > 0;
        for (int row = 0; row < rows_; ++row) {
            row_ = row;
            const ReportBand& detail = r_.detail(row);
            if (detail.present) {
                // Only present detail bands are counted, so the running number skips rows whose
                // band is absent.
                ++printed_;
                placeInBody(ReportBandKind::Detail, detail.height);
            }
            if (subPrints) {
                for (int s = 0; s < subRows_; ++s) {
                    subRow_ = s;
                    placeInBody(ReportBandKind::SubDetail, sub.height);
                }
                subRow_ = -1;
            }
        }
        if (r_.band(ReportBandKind::Summary).present)
            placeInBody(ReportBandKind::Summary, r_.band(ReportBandKind::Summary).height);
        finishPage();
        return std::move(pages_);
    }

private:
    void place(ReportBandKind kind, double height)
    {
        // With no rows, row_ stays 0, which is not below rows_, so bands get -1. Otherwise headers
        // on later pages and the summary carry the latest row.
        page_.bands.push_back({kind, y_, height, row_ < rows_ ? row_ : -1, subRow_, printed_});
        y_ += height;
    }

    void placeIfPresent(ReportBandKind kind)
    {
        const ReportBand& b = r_.band(kind);
        if (b.present)
            place(kind, std::max(0.0, b.height));
    }

    void startPage(bool first)
    {
        page_ = ReportPage{int(pages_.size()) + 1, {}};
        y_ = top_;
        placeIfPresent(ReportBandKind::PageHeader);
        if (first)
            placeIfPresent(ReportBandKind::Title);
        placeIfPresent(ReportBandKind::ColumnHeader);
        bodyPlaced_ = false;
    }

    void finishPage()
    {
        if (footerHeight_ > 0 || r_.band(ReportBandKind::PageFooter).present) {
            const double saved = y_;
            y_ = bottom_ - footerHeight_;
            place(ReportBandKind::PageFooter, footerHeight_);
            y_ = saved;
        }
        pages_.push_back(std::move(page_));
    }

    void placeInBody(ReportBandKind kind, double height)
    {
        height = std::max(0.0, height);
        // bodyPlaced_ lets the first body band on a page be placed even when it does not fit. A
        // band taller than the body therefore sits alone on its page instead of opening empty
        // pages forever. For example, with bottom_ 1085, a footer of 40 and y_ at 1020, a 30-high
        // band would end at 1050, past 1045, so it moves to a new page.
        if (bodyPlaced_ && y_ + height > bottom_ - footerHeight_) {
            finishPage();
            startPage(false);
        }
        place(kind, height);
        bodyPlaced_ = true;
    }

    const ReportDefinition& r_;
    double top_ = 0;
    double bottom_ = 0;
    double footerHeight_ = 0;
    double y_ = 0;
    int rows_ = 0;
    int subRows_ = 0;
    int row_ = 0;
    int subRow_ = -1;
    int printed_ = 0;
    bool bodyPlaced_ = false;
    ReportPage page_;
    std::vector<ReportPage> pages_;
};

} // namespace

QRectF ReportDefinition::bodyLayout() const
{
    const QSizeF paper = paperLayout();
    const double left = mmToLayout(marginsMm.left());
    const double top = mmToLayout(marginsMm.top());
    const double right = mmToLayout(marginsMm.right());
    const double bottom = mmToLayout(marginsMm.bottom());
    // Margins wider than the paper give an empty body rather than a negative size.
    return QRectF(left, top, std::max(0.0, paper.width() - left - right), std::max(0.0, paper.height() - top - bottom));
}

std::vector<ReportPage> paginate(const ReportDefinition& report)
{
    return Paginator(report).run();
}

} // namespace tervona
