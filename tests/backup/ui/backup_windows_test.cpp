// The backup, restore and maintenance windows off-screen on real databases
// of the embedded engine, and the module's callers: the menu's restore and
// the automatic backup after the login.
#include "file_bytes.h"
#include "screenshots.h"
#include "temp_program_folder.h"

#include "backup/auto_backup.h"
#include "backup/backup_module.h"
#include "backup/backup_texts.h"
#include "backup/ui/backup_dialog.h"
#include "backup/ui/maintenance_dialog.h"
#include "backup/ui/restore_dialog.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/workstation_settings.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/fb/shared_engine.h"
#include "data/session_state.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::backup_texts;

namespace {

// Used both to create and to connect every database in the fixture.
const QString kPassword = QStringLiteral("masterkey");

// Each test gets a fresh program folder with newly created databases, one branch row and a fixed
// clock, and the connection is closed before the folder is reset.
class BackupWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fb::DetachStandardInputFromEngine();
        // Points the program folder at the temporary one, so the data, settings and backup paths
        // the tests check fall inside it.
        setProgramFolder(program.path());
        ASSERT_TRUE(CreateDatabasesIfMissing(program.dataPath(), kPassword));
        WorkstationSettings settings;
        // The backup target is fixed under the program folder so tests can check the exact set
        // path the dialog fills in.
        settings.backupFolder = program.filePath(QStringLiteral("YEDEK"));
        ASSERT_TRUE(SaveWorkstationSettings(settings));
        genel.Connect(ConnectMode::Server, {}, kPassword);
        // This one branch row is what the restore tests count: they delete it, restore, and expect
        // it back.
        exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (1, 'S1', 'ÇANKAYA')");
        // A fixed clock makes the stamp-based set folder and record names predictable, as the path
        // checks below need.
        module.now = [] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5)); };
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the connection goes before the program folder is reset.
        genel.Disconnect();
        setProgramFolder({});
    }

    // Runs one statement in its own transaction and commits it, so a backup that follows sees the
    // change.
    void exec(const QString& sql)
    {
        fb::Transaction t(genel.Tervona_DB);
        fb::Statement::run(genel.Tervona_DB, t, sql);
        t.commit();
    }
    // Counts branch rows in a committed read; after a restore it tells whether the deleted row
    // came back.
    int branches()
    {
        fb::Transaction t(genel.Tervona_DB);
        const int n = fb::Statement::scalar(genel.Tervona_DB, t, QStringLiteral("SELECT COUNT(*) FROM SUBE")).toInt();
        t.commit();
        return n;
    }
    template <typename T>
    static T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The status label text, which each dialog sets to its outcome message.
    static QString status(QWidget* w) { return child<QLabel>(w, "Durum")->text(); }

    // A backup made through the manual dialog.
    void backUpThroughDialog()
    {
        BackupDialog dialog(module, module.backupRequest(BackupKind::Manual));
        dialog.show();
        child<QPushButton>(&dialog, "YedekleBtn")->click();
        ASSERT_EQ(status(&dialog), kBackupDone);
    }

    // Members are built in declaration order: the program folder before any data object, dosya
    // before genel which takes it, genel before module which takes it; the scripted dialogs are
    // installed last and removed first.
    TempProgramFolder program;
    D_Dosya dosya;
    D_Genel genel{dosya};
    BackupModule module{genel};
    // Records every message the code shows and answers questions from those queued with answer().
    ScriptedDialogs dialogs;
    ScopedUserDialogs use{dialogs};
};

} // namespace

