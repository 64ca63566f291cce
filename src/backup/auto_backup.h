#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tervona {

// "Yedek.ZEK" in the settings folder: when the last automatic backup ran.
//   SonYedekTarihi=13.12.2026   (or 0)
//   SonYedekSaati=09:05:00      (or 0)
struct AutoBackupStamp {
    QString date = QStringLiteral("0");
    QString time = QStringLiteral("0");
};

QString AutoBackupStampPath(const QString& iniFolder);

// A missing file, one that cannot be read or one of another kind gives
// nothing; unknown lines are ignored.
std::optional<AutoBackupStamp> ReadAutoBackupStamp(const QString& path);
bool WriteAutoBackupStamp(const QString& path, const AutoBackupStamp& stamp);
AutoBackupStamp AutoBackupStampOf(const QDateTime& when);

// Days between automatic backups for YEDEKTURU: 0 daily, 1 weekly,
// 2 monthly; anything else counts as daily.
int AutoBackupInterval(int period);

// Whether an automatic backup is due today. Without the file it is
// written with both values "0" and a backup is due; a date that does not
// read counts as 31 December 1899.
bool AutoBackupDue(const QString& stampPath, int period, const QDate& today);

} // namespace tervona
