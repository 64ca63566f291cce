/*
 * Checks how workstation settings are read from and written to an INI file. Absent or unreadable
 * input falls back to defaults, and every field survives a save followed by a load. Saving keeps
 * keys and sections the settings do not own. The default file sits under the program folder's
 * Data/Ini folder and is found whatever the case of its name. Each fixture test gets its own
 * temporary folder, and tests that call setProgramFolder set it back to empty afterwards so later
 * tests do not see their folder.
 */
#include "file_bytes.h"
#include "common/folders.h"
#include "common/workstation_settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tervona {
using tervona::test::readBytes;
using tervona::test::writeBytes;

namespace {

// The defaults every failed or partial read is compared against; blackAndWhitePrinting stays an
// empty optional rather than false, and YaziciRenk then reads as false.
void expectDefaults(const WorkstationSettings& s)
{
    EXPECT_TRUE(s.serverMode);
    EXPECT_EQ(s.serverName, QStringLiteral("192.168.0.1"));
    EXPECT_EQ(s.databaseFolder, QStringLiteral("C:\\KAVRELON\\TERVONA5\\DATA"));
    EXPECT_EQ(s.protocol, QStringLiteral("TCP/IP"));
    EXPECT_TRUE(s.autoBackup);
    EXPECT_EQ(s.backupFolder, DefaultBackupFolder());
    EXPECT_EQ(s.backupPeriod, 0);
    EXPECT_TRUE(s.lastUserName.isEmpty());
    EXPECT_TRUE(s.rememberedPassword.isEmpty());
    EXPECT_FALSE(s.rememberPassword);
    EXPECT_TRUE(s.shiftedAdministratorPassword.isEmpty());
    EXPECT_FALSE(s.blackAndWhitePrinting.has_value());
    EXPECT_FALSE(YaziciRenk(s));
}

class WorkstationSettingsTest : public testing::Test {
protected:
    // The file lives inside the temporary folder, so it disappears with the fixture and is absent
    // until a test writes it.
    QString path() const { return dir_.filePath(QStringLiteral("Ayar.Ini")); }
    QTemporaryDir dir_;
};

TEST_F(WorkstationSettingsTest, MissingFileReadsAsDefaults)
{
    expectDefaults(LoadWorkstationSettings(path()));
}

TEST_F(WorkstationSettingsTest, GarbageFileReadsAsDefaults)
{
    QByteArray garbage;
    // Deterministic byte noise with no usable section or key, so a failure repeats the same way on
    // every run.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919 + 13) % 251));
    writeBytes(path(), garbage);
    expectDefaults(LoadWorkstationSettings(path()));
}

TEST_F(WorkstationSettingsTest, MissingKeysAndUnreadableValuesReadAsDefaults)
{
    // Each key tests one case: unreadable ServerClient, YEDEKTURU and RENKLER values keep their
    // defaults, OTOYEDEK=0 and ServerAdi are taken, and the database folder key is absent
    // altogether.
    writeBytes(path(), "[Ayar]\r\nServerClient=belki\r\nYEDEKTURU=haftalik\r\nOTOYEDEK=0\r\n"
                       "ServerAdi=SUNUCU\r\nRENKLER=renkli\r\n");
    const WorkstationSettings s = LoadWorkstationSettings(path());
    EXPECT_TRUE(s.serverMode);
    EXPECT_EQ(s.backupPeriod, 0);
    EXPECT_FALSE(s.autoBackup);
    EXPECT_EQ(s.serverName, QStringLiteral("SUNUCU"));
    EXPECT_EQ(s.databaseFolder, QStringLiteral("C:\\KAVRELON\\TERVONA5\\DATA"));
    EXPECT_FALSE(s.blackAndWhitePrinting.has_value());
}

TEST_F(WorkstationSettingsTest, EverySettingSurvivesSaveAndLoad)
{
    WorkstationSettings s;
    s.serverMode = false;
    s.serverName = QStringLiteral("MERKEZ-SUNUCU");
    s.databaseFolder = QStringLiteral("/srv/tervona/data");
    s.protocol = QStringLiteral("NetBEUI");
    s.autoBackup = false;
    s.backupFolder = QStringLiteral("D:\\YEDEK ŞUBE");
    s.backupPeriod = 2;
    s.lastUserName = QStringLiteral("AYŞE");
    s.rememberedPassword = QStringLiteral("x");
    s.rememberPassword = true;
    // The password goes in through SetAdministratorPassword, so the stored field holds the shifted
    // form and AdministratorPassword must undo it on the way back.
    SetAdministratorPassword(s, QStringLiteral("şifreöëõø"));
    s.blackAndWhitePrinting = true;

    ASSERT_TRUE(SaveWorkstationSettings(s, path()));
    const WorkstationSettings back = LoadWorkstationSettings(path());
    // The comparison covers every field at once, including the optional printing flag and the
    // shifted password.
    EXPECT_EQ(back, s);
    EXPECT_EQ(AdministratorPassword(back), QStringLiteral("şifreöëõø"));
    EXPECT_TRUE(YaziciRenk(back));

    const QByteArray bytes = readBytes(path());
    EXPECT_TRUE(bytes.startsWith("[Ayar]\r\n"));
    // The name is written as single-byte text between AY and E, not as UTF-8, and lines end in CR
    // LF.
    EXPECT_TRUE(bytes.contains("\r\nUSERNAME=AY\xDE" "E\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nServerClient=0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nYEDEKTURU=2\r\n"));
    // The plain password, in the same single-byte form, must not appear anywhere in the file.
    EXPECT_FALSE(bytes.contains("\xFE" "ifre")) << "the password is stored shifted";

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    // The saved file is readable and writable by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(WorkstationSettingsTest, SavingKeepsForeignKeysAndAHandWrittenRenkler)
{
    // RENKLER=1 is hand-written, SMSKULLANICI is a key the settings do not model, and [Baska] is a
    // foreign section.
    writeBytes(path(), "[Ayar]\r\nRENKLER=1\r\nSMSKULLANICI=sube1\r\n[Baska]\r\nX=y\r\n");
    WorkstationSettings s = LoadWorkstationSettings(path());
    ASSERT_EQ(s.blackAndWhitePrinting, std::optional<bool>(true));
    // With the optional emptied, saving must leave the file's existing RENKLER line as it was
    // rather than remove or rewrite it.
    s.blackAndWhitePrinting.reset();
    s.serverName = QStringLiteral("YENI");
    ASSERT_TRUE(SaveWorkstationSettings(s, path()));

    const QByteArray bytes = readBytes(path());
    EXPECT_TRUE(bytes.contains("RENKLER=1\r\n"));
    EXPECT_TRUE(bytes.contains("SMSKULLANICI=sube1\r\n"));
    EXPECT_TRUE(bytes.contains("[Baska]\r\nX=y\r\n"));
    EXPECT_EQ(LoadWorkstationSettings(path()).serverName, QStringLiteral("YENI"));
}

TEST_F(WorkstationSettingsTest, DefaultFileIsAyarIniInTheIniFolder)
{
    // Points the default location at the temporary folder so the no-argument save resolves to
    // Data/Ini/Ayar.Ini beneath it.
    setProgramFolder(dir_.path());
    WorkstationSettings s;
    s.lastUserName = QStringLiteral("YETKILI");
    ASSERT_TRUE(SaveWorkstationSettings(s));
    setProgramFolder(QString());

    const QString expected = dir_.filePath(QStringLiteral("Data/Ini/Ayar.Ini"));
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_EQ(LoadWorkstationSettings(expected).lastUserName, QStringLiteral("YETKILI"));
}

} // namespace
TEST(WorkstationSettingsFile, IsFoundWhateverTheCaseOfItsName)
{
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    // The file is written in capitals, unlike the Ayar.Ini spelling a new file gets.
    writeBytes(IniFolder() + "AYAR.INI", "[Ayar]\r\nServerClient=0\r\nServerAdi=srv\r\n");
    EXPECT_EQ(WorkstationSettingsPath(), IniFolder() + "AYAR.INI");
    const WorkstationSettings s = LoadWorkstationSettings();
    EXPECT_FALSE(s.serverMode);
    EXPECT_EQ(s.serverName, QStringLiteral("srv"));
    EXPECT_TRUE(SaveWorkstationSettings(s));
    // Saving rewrites the file found in capitals instead of creating a second file with the
    // default spelling.
    EXPECT_FALSE(QFile::exists(IniFolder() + "Ayar.Ini")) << "the one file is rewritten, no second one made";
    setProgramFolder({});
}

} // namespace tervona
