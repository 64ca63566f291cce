/*
 * The program's user-visible Turkish texts for the backup, restore and maintenance windows, kept
 * as inline constants so that every translation unit shares one object of each. Line breaks inside
 * the texts are written as CRLF.
 */
#pragma once

#include <QString>

namespace tervona::backup_texts {

// Backup
inline const QString kBackupHeader = QStringLiteral("Yedekleme");
// The title strip's text for the automatic backup window, where kBackupHeader serves the manual
// one.
inline const QString kAutoBackupHeader = QStringLiteral("Otomatik Yedekleme");
// Shown on the progress panel while the set is being made, with kBackupStarting as its first
// status line.
inline const QString kBackupWorking = QStringLiteral("Yedekleme yapılıyor. Lütfen bekleyiniz...");
inline const QString kBackupStarting = QStringLiteral("Yedekleme işlemi başlatılıyor ...");
// The status lines a backup set can end with, each matching one BackupOutcome.
inline const QString kTargetExists = QStringLiteral("Hedef Dizin Mevcut...");
inline const QString kNothingToBackUp = QStringLiteral("Yedeklenecek dosya bulunamadı...");
inline const QString kBackupDone = QStringLiteral("Yedekleme işlemi tamamlandı...");
// Ends in CRLF because the cause is appended after it, so the server's or the program's message
// starts on its own line.
inline const QString kBackupFailed = QStringLiteral("Yedeklemede bir sorun ile karşılaşıldı...\r\n");
// The kind of backup written into the record file, chosen by BackupKind.
inline const QString kManualType = QStringLiteral("Manuel Yedekleme");
inline const QString kAutomaticType = QStringLiteral("Otomatik Yedekleme");

// Restore
inline const QString kRestoreHeader = QStringLiteral("Geri Yükleme");
// The restore window's counterparts of the backup's working and starting texts.
inline const QString kRestoreWorking = QStringLiteral("Geri Yükleme yapiliyor. Lütfen bekleyiniz...");
inline const QString kRestoreStarting = QStringLiteral("Geri Yükleme işlemi başlatılıyor ...");
// Shown when there are no backup rows to restore, or when none of them has been chosen.
inline const QString kNoBackupRows = QStringLiteral("Geri Yüklenecek Yedekleme bulunamadı...");
inline const QString kNoRowChosen = QStringLiteral("Geri Yükleme için yedeklemelerden birini seçmelisiniz...");
inline const QString kNoBackupFiles = QStringLiteral("Geri Yüklenecek dosya bulunamadı...");
// Shown in place of the server's going-home line during a restore set.
inline const QString kClosingBackupFile = QStringLiteral("Yedek dosyası kapatılıyor...");
inline const QString kRestoreDone = QStringLiteral("Geri Yükleme işlemi tamamlandı...");
// Like kBackupFailed, it ends in CRLF so that the appended message starts on a new line.
inline const QString kRestoreFailed = QStringLiteral("Geri Yüklemede bir sorun ile karşılaşıldı...\r\n");
// Also ends in CRLF so that the cause of the failure can follow on its own line.
inline const QString kRecordsUnreadable = QStringLiteral("Yedekleme dosyaları incelenirken hatayla karşılaşıldı...\r\n");
// The hint and the confirmation question for erasing every backup record.
inline const QString kResetHint = QStringLiteral("Tüm Yedekleme Bilgilerini Sıfırla");
inline const QString kResetQuestion = QStringLiteral("Tüm Yedekleme bilgilerini silmek istediğinizden eminmisiniz?");
// The texts for restoring by hand from a chosen .IBD record file; the filter accepts both upper-
// and lower-case extensions.
inline const QString kRecordFileMissing = QStringLiteral("Geri Yükleme için Hedef bilgi dosyası bulunamadı...");
inline const QString kManualRestoreText = QStringLiteral(
    "Yedekleme işlemlerininiz hakkındaki tüm bilgiler yedekleme dizininde tutulan .IBD uzantılı dosyalarda "
    "saklanır.Sisteminizi geri yüklemek için yedekleme işlemi bilgilerini tutan .IBD uzantılı dosyayı seçiniz.");
inline const QString kRecordFileFilter = QStringLiteral("InterBase Bilgi Dosyaları (*.IBD *.ibd)");
// Says that only the authorised user may restore.
inline const QString kRestoreOnlyAdministrator =
    QStringLiteral("Geri Yükleme sadece Yetkili Durumunda yapılabilinir...");

// Structure check and maintenance
inline const QString kMaintenanceNeededServer = QStringLiteral(
    "Dikkat : Kullanmakta olduğunuz veritabanına bakım yapılması gerekiyor.\r\nŞimdi veritabanı bakım sistemi "
    "çalışacaktır.\r\nLütfen diğer kullanıcıların bağlı olmadıklarından emin olun.");
inline const QString kMaintenanceNeededClient = QStringLiteral(
    "Dikkat : Kullanmakta olduğunuz veritabanına bakım yapılması gerekiyor.\r\nPrograma \"Yetkili\" olarak oturum "
    "açınız.\r\nOtomatik olarak veritabanı bakım sistemi devreye girecektir.");
// The two confirmations asked before maintenance starts.
inline const QString kMaintenanceStartQuestion =
    QStringLiteral("Veritabanı bakımına başlanılacaktır.\r\nDevam etmek istiyor musunuz?");
inline const QString kMaintenanceUsersQuestion = QStringLiteral(
    "Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..\r\nAksi takdirde problemle "
    "karşılaşabilirsiniz.\r\nDevam etmek istiyor musunuz?");
// The texts for the end of maintenance; kMaintenanceLogSaved has a %1 slot that is filled with the
// log's path through arg.
inline const QString kMaintenanceIncomplete = QStringLiteral(
    "Dikkat : Bazı veritabanlarının bakımı tamamlanamadı.\r\nLütfen yetkili satıcınızla irtibat kurunuz.");
inline const QString kMaintenanceDone = QStringLiteral("Veritabanı bakımı işlemi tamamlandı.\r\n");
inline const QString kMaintenanceLogSaved = QStringLiteral("Bakım log dosyası \"%1\" olarak kaydedildi.");
// Prefixes of the maintenance log lines, followed by " : OK..." or by the failure's message.
inline const QString kBackingUpStep = QStringLiteral("Yedekleniyor");
inline const QString kRestoringStep = QStringLiteral("Geri Yukleniyor");
// Shown in place of the going-home line during maintenance.
inline const QString kMaintenanceClosingBackup = QStringLiteral("Yedek dosyasi kapatiliyor...");
// The maintenance log's file name.
inline const QString kMaintenanceLogFile = QStringLiteral("DBRepair.Log");

} // namespace tervona::backup_texts
