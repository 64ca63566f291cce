/*
 * Builds the bytes of a .rap file from a LayoutDocument and saves them. encodeLayout reuses one
 * zero-filled record buffer: it writes the page header into it and appends it, then each band,
 * then each item, and each put function overwrites only the fields its record kind owns. Fields a
 * kind never sets keep the bytes of the record before it, or zero if no record has set them.
 * writeLayoutFile hands the finished bytes to QSaveFile.
 */
#include "rap_file.h"
#include "rap_record.h"

#include <QSaveFile>

namespace tervona::layoutdoc {

namespace {

void putFrame(RapRecord& r, const FrameLines& f)
{
    r.setFlag(rap::kLeftLine, f.left);
    r.setFlag(rap::kRightLine, f.right);
    r.setFlag(rap::kTopLine, f.top);
    r.setFlag(rap::kBottomLine, f.bottom);
}

void putHeader(RapRecord& r, const LayoutPage& p)
{
    // The item-position offsets carry the page margins in the header record, matching how
    // takeHeader reads them.
    r.setInt(rap::kLeft, p.leftMargin);
    r.setInt(rap::kTop, p.topMargin);
    r.setInt(rap::kRight, p.rightMargin);
    r.setInt(rap::kBottom, p.bottomMargin);
    r.setInt(rap::kWidth, p.width);
    r.setInt(rap::kHeight, p.height);
    putFrame(r, p.frame);
    // One flag byte per band index, starting at kBandPresent.
    for (int b = 0; b < kBandCount; ++b)
        r.setFlag(rap::kBandPresent + b, p.bandPresent[size_t(b)]);
    r.setText(rap::kTable, rap::kTableCapacity, p.table);
    r.setInt(rap::kLineWidth, p.lineWidth);
    r.setColour(rap::kLineColour, p.lineColour);
    r.setText(rap::kCaption, rap::kCaptionCapacity, p.backgroundPicture);
    r.setFlag(rap::kWrapOrLandscape, p.landscape);
}

// Bands leave the caption, font and item fields untouched, so band records repeat the header's
// bytes there, including the background picture path. The reader ignores them.
void putBand(RapRecord& r, const LayoutBand& b)
{
    putFrame(r, b.frame);
    r.setInt(rap::kHeight, b.height);
    r.setInt(rap::kLineWidth, b.lineWidth);
    r.setColour(rap::kLineColour, b.lineColour);
    r.setText(rap::kTable, rap::kTableCapacity, b.table);
    r.setColour(rap::kBackground, b.backgroundColour);
}

void putItem(RapRecord& r, const LayoutItem& i)
{
    // A shorter text leaves the tail of the previous one in place: after a caption "Toplam", the
    // caption "Ad" stores length 2 and the bytes "Adplam". Only the length byte makes the rest
    // unread.
    r.setText(rap::kTable, rap::kTableCapacity, i.table);
    r.setText(rap::kField, rap::kFieldCapacity, i.field);
    r.setInt(rap::kKind, i.kind);
    r.setText(rap::kFontName, rap::kFontNameCapacity, i.fontName);
    r.setInt(rap::kFontSize, i.fontSize);
    r.setColour(rap::kFontColour, i.fontColour);
    r.setByte(rap::kFontStyle, i.fontStyle);
    r.setInt(rap::kLeft, i.left);
    r.setInt(rap::kTop, i.top);
    // Items do not use these two offsets, but bands never set them, so without these writes the
    // header's right and bottom margins would carry into every item record.
    r.setInt(rap::kRight, 0);
    r.setInt(rap::kBottom, 0);
    r.setInt(rap::kWidth, i.width);
    r.setInt(rap::kHeight, i.height);
    r.setText(rap::kCaption, rap::kCaptionCapacity, i.caption);
    r.setByte(rap::kAlignment, i.alignment);
    r.setFlag(rap::kWrapOrLandscape, i.wordWrap);
    putFrame(r, i.frame);
    r.setInt(rap::kLineWidth, i.lineWidth);
    r.setColour(rap::kLineColour, i.lineColour);
    r.setColour(rap::kBackground, i.backgroundColour);
    r.setInt(rap::kCharacter, i.characterPosition);
    // Header and band records never set kPlacement, so it stays zero there.
    r.setInt(rap::kPlacement, i.placement);
}

} // namespace

QByteArray encodeLayout(const LayoutDocument& document)
{
    QByteArray out;
    // One record for the header, one for each band and one for each item, so the final size is
    // known in advance.
    out.reserve(qsizetype(rap::kRecordSize) * qsizetype(rap::kFixedRecords + document.items.size()));
    // Starting from zeros gives every field that no record has written yet a value of zero.
    QByteArray buffer(rap::kRecordSize, '\0');
    RapRecord record(buffer.data());

    putHeader(record, document.page);
    out.append(buffer);
    // Bands go out in the order of document.bands, which decodeLayout reads back by position as
    // records 1 onward.
    for (const LayoutBand& band : document.bands) {
        putBand(record, band);
        out.append(buffer);
    }
    for (const LayoutItem& item : document.items) {
        putItem(record, item);
        out.append(buffer);
    }
    return out;
}

bool writeLayoutFile(const QString& path, const LayoutDocument& document)
{
    // QSaveFile writes to a temporary file. Only commit replaces the target, and cancelWriting
    // discards what was written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeLayout(document);
    // A short write counts as a failure, and the partial contents are dropped rather than
    // committed.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tervona::layoutdoc
