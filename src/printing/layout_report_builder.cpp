/*
 * Turns a designer layout document into a report definition: page size, margins and frame, band
 * heights and frames, and the items printed on the page or in bands. Stored designer pixels become
 * millimetres clamped to printable ranges. In black-and-white mode colours become black, white or
 * the forced colour. Tables are resolved through the lookup. buildReportFromLayout returns false
 * as soon as the master table, a sub-detail table with height, or a column item's table is not
 * found, leaving the report partly filled.
 */
#include "printing/layout_report_builder.h"

#include "printing/report_table.h"
#include "printing/stored_colour.h"

#include <algorithm>

namespace tervona {

namespace ld = layoutdoc;

namespace {

// The builder's A4 page is 794 pixels wide for 210 millimetres.
double pixelsToMm(double pixels) { return pixels * 210.0 / 794.0; }

// Paper outside these limits is taken at the nearest limit: no printer
// and no preview can show it.
constexpr double kSmallestPaperMm = 20;
constexpr double kLargestPaperMm = 1200;
constexpr double kThickestLine = 50;

// For example, 794 pixels give 210 mm, and 30 pixels give about 7.9 mm, which is raised to 20.
double paperSide(qint32 pixels)
{
    return std::clamp(pixelsToMm(pixels), kSmallestPaperMm, kLargestPaperMm);
}

// Negative margins become zero.
double margin(qint32 pixels)
{
    return std::clamp(pixelsToMm(pixels), 0.0, kLargestPaperMm);
}

// Line widths are clamped but keep their stored units.
double lineWidth(qint32 width) { return std::clamp(double(width), 0.0, kThickestLine); }

ReportFrame frameOf(const ld::FrameLines& lines, qint32 width, const QColor& colour)
{
    ReportFrame f;
    f.left = lines.left;
    f.right = lines.right;
    f.top = lines.top;
    f.bottom = lines.bottom;
    f.width = lineWidth(width);
    f.colour = colour;
    return f;
}

// In black-and-white mode the stored colour is ignored completely.
QColor printedColour(quint32 stored, bool blackAndWhite, const QColor& forced)
{
    return blackAndWhite ? forced : storedColour(stored);
}

// Font sizes below zero give the height in pixels, as the designer's
// platform stores them.
double pointSize(qint32 stored)
{
    // Positive values are points. Negative values are pixels at kLayoutDpi: -n gives
    // n*72/kLayoutDpi. Zero gives 10. The result is kept within 1..400, so 500 becomes 400.
    const double points = stored > 0 ? double(stored) : stored < 0 ? -double(stored) * 72.0 / kLayoutDpi : 10.0;
    return std::clamp(points, 1.0, 400.0);
}

QFont fontOf(const ld::LayoutItem& item)
{
    // An empty font name falls back to Arial.
    QFont f(item.fontName.isEmpty() ? QStringLiteral("Arial") : item.fontName);
    f.setPointSizeF(pointSize(item.fontSize));
    f.setBold(item.fontStyle & ld::kBold);
    f.setItalic(item.fontStyle & ld::kItalic);
    f.setUnderline(item.fontStyle & ld::kUnderline);
    f.setStrikeOut(item.fontStyle & ld::kStrikeOut);
    return f;
}

Qt::Alignment alignmentOf(quint8 stored)
{
    // Any stored value other than right or centre aligns left.
    switch (stored) {
    case ld::kAlignRight: return Qt::AlignRight;
    case ld::kAlignCentre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace

// Returns the text before the first hyphen: "AD-Adı" gives "AD". An entry with no hyphen, or one
// starting with a hyphen, gives an empty name.
QString AlanBul(const QString& fieldEntry)
{
    const qsizetype hyphen = fieldEntry.indexOf(QLatin1Char('-'));
    return hyphen < 0 ? QString() : fieldEntry.left(hyphen);
}

// Names must match exactly, in upper case.
std::optional<SpecialValue> specialValueOf(const QString& fieldName)
{
    if (fieldName == QLatin1String("RAPOR_TARIHI"))
        return SpecialValue::ReportDate;
    if (fieldName == QLatin1String("RAPOR_SAATI"))
        return SpecialValue::ReportTime;
    if (fieldName == QLatin1String("SIRA_NO"))
        return SpecialValue::RowNumber;
    if (fieldName == QLatin1String("SAYFA_NO"))
        return SpecialValue::PageNumber;
    if (fieldName == QLatin1String("LISTE_ADEDI"))
        return SpecialValue::RowCount;
    return std::nullopt;
}

// Negative heights become zero. A band's frame is always black, even in colour mode.
void BandAyarla(ReportBand& band, const ld::LayoutBand& record, bool blackAndWhite)
{
    band.height = std::max(0, record.height);
    band.frame = frameOf(record.frame, record.lineWidth, Qt::black);
    band.background = printedColour(record.backgroundColour, blackAndWhite, Qt::white);
}

bool buildReportFromLayout(const ld::LayoutDocument& layout, ReportDefinition& report,
                           const ReportTableLookup& lookup, bool blackAndWhite)
{
    const ld::LayoutPage& page = layout.page;
    report.title = QStringLiteral("Baskı Önizleme");
    report.marginsMm = QMarginsF(margin(page.leftMargin), margin(page.topMargin), margin(page.rightMargin),
                                 margin(page.bottomMargin));
    report.paperMm = QSizeF(paperSide(page.width), paperSide(page.height));
    report.pageFrame = frameOf(page.frame, page.lineWidth,
                               printedColour(page.lineColour, blackAndWhite, Qt::black));
    // Presence flags are copied before any lookup can fail.
    for (int b = 0; b < ld::kBandCount; ++b)
        report.bands[size_t(b)].present = page.bandPresent[size_t(b)];

    report.master = lookup(page.table);
    if (!report.master)
        return false;
    // Landscape replaces whatever size the page stored with A4 turned.
    if (page.landscape)
        report.paperMm = QSizeF(297, 210); // A4, turned

    for (int b = 0; b < ld::kBandCount; ++b) {
        ReportBand& band = report.bands[size_t(b)];
        const ld::LayoutBand& record = layout.bands[size_t(b)];
        const bool subDetail = ld::Band(b) == ld::Band::SubDetail;
        // An absent band gets zero height and its record is not read.
        if (!band.present) {
            band.height = 0;
            continue;
        }
        BandAyarla(band, record, blackAndWhite);
        // The sub-detail table is looked up only for a present sub-detail band with positive
        // height.
        if (subDetail && band.height > 0) {
            report.subDetail = lookup(record.table);
            if (!report.subDetail)
                return false;
        }
    }

    for (const ld::LayoutItem& record : layout.items) {
        std::vector<ReportItem>* parent = nullptr;
        // Placement selects the page, or band placement-2 for placements 2 up to 2+kBandCount-1;
        // placement 2, for example, means band 0. Any other placement is dropped.
        if (record.placement == ld::kPlacedOnPage)
            parent = &report.pageItems;
        else if (record.placement >= 2 && record.placement < 2 + ld::kBandCount)
            parent = &report.bands[size_t(record.placement - 2)].items;
        if (!parent || (record.kind != ld::kFixedText && record.kind != ld::kDataField))
            continue; // nowhere to print it, or nothing it could print

        ReportItem item;
        item.rect = QRectF(record.left, record.top, record.width, record.height);
        item.frame = frameOf(record.frame, record.lineWidth,
                             printedColour(record.lineColour, blackAndWhite, Qt::black));
        item.background = printedColour(record.backgroundColour, blackAndWhite, Qt::white);
        item.font = fontOf(record);
        item.fontColour = printedColour(record.fontColour, blackAndWhite, Qt::black);
        item.wordWrap = record.wordWrap;
        item.alignment = alignmentOf(record.alignment);
        if (record.kind == ld::kFixedText) {
            item.source = ReportItem::FixedText;
            item.text = record.caption;
            // An invalid colour replaces the background set above, so fixed text gets no stored
            // fill.
            item.background = QColor();
        } else if (const auto special = specialValueOf(AlanBul(record.field))) {
            item.source = ReportItem::Special;
            item.special = *special;
        } else {
            item.source = ReportItem::Column;
            item.table = lookup(record.table);
            if (!item.table)
                return false;
            // The column index comes from the name before the hyphen; its result is not checked
            // here.
            item.column = item.table->columnIndex(AlanBul(record.field));
            item.characterPosition = record.characterPosition;
        }
        parent->push_back(std::move(item));
    }
    return true;
}

} // namespace tervona
