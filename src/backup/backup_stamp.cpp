/*
 * Builds the names a backup set uses from its time and from its database files.
 */
#include "backup/backup_stamp.h"

#include <QFileInfo>

namespace tervona {

QString BackupStamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyyMMdd_HHmm"));
}

QString BackupRecordFileName(const QString& stamp)
{
    return QStringLiteral("BACKUP_") + stamp + QStringLiteral(".IBD");
}

QString BackupFileNameFor(const QString& databaseFileName)
{
    const QString name = QFileInfo(databaseFileName).fileName();
    // Drops the last four characters whatever they are, e.g. "STOK.FDB" becomes "STOK.IBK"; a name
    // shorter than four keeps nothing, so "AB" gives ".IBK".
    return name.left(qMax(qsizetype(0), name.size() - 4)) + QStringLiteral(".IBK");
}

} // namespace tervona
