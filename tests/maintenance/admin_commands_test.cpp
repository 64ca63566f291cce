#include "admin_run.h"
#include "common/folders.h"
#include "data/database_creation.h"
#include "maintenance/admin_commands.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

using Result = test::AdminResult;

Result run(const QStringList& args)
{
    return test::runAdmin(args);
}

class AdminCommandsTest : public ::testing::Test {
protected:
    // The commands take the variable when no folder is given.
    void SetUp() override { qunsetenv("TERVONA_PROGRAM_DIR"); }
    void TearDown() override { setProgramFolder({}); }
    QString folder() const { return dir.path(); }
    QString dataFile(const QString& name) const { return dir.filePath("Data/" + name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(AdminCommandsTest, InitCreatesBothDatabasesOnceAndInfoReadsThem)
{
    Result r = run({"init", "--program-folder", folder(), "--password", "geheim"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(dataFile("TERVONA.FDB")));
    EXPECT_TRUE(QFile::exists(dataFile("DOSYA.FDB")));

    const QByteArray before = [&] {
        QFile f(dataFile("TERVONA.FDB"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    r = run({"init", "--program-folder", folder(), "--password", "other"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("zaten var"));
    QFile f(dataFile("TERVONA.FDB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "an existing database is never touched";

    r = run({"info", "--program-folder", folder(), "--password", "geheim"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Yapı sürümü (ODS): 12.0")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression("UYE +0\\n")));

    r = run({"info", "--program-folder", folder(), "--password", "yanlış"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("Hatalı Kullanıcı Adı veya Parolası!."));

    r = run({"password", "--program-folder", folder(), "--password", "geheim", "--new", "yeni"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(run({"info", "--program-folder", folder(), "--password", "geheim"}).status, 2);
    EXPECT_EQ(run({"info", "--program-folder", folder(), "--password", "yeni"}).status, 0);
}

TEST_F(AdminCommandsTest, InitLeavesNothingHalfCreated)
{
    QDir(folder()).mkpath("Data");
    QFile docs(dataFile("DOSYA.FDB"));
    ASSERT_TRUE(docs.open(QIODevice::WriteOnly));
    docs.close();
    const Result r = run({"init", "--program-folder", folder(), "--password", "geheim"});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(QFile::exists(dataFile("TERVONA.FDB")));
}

TEST_F(AdminCommandsTest, InitMakesAMissingProgramFolder)
{
    const QString fresh = dir.filePath("yeni/kurulum");
    const Result r = run({"init", "--program-folder", fresh, "--password", "geheim"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(fresh + "/Data/TERVONA.FDB"));
    EXPECT_TRUE(QFile::exists(fresh + "/Data/DOSYA.FDB"));

    // a file where the folder should be is not made into one
    QFile file(dir.filePath("dosya"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Result onFile = run({"init", "--program-folder", file.fileName(), "--password", "geheim"});
    EXPECT_EQ(onFile.status, 2);
    EXPECT_TRUE(onFile.err.contains("Program klasörü bulunamadı")) << onFile.err.toStdString();
    const Result blocked = run({"init", "--program-folder", file.fileName() + "/alt", "--password", "geheim"});
    EXPECT_EQ(blocked.status, 2);
    EXPECT_TRUE(blocked.err.contains("Program klasörü oluşturulamadı")) << blocked.err.toStdString();
}

// The installed starter sets TERVONA_PROGRAM_DIR to the user's program
// folder; an option given still wins.
TEST_F(AdminCommandsTest, WithoutAFolderOptionTheProgramFolderVariableServes)
{
    const QString fresh = dir.filePath("kullanici/tervona");
    qputenv("TERVONA_PROGRAM_DIR", QFile::encodeName(fresh));
    const Result r = run({"init", "--password", "geheim"});
    const Result other = run({"init", "--program-folder", dir.filePath("diger"), "--password", "geheim"});
    qunsetenv("TERVONA_PROGRAM_DIR");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(fresh + "/Data/TERVONA.FDB"));
    ASSERT_EQ(other.status, 0) << other.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("diger/Data/TERVONA.FDB")));
}

TEST_F(AdminCommandsTest, UpgradeBringsAnOldDatabaseUpToDate)
{
    QDir(folder()).mkpath("Data");
    CreateMainDatabase(dataFile("TERVONA.FDB"), "geheim", MainDatabaseKind::BeforeUpgrades);
    CreateDocumentsDatabase(dataFile("DOSYA.FDB"), "geheim");
    Result r = run({"upgrade", "--program-folder", folder(), "--password", "geheim"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    r = run({"info", "--program-folder", folder(), "--password", "geheim"});
    EXPECT_TRUE(r.out.contains("DEGISTIRLENLER")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression("AYAR +1\\n"))) << "the settings row was created";
}

TEST_F(AdminCommandsTest, BadCallsExitWithTwoAndSayWhy)
{
    struct Case {
        QStringList args;
        const char* says;
    } cases[] = {
        {{}, "Bir komut verilmeli."},
        {{"frobnicate", "--program-folder", "/tmp", "--password", "x"}, "Bilinmeyen komut"},
        {{"info", "--program-folder", "/tmp"}, "--password verilmeli."},
        {{"info", "--password", "x"}, "--program-folder ya da --database verilmeli."},
        {{"info", "--program-folder", "/yok/boyle/bir/klasor", "--password", "x"}, "Program klasörü bulunamadı"},
        {{"upgrade", "--program-folder", "/tmp", "--password", "x", "--bogus"}, "bogus"},
        {{"password", "--program-folder", "/tmp", "--password", "x"}, "--new ile yeni parola verilmeli."},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
    const Result missing = run({"info", "--program-folder", folder(), "--password", "x"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("Veritabanı dosyası bulunamadı")) << missing.err.toStdString();
}

TEST_F(AdminCommandsTest, TheProgramReportsItsStatus)
{
    QProcess p;
    p.start(TERVONA_ADMIN_PATH, {"info", "--program-folder", folder(), "--password", "x"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("Veritabanı dosyası bulunamadı"));
}
