/*
 * Keeps the stamp file of the last automatic backup and decides from it whether another backup is
 * due. AutoBackupDue ties the pieces together: it creates a missing stamp, reads the stored date
 * through readDate, turns the period setting into a day count with AutoBackupInterval and compares
 * the two. Reading and writing use code page 1254 and key=value lines. After a backup the caller
 * writes a fresh stamp built by AutoBackupStampOf.
 */
#include "backup/auto_backup.h"

#include "common/cp1254.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace tervona {

namespace {

constexpr qint64 kMaxStampBytes = 64 * 1024;
const QString kDateKey = QStringLiteral("SonYedekTarihi");
const QString kTimeKey = QStringLiteral("SonYedekSaati");

QDate readDate(const QString& text)
{
    // Padded dates are tried first, then unpadded ones such as 3.1.2026; the stored "0" parses
    // under neither format.
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return QDate(1899, 12, 31);
}

} // namespace

QString AutoBackupStampPath(const QString& iniFolder)
{
    return iniFolder + QStringLiteral("Yedek.ZEK");
}

std::optional<AutoBackupStamp> ReadAutoBackupStamp(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile in(path);
    // The size is checked before anything is read, so an oversized file gives nothing rather than
    // a partial stamp.
    if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxStampBytes)
        return std::nullopt;
    AutoBackupStamp stamp;
    for (QByteArray line : in.read(kMaxStampBytes).split('\n')) {
        const QString text = fromCp1254(line.trimmed());
        // Only the first '=' splits a line. A key that appears twice keeps its last value, and
        // keys missing from the file keep the default "0".
        const qsizetype eq = text.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = text.left(eq).trimmed();
        const QString value = text.mid(eq + 1).trimmed();
        if (key.compare(kDateKey, Qt::CaseInsensitive) == 0)
            stamp.date = value;
        else if (key.compare(kTimeKey, Qt::CaseInsensitive) == 0)
            stamp.time = value;
    }
    return stamp;
}

bool WriteAutoBackupStamp(const QString& path, const AutoBackupStamp& stamp)
{
    QSaveFile out(path);
    const QByteArray bytes = toCp1254(kDateKey + u'=' + stamp.date + QStringLiteral("\r\n") + kTimeKey + u'='
                                      + stamp.time + QStringLiteral("\r\n"));
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

AutoBackupStamp AutoBackupStampOf(const QDateTime& when)
{
    return {when.date().toString(QStringLiteral("dd.MM.yyyy")), when.time().toString(QStringLiteral("HH:mm:ss"))};
}

int AutoBackupInterval(int period)
{
    switch (period) {
    case 1:
        return 7;
    case 2:
        return 30;
    default:
        return 1;
    }
}

bool AutoBackupDue(const QString& stampPath, int period, const QDate& today)
{
    if (!QFileInfo::exists(stampPath)) {
        // The result is ignored, so the backup is due even when the stamp could not be written.
        WriteAutoBackupStamp(stampPath, {});
        return true;
    }
    const auto stamp = ReadAutoBackupStamp(stampPath);
    const QDate last = readDate(stamp ? stamp->date : QString());
    // For example, with a last backup on 01.03.2026, today 08.03.2026 and period 1, the gap is 7
    // days, which is at least 7, so a backup is due; a day earlier it is not.
    return last.daysTo(today) >= AutoBackupInterval(period);
}

} // namespace tervona
