// Layout files on disk, merged layout files and where layout names lead.
#include "designer/layoutdoc/brp_file.h"
#include "designer/layoutdoc/layout_paths.h"
#include "designer/layoutdoc/layout_text_codec.h"
#include "designer/layoutdoc/rap_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona::layoutdoc;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The bytes on disk equal encodeLayout(d), and reading them back gives a document equal to d, for
// a file name that has Turkish letters and a space.
TEST(LayoutFile, WriteThenReadGivesTheSameLayout)
{
    QTemporaryDir dir;
    LayoutDocument d;
    d.page.table = QStringLiteral("Üye Listesi");
    d.setBandPresent(Band::Detail, true, 23);
    LayoutItem i;
    i.caption = QStringLiteral("Şube Adı");
    d.items = {i, i};
    const QString path = dir.filePath(QStringLiteral("üye listesi.rap"));
    ASSERT_TRUE(writeLayoutFile(path, d));
    EXPECT_EQ(fileBytes(path), encodeLayout(d));
    const LayoutReadResult read = readLayoutFile(path);
    // The result converts to false on failure and then carries the error text.
    ASSERT_TRUE(read) << read.error.toStdString();
    EXPECT_EQ(*read.document, d);
}

TEST(LayoutFile, FailedWriteKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    // The folder "yok" does not exist, so the write fails instead of creating it.
    EXPECT_FALSE(writeLayoutFile(dir.filePath(QStringLiteral("yok/a.rap")), LayoutDocument{}));

    // a folder in the way of the file
    const QString path = dir.filePath(QStringLiteral("b.rap"));
    ASSERT_TRUE(writeLayoutFile(path, LayoutDocument{}));
    const QByteArray before = fileBytes(path);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    LayoutDocument bigger;
    bigger.items.resize(3);
    const bool written = writeLayoutFile(path, bigger);
    // Write permission comes back before the checks, so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!written) { // root may write anyway
        // When the write fails, the earlier file is still there byte for byte.
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST(LayoutFile, MissingAndSpecialFilesFailCleanly)
{
    QTemporaryDir dir;
    // A missing file, a folder and an endless device each give a false result.
    EXPECT_FALSE(readLayoutFile(dir.filePath(QStringLiteral("yok.rap"))));
    EXPECT_FALSE(readLayoutFile(dir.path())) << "a folder";
    EXPECT_FALSE(readLayoutFile(QStringLiteral("/dev/zero"))) << "endless, must not hang";
}

TEST(MergedLayout, WritesFourCrLfLinesOfBareNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("birlesik.brp"));
    // Only the bare name after the last slash or backslash is written, an empty slot stays a blank
    // line, and the output is padded to four CRLF lines, with Ş written as a single code-page
    // byte.
    ASSERT_TRUE(writeMergedLayoutFile(path, {QStringLiteral("/a/b/KART.rap"), QString(),
                                             QStringLiteral("C:\\Raporlar\\Liste Ş.rap")}));
    EXPECT_EQ(fileBytes(path), QByteArray("KART.rap\r\n\r\nListe \xDE.rap\r\n\r\n"));
}

TEST(MergedLayout, ReadsUsedSlotsOfTheFirstFourLines)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList names;
    };
    // Up to four lines are read; an LF alone and a missing last line end are accepted, blank or
    // space-only lines give no name, and bytes are read as code page 1254.
    const Case cases[] = {
        {"second empty", "A.rap\r\n\r\nC.rap\r\nD.rap\r\n", {"A.rap", "C.rap", "D.rap"}},
        {"no final line end", "A.rap\r\nB.rap", {"A.rap", "B.rap"}},
        {"bare LF", "A.rap\nB.rap\n", {"A.rap", "B.rap"}},
        {"fifth line ignored", "A\r\nB\r\nC\r\nD\r\nE\r\n", {"A", "B", "C", "D"}},
        {"blank lines only", "\r\n  \r\n\r\n\r\n", {}},
        {"empty file", "", {}},
        {"code page", "\xDCYE.rap\r\n", {QStringLiteral("ÜYE.rap")}},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("m.brp"));
        putFile(path, c.bytes);
        const MergedLayoutReadResult read = readMergedLayoutFile(path);
        EXPECT_TRUE(read.ok) << c.name;
        EXPECT_EQ(read.names, c.names) << c.name;
    }
    // Only a missing file makes ok false; an empty file is ok and has no names.
    EXPECT_FALSE(readMergedLayoutFile(dir.filePath(QStringLiteral("yok.brp"))).ok);
}

