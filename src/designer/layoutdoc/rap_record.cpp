/*
 * Reads and writes the numeric and text fields of a .rap record. Integers are 32-bit
 * little-endian. A text is a length byte followed by that many code-page bytes, so a field of
 * capacity c spans c + 1 bytes; the table text at 12 with capacity 50 ends just before 63.
 */
#include "rap_record.h"

#include "layout_text_codec.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace tervona::layoutdoc {

void RapRecord::setInt(int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes_ + offset);
}

void RapRecord::setText(int offset, int capacity, const QString& text)
{
    // Because the encoder makes one byte per character, cutting the bytes to capacity cuts the
    // text to capacity characters; 300 characters become 250 in a caption.
    const QByteArray bytes = encodeCp1254(text).left(capacity);
    bytes_[offset] = char(quint8(bytes.size()));
    std::memcpy(bytes_ + offset + 1, bytes.constData(), size_t(bytes.size()));
}

qint32 ConstRapRecord::integer(int offset) const
{
    return qFromLittleEndian<qint32>(bytes_ + offset);
}

QString ConstRapRecord::text(int offset, int capacity) const
{
    // The length byte is read as unsigned, so 0xFF means 255 before the clamp, not a negative
    // value.
    const int length = std::min(int(quint8(bytes_[offset])), capacity);
    return decodeCp1254(bytes_ + offset + 1, length);
}

} // namespace tervona::layoutdoc
