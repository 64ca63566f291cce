/*
 * Converts note text and note booleans to and from the forms kept in note files; each function
 * stands alone, with no state shared between them.
 */
#include "utilities/note_text.h"

namespace tervona {

QString EncodeLineBreak(const QString& text)
{
    QString coded = text;
    // CR LF is replaced first so each pair becomes one "^M", not two: "a\r\nb\nc" gives "a^Mb^Mc".
    coded.replace(QStringLiteral("\r\n"), QStringLiteral("^M"));
    coded.replace(QLatin1Char('\r'), QStringLiteral("^M"));
    coded.replace(QLatin1Char('\n'), QStringLiteral("^M"));
    return coded;
}

QString DecodeLineBreak(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("^M"), QStringLiteral("\r\n"));
    return plain;
}

std::optional<bool> ParseNoteBool(const QString& value)
{
    // The words are checked before the number, so " -1 " gives true and "0" false, while "1.5" or
    // a number too large for qlonglong gives no boolean.
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong number = v.toLongLong(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}

QString NoteBoolNumber(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString NoteBoolWord(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace tervona