TEST(MergedLayout, NamesResolveNextToTheMergedFile)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    const QString path = dir.filePath(QStringLiteral("sub/m.brp"));
    // A bare name resolves in the merged file's folder, "[pf]" sends it to the layout folder given
    // as the third argument, an absolute path stays as written, and the empty fourth line gives no
    // path.
    putFile(path, "A.rap\r\n[pf]B.rap\r\n/abs/C.rap\r\n\r\n");
    const QStringList paths = mergedLayoutPaths(readMergedLayoutFile(path), path, QStringLiteral("/rap/"));
    EXPECT_EQ(paths, (QStringList{dir.filePath(QStringLiteral("sub/A.rap")), QStringLiteral("/rap/B.rap"),
                                  QStringLiteral("/abs/C.rap")}));
}

TEST(LayoutPaths, Resolution)
{
    struct Case {
        const char* path;
        const char* merged;
        const char* expected;
    };
    // A bare name with no merged folder goes to the program's layout folder, and "[pf]" always
    // does, with backslashes turned into slashes; a merged folder is joined with a single slash;
    // an absolute path stays as written; a relative path with a folder part stays relative.
    const Case cases[] = {
        {"UYELER.RAP", "", "/prog/Raporlar/UYELER.RAP"},
        {"[pf]kart.rap", "", "/prog/Raporlar/kart.rap"},
        {"[pf]kart.rap", "/m", "/prog/Raporlar/kart.rap"},
        {"[pf]\\alt\\kart.rap", "", "/prog/Raporlar/alt/kart.rap"},
        {"kart.rap", "/m/", "/m/kart.rap"},
        {"kart.rap", "/m", "/m/kart.rap"},
        {"/x/y/kart.rap", "/m", "/x/y/kart.rap"},
        {"alt\\kart.rap", "", "alt/kart.rap"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveLayoutPath(QString::fromUtf8(c.path), QStringLiteral("/prog/Raporlar/"),
                                    QString::fromUtf8(c.merged)),
                  QString::fromUtf8(c.expected))
            << c.path;
    // Only the last extension counts, in any case.
    EXPECT_TRUE(isMergedLayoutPath(QStringLiteral("a.BRP")));
    EXPECT_FALSE(isMergedLayoutPath(QStringLiteral("a.brp.rap")));
}

TEST(LayoutPaths, FileNamesMatchWithoutRegardToCase)
{
    QTemporaryDir dir;
    putFile(dir.filePath(QStringLiteral("NakilListesi.rap")), "x");
    EXPECT_EQ(findFileIgnoringCase(dir.filePath(QStringLiteral("NAKILLISTESI.rap"))),
              dir.filePath(QStringLiteral("NakilListesi.rap")));
    // When nothing matches in any case, the path comes back as given.
    EXPECT_EQ(findFileIgnoringCase(dir.filePath(QStringLiteral("yok.rap"))), dir.filePath(QStringLiteral("yok.rap")));
}

TEST(LayoutTextCodec, TurkishLettersAndUnrepresentableCharacters)
{
    const QString turkish = QStringLiteral("ĞÜŞİÖÇğüşıöç€");
    EXPECT_EQ(encodeCp1254(turkish), QByteArray("\xD0\xDC\xDE\xDD\xD6\xC7\xF0\xFC\xFE\xFD\xF6\xE7\x80"));
    EXPECT_EQ(decodeCp1254(encodeCp1254(turkish)), turkish);
    // Each character the code page lacks becomes one "?".
    EXPECT_EQ(encodeCp1254(QStringLiteral("Ð→😀")), QByteArray("???"));
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    // All 256 byte values decode and then encode back to themselves, so the round trip loses none.
    EXPECT_EQ(encodeCp1254(decodeCp1254(all)), all);
}
