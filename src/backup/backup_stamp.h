#pragma once

#include <QDateTime>
#include <QString>

namespace tervona {

// The name of a backup set's folder and the middle of its record file's
// name: "yyyyMMdd_HHmm" of the backup's date and time. Fixed widths, so
// that two different days never share a folder.
QString BackupStamp(const QDateTime& when);

// "BACKUP_" + stamp + ".IBD"
QString BackupRecordFileName(const QString& stamp);

// NAME.IBK for the database file NAME.FDB (its last four characters
// replaced), without the folder.
QString BackupFileNameFor(const QString& databaseFileName);

} // namespace tervona
