/*
 * Builds database connection strings: a native path inside the data folder for server mode, and
 * for clients a path on the server prefixed in the form each network protocol needs.
 */
#include "data/database_names.h"

#include <QDir>

namespace tervona {

namespace {

QString joinOnServer(const QString& folder, const QString& file)
{
    // A folder with forward slashes and no backslash counts as Unix style: "/srv/data" gives
    // "/srv/data/TERVONA.FDB", while "D:\DATA\" already ends in its separator and gives
    // "D:\DATA\TERVONA.FDB".
    const bool unixStyle = folder.contains(QLatin1Char('/')) && !folder.contains(QLatin1Char('\\'));
    const QChar sep = unixStyle ? QLatin1Char('/') : QLatin1Char('\\');
    if (folder.endsWith(sep))
        return folder + file;
    return folder + sep + file;
}

} // namespace

QString clientDatabaseName(const QString& protocol, const QString& server, const QString& folder, const QString& file)
{
    const QString path = joinOnServer(folder, file);
    if (protocol == QLatin1String("TCP/IP"))
        return server + QLatin1Char(':') + path;
    if (protocol == QLatin1String("NetBEUI"))
        return QStringLiteral("\\\\") + server + QLatin1Char('\\') + path;
    if (protocol == QLatin1String("SPX"))
        return server + QLatin1Char('@') + path;
    return {};
}

QString serverDatabaseName(const QString& dataFolder, const QString& file)
{
    return QDir::toNativeSeparators(QDir(dataFolder).filePath(file));
}

} // namespace tervona