TEST_F(BackupWindowsTest, TheManualBackupShowsTheServersLinesAndAsksForTheOverwriteBoxTheSecondTime)
{
    BackupDialog dialog(module, module.backupRequest(BackupKind::Manual));
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("YedekF"));
    // The source shows the data folder with native separators, the target the backup folder from
    // the settings.
    EXPECT_EQ(child<QLineEdit>(&dialog, "KaynakDizin")->text(), QDir::toNativeSeparators(module.dataFolder()));
    EXPECT_EQ(child<QLineEdit>(&dialog, "HedefDizin")->text(), program.filePath(QStringLiteral("YEDEK")));
    // The overwrite box starts unchecked, so a second backup in the same minute must be refused.
    EXPECT_FALSE(child<QCheckBox>(&dialog, "UzerineYaz")->isChecked());
    test::SaveScreenshot(&dialog, QStringLiteral("yedek_secim"));

    child<QPushButton>(&dialog, "YedekleBtn")->click();
    EXPECT_EQ(status(&dialog), kBackupDone);
    EXPECT_TRUE(child<QPushButton>(&dialog, "GeriBtn")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&dialog, "KapatBtn")->isEnabled());
    test::SaveScreenshot(&dialog, QStringLiteral("yedek_tamam"));
    // The fixed clock names the set folder, which holds the backup named after the main database,
    // while the record goes to BACKUPINF under the data folder.
    EXPECT_TRUE(QFileInfo::exists(program.filePath("YEDEK/20261213_0905/TERVONA.IBK")));
    EXPECT_TRUE(QFileInfo::exists(program.dataPath() + "/BACKUPINF/BACKUP_20261213_0905.IBD"));

    // After going back, the second backup falls in the same minute and so the same set folder,
    // which already exists.
    child<QPushButton>(&dialog, "GeriBtn")->click();
    child<QPushButton>(&dialog, "YedekleBtn")->click();
    EXPECT_EQ(status(&dialog), kTargetExists);
    child<QPushButton>(&dialog, "GeriBtn")->click();
    // Only with overwrite checked is the existing set folder written again.
    child<QCheckBox>(&dialog, "UzerineYaz")->setChecked(true);
    child<QPushButton>(&dialog, "YedekleBtn")->click();
    EXPECT_EQ(status(&dialog), kBackupDone);
}

TEST_F(BackupWindowsTest, TheAutomaticWindowStartsByItselfAndCloses)
{
    BackupDialog window(module, module.backupRequest(BackupKind::Automatic));
    // A short close delay keeps the window's self-close within the test.
    window.setCloseDelay(200);
    EXPECT_EQ(window.objectName(), QStringLiteral("OtoYedekF"));
    QElapsedTimer clock;
    clock.start();
    // exec returns only after the window has run the backup without any click and closed itself.
    window.exec();
    EXPECT_EQ(window.result().outcome, BackupOutcome::Done) << window.result().status.toStdString();
    EXPECT_EQ(status(&window), kBackupDone);
    test::SaveScreenshot(&window, QStringLiteral("otoyedek"));
    // The one-minute bound catches a backup or close that drags on.
    EXPECT_LT(clock.elapsed(), 60000);
    // The automatic run writes a record like the manual one, marked with the automatic type.
    const auto rows = ListBackupRecords(module.recordFolder());
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().type, kAutomaticType);
}

TEST_F(BackupWindowsTest, TheRestoreDialogRestoresTheChosenBackup)
{
    backUpThroughDialog();
    // The row is deleted after the backup, so only a restore can bring it back.
    exec("DELETE FROM SUBE");
    genel.Disconnect();  // as the menu's restore does

    RestoreDialog dialog(module);
    dialog.show();
    QTreeWidget* list = dialog.list();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // Column 0 holds the type and column 4 the set folder.
    EXPECT_EQ(list->topLevelItem(0)->text(0), kManualType);
    EXPECT_EQ(list->topLevelItem(0)->text(4), program.filePath("YEDEK/20261213_0905"));
    test::SaveScreenshot(&dialog, QStringLiteral("geriyukle_liste"));

    // With no row selected the click only shows a message and restores nothing.
    child<QPushButton>(&dialog, "GeriYukleBtn")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{kNoRowChosen});
    list->setCurrentItem(list->topLevelItem(0));
    child<QPushButton>(&dialog, "GeriYukleBtn")->click();
    EXPECT_EQ(status(&dialog), kRestoreDone);
    test::SaveScreenshot(&dialog, QStringLiteral("geriyukle_tamam"));
    // Reconnecting and counting one branch shows the data came from the backup.
    genel.Connect(ConnectMode::Server, {}, kPassword);
    EXPECT_EQ(branches(), 1);
}

