#pragma once

#include <QString>

#include <optional>

namespace tervona {

// The settings of this workstation, kept in Data/Ini/Ayar.Ini:
//
//   [Ayar]
//   ServerClient=1
//   ServerAdi=192.168.0.1
//   DBYolu=C:\KAVRELON\TERVONA5\DATA
//   IletisimPrt=TCP/IP
//   OTOYEDEK=1
//   YEDEKDIZIN=/home/kullanici/ZE_YEDEK/TERVONA5
//   YEDEKTURU=0
//   USERNAME=
//   USERPWD=
//   PWDHAT=0
//   APWD=
//   RENKLER=0          (only when someone put it there by hand)
//
// Booleans are 1 or 0. A missing or unreadable file, a missing key or a
// value that does not parse reads as the default below. The file holds the
// shifted administrator password, so it is written readable by its owner
// only. Keys of other sections, or unknown keys, are kept when it is saved.
// ZE_YEDEK/TERVONA5 in the user's home folder, with the native separator.
QString DefaultBackupFolder();

struct WorkstationSettings {
    bool serverMode = true;                                                 // ServerClient
    QString serverName = QStringLiteral("192.168.0.1");                     // ServerAdi
    QString databaseFolder = QStringLiteral("C:\\KAVRELON\\TERVONA5\\DATA");  // DBYolu
    QString protocol = QStringLiteral("TCP/IP");                            // IletisimPrt
    bool autoBackup = true;                                                 // OTOYEDEK
    QString backupFolder = DefaultBackupFolder();                           // YEDEKDIZIN
    int backupPeriod = 0;                                                   // YEDEKTURU: 0 daily, 1 weekly, 2 monthly
    QString lastUserName;                                                   // USERNAME
    QString rememberedPassword;                                             // USERPWD
    bool rememberPassword = false;                                          // PWDHAT
    QString shiftedAdministratorPassword;                                   // APWD, ShiftText-encoded
    std::optional<bool> blackAndWhitePrinting;                              // RENKLER, empty when absent

    friend bool operator==(const WorkstationSettings&, const WorkstationSettings&) = default;
};

QString WorkstationSettingsPath(); // IniFolder() + "Ayar.Ini"

WorkstationSettings LoadWorkstationSettings();
WorkstationSettings LoadWorkstationSettings(const QString& path);

// False when the file could not be written; the old file is then unchanged.
bool SaveWorkstationSettings(const WorkstationSettings& settings);
bool SaveWorkstationSettings(const WorkstationSettings& settings, const QString& path);

// Printing in black and white: RENKLER when present, false otherwise.
bool YaziciRenk(const WorkstationSettings& settings);

QString AdministratorPassword(const WorkstationSettings& settings);
void SetAdministratorPassword(WorkstationSettings& settings, const QString& password);

} // namespace tervona
