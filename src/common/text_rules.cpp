/*
 * Turkish-aware text conversions for upper and lower case, key filtering, message line breaks, SMS
 * bodies and mobile numbers, plus a byte shift and a rounding helper. The case functions and
 * CleanSmsText map one QChar at a time over a copy, so the case functions keep the length; only
 * the CR LF and caret replacements, StripAmpersand and NormaliseGsm change it. kTurkishLetters,
 * searched by plainLetterOf, is the table that both TrUpperKey and CleanSmsText use to drop marks.
 * The functions keep no state and may be called in any order.
 */
#include "common/text_rules.h"

#include "common/cp1254.h"

#include <cmath>

namespace tervona {
namespace {

// Turkish letters and the plain Latin letter each one is reduced to.
struct PlainLetter {
    char16_t letter;
    char plain;
};

constexpr PlainLetter kTurkishLetters[] = {
    {u'Ç', 'C'}, {u'Ğ', 'G'}, {u'Ö', 'O'}, {u'Ü', 'U'}, {u'İ', 'I'}, {u'Ş', 'S'},
    {u'ç', 'c'}, {u'ğ', 'g'}, {u'ö', 'o'}, {u'ü', 'u'}, {u'ı', 'i'}, {u'ş', 's'},
};

// Linear search of the twelve pairs; no pair maps to 0, so 0 can safely mean that the character is
// no Turkish letter.
char plainLetterOf(char16_t c)
{
    for (const PlainLetter& p : kTurkishLetters) {
        if (p.letter == c)
            return p.plain;
    }
    return 0;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString TrUpper(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        switch (c) {
        // These cases come before the default branch, so ASCII i becomes dotted İ rather than I,
        // and dotless ı becomes plain I.
        case u'i': ch = QChar(u'İ'); break;
        case u'ı': ch = QChar(u'I'); break;
        case u'ç': ch = QChar(u'Ç'); break;
        case u'ğ': ch = QChar(u'Ğ'); break;
        case u'ö': ch = QChar(u'Ö'); break;
        case u'ü': ch = QChar(u'Ü'); break;
        case u'ş': ch = QChar(u'Ş'); break;
        default:
            // ASCII letters move down by 32, for example 'q' (0x71) to 'Q' (0x51); other
            // characters, other accented letters included, are kept.
            if (c >= u'a' && c <= u'z')
                ch = QChar(char16_t(c - (u'a' - u'A')));
            break;
        }
    }
    return out;
}

QString CodeUpper(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        // Unlike TrUpper, ASCII i takes the range rule and becomes I, and ç ğ ö ü ş stay small.
        if (c >= u'a' && c <= u'z')
            ch = QChar(char16_t(c - (u'a' - u'A')));
        else if (c == u'ı')
            ch = QChar(u'I');
    }
    return out;
}

QString AddressLower(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'İ': ch = QChar(u'i'); break;
        case u'Ç': ch = QChar(u'ç'); break;
        case u'Ğ': ch = QChar(u'ğ'); break;
        case u'Ö': ch = QChar(u'ö'); break;
        case u'Ü': ch = QChar(u'ü'); break;
        case u'Ş': ch = QChar(u'ş'); break;
        default:
            if (c >= u'A' && c <= u'Z')
                ch = QChar(char16_t(c + (u'a' - u'A')));
            break;
        }
    }
    return out;
}

QChar TrUpperKey(QChar key)
{
    const char16_t c = key.unicode();
    // Backspace passes so editing still works; ASCII capitals, digits and '_' go through
    // unchanged.
    if (c == kBackspaceKey || c == u'_' || isAsciiDigit(key) || (c >= u'A' && c <= u'Z'))
        return key;
    if (c >= u'a' && c <= u'z')
        return QChar(char16_t(c - (u'a' - u'A')));
    // Turkish letters lose their marks and then go up: ş gives 's' and then 'S', ı gives 'i' and
    // then 'I'; any other key gives the null QChar.
    const char plain = plainLetterOf(c);
    if (plain != 0)
        return QChar(char16_t(plain)).toUpper();
    return QChar();
}

