#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace tervona {

// Where the backup and restore service runs and who logs in to it. An
// empty server is this machine's engine working on local files; when a
// server on this machine holds them, the work goes through that server.
struct ServiceLogin {
    QString server;  // empty, "host" or "host/port"
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;    // RDB$ADMIN for the office's administrator account
};

using ProgressSink = std::function<void(const QString& line)>;

// A backup or restore that did not finish; the message is for the user.
class BackupFailure : public std::runtime_error {
public:
    explicit BackupFailure(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Backs one database file up into backupFile through the service, each
// line of the server's report going to onLine. The file is written under
// a temporary name and takes its name only when the server reported a
// finished backup; an older file of that name stays until then.
void BackupDatabaseFile(const ServiceLogin& login, const QString& database, const QString& backupFile,
                        const ProgressSink& onLine);

// Restores backupFile into database. The database is made as a new file
// beside it and takes its place only after the server reported success;
// until then an existing database is untouched, and afterwards the old
// file is renamed aside before the new one takes its name, so that no
// failure leaves no database. The files must be reachable from here.
void RestoreDatabaseFile(const ServiceLogin& login, const QString& backupFile, const QString& database,
                         const ProgressSink& onLine);

// A line of the restore's report that says it has finished.
bool IsGoingHomeLine(const QString& line);

// The user's text for a failure of the service: the program's message for
// a known kind of database error, else the server's own text.
QString ServiceErrorText(const std::exception& e);

// The name a file has while it is being made, and the one the old file
// has while the new one takes its place.
QString NewFileName(const QString& path);
QString OldFileName(const QString& path);

// Puts newFile in place of target: target (when present) is renamed to
// OldFileName first and removed last; a failed step puts it back.
// Throws BackupFailure.
void SwapInNewFile(const QString& newFile, const QString& target);

} // namespace tervona
