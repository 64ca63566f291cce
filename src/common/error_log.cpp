/*
 * Adds one timestamped line to the error log by reading the whole file, keeping only its newest
 * lines, appending the new one and rewriting everything at once through QSaveFile. readLines and
 * oneLine make sure that each error stays on one line.
 */
#include "common/error_log.h"

#include "common/cp1254.h"
#include "common/folders.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace tervona {
namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = fromCp1254(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // The final CR LF leaves an empty last element, and dropping it keeps that element from being
    // rewritten as a blank line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString oneLine(const QString& message)
{
    QString line = message;
    // CR LF is replaced first so that the pair becomes one "^M" rather than two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral("^M"));
    line.replace(u'\r', QStringLiteral("^M"));
    line.replace(u'\n', QStringLiteral("^M"));
    return line;
}

} // namespace

QString ErrorLogPath()
{
    return IniFolder() + QStringLiteral("Hata.Ini");
}

bool AppendErrorLog(const QString& message)
{
    return AppendErrorLog(message, QDateTime::currentDateTime(), ErrorLogPath());
}

bool AppendErrorLog(const QString& message, const QDateTime& when, const QString& path)
{
    QStringList lines = readLines(path);
    // For example, with 800 lines read the first 50 are removed, leaving 750 before the new line
    // is added.
    if (lines.size() > kErrorLogLinesBeforeAppend)
        lines.remove(0, lines.size() - kErrorLogLinesBeforeAppend);
    lines.append(when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral(" - ")
                 + oneLine(message));

    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const QByteArray bytes = toCp1254(text);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tervona