TEST_F(BackupWindowsTest, TheManualPageShowsTheChosenRecordAndRestoresFromItsFolder)
{
    backUpThroughDialog();
    exec("DELETE FROM SUBE");
    genel.Disconnect();
    // The manual page reads the record stored inside the set folder itself.
    const QString record = program.filePath("YEDEK/20261213_0905/BACKUP_20261213_0905.IBD");

    RestoreDialog dialog(module);
    dialog.show();
    // Tab 1 is the manual page, which takes a record file instead of a list row.
    dialog.tabs()->setCurrentIndex(1);
    // A record path that does not exist is refused with a message when restore is clicked.
    dialog.chooseRecordFile(program.filePath("yok.IBD"));
    child<QPushButton>(&dialog, "GeriYukleBtn")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{kRecordFileMissing});

    dialog.chooseRecordFile(record);
    // Collects every label on the manual page, so the check does not depend on which label shows
    // which field.
    const QStringList shown = [&] {
        QStringList texts;
        for (QLabel* l : dialog.tabs()->widget(1)->findChildren<QLabel*>())
            texts << l->text();
        return texts;
    }();
    EXPECT_TRUE(shown.contains(kManualType));
    EXPECT_TRUE(shown.contains(QStringLiteral("13.12.2026")));
    test::SaveScreenshot(&dialog, QStringLiteral("geriyukle_manuel"));
    child<QPushButton>(&dialog, "GeriYukleBtn")->click();
    EXPECT_EQ(status(&dialog), kRestoreDone);
    genel.Connect(ConnectMode::Server, {}, kPassword);
    EXPECT_EQ(branches(), 1);
}

TEST_F(BackupWindowsTest, ResettingTheRecordsAsksFirst)
{
    backUpThroughDialog();
    genel.Disconnect();
    RestoreDialog dialog(module);
    dialog.show();
    // The answer is queued before the click; No must leave the records in place.
    dialogs.answer(DialogAnswer::No);
    child<QToolButton>(&dialog, "SifirlaBtn")->click();
    EXPECT_EQ(dialog.list()->topLevelItemCount(), 1);
    dialogs.answer(DialogAnswer::Yes);
    child<QToolButton>(&dialog, "SifirlaBtn")->click();
    EXPECT_EQ(dialog.list()->topLevelItemCount(), 0);
    // The question is asked on both clicks, whatever the answer.
    EXPECT_EQ(dialogs.texts(), (QStringList{kResetQuestion, kResetQuestion}));
    // With the list empty the restore button reports that there are no backups.
    child<QPushButton>(&dialog, "GeriYukleBtn")->click();
    EXPECT_EQ(dialogs.texts().last(), kNoBackupRows);
}

TEST_F(BackupWindowsTest, TheMenusRestoreClosesTheDatabasesAndOpensThemAgain)
{
    backUpThroughDialog();
    // The row is deleted while still connected; module.restore must do the disconnecting itself.
    exec("DELETE FROM SUBE");
    bool shownClosed = false;
    // The hook stands in for showing the restore window and records whether the databases were
    // closed when it ran.
    module.hooks.showRestore = [&] {
        shownClosed = !genel.isConnected();
        RestoreDialog dialog(module);
        dialog.show();
        dialog.list()->setCurrentItem(dialog.list()->topLevelItem(0));
        dialog.restore();
        EXPECT_EQ(status(&dialog), kRestoreDone);
    };
    module.restore();
    EXPECT_TRUE(shownClosed);
    // After the hook returns, restore must have reconnected and read the settings dataset again.
    EXPECT_TRUE(genel.isConnected());
    EXPECT_TRUE(genel.Ayar_Ds.isActive()) << "the settings are read again";
    EXPECT_EQ(branches(), 1);
}