QString StripAmpersand(const QString& text)
{
    QString out = text;
    // Only the first '&' goes, so "&&Kaydet" becomes "&Kaydet".
    const qsizetype at = out.indexOf(u'&');
    if (at >= 0)
        out.remove(at, 1);
    return out;
}

QString CaretToCrLf(const QString& text)
{
    QString out = text;
    return out.replace(QStringLiteral("^M"), QStringLiteral("\r\n"));
}

QString MessageText(const QString& text)
{
    return CaretToCrLf(text);
}

QString CrLfToCaret(const QString& text)
{
    QString out = text;
    // CR LF must be replaced first; after the lone replacements it would give "^M^M" instead of
    // one "^M".
    out.replace(QStringLiteral("\r\n"), QStringLiteral("^M"));
    out.replace(u'\r', QStringLiteral("^M"));
    out.replace(u'\n', QStringLiteral("^M"));
    return StripAmpersand(out);
}

QString CleanSmsText(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        // These five become blanks before the plain-letter lookup; a lone CR or LF is kept here.
        if (c == u'\t' || c == u'"' || c == u'\'' || c == u'<' || c == u'>') {
            ch = QChar(u' ');
            continue;
        }
        const char plain = plainLetterOf(c);
        if (plain != 0)
            ch = QChar(char16_t(plain));
    }
    // The pair is replaced after the loop, which leaves CR and LF alone, so "a\r\nb" ends as "a
    // b".
    return out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QString NormaliseGsm(const QString& text)
{
    const QString invalid = QString::fromLatin1(kInvalidGsm);
    // Blank or whitespace-only input is invalid before any digits are picked out.
    if (text.trimmed().isEmpty())
        return invalid;

    QString digits;
    for (const QChar ch : text) {
        if (isAsciiDigit(ch))
            digits.append(ch);
    }
    // A bare mobile number gets its leading 0: "532 123 45 67" gives "5321234567" and then
    // "05321234567". The size check stops short numbers that start with 5 from growing.
    if (digits.size() > 5 && digits.startsWith(u'5'))
        digits.prepend(u'0');

    if (digits.size() == 11) {
        if (!digits.startsWith(QStringLiteral("05")))
            return invalid;
        // Inserting at 4 first keeps index 1 valid: "05321234567" becomes "0532-1234567", then
        // "0-532-1234567", and the '9' in front gives "90-532-1234567".
        digits.insert(4, u'-');
        digits.insert(1, u'-');
        return u'9' + digits;
    }
    if (digits.size() == 12) {
        if (!digits.startsWith(QStringLiteral("905")))
            return invalid;
        // The same order for the country-code form: "905321234567" becomes "90532-1234567", then
        // "90-532-1234567".
        digits.insert(5, u'-');
        digits.insert(2, u'-');
        return digits;
    }
    // Any other digit count is invalid, for example ten digits that start with 0.
    return invalid;
}

QByteArray ShiftText(const QByteArray& cp1254Bytes, Shift direction)
{
    constexpr int kShift = 21;
    // Decoding adds 235, which undoes 21 modulo 256: byte 250 encodes to (250 + 21) & 0xFF = 15
    // and decodes to (15 + 235) & 0xFF = 250.
    const int step = direction == Shift::Encode ? kShift : 256 - kShift;
    QByteArray out = cp1254Bytes;
    for (char& b : out)
        b = char((static_cast<unsigned char>(b) + step) & 0xFF);
    return out;
}

QString ShiftText(const QString& text, Shift direction)
{
    // The text goes through the code page, so the shift acts on the stored bytes, one character
    // per byte.
    return fromCp1254(ShiftText(toCp1254(text), direction));
}

double RoundTo(int digits, double value)
{
    // Ties go to the even neighbour by testing the parity of the floor. RoundTo(2, 0.125) scales
    // to 12.5; 12 is even, so the result is 0.12. RoundTo(2, 0.375) gives 37.5; 37 is odd, so the
    // result is 0.38. Negative values work the same way because floor rounds down.
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    return rounded / scale;
}

} // namespace tervona
