#pragma once

// Builds .rap bytes by hand from the record table, independently of the
// library's own record code, so the tests check the format and not the
// library against itself.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <cstring>

namespace fixture {

constexpr int kRecord = 1592;

inline QByteArray records(int count)
{
    return QByteArray(count * kRecord, '\0');
}

inline void putInt(QByteArray& bytes, int record, int offset, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    char* p = bytes.data() + record * kRecord + offset;
    p[0] = char(u & 0xFF);
    p[1] = char((u >> 8) & 0xFF);
    p[2] = char((u >> 16) & 0xFF);
    p[3] = char((u >> 24) & 0xFF);
}

inline void putByte(QByteArray& bytes, int record, int offset, int value)
{
    bytes[record * kRecord + offset] = char(value);
}

// Text already in code page 1254, written as length byte and characters.
inline void putText(QByteArray& bytes, int record, int offset, const QByteArray& cp1254)
{
    putByte(bytes, record, offset, cp1254.size());
    std::memcpy(bytes.data() + record * kRecord + offset + 1, cp1254.constData(), size_t(cp1254.size()));
}

inline int32_t intAt(const QByteArray& bytes, int record, int offset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + record * kRecord + offset);
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

inline int byteAt(const QByteArray& bytes, int record, int offset)
{
    return static_cast<unsigned char>(bytes.at(record * kRecord + offset));
}

// Length byte and characters of a text field, still in code page 1254.
inline QByteArray textAt(const QByteArray& bytes, int record, int offset)
{
    return bytes.mid(record * kRecord + offset + 1, byteAt(bytes, record, offset));
}

// "Üye Kartı" and "Adı" in code page 1254, byte by byte.
inline const QByteArray kUyeKarti("\xDCye Kart\xFD", 9);
inline const QByteArray kAdiField("ADI-Ad\xFD", 7);

} // namespace fixture
