#include "backup/backup_service.h"

#include "common/error_table.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ibase.h>

namespace tervona {

namespace {

enum class Job { Backup, Restore };

// The server reports some failures only in its lines ("gbak: ERROR:…",
// an incomplete backup file) and not as an error of the call; the report
// is also only complete when its closing line came.
class ReportCheck {
public:
    explicit ReportCheck(Job job, const ProgressSink& onLine) : job_(job), onLine_(onLine) {}

    void line(const QString& text)
    {
        if (text.contains(QLatin1String("ERROR")) || text.contains(QLatin1String("Press return to reopen"))
            || text.contains(QLatin1String("Exiting before completion")))
            errors_ << text.trimmed();
        if (job_ == Job::Backup && text.contains(QLatin1String("closing file, committing, and finishing")))
            finished_ = true;
        if (job_ == Job::Restore && IsGoingHomeLine(text))
            finished_ = true;
        if (onLine_)
            onLine_(text);
    }

    void check() const
    {
        if (!errors_.isEmpty())
            throw BackupFailure(errors_.join(QStringLiteral("\r\n")));
        if (!finished_)
            throw BackupFailure(job_ == Job::Backup
                                    ? QStringLiteral("Sunucu yedeklemenin tamamlandığını bildirmedi.")
                                    : QStringLiteral("Sunucu geri yüklemenin tamamlandığını bildirmedi."));
    }

private:
    Job job_;
    const ProgressSink& onLine_;
    QStringList errors_;
    bool finished_ = false;
};

// Runs the job on the login's service; a local file held by a server of
// this machine is reached through that server.
void runService(const ServiceLogin& login, Job job, const QString& from, const QString& to,
                const ProgressSink& onLine)
{
    const auto attempt = [&](const QString& server) {
        ReportCheck report(job, onLine);
        fb::ServiceManager service(server, login.user, login.password, login.role);
        const auto sink = [&](const QString& line) { report.line(line); };
        if (job == Job::Backup)
            service.backup(from, to, sink);
        else
            service.restore(from, to, false, sink);
        report.check();
    };
    try {
        attempt(login.server);
    } catch (const fb::FbError& e) {
        if (!login.server.isEmpty() || !e.has(isc_already_opened))
            throw BackupFailure(ServiceErrorText(e));
        try {
            attempt(QStringLiteral("localhost"));
        } catch (const fb::FbError& again) {
            throw BackupFailure(ServiceErrorText(again));
        }
    }
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whether the file's folder can be reached from here, as it can on this
// machine's engine and on a server of this machine.
bool folderIsHere(const QString& file)
{
    return QFileInfo(QFileInfo(file).absolutePath()).isDir();
}

} // namespace

QString NewFileName(const QString& path)
{
    return path + QStringLiteral(".yeni");
}

QString OldFileName(const QString& path)
{
    return path + QStringLiteral(".eski");
}

bool IsGoingHomeLine(const QString& line)
{
    return line.contains(QLatin1String("going home"));
}

QString ServiceErrorText(const std::exception& e)
{
    if (const auto* failure = dynamic_cast<const BackupFailure*>(&e))
        return failure->message();
    const auto* fbError = dynamic_cast<const fb::FbError*>(&e);
    if (!fbError)
        return QString::fromLocal8Bit(e.what());
    const ErrorResponse r = LookUpErrorTable({fbError->message(), fbError->facts(), {}});
    // the last row of the table is the catch-all: the server's text is all
    // there is to say
    return r.row == 15 ? fbError->message() : r.text + QStringLiteral("\r\n") + fbError->message();
}

void SwapInNewFile(const QString& newFile, const QString& target)
{
    const QString old = OldFileName(target);
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget) {
        QFile::remove(old);
        if (!QFile::rename(target, old))
            throw BackupFailure(QStringLiteral("%1 yeniden adlandırılamadı.").arg(native(target)));
    }
    if (!QFile::rename(newFile, target)) {
        if (hadTarget)
            QFile::rename(old, target);
        throw BackupFailure(QStringLiteral("%1 yerine konamadı.").arg(native(target)));
    }
    if (hadTarget)
        QFile::remove(old);
}

void BackupDatabaseFile(const ServiceLogin& login, const QString& database, const QString& backupFile,
                        const ProgressSink& onLine)
{
    if (!folderIsHere(backupFile)) {
        // a server elsewhere writes into its own folders: the name at once
        runService(login, Job::Backup, database, backupFile, onLine);
        return;
    }
    const QString partial = NewFileName(backupFile);
    QFile::remove(partial);
    try {
        runService(login, Job::Backup, database, partial, onLine);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    SwapInNewFile(partial, backupFile);
}

void RestoreDatabaseFile(const ServiceLogin& login, const QString& backupFile, const QString& database,
                         const ProgressSink& onLine)
{
    if (!folderIsHere(database))
        throw BackupFailure(QStringLiteral("%1 bu bilgisayarda bulunamadı; geri yükleme veritabanı dosyalarının "
                                           "bulunduğu bilgisayarda yapılmalıdır.")
                                .arg(native(QFileInfo(database).path())));
    const QString fresh = NewFileName(database);
    QFile::remove(fresh);
    try {
        runService(login, Job::Restore, backupFile, fresh, onLine);
    } catch (...) {
        QFile::remove(fresh);
        throw;
    }
    try {
        SwapInNewFile(fresh, database);
    } catch (...) {
        QFile::remove(fresh);
        throw;
    }
}

} // namespace tervona
