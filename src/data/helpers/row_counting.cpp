#include "data/helpers/row_counting.h"

#include "common/error_log.h"
#include "data/dataset.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QScopeGuard>
#include <QStringList>

namespace tervona {

namespace {

// The line without its quoted literals, so that a word a user typed into
// a search value is not taken for a clause of the statement.
QString outsideLiterals(const QString& line)
{
    QString out;
    out.reserve(line.size());
    bool inLiteral = false;
    for (QChar c : line) {
        if (c == u'\'') {
            // a doubled quote inside a literal closes and reopens it: same effect
            inLiteral = !inLiteral;
            out += u' ';
        } else {
            out += inLiteral ? QChar(u' ') : c;
        }
    }
    return out;
}

void removeFirstLineContaining(QStringList& lines, const QString& word)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (outsideLiterals(lines.at(i)).contains(word)) {
            lines.removeAt(i);
            return;
        }
    }
}

enum class SelectList { OneLine, SeveralLines };

// The count of the prepared lines; raises what the server says.
int countNow(fb::Connection& connection, fb::Transaction& transaction, const QStringList& lines)
{
    const bool started = transaction.ensureStarted();
    const auto finish = qScopeGuard([&] {
        if (!started)
            return;
        try {
            transaction.commit();
        } catch (const fb::FbError&) {
            // only a count was read; nothing to keep
            try {
                transaction.rollback();
            } catch (const fb::FbError&) {
            }
        }
    });
    fb::Statement statement(connection, transaction);
    statement.prepare(lines.join(QStringLiteral("\r\n")));
    statement.execute();
    bool ok = false;
    const qlonglong n = statement.value(0).toLongLong(&ok);
    return ok ? int(n) : -1;
}

int countRows(fb::Connection& connection, fb::Transaction& transaction, QStringList lines, const QString& table,
              const QString& field, SelectList selectList)
{
    removeFirstLineContaining(lines, QStringLiteral("ORDER BY"));
    removeFirstLineContaining(lines, QStringLiteral("GROUP BY"));
    removeFirstLineContaining(lines, QStringLiteral("DESC"));
    if (selectList == SelectList::SeveralLines) {
        while (lines.size() > 1 && !lines.at(1).toUpper().contains(QLatin1String("WHERE")))
            lines.removeAt(1);
        if (lines.size() < 2)
            return -1;
    }
    const QString countLine = QStringLiteral("SELECT COUNT(") + field + QStringLiteral(") FROM ") + table;
    if (lines.isEmpty())
        lines << countLine;
    else
        lines[0] = countLine;
    try {
        return countNow(connection, transaction, lines);
    } catch (const fb::FbError& e) {
        // The list is shown all the same; the count shows -1 and the reason
        // goes to the error log.
        AppendErrorLog(QStringLiteral("Kayıt sayısı alınamadı: ") + e.message());
        return -1;
    }
}

} // namespace

int CountRows(DataSet& dataSet, fb::Transaction& transaction, const QString& table, const QString& field)
{
    return countRows(dataSet.connection(), transaction, dataSet.selectSql(), table, field, SelectList::OneLine);
}

int CountQueryRows(DataSet& query, fb::Transaction& keyTransaction, const QString& table, const QString& field)
{
    return countRows(query.connection(), keyTransaction, query.selectSql(), table, field, SelectList::SeveralLines);
}

} // namespace tervona
