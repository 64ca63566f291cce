/*
 * Converts between QString and the single-byte Turkish code page used by layout files. decodeByte
 * and encodeChar are inverses built from two tables: one covering bytes 80 to 9F and one covering
 * six bytes above A0 that differ from Latin-1. Every other byte stands for the code point of the
 * same number. One byte always maps to one character, so the encoded length equals the number of
 * characters, with a surrogate pair counting as one.
 */
#include "layout_text_codec.h"

#include <array>

namespace tervona::layoutdoc {
namespace {

// Bytes 80 to 9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// The six places in A0..FF where the Turkish letters replace Latin-1.
struct Swap {
    unsigned char byte;
    char16_t unicode;
};
constexpr std::array<Swap, 6> kTurkish = {{
    {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131}, {0xFE, 0x015F},
}};

// Lookup order: the 80 to 9F table, then the six swapped bytes, then the plain byte value as its
// own code point.
char16_t decodeByte(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0)
        return kHigh[b - 0x80];
    for (const Swap& s : kTurkish)
        if (s.byte == b)
            return s.unicode;
    return char16_t(b);
}

char encodeChar(char16_t c)
{
    // The Turkish table is checked before the Latin-1 range. The Latin-1 character whose byte a
    // Turkish letter took becomes '?', because that byte would decode to the Turkish letter
    // instead.
    for (const Swap& s : kTurkish) {
        if (s.unicode == c)
            return char(s.byte);
        if (s.byte == c)
            return '?'; // a Latin-1 letter whose place the Turkish one took
    }
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // A reverse search of the 80 to 9F table, so a character taken from it encodes back to its own
    // byte.
    for (int i = 0; i < int(kHigh.size()); ++i)
        if (kHigh[size_t(i)] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray encodeCp1254(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A pair is skipped as one unit. The high surrogate matches no table, so the pair yields a
        // single '?' and the byte count stays one per character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character, one '?'
        out.append(encodeChar(c.unicode()));
    }
    return out;
}

QString decodeCp1254(const char* bytes, int length)
{
    QString out(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        out[i] = QChar(decodeByte(static_cast<unsigned char>(bytes[i])));
    return out;
}

} // namespace tervona::layoutdoc
