#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tervona {

// The record a backup leaves of itself: a text file of five lines, written
// into the backup set and into the record folder ("BACKUPINF").
struct BackupRecord {
    QString type;          // "Manuel Yedekleme" or "Otomatik Yedekleme"
    QString date;          // short date of the backup
    QString time;          // long time of the backup
    QString sourceFolder;  // where the database files were, and are restored to
    QString targetFolder;  // the backup set's folder, holding the .IBK files
    QString file;          // the record file it was read from (not stored in it)

    friend bool operator==(const BackupRecord&, const BackupRecord&) = default;
};

BackupRecord MakeBackupRecord(const QString& type, const QDateTime& when, const QString& sourceFolder,
                              const QString& targetFolder);

// Writes the five lines (code page 1254, CRLF); false with the reason in
// problem when the file could not be written.
bool WriteBackupRecord(const QString& path, const BackupRecord& record, QString* problem = nullptr);

// Reads a record file. Missing lines read as empty; a file that cannot be
// read or is far too large for a record gives nothing and the reason.
std::optional<BackupRecord> ReadBackupRecord(const QString& path, QString* problem = nullptr);

// The record files of the folder whose backup set still exists, in name
// order. A file that cannot be read stops the listing: nothing and the
// reason.
std::optional<QList<BackupRecord>> ListBackupRecords(const QString& recordFolder, QString* problem = nullptr);

// Deletes every record file in the folder; false when one stayed.
bool DeleteBackupRecords(const QString& recordFolder);

} // namespace tervona
