#include "common/cp1254.h"

#include <array>

namespace tervona {
namespace {

constexpr char kUnrepresentable = '?';

// Bytes 80 to 9F; the undefined ones carry their own number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

constexpr std::array<char16_t, 256> buildDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = char16_t(b);
    for (int b = 0x80; b < 0xA0; ++b)
        table[b] = kHighControlRange[b - 0x80];
    // Where the code page differs from Latin-1 in A0..FF.
    table[0xD0] = 0x011E; // Ğ
    table[0xDD] = 0x0130; // İ
    table[0xDE] = 0x015E; // Ş
    table[0xF0] = 0x011F; // ğ
    table[0xFD] = 0x0131; // ı
    table[0xFE] = 0x015F; // ş
    return table;
}

constexpr std::array<char16_t, 256> kDecode = buildDecodeTable();

// Byte for a character, or 0 when the code page has none (the NUL character
// itself is handled before the table is asked).
char encodeOne(char16_t c)
{
    if (c < 0x80)
        return char(c);
    if (c >= 0xA0 && c <= 0xFF) {
        switch (c) {
        case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE:
            return 0; // Ð Ý Þ ð ý þ: their places hold the Turkish letters
        default:
            return char(c);
        }
    }
    switch (c) {
    case 0x011E: return char(0xD0);
    case 0x0130: return char(0xDD);
    case 0x015E: return char(0xDE);
    case 0x011F: return char(0xF0);
    case 0x0131: return char(0xFD);
    case 0x015F: return char(0xFE);
    default:
        break;
    }
    for (int i = 0; i < int(kHighControlRange.size()); ++i) {
        if (kHighControlRange[i] == c)
            return char(0x80 + i);
    }
    return 0;
}

} // namespace

QByteArray toCp1254(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = units[i];
        if (c == 0) {
            out.append('\0');
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            ++i;
            out.append(kUnrepresentable);
            continue;
        }
        const char b = encodeOne(c);
        out.append(b != 0 ? b : kUnrepresentable);
    }
    return out;
}

QString fromCp1254(const char* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return QString(QLatin1String(""));
    QString out(length, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes);
    for (int i = 0; i < length; ++i)
        dst[i] = kDecode[src[i]];
    return out;
}

QString fromCp1254(const QByteArray& bytes)
{
    if (bytes.isNull())
        return QString();
    return fromCp1254(bytes.constData(), int(bytes.size()));
}

bool isCp1254Representable(const QString& text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c != 0 && encodeOne(c) == 0)
            return false;
    }
    return true;
}

} // namespace tervona
