/*
 * Decodes and encodes the tools files' fixed 380-byte records field by field. Every text field
 * goes through readText and writeText, which keep a length byte before up to capacity bytes in
 * code page 1254.
 */
#include "utilities/tools_file.h"

#include "common/cp1254.h"

#include <QtEndian>

#include <cstring>

namespace tervona {

namespace {

struct Field {
    int offset;
    int capacity;
};
// Each text field takes one length byte plus its capacity: caption 0 to 100, hint 101 to 201,
// shortCut 208 to 228, fileName 229 to 379; the image index fills 204 to 207.
constexpr Field kCaption{0, 100};
constexpr Field kHint{101, 100};
constexpr int kImageIndexAt = 204;
constexpr Field kShortCut{208, 20};
constexpr Field kFileName{229, 150};

QString readText(const char* record, Field field)
{
    // A length byte larger than the field is clamped, so a broken record never reads into the next
    // field.
    const int length = std::min<int>(quint8(record[field.offset]), field.capacity);
    return fromCp1254(record + field.offset + 1, length);
}

void writeText(char* record, Field field, const QString& text)
{
    // Cut by bytes to the field, so a 120-character caption keeps its first 100.
    const QByteArray bytes = toCp1254(text).left(field.capacity);
    record[field.offset] = char(bytes.size());
    std::memcpy(record + field.offset + 1, bytes.constData(), size_t(bytes.size()));
}

} // namespace

ToolsFileRead DecodeToolsFile(const QByteArray& bytes)
{
    ToolsFileRead read;
    read.complete = bytes.size() % kToolRecordSize == 0;
    const qsizetype count = bytes.size() / kToolRecordSize;
    for (qsizetype r = 0; r < count; ++r) {
        const char* record = bytes.constData() + r * kToolRecordSize;
        ToolEntry e;
        e.caption = readText(record, kCaption);
        e.hint = readText(record, kHint);
        e.imageIndex = qFromLittleEndian<qint32>(record + kImageIndexAt);
        e.shortCut = readText(record, kShortCut);
        e.fileName = readText(record, kFileName);
        read.entries.push_back(e);
    }
    return read;
}

QByteArray EncodeToolsFile(const std::vector<ToolEntry>& entries)
{
    // Zero-filled, so gaps such as bytes 202 and 203 are written as zeros.
    QByteArray bytes(qsizetype(entries.size()) * kToolRecordSize, '\0');
    for (size_t r = 0; r < entries.size(); ++r) {
        char* record = bytes.data() + r * kToolRecordSize;
        const ToolEntry& e = entries[r];
        writeText(record, kCaption, e.caption);
        writeText(record, kHint, e.hint);
        qToLittleEndian<qint32>(e.imageIndex, record + kImageIndexAt);
        writeText(record, kShortCut, e.shortCut);
        writeText(record, kFileName, e.fileName);
    }
    return bytes;
}

} // namespace tervona
