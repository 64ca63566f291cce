/*
 * Tests the administrator commands through test::runAdmin, which runs RunAdminCommand in this
 * process and captures its status and both text streams. One test instead starts the built program
 * found at TERVONA_ADMIN_PATH. Each test gets a fresh temporary folder as its program folder, and
 * the database files are looked for in its Data subfolder. Success is expected as status 0, and
 * every failure as status 2 with a message on the error stream. SetUp clears the program folder
 * variable and TearDown clears the program folder setting, so no folder carries over from one test
 * to the next.
 */
#include "admin_run.h"
#include "common/folders.h"
#include "data/database_creation.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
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

// Shorthand so that each case reads as a plain argument list.
Result run(const QStringList& args)
{
    return test::runAdmin(args);
}

class AdminCommandsTest : public ::testing::Test {
protected:
    // The commands take the variable when no folder is given.
    void SetUp() override { qunsetenv("TERVONA_PROGRAM_DIR"); }
    // Clears any program folder set during the test, so the next test starts without one.
    void TearDown() override { setProgramFolder({}); }
    QString folder() const { return dir.path(); }
    QString dataFile(const QString& name) const { return dir.filePath("Data/" + name); }
    // Removed together with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(AdminCommandsTest, InitCreatesBothDatabasesOnceAndInfoReadsThem)
{
    Result r = run({"init", "--program-folder", folder(), "--password", "geheim"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(dataFile("TERVONA.FDB")));
    EXPECT_TRUE(QFile::exists(dataFile("DOSYA.FDB")));

    // Captures the main database's bytes after the first init, so the second init can be shown to
    // leave them unchanged byte for byte.
    const QByteArray before = [&] {
        QFile f(dataFile("TERVONA.FDB"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A second init on the same folder must fail with status 2 rather than overwrite, even with a
    // different password.
    r = run({"init", "--program-folder", folder(), "--password", "other"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("zaten var"));
    QFile f(dataFile("TERVONA.FDB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "an existing database is never touched";

    r = run({"info", "--program-folder", folder(), "--password", "geheim"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // info lists tables with their row counts; the pattern expects UYE with zero rows right after
    // a fresh init.
    EXPECT_TRUE(r.out.contains("Yapı sürümü (ODS): 12.0")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression("UYE +0\\n")));

    r = run({"info", "--program-folder", folder(), "--password", "yanlış"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("Hatalı Kullanıcı Adı veya Parolası!."));

    // After the password change, the old password is refused and the new one is accepted.
    r = run({"password", "--program-folder", folder(), "--password", "geheim", "--new", "yeni"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(run({"info", "--program-folder", folder(), "--password", "geheim"}).status, 2);
    EXPECT_EQ(run({"info", "--program-folder", folder(), "--password", "yeni"}).status, 0);
}

TEST_F(AdminCommandsTest, InitLeavesNothingHalfCreated)
{
    // An empty documents database file already in place makes init fail, and the main database
    // must then not be left behind on its own.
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
    // A regular file given as the program folder is reported as not found, and a path below that
    // file as not creatable; neither run turns the file into a folder.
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
    // r relies on the variable alone. other gives the option while the variable is still set,
    // which shows that the option wins. The variable is unset before any ASSERT can return early.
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
    // Builds a main database in its form from before the upgrades, plus a documents database, so
    // that upgrade has something to bring up to date.
    CreateMainDatabase(dataFile("TERVONA.FDB"), "geheim", MainDatabaseKind::BeforeUpgrades);
    CreateDocumentsDatabase(dataFile("DOSYA.FDB"), "geheim");
    Result r = run({"upgrade", "--program-folder", folder(), "--password", "geheim"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    r = run({"info", "--program-folder", folder(), "--password", "geheim"});
    EXPECT_TRUE(r.out.contains("DEGISTIRLENLER")) << r.out.toStdString();
    // One AYAR row is expected after the upgrade, and DEGISTIRLENLER must now appear in info's
    // listing.
    EXPECT_TRUE(r.out.contains(QRegularExpression("AYAR +1\\n"))) << "the settings row was created";
}

TEST_F(AdminCommandsTest, BadCallsExitWithTwoAndSayWhy)
{
    // Each case pairs an argument list with a fragment that its error text must contain.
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
    // A program folder that exists but has no database files in Data fails on the missing
    // database.
    const Result missing = run({"info", "--program-folder", folder(), "--password", "x"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("Veritabanı dosyası bulunamadı")) << missing.err.toStdString();
}

TEST_F(AdminCommandsTest, TheProgramReportsItsStatus)
{
    QProcess p;
    // Runs the built executable, so the real process's exit code and standard error are checked
    // and not just RunAdminCommand's return value.
    p.start(TERVONA_ADMIN_PATH, {"info", "--program-folder", folder(), "--password", "x"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("Veritabanı dosyası bulunamadı"));
}

// The member history printed as the card lists it, as tab-separated
// text: one member's changes the latest first, or all from a day on.
TEST_F(AdminCommandsTest, HistoryPrintsTheChangesAsTabSeparatedText)
{
    ASSERT_EQ(run({"init", "--program-folder", folder(), "--password", "geheim"}).status, 0);
    {
        // Writes directly as SYSDBA with the WIN1254 character set. The block closes the
        // connection before the history command opens the same database.
        fb::Connection c;
        c.setDatabaseName(dataFile("TERVONA.FDB"));
        c.setParams({"user_name=SYSDBA", "password=geheim", "lc_ctype=WIN1254"});
        c.open();
        fb::Transaction t(c);
        // Inserts member 7, updates its address and resignation date, then inserts member 8. The
        // address holds a tab and a CR LF pair to test how they are printed.
        for (const char* sql : {
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU) VALUES (7, 'ŞÜKRÜ', 'GÜL', 'ANK')",
                 "UPDATE UYE SET EVADRESI = 'ÇARŞI' || ASCII_CHAR(9) || 'MAH.' || ASCII_CHAR(13) || ASCII_CHAR(10) "
                 "|| 'NO 5', ISTIFATARIHI = '2024-03-05' WHERE BLUYEKODU = 7",
                 "INSERT INTO UYE (BLUYEKODU, ADI) VALUES (8, 'ZEYNEP')",
             })
            fb::Statement::run(c, t, QString::fromUtf8(sql));
        // Commits before the command runs, so the history command can see these changes.
        t.commit();
        c.close();
    }
    Result r = run({"history", "--program-folder", folder(), "--password", "geheim", "--member", "7"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // One title line plus five change lines for member 7.
    ASSERT_EQ(lines.size(), 1 + 5) << r.out.toStdString();
    EXPECT_EQ(lines[0], QString::fromUtf8("Tarih\tİşlem\tÜye Kodu\tAdı Soyadı\tŞube Kodu\tAlan\tEski Değer\tYeni Değer\t"
                                          "Kullanıcı\tİş İstasyonu"));
    for (const QString& line : lines.mid(1))
        EXPECT_EQ(line.count('\t'), 9) << line.toStdString();
    // Takes columns 1 to 8, leaving out the date and the workstation, whose values depend on when
    // and where the test runs.
    const auto cells = [&](int line) { return lines[line].split('\t').mid(1, 8).join('|'); };
    // The tab becomes one blank and CR LF becomes two: 'ÇARŞI' + ' ' + 'MAH.' + '  ' + 'NO 5'.
    EXPECT_EQ(cells(1), QString::fromUtf8("Değişiklik|7|ŞÜKRÜ GÜL|ANK|Ev Adresi||ÇARŞI MAH.  NO 5|SYSDBA"))
        << "the latest change first, line breaks and tabs as blanks";
    // The date stored as 2024-03-05 is printed in dd.MM.yyyy form.
    EXPECT_EQ(cells(2), QString::fromUtf8("Değişiklik|7|ŞÜKRÜ GÜL|ANK|İstifa Tarihi||05.03.2024|SYSDBA"));
    EXPECT_EQ(cells(3), QString::fromUtf8("Ekleme|7|ŞÜKRÜ GÜL|ANK|Şube Kodu||ANK|SYSDBA"));

    r = run({"history", "--program-folder", folder(), "--password", "geheim", "--since",
             QDate::currentDate().toString("dd.MM.yyyy")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    lines = r.out.split('\n', Qt::SkipEmptyParts);
    // Six changes from today on: member 7's five plus member 8's insert, oldest first.
    ASSERT_EQ(lines.size(), 1 + 6);
    EXPECT_TRUE(lines[1].contains(QString::fromUtf8("\tEkleme\t7\t"))) << "from the day on, in the order made";
    EXPECT_TRUE(lines.last().contains(QString::fromUtf8("\tEkleme\t8\tZEYNEP\t")));
    // Tomorrow, given in yyyy-MM-dd form, which --since also accepts; no change qualifies.
    r = run({"history", "--program-folder", folder(), "--password", "geheim", "--since",
             QDate::currentDate().addDays(1).toString("yyyy-MM-dd")});
    EXPECT_EQ(r.out.split('\n', Qt::SkipEmptyParts).size(), 1) << "titles only";

    const struct {
        QStringList args;
        const char* says;
    } bad[] = {
        {{"history", "--program-folder", folder(), "--password", "geheim"}, "--member ya da --since verilmeli."},
        {{"history", "--program-folder", folder(), "--password", "geheim", "--member", "x"}, "--member bir üye kodu"},
        {{"history", "--program-folder", folder(), "--password", "geheim", "--since", "31.02.2024"}, "--since"},
    };
    for (const auto& c : bad) {
        const Result b = run(c.args);
        EXPECT_EQ(b.status, 2);
        EXPECT_TRUE(b.err.contains(QString::fromUtf8(c.says))) << b.err.toStdString();
    }

    // An older database that no administrator login has brought up to date.
    QTemporaryDir older;
    QDir(older.path()).mkpath("Data");
    // A database in its form from before the upgrades, which the history command refuses because
    // it keeps no member history yet.
    CreateMainDatabase(older.path() + "/Data/TERVONA.FDB", "geheim", MainDatabaseKind::BeforeUpgrades);
    r = run({"history", "--program-folder", older.path(), "--password", "geheim", "--member", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("üye geçmişini henüz tutmuyor"))) << r.err.toStdString();
}
