/*
 * Reads the older binary column-layout file into a grid's columns. ApplyOldLayoutFile reads the
 * whole file and checks that its size is exactly one fixed-size record per column. It then hands
 * each record to ApplyRecord through a RecordReader. RecordReader decodes little-endian integers,
 * length-prefixed CP1254 text and style bit sets at fixed offsets within one record.
 */
#include "output/old_layout_file.h"

#include "common/cp1254.h"

#include <QFile>

namespace tervona {

namespace {

// Holds a pointer into the file's bytes without owning it. The caller must keep the byte array
// alive and the record within bounds, because no accessor checks its offset.
class RecordReader {
public:
    explicit RecordReader(const char* record) : record_(record) {}

    quint32 u32(int at) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(record_ + at);
        // Little-endian: the bytes 01 02 03 04 give 0x04030201.
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }
    int u16(int at) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(record_ + at);
        return int(p[0]) | int(p[1]) << 8;
    }
    int u8(int at) const { return static_cast<unsigned char>(record_[at]); }
    // A length byte followed by at most maxLength characters.
    QString text(int at, int maxLength) const
    {
        // The stored length may exceed maxLength. A length byte of 60 with maxLength 50 reads only
        // 50 characters.
        return fromCp1254(record_ + at + 1, qMin(u8(at), maxLength));
    }
    void style(int at, GridFont& font) const
    {
        // Bit 0 is bold, 1 italic, 2 underline and 3 strikeout; higher bits are ignored.
        const int bits = u8(at);
        font.bold = bits & 1;
        font.italic = bits & 2;
        font.underline = bits & 4;
        font.strikeout = bits & 8;
    }

private:
    const char* record_;
};

// Each text takes 51 bytes, a length byte plus 50 characters. The title font name at 0 ends at 50,
// the caption at 64 ends at 114, and the cell font name at 115 ends at 165.
void ApplyRecord(GridColumn& column, const RecordReader& r)
{
    column.titleFont.name = r.text(0, 50);
    column.titleFont.size = r.u16(52);
    r.style(54, column.titleFont);
    column.titleFont.colour = r.u32(56);
    column.titleColour = r.u32(60);
    column.caption = r.text(64, 50);
    column.font.name = r.text(115, 50);
    column.font.size = r.u16(166);
    column.font.colour = r.u32(168);
    r.style(172, column.font);
    column.colour = r.u32(176);
    column.width = int(r.u32(180));
    column.visible = r.u8(184) != 0;
    column.fieldName = r.text(185, 50);
    column.readOnly = r.u8(236) != 0;
    column.buttonStyle = r.u8(237);
}

} // namespace

bool ApplyOldLayoutFile(GridLayout& grid, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A file of any other size is refused before any column changes, so the grid is never left
    // partly updated.
    if (bytes.size() != qsizetype(grid.columns.size()) * kOldLayoutRecordSize)
        return false;
    for (size_t k = 0; k < grid.columns.size(); ++k)
        ApplyRecord(grid.columns[k], RecordReader(bytes.constData() + k * kOldLayoutRecordSize));
    return true;
}

} // namespace tervona
