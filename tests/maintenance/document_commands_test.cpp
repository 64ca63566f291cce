// tervona-admin document: many files stored for a member at once, listed
// and written out again, on the program folder's databases.
#include "admin_run.h"
#include "admin_session.h"
#include "file_bytes.h"

#include "data/fb/fb_statement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

class DocumentCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Member 57 is the one every successful case stores files under; member 99 in the refusal
        // cases is never inserted, so it stands for a member that does not exist.
        s.exec("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI) VALUES (57, 'AHMET', 'YILMAZ')");
    }
    AdminResult document(const QStringList& args)
    {
        // The program folder and password go after the caller's arguments, so each test gives only
        // the subcommand and its own options.
        return runAdmin(QStringList{"document"} + args + QStringList{"--program-folder", s.folder.path(), "--password", "geheim"});
    }
    QString userFile(const QString& name, const QByteArray& bytes)
    {
        // The bytes are written into the test's temporary folder first and the path is returned,
        // so the call can sit directly inside an argument list.
        writeBytes(files.filePath(name), bytes);
        return files.filePath(name);
    }

    AdminSession s;
    QTemporaryDir files;
};

} // namespace

TEST_F(DocumentCommandsTest, AddListAndGet)
{
    // "dilekçe " is 9 bytes in UTF-8 (ç takes two), so the letter is 45000 bytes of repeated text.
    // Text this repetitive shrinks a lot when compressed.
    const QByteArray letter = QByteArray("dilekçe ").repeated(5000);
    // The middle path is never written, so the run ends with status 2. The two files that do exist
    // are still stored and reported as "2 dosya eklendi".
    AdminResult r = document({"add", "--member", "57", userFile("dilekce.txt", letter), files.filePath("yok.pdf"),
                              userFile("ek.tvt", "ek")});
    EXPECT_EQ(r.status, 2) << "a file was missing";
    EXPECT_EQ(r.out, "2 dosya eklendi.\n");
    EXPECT_TRUE(r.err.contains("yok.pdf")) << r.err.toStdString();

    r = document({"list", "--member", "57"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList rows = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2);
    // Each list row is tab-separated. The test reads column 0 as the key that get takes, column 1
    // as the file name and column 4 as the stored size.
    const QStringList first = rows[0].split('\t');
    EXPECT_EQ(first.value(1), "dilekce.txt");
    EXPECT_LT(first.value(4).toLongLong(), letter.size()) << "stored compressed";

    const QString out = files.filePath("geri.txt");
    r = document({"get", "--key", first.value(0), "--out", out});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(readBytes(out), letter);
}

TEST_F(DocumentCommandsTest, RefusesWhatItCannotDo)
{
    {
        // This row is written straight into the file database, bypassing add, so its FILEDATA is
        // not in the form add stores. Get on key 9 must refuse it with a message containing
        // "bozuk".
        fb::Transaction t(s.dosya.Dosya_DB);
        fb::Statement::run(s.dosya.Dosya_DB, t,
                           "INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, FILEDATA) VALUES (9, 'UYEDS_57', 'b.txt', 'bozuk')");
        t.commit();
    }
    const QString out = files.filePath("b.txt");
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"add", "--member", "99", "x"}, "bulunamadı"},
        {{"add", "--member", "57"}, "verilmeli"},
        {{"list"}, "--member"},
        {{"get", "--key", "1234", "--out", out}, "bulunamadı"},
        {{"get", "--key", "9", "--out", out}, "bozuk"},
        {{"get", "--key", "abc", "--out", out}, "pozitif"},
        {{"remove"}, "Bilinmeyen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const AdminResult r = document(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // Every get case writes to the same output path, so this shows that none of the refused gets,
    // including the one on corrupt data, left a file behind.
    EXPECT_FALSE(QFile::exists(out)) << "no half-written file";
}
