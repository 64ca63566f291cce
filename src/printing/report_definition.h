#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace tervona {

class ReportTable;

// A banded report ready to be laid out on pages and painted. Lengths are
// pixels at 96 per inch ("layout pixels"), the designer's unit.

inline constexpr double kLayoutDpi = 96.0;
inline double mmToLayout(double mm) { return mm * kLayoutDpi / 25.4; }

struct ReportFrame {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    double width = 1;
    QColor colour = Qt::black;
    bool any() const { return left || right || top || bottom; }
};

enum class SpecialValue { ReportDate, ReportTime, RowNumber, PageNumber, RowCount };

struct ReportItem {
    enum Source { FixedText, Column, Special };
    Source source = FixedText;
    QRectF rect;                        // relative to the band, or to the paper's corner
    QFont font;                         // point size as printed
    QColor fontColour = Qt::black;
    QColor background;                  // invalid: transparent
    ReportFrame frame;
    bool wordWrap = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString text;                       // fixed text
    ReportTable* table = nullptr;       // column items; none prints nothing
    int column = -1;
    SpecialValue special = SpecialValue::ReportDate;
    int characterPosition = -1;         // n >= 1: only the n-th character
};

enum class ReportBandKind { PageHeader, Title, ColumnHeader, Detail, SubDetail, Summary, PageFooter };
inline constexpr int kReportBandCount = 7;

struct ReportBand {
    bool present = false;
    double height = 0;
    ReportFrame frame;
    QColor background;                  // invalid: transparent
    std::vector<ReportItem> items;
};

struct ReportDefinition {
    QString title = QStringLiteral("Baskı Önizleme");
    QSizeF paperMm{210, 297};
    QMarginsF marginsMm{10, 10, 10, 10}; // left, top, right, bottom
    ReportFrame pageFrame;               // around the area inside the margins
    std::array<ReportBand, kReportBandCount> bands{};
    std::vector<ReportItem> pageItems;   // printed on every page
    ReportTable* master = nullptr;       // the detail band prints once per row
    ReportTable* subDetail = nullptr;    // all rows after each detail row
    QDateTime printedAt = QDateTime::currentDateTime();
    // A report whose detail band changes from row to row gives it here.
    std::function<const ReportBand&(int row)> detailFor;

    ReportBand& band(ReportBandKind k) { return bands[size_t(k)]; }
    const ReportBand& band(ReportBandKind k) const { return bands[size_t(k)]; }
    const ReportBand& detail(int row) const { return detailFor ? detailFor(row) : band(ReportBandKind::Detail); }
    QSizeF paperLayout() const { return {mmToLayout(paperMm.width()), mmToLayout(paperMm.height())}; }
    QRectF bodyLayout() const;           // inside the margins
};

} // namespace tervona