TEST_F(BackupWindowsTest, TheAutomaticCheckBacksUpWhenDueAndWritesTheDate)
{
    int shown = 0;
    // The hook replaces the automatic window and runs the backup itself, counting how often a
    // backup was due.
    module.hooks.showAutoBackup = [&](const BackupRequest& r) {
        ++shown;
        EXPECT_EQ(module.runBackup(r, {}).outcome, BackupOutcome::Done);
    };
    const QString stamp = AutoBackupStampPath(IniFolder());
    // With no stamp file the first check is due at once, and the backup writes that day's date
    // into the stamp.
    module.autoBackupCheck(QDate(2026, 12, 13));
    EXPECT_EQ(shown, 1) << "no Yedek.ZEK: at once";
    EXPECT_EQ(ReadAutoBackupStamp(stamp)->date, QStringLiteral("13.12.2026"));
    // A second check on the same day finds the fresh date and does nothing.
    module.autoBackupCheck(QDate(2026, 12, 13));
    EXPECT_EQ(shown, 1);
    // The next day is due again under the interval of the saved settings.
    module.autoBackupCheck(QDate(2026, 12, 14));
    EXPECT_EQ(shown, 2);

    WorkstationSettings off = LoadWorkstationSettings();
    // With automatic backup turned off in the settings no check backs up, however long since the
    // last one.
    off.autoBackup = false;
    SaveWorkstationSettings(off);
    module.autoBackupCheck(QDate(2027, 1, 1));
    EXPECT_EQ(shown, 2);
}

TEST_F(BackupWindowsTest, TheMaintenanceDialogAsksTwiceRebuildsAndWritesItsLog)
{
    // The run works with the databases disconnected; the end reconnects to check the data.
    genel.Disconnect();
    QStringList opened;
    // Replaces opening the log with recording its path.
    module.openFile = [&](const QString& f) { opened << f; };
    // 64 KiB of x is listed as a database but cannot be rebuilt, which makes the run incomplete.
    test::writeBytes(program.dataPath() + "/BOZUK.FDB", QByteArray(64 * 1024, 'x'));
    const QString log = program.dataPath() + "/DBRepair.Log";
    MaintenanceDialog dialog(module, module.dataFolder(), log);
    dialog.show();
    QListWidget* files = dialog.files();
    // Three database files are listed, the broken one included, and every one starts checked.
    ASSERT_EQ(files->count(), 3);
    for (int i = 0; i < files->count(); ++i)
        EXPECT_EQ(files->item(i)->checkState(), Qt::Checked);
    test::SaveScreenshot(&dialog, QStringLiteral("bakim"));

    // No to the first question stops before any work and leaves the dialog open.
    dialogs.answer(DialogAnswer::No);
    child<QPushButton>(&dialog, "BaslaBtn")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{kMaintenanceStartQuestion});
    EXPECT_TRUE(dialog.isVisible());

    dialogs.clear();
    // Two Yes answers pass the start and users questions; the later messages need no answer.
    dialogs.answer(DialogAnswer::Yes);
    dialogs.answer(DialogAnswer::Yes);
    child<QPushButton>(&dialog, "BaslaBtn")->click();
    // After the incomplete warning, the final message appends the saved log path.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{kMaintenanceStartQuestion, kMaintenanceUsersQuestion, kMaintenanceIncomplete,
                           kMaintenanceDone + kMaintenanceLogSaved.arg(log)}));
    EXPECT_EQ(opened, QStringList{log});
    // Rebuilt files are unchecked, so only the one that failed stays checked.
    EXPECT_EQ(files->item(0)->checkState(), Qt::Checked) << "BOZUK.FDB could not be rebuilt";
    EXPECT_EQ(files->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(files->item(2)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(QFileInfo::exists(log));
    // A finished run closes the dialog.
    EXPECT_FALSE(dialog.isVisible());
    genel.Connect(ConnectMode::Server, {}, kPassword);
    // The branch row survives the rebuild.
    EXPECT_EQ(branches(), 1);
}
