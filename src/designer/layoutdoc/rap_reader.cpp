/*
 * Turns the bytes of a .rap file back into a LayoutDocument. readLayoutFile opens the file and
 * limits its size, then decodeLayout splits the bytes into records of rap::kRecordSize. Record 0
 * becomes the page header, records 1 to kBandCount become the bands, and every later record
 * becomes an item. Each take function reads only the offsets its record kind owns, through
 * ConstRapRecord, so bytes left over in other fields have no effect. A failure returns a
 * LayoutReadResult with no document and a message for the user.
 */
#include "rap_file.h"
#include "rap_record.h"

#include <QFile>
#include <QFileInfo>

namespace tervona::layoutdoc {

namespace {

FrameLines takeFrame(const ConstRapRecord& r)
{
    return {r.flag(rap::kLeftLine), r.flag(rap::kRightLine), r.flag(rap::kTopLine), r.flag(rap::kBottomLine)};
}

LayoutPage takeHeader(const ConstRapRecord& r)
{
    LayoutPage p;
    for (int b = 0; b < kBandCount; ++b)
        p.bandPresent[size_t(b)] = r.flag(rap::kBandPresent + b);
    p.table = r.text(rap::kTable, rap::kTableCapacity);
    // In the header record the item-position offsets hold the four page margins, kCaption holds
    // the background picture path and kWrapOrLandscape holds the landscape flag.
    p.leftMargin = r.integer(rap::kLeft);
    p.topMargin = r.integer(rap::kTop);
    p.rightMargin = r.integer(rap::kRight);
    p.bottomMargin = r.integer(rap::kBottom);
    p.width = r.integer(rap::kWidth);
    p.height = r.integer(rap::kHeight);
    p.backgroundPicture = r.text(rap::kCaption, rap::kCaptionCapacity);
    p.landscape = r.flag(rap::kWrapOrLandscape);
    p.frame = takeFrame(r);
    p.lineWidth = r.integer(rap::kLineWidth);
    p.lineColour = r.colour(rap::kLineColour);
    return p;
}

LayoutBand takeBand(const ConstRapRecord& r)
{
    LayoutBand b;
    b.height = r.integer(rap::kHeight);
    b.frame = takeFrame(r);
    b.lineWidth = r.integer(rap::kLineWidth);
    b.lineColour = r.colour(rap::kLineColour);
    b.backgroundColour = r.colour(rap::kBackground);
    b.table = r.text(rap::kTable, rap::kTableCapacity);
    return b;
}

LayoutItem takeItem(const ConstRapRecord& r)
{
    LayoutItem i;
    i.placement = r.integer(rap::kPlacement);
    i.table = r.text(rap::kTable, rap::kTableCapacity);
    i.field = r.text(rap::kField, rap::kFieldCapacity);
    i.kind = r.integer(rap::kKind);
    i.fontName = r.text(rap::kFontName, rap::kFontNameCapacity);
    i.fontSize = r.integer(rap::kFontSize);
    i.fontColour = r.colour(rap::kFontColour);
    // The style and the alignment are single bytes; the other numbers are little-endian 32-bit
    // values.
    i.fontStyle = r.byte(rap::kFontStyle);
    i.left = r.integer(rap::kLeft);
    i.top = r.integer(rap::kTop);
    i.width = r.integer(rap::kWidth);
    i.height = r.integer(rap::kHeight);
    i.caption = r.text(rap::kCaption, rap::kCaptionCapacity);
    i.alignment = r.byte(rap::kAlignment);
    i.wordWrap = r.flag(rap::kWrapOrLandscape);
    i.frame = takeFrame(r);
    i.lineWidth = r.integer(rap::kLineWidth);
    i.lineColour = r.colour(rap::kLineColour);
    i.backgroundColour = r.colour(rap::kBackground);
    i.characterPosition = r.integer(rap::kCharacter);
    return i;
}

LayoutReadResult failure(const QString& why)
{
    LayoutReadResult result;
    result.error = why;
    return result;
}

// Eight fixed records plus up to 10000 items, which is 10008 records at most.
constexpr qint64 kMaxRecords = rap::kFixedRecords + kMaxLayoutItems;

QString tooLarge()
{
    return QStringLiteral("Rapor dosyası çok büyük: en çok %1 nesne okunabilir.").arg(kMaxLayoutItems);
}

} // namespace

LayoutReadResult decodeLayout(const QByteArray& bytes)
{
    // Whole records only. For example, 12740 bytes gives 8 records, no items and 4 trailing bytes.
    const qint64 records = bytes.size() / rap::kRecordSize;
    // Fewer than eight whole records means the header or a band is missing, so the file is refused
    // rather than read with defaults.
    if (records < rap::kFixedRecords)
        return failure(QStringLiteral("Rapor dosyası eksik: %1 bayt, en az %2 bayt olmalı.")
                           .arg(bytes.size())
                           .arg(rap::kFixedRecords * rap::kRecordSize));
    if (records > kMaxRecords)
        return failure(tooLarge());

    LayoutDocument d;
    const char* at = bytes.constData();
    d.page = takeHeader(ConstRapRecord(at));
    for (int b = 0; b < kBandCount; ++b)
        d.bands[size_t(b)] = takeBand(ConstRapRecord(at + qsizetype(1 + b) * rap::kRecordSize));
    d.items.reserve(size_t(records - rap::kFixedRecords));
    // Items start at record kFixedRecords and run to the last whole record.
    for (qint64 n = rap::kFixedRecords; n < records; ++n)
        d.items.push_back(takeItem(ConstRapRecord(at + n * rap::kRecordSize)));

    LayoutReadResult result;
    result.document = std::move(d);
    // The size left over after the last whole record is reported, not treated as an error.
    result.ignoredTrailingBytes = int(bytes.size() % rap::kRecordSize);
    return result;
}

LayoutReadResult readLayoutFile(const QString& path)
{
    QFile file(path);
    // The isFile check turns away folders and other non-files before they are opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("Rapor dosyası açılamadı: %1").arg(path));
    // One record of slack above the maximum lets a layout at the item limit with a partial record
    // at the end pass. decodeLayout then refuses anything with more than kMaxRecords whole
    // records.
    if (file.size() > kMaxRecords * rap::kRecordSize + rap::kRecordSize)
        return failure(tooLarge());
    // The read is capped at the same size as the check above, so a file that grows after the check
    // still yields a bounded buffer.
    const QByteArray bytes = file.read(kMaxRecords * rap::kRecordSize + rap::kRecordSize);
    if (file.error() != QFileDevice::NoError)
        return failure(QStringLiteral("Rapor dosyası okunamadı: %1").arg(file.errorString()));
    return decodeLayout(bytes);
}

} // namespace tervona::layoutdoc
