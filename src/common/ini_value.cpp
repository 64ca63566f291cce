/*
 * Converts INI values to and from their written form. EncodeIniValue quotes and escapes only the
 * values that needsQuoting says would not read back unchanged, and DecodeIniValue undoes this for
 * any text between double quotes. TrimIniBlanks trims only spaces and tabs, the characters isBlank
 * treats as blanks.
 */
#include "common/ini_value.h"

namespace tervona {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool needsQuoting(const QString& value)
{
    if (value.isEmpty())
        return false;
    // Leading or trailing blanks would be trimmed on reading and a leading quote would start
    // decoding, so such values are quoted; an empty value is written bare.
    if (isBlank(value.front()) || isBlank(value.back()) || value.front() == u'"')
        return true;
    for (const QChar c : value) {
        if (isControl(c))
            return true;
    }
    return false;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

} // namespace

QString TrimIniBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString EncodeIniValue(const QString& value)
{
    if (!needsQuoting(value))
        return value;
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (isControl(c))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString DecodeIniValue(const QString& written)
{
    // Text shorter than two characters or not enclosed in quotes comes back unchanged, so a lone
    // '"' stays as written.
    if (written.size() < 2 || written.front() != u'"' || written.back() != u'"')
        return written;
    const QString inner = written.mid(1, written.size() - 2);
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == inner.size()) {
            out += c;
            continue;
        }
        const QChar next = inner[i + 1];
        switch (next.unicode()) {
        case u'\\': out += u'\\'; ++i; continue;
        case u'"': out += u'"'; ++i; continue;
        case u'r': out += u'\r'; ++i; continue;
        case u'n': out += u'\n'; ++i; continue;
        case u't': out += u'\t'; ++i; continue;
        case u'x': {
            const int high = i + 2 < inner.size() ? hexDigit(inner[i + 2]) : -1;
            const int low = i + 3 < inner.size() ? hexDigit(inner[i + 3]) : -1;
            // \x needs two hex digits, so "\x4" at the end or "\xZ1" is treated as an unknown
            // escape.
            if (high >= 0 && low >= 0) {
                out += QChar(char16_t(high * 16 + low));
                i += 3;
                continue;
            }
            break;
        }
        default:
            break;
        }
        out += c; // unknown escape: the backslash stays, the next character follows
    }
    return out;
}

} // namespace tervona
