// tervona-admin layout: dumping layouts as JSON and rendering them over
// queries of a database to PDF.
#include "admin_run.h"
#include "common/folders.h"
#include "data/database_creation.h"
#include "data/database_names.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "designer/layoutdoc/brp_file.h"
#include "designer/layoutdoc/rap_file.h"
#include "maintenance/admin_commands.h"
#include "pdf_text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
namespace ld = tervona::layoutdoc;

namespace {

using Result = test::AdminResult;

Result run(const QStringList& args)
{
    return test::runAdmin(args);
}

QString shipped(const char* name)
{
    // The path of a layout shipped with the program, taken from the Defdizayn folder of the source
    // tree whose location is fixed at build time.
    return QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/") + QLatin1String(name);
}

using test::containsText;
using test::pdfLines;

} // namespace

TEST(LayoutDump, ShowsEveryFieldOfALayout)
{
    // Dump prints the whole layout as one JSON object on stdout. The test checks the kind, the
    // header's table name, the band count and that one item is bound to the field "ADI-Adı".
    const Result r = run({"layout", "dump", shipped("UYEKART.RAP")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json["kind"].toString(), QStringLiteral("rap"));
    EXPECT_EQ(json["header"].toObject()["table"].toString(), QStringLiteral("Üye Kartı"));
    EXPECT_EQ(json["bands"].toArray().size(), 7);
    const QJsonArray items = json["items"].toArray();
    ASSERT_FALSE(items.isEmpty());
    bool found = false;
    // The check does not depend on item order: found stays true once any item matches.
    for (const QJsonValue& v : items)
        found = found || v.toObject()["field"].toString() == QStringLiteral("ADI-Adı");
    EXPECT_TRUE(found);
}

TEST(LayoutDump, MergedLayoutsAndBadFiles)
{
    QTemporaryDir dir;
    const QString brp = dir.filePath(QStringLiteral("m.brp"));
    // The empty middle name is dropped, so dump reports 2 names. Paths are resolved against the
    // .brp file's own folder, so entry 1 is C.rap inside dir.
    ASSERT_TRUE(ld::writeMergedLayoutFile(brp, {"A.rap", "", "C.rap"}));
    Result r = run({"layout", "dump", brp});
    ASSERT_EQ(r.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json["names"].toArray().size(), 2);
    EXPECT_EQ(json["paths"].toArray()[1].toString(), dir.filePath(QStringLiteral("C.rap")));

    QFile bad(dir.filePath(QStringLiteral("bad.rap")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 3000 bytes of 0xFF cannot be read as a layout. For this file and for a path that does not
    // exist, dump must give status 2, put a message on stderr and print nothing on stdout.
    bad.write(QByteArray(3000, '\xFF'));
    bad.close();
    for (const QString& file : {bad.fileName(), dir.filePath(QStringLiteral("yok.rap"))}) {
        r = run({"layout", "dump", file});
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    // A dump with no file and an unknown layout subcommand are both refused with status 2.
    EXPECT_EQ(run({"layout", "dump"}).status, 2);
    EXPECT_EQ(run({"layout", "yap"}).status, 2);
}

class LayoutRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data")));
        CreateDatabasesIfMissing(dir.filePath(QStringLiteral("Data")), QStringLiteral("masterkey"));
        fb::Connection c;
        c.setDatabaseName(serverDatabaseName(dir.filePath(QStringLiteral("Data")), kMainDatabaseFile));
        c.setParams({"user_name=SYSDBA", "password=masterkey", "lc_ctype=WIN1254"});
        c.open();
        fb::Transaction t(c);
        // AYAR is emptied before one row is inserted, so the settings row a layout shows by
        // default is exactly this union name.
        fb::Statement::run(c, t, QStringLiteral("DELETE FROM AYAR"));
        fb::Statement::run(c, t, QStringLiteral("INSERT INTO AYAR (BLAYARKODU, SENDIKAADI) VALUES (1, 'EĞİTİM İŞ SENDİKASI')"));
        // Inserts 30 members with keys and numbers 1 to 30, named ŞÜKRÜ1 to ŞÜKRÜ30 in branch
        // BURSA, so a render can be checked for the last name and for a count of 30.
        fb::Statement::run(c, t, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INT = 1; BEGIN WHILE (I <= 30) DO BEGIN "
            "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, SUBEADI) VALUES (:I, :I, 'ŞÜKRÜ' || :I, 'ÇELİK', 'BURSA'); "
            "I = I + 1; END END"));
        t.commit();
        c.close();
    }
    // Clears the program folder so that later tests in this process start without the one used
    // here.
    void TearDown() override { setProgramFolder({}); }

    QStringList base(const QString& layout)
    {
        // The PDF always goes to cikti.pdf in the temporary folder; callers append the --table
        // option the layout needs.
        return {"layout", "render", layout, "--pdf", pdf, "--program-folder", dir.path(), "--password", "masterkey"};
    }

    QTemporaryDir dir;
    // This initialiser uses dir, which works only because dir is declared, and so constructed,
    // before pdf.
    QString pdf = dir.filePath(QStringLiteral("cikti.pdf"));
};

TEST_F(LayoutRender, RendersAShippedLayoutOverAQuery)
{
    // --table takes NAME=SQL. The name must match a table the layout uses, here "Üye Listesi".
    const Result r = run(base(shipped("UYELER.RAP")) << "--table"
                                                     << "Üye Listesi=SELECT * FROM UYE ORDER BY BLUYEKODU");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // All 30 rows fit on one page, and the summary on stdout says so.
    EXPECT_TRUE(r.out.contains(QStringLiteral("1 sayfa")));
    const QStringList text = pdfLines(pdf);
    EXPECT_TRUE(containsText(text, QStringLiteral("ŞÜKRÜ30"))) << text.join('\n').toStdString();
    EXPECT_TRUE(containsText(text, QStringLiteral("EĞİTİM İŞ SENDİKASI"))) << "the settings row by default";
    EXPECT_TRUE(containsText(text, QStringLiteral("Listelenen Kayıt Adedi : 30")));
}

TEST_F(LayoutRender, RefusesWhatItCannotDo)
{
    struct Case {
        const char* name;
        QStringList extra;
        const char* message;
    };
    // A missing table gets a message naming the table, a statement other than SELECT is refused,
    // an empty name gets the NAME=SQL usage hint, and an unknown database table is named in the
    // error. After each case no PDF may exist.
    const Case cases[] = {
        {"table not given", {}, "Üye Listesi"},
        {"not a query", {"--table", "Üye Listesi=DELETE FROM UYE"}, "SELECT"},
        {"no name", {"--table", "=SELECT 1 FROM RDB$DATABASE"}, "AD=SQL"},
        {"bad sql", {"--table", "Üye Listesi=SELECT * FROM YOKTABLO"}, "YOKTABLO"},
    };
    for (const Case& c : cases) {
        const Result r = run(base(shipped("UYELER.RAP")) << c.extra);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << c.name;
    }
    // A wrong database password is refused with a message containing "Parolası".
    const Result wrong = run({"layout", "render", shipped("UYELER.RAP"), "--pdf", pdf, "--program-folder", dir.path(),
                              "--password", "yanlis", "--table", "Üye Listesi=SELECT * FROM UYE"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("Parolası")));
    // nothing was deleted by the refused statement
    EXPECT_EQ(run(base(shipped("UYELER.RAP")) << "--table" << "Üye Listesi=SELECT * FROM UYE").status, 0);
    EXPECT_TRUE(containsText(pdfLines(pdf), QStringLiteral("ŞÜKRÜ30")));
}

// The installed program: dump needs no display, render brings its own
// off-screen platform; run as root from a console (no session runtime
// folder) it says nothing about that.
TEST_F(LayoutRender, ThroughTheAdminProgram)
{
    // Runs the installed admin binary as a separate process instead of through the in-process
    // runner.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing the platform, display and runtime-folder variables makes the run look like one from
    // a bare console. TMPDIR points at a temporary folder of the test's own.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QTemporaryDir temp;
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TERVONA_ADMIN_PATH), base(shipped("NAKILLISTESI.rap"))
                                                     << "--table"
                                                     << "Tayin Bilgileri=SELECT * FROM UYE WHERE BLUYEKODU < 3");
    // Rendering goes through a real process and database, so the run gets up to 60 seconds.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << errors.toStdString();
    // Without XDG_RUNTIME_DIR the program must not print a warning about it on stderr.
    EXPECT_FALSE(errors.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << errors.toStdString();
    EXPECT_TRUE(containsText(pdfLines(pdf), QStringLiteral("TAYİN LİSTESİ")));
}
