/*
 * Rewrites ":NAME" parameters to "?" markers in a single left-to-right scan and records one name
 * per marker, so values can later be bound by name. Text inside quotes or comments is copied
 * unchanged, and so is every procedural statement, where a colon is not a parameter.
 */
#include "data/fb/named_params.h"

#include <QRegularExpression>

namespace tervona::fb {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

NamedParamSql parseNamedParams(const QString& sql)
{
    NamedParamSql out;
    // Inside procedural SQL ":NAME" is a variable of the block itself.
    static const QRegularExpression psql(
        QStringLiteral("^\\s*(EXECUTE\\s+BLOCK|(CREATE|ALTER|RECREATE)(\\s+OR\\s+ALTER)?\\s+(PROCEDURE|TRIGGER|FUNCTION|PACKAGE))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // A block or routine definition comes back unchanged with an empty names list, so each ":x"
    // inside it stays a variable of the block.
    if (psql.match(sql).hasMatch()) {
        out.sql = sql;
        return out;
    }
    out.sql.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // copy through to the closing quote; a doubled quote stays inside
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    // For 'it''s', j skips both quotes at once and the scan goes on. An unclosed
                    // quote runs j to n, and mid then copies to the end of the text.
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.sql += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const int j = sql.indexOf(QLatin1Char('\n'), i);
            const int end = j < 0 ? n : j;
            out.sql += sql.mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int j = sql.indexOf(QLatin1String("*/"), i + 2);
            const int end = j < 0 ? n : j + 2;
            out.sql += sql.mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1);
            out.sql += QLatin1Char('?');
            i = j;
        } else if (c == QLatin1Char('?')) {
            // The empty entry keeps names aligned with marker positions.
            out.names << QString();
            out.sql += c;
            ++i;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

} // namespace tervona::fb
