/*
 * Keeps backup records as five-line text files in code page 1254. MakeBackupRecord formats the
 * time and folders, WriteBackupRecord stores them through QSaveFile, and ReadBackupRecord reads
 * them back by line position and fills file with the path it read. ListBackupRecords reads each
 * .IBD file of the record folder in name order and keeps those whose set folder still exists.
 * DeleteBackupRecords removes them all.
 */
#include "backup/backup_record.h"

#include "common/cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tervona {

namespace {

// A record is five short lines; anything much larger is not one.
constexpr qint64 kMaxRecordBytes = 64 * 1024;

QStringList recordFiles(const QString& folder)
{
    // Both cases are named for file systems that match patterns case-sensitively; name order sets
    // the listing order.
    return QDir(folder).entryList({QStringLiteral("*.IBD"), QStringLiteral("*.ibd")}, QDir::Files, QDir::Name);
}

} // namespace

BackupRecord MakeBackupRecord(const QString& type, const QDateTime& when, const QString& sourceFolder,
                              const QString& targetFolder)
{
    return {type,
            when.date().toString(QStringLiteral("dd.MM.yyyy")),
            when.time().toString(QStringLiteral("HH:mm:ss")),
            QDir::toNativeSeparators(sourceFolder),
            QDir::toNativeSeparators(targetFolder),
            {}};
}

bool WriteBackupRecord(const QString& path, const BackupRecord& r, QString* problem)
{
    QSaveFile out(path);
    QByteArray bytes;
    for (const QString& line : {r.type, r.date, r.time, r.sourceFolder, r.targetFolder})
        bytes += toCp1254(line) + "\r\n";
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier record in
    // place.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (problem)
            *problem = QStringLiteral("%1 yazılamadı: %2").arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    return true;
}

std::optional<BackupRecord> ReadBackupRecord(const QString& path, QString* problem)
{
    const auto fail = [&](const QString& why) -> std::optional<BackupRecord> {
        if (problem)
            *problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
        return std::nullopt;
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("dosya bulunamadı"));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    if (in.size() > kMaxRecordBytes)
        return fail(QStringLiteral("yedekleme bilgi dosyası değil (çok büyük)"));
    const QByteArray bytes = in.read(kMaxRecordBytes + 1);
    if (in.error() != QFile::NoError)
        return fail(in.errorString());
    QStringList lines;
    // Splitting on '\n' and dropping '\r' reads CRLF and LF files alike; the empty piece after the
    // final CRLF lies beyond the five fields.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << fromCp1254(line);
    }
    BackupRecord r{lines.value(0), lines.value(1), lines.value(2), lines.value(3), lines.value(4), path};
    return r;
}

std::optional<QList<BackupRecord>> ListBackupRecords(const QString& recordFolder, QString* problem)
{
    QList<BackupRecord> rows;
    const QDir dir(recordFolder);
    for (const QString& name : recordFiles(recordFolder)) {
        // problem is passed through, so the reason for the first failing file reaches the caller
        // and the listing stops there.
        const auto r = ReadBackupRecord(dir.filePath(name), problem);
        if (!r)
            return std::nullopt;
        // Records whose set folder is gone are dropped without a message.
        if (!r->targetFolder.isEmpty() && QFileInfo(QDir::fromNativeSeparators(r->targetFolder)).isDir())
            rows << *r;
    }
    return rows;
}

bool DeleteBackupRecords(const QString& recordFolder)
{
    bool all = true;
    const QDir dir(recordFolder);
    for (const QString& name : recordFiles(recordFolder))
        all = QFile::remove(dir.filePath(name)) && all;
    return all;
}

} // namespace tervona
