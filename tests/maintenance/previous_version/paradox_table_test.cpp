// The reader of the previous version's tables against tables written by
// pxlib's own writer, and against damaged files.
#include "old_tables_fixture.h"

#include "maintenance/previous_version/paradox_table.h"
#include "file_bytes.h"
#include "qstring_printer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::paradox;
using namespace tervona::test;

namespace {

// Capital and small Turkish letters, dotted and dotless i included, which both tested code pages
// must carry through unchanged.
const QString kTurkish = QStringLiteral("ĞÜŞİÖÇ ğüşıöç");

// Seven columns, one of each type the reader is tested on here: text, date, flag, number, short,
// long and memo.
std::vector<OldColumn> sampleColumns()
{
    return {{QStringLiteral("ADI"), Alpha, 20},   {QStringLiteral("DTARIHI"), Date, 4},
            {QStringLiteral("LOJIK1"), Logical, 1}, {QStringLiteral("NUMBER1"), Number, 8},
            {QStringLiteral("ADET"), Short, 2},   {QStringLiteral("SAYI"), Long, 4},
            {QStringLiteral("NOT"), Memo, 20}};
}

// On failure, records a non-fatal failure naming the path and the reader's message, so the test
// goes on.
Table openOrFail(const QString& path)
{
    QString problem;
    auto t = Table::open(path, &problem);
    if (!t)
        ADD_FAILURE() << path.toStdString() << ": " << problem.toStdString();
    return t ? std::move(*t) : *Table::fromBytes(QByteArray(), QByteArray(), &problem);
}

// Runs with the code page as its parameter; each test gets its own temporary folder for its files.
class ParadoxTableTest : public ::testing::TestWithParam<int> {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

TEST_P(ParadoxTableTest, ReadsEveryKindOfColumnInTheTablesCodePage)
{
    const int codePage = GetParam();
    // 16 characters repeated 400 times gives 6400 characters, far more than the short memos.
    const QString longMemo = QStringLiteral("Uzun not ığüşöç ").repeated(400);  // blocks of its own
    const QString mediumMemo = QStringLiteral("Orta uzunlukta bir not: Çağrı Şükrü İğdır");  // a shared block
    WriteOldTable(path(QStringLiteral("uye.DB")), sampleColumns(),
                  {{kTurkish, QDate(1970, 5, 17), true, 12.5, 7, 100000, QStringLiteral("kısa")},
                   {QVariant(), QVariant(), false, -3.25, -2, -5, mediumMemo},
                   {QStringLiteral("X"), QDate(2001, 12, 31), QVariant(), QVariant(), QVariant(), QVariant(), longMemo}},
                  codePage);
    QString problem;
    const auto t = Table::open(path(QStringLiteral("uye.DB")), &problem);
    ASSERT_TRUE(t) << problem.toStdString();
    EXPECT_EQ(t->codePage(), codePage);
    ASSERT_EQ(t->recordCount(), 3);
    ASSERT_EQ(t->fields().size(), 7u);
    // Field lookup ignores case: "dtarihi" finds DTARIHI at index 1, and an unknown name gives -1.
    EXPECT_EQ(t->fieldIndex(QStringLiteral("dtarihi")), 1);
    EXPECT_EQ(t->fieldIndex(QStringLiteral("YOK")), -1);

    EXPECT_EQ(t->value(0, 0).toString(), kTurkish);
    EXPECT_EQ(t->value(0, 1).toDate(), QDate(1970, 5, 17));
    EXPECT_EQ(t->value(0, 2), QVariant(true));
    EXPECT_EQ(t->value(0, 3).toDouble(), 12.5);
    EXPECT_EQ(t->value(0, 4).toLongLong(), 7);
    EXPECT_EQ(t->value(0, 5).toLongLong(), 100000);
    EXPECT_EQ(t->value(0, 6).toString(), QStringLiteral("kısa"));

    EXPECT_TRUE(t->value(1, 0).isNull());
    EXPECT_TRUE(t->value(1, 1).isNull()) << "an empty date stays empty";
    EXPECT_EQ(t->value(1, 2), QVariant(false));
    EXPECT_EQ(t->value(1, 3).toDouble(), -3.25);
    EXPECT_EQ(t->value(1, 4).toLongLong(), -2);
    EXPECT_EQ(t->value(1, 5).toLongLong(), -5);
    EXPECT_EQ(t->value(1, 6).toString(), mediumMemo);

    EXPECT_TRUE(t->value(2, 2).isNull());
    EXPECT_TRUE(t->value(2, 3).isNull());
    EXPECT_EQ(t->value(2, 6).toString(), longMemo);
    // checkValues takes column indexes and throws only when some value of those columns can't be
    // read.
    EXPECT_NO_THROW(t->checkValues({0, 1, 2, 3, 4, 5, 6}));
}

// Every test of the suite runs once with code page 857 and once with 1254.
INSTANTIATE_TEST_SUITE_P(CodePages, ParadoxTableTest, ::testing::Values(857, 1254));

TEST(ParadoxTable, ReadsRecordsOfManyBlocksInTheirOrder)
{
    QTemporaryDir dir;
    std::vector<OldRow> rows;
    // 2500 rows of 75 + 8 bytes each spread over many blocks. The sampled indexes from both ends
    // and the middle show records come back in order across blocks.
    for (int i = 0; i < 2500; ++i)
        rows.push_back({QStringLiteral("ÜYE %1").arg(i), double(i)});
    const QString file = dir.filePath(QStringLiteral("isyeri.DB"));
    WriteOldTable(file, {{QStringLiteral("ISYERIADI"), Alpha, 75}, {QStringLiteral("NO"), Number, 8}}, rows, 1254);
    const Table t = openOrFail(file);
    ASSERT_EQ(t.recordCount(), 2500);
    for (int i : {0, 1, 25, 26, 1000, 2499}) {
        EXPECT_EQ(t.value(i, 0).toString(), QStringLiteral("ÜYE %1").arg(i));
        EXPECT_EQ(t.value(i, 1).toDouble(), double(i));
    }
}

TEST(ParadoxTable, FindsTablesAndMemoFilesWhateverTheCaseOfTheirNames)
{
    QTemporaryDir dir;
    // The table and its memo file differ in case ("Sube.DB", "sube.mb"). Opening must still find
    // the memo.
    WriteOldTable(dir.filePath(QStringLiteral("Sube.DB")), {{QStringLiteral("NOT"), Memo, 12}},
                  {{QStringLiteral("Bu not ayrı dosyada duruyor")}}, 857, dir.filePath(QStringLiteral("sube.mb")));
    // Each spelling of the name resolves to the name the file really has.
    for (const char* asked : {"sube.DB", "SUBE.DB", "Sube.DB", "sube.db"})
        EXPECT_EQ(QFileInfo(FindFileAnyCase(dir.path(), QLatin1String(asked))).fileName(), QStringLiteral("Sube.DB"));
    // A name with no file in any case gives an empty string.
    EXPECT_TRUE(FindFileAnyCase(dir.path(), QStringLiteral("uye.DB")).isEmpty());
    const Table t = openOrFail(FindFileAnyCase(dir.path(), QStringLiteral("SUBE.DB")));
    EXPECT_EQ(t.value(0, 0).toString(), QStringLiteral("Bu not ayrı dosyada duruyor"));
}

TEST(ParadoxTable, MissingMemoFileIsNamedWhenAMemoNeedsIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("uye.DB"));
    // "ab" is short enough to stay inside the record. The second note needs the memo file, which
    // is then deleted.
    WriteOldTable(file, {{QStringLiteral("NOT"), Memo, 12}}, {{QStringLiteral("ab")}, {QStringLiteral("uzun bir not metni")}},
                  1254);
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("uye.MB"))));
    const Table t = openOrFail(file);
    EXPECT_EQ(t.value(0, 0).toString(), QStringLiteral("ab")) << "a memo inside the record needs no file";
    try {
        // Only the second record needs the missing file, so the error must name "2. kayıt" and the
        // ".MB" file.
        t.checkValues({0});
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("2. kayıt"))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QStringLiteral(".MB"))) << e.text.toStdString();
    }
}

namespace {

// One damaged-file case: a label for the failure output, the change made to the bytes, and a
// fragment the message must contain.
struct Damage {
    const char* what;
    std::function<void(QByteArray&)> apply;
    const char* message;
};

// Writes a 16-bit value low byte first. For example, 30000 = 0x7530 becomes 0x30 at `at` and 0x75
// at `at`+1.
void putWord(QByteArray& b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

} // namespace

TEST(ParadoxTable, DamagedFilesGiveAClearMessage)
{
    QTemporaryDir dir;
    std::vector<OldRow> rows;
    // 100 records of 40 + 4 bytes, enough that the file goes beyond offset 0x800, where the block
    // cases write.
    for (int i = 0; i < 100; ++i)
        rows.push_back({QStringLiteral("KAYIT %1").arg(i), QDate(2000, 1, 1 + i % 28)});
    const QString file = dir.filePath(QStringLiteral("t.DB"));
    WriteOldTable(file, {{QStringLiteral("AD"), Alpha, 40}, {QStringLiteral("T"), Date, 4}}, rows, 857);
    const QByteArray good = readBytes(file);
    ASSERT_GT(good.size(), 0x800);
    QString problem;
    // The undamaged bytes must open, so each failure below comes from its own change alone.
    ASSERT_TRUE(Table::fromBytes(good, QByteArray(), &problem)) << problem.toStdString();

    // Each case changes one header or block field named by its label. Several cases may share a
    // message fragment, for example every cut header.
    const std::vector<Damage> cases = {
        {"empty file", [](QByteArray& b) { b.clear(); }, "başlık eksik"},
        {"truncated header", [](QByteArray& b) { b.truncate(60); }, "başlık eksik"},
        {"header cut before its declared end", [](QByteArray& b) { b.truncate(0x200); }, "başlık eksik"},
        {"block size zero", [](QByteArray& b) { b[5] = 0; }, "blok boyu geçersiz"},
        {"block size beyond 32K", [](QByteArray& b) { b[5] = 40; }, "blok boyu geçersiz"},
        {"record count beyond the file", [](QByteArray& b) { putWord(b, 6, 30000); }, "kayıt sayısı"},
        {"more blocks than the file holds", [](QByteArray& b) { putWord(b, 0x0C, 900); }, "dosya kısa"},
        {"data cut off", [](QByteArray& b) { b.truncate(b.size() - 100); }, "dosya kısa"},
        {"record size not the sum of the columns", [](QByteArray& b) { putWord(b, 0, 45); }, "uyuşmuyor"},
        {"record size zero", [](QByteArray& b) { putWord(b, 0, 0); }, "kayıt boyu"},
        {"not a data table", [](QByteArray& b) { b[4] = 1; }, "veri tablosu değil"},
        {"unknown version", [](QByteArray& b) { b[0x39] = 2; }, "sürüm"},
        {"column count zero", [](QByteArray& b) { putWord(b, 0x21, 0); }, "alan sayısı"},
        {"column count beyond the columns", [](QByteArray& b) { putWord(b, 0x21, 250); }, "alan"},
        {"unknown column type", [](QByteArray& b) { b[0x78] = char(0x42); }, "türü tanınmıyor"},
        {"date column of the wrong size", [](QByteArray& b) { b[0x7B] = 3; }, "boyu geçersiz"},
        {"encrypted", [](QByteArray& b) { putWord(b, 0x5C, 0x1234); }, "şifreli"},
        {"block chain in a loop", [](QByteArray& b) { putWord(b, 0x800, 1); }, "zinciri bozuk"},
        {"block chain beyond the file", [](QByteArray& b) { putWord(b, 0x800, 77); }, "zinciri bozuk"},
        {"records of a block beyond it", [](QByteArray& b) { putWord(b, 0x804, 0x7FF0); }, "kayıt sayısı geçersiz"},
        {"unknown code page", [](QByteArray& b) { putWord(b, 0x6A, 4242); }, "kod sayfası"},
    };
    for (const Damage& d : cases) {
        // Each case starts from a fresh copy of the good bytes, so damage never piles up.
        QByteArray bytes = good;
        d.apply(bytes);
        problem.clear();
        // No memo bytes are needed, since the table has no memo column.
        const auto t = Table::fromBytes(bytes, QByteArray(), &problem);
        EXPECT_FALSE(t) << d.what;
        EXPECT_TRUE(problem.contains(QString::fromUtf8(d.message))) << d.what << ": " << problem.toStdString();
    }
}

TEST(ParadoxTable, MemoPointersOutsideTheMemoFileAreRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("m.DB"));
    // The first note is short; the second, "uzun " times 1000, is 5000 characters long.
    WriteOldTable(file, {{QStringLiteral("NOT"), Memo, 14}},
                  {{QStringLiteral("paylaşılan blokta duran bir not")}, {QStringLiteral("uzun ").repeated(1000)}}, 1254);
    const QByteArray table = readBytes(file);
    const QByteArray memo = readBytes(dir.filePath(QStringLiteral("m.MB")));
    QString problem;
    // A memo cut to 4100 bytes still opens. Memo pointers are checked only when a value is read,
    // so only the long note throws.
    const auto cut = Table::fromBytes(table, memo.left(4100), &problem);
    ASSERT_TRUE(cut) << problem.toStdString();
    EXPECT_THROW(cut->value(1, 0), TableError);
    // With empty memo bytes, even the first note is refused when it is read.
    const auto empty = Table::fromBytes(table, QByteArray(""), &problem);
    ASSERT_TRUE(empty);
    EXPECT_THROW(empty->value(0, 0), TableError);
    QByteArray wrongLength = memo;
    // Steps through the memo file in 0x1000-byte blocks from 0x1000 on. It stops at the first
    // block whose first byte is 2, taken here as the long note's own block.
    int own = 0x1000;
    while (own < memo.size() && memo[own] != 2)
        own += 0x1000;
    ASSERT_LT(own, memo.size());
    wrongLength[own + 3] = char(0x7F);  // the own-block memo's length no longer matches
    const auto wrong = Table::fromBytes(table, wrongLength, &problem);
    ASSERT_TRUE(wrong);
    // Only the long note is affected; the first note still reads.
    EXPECT_NO_THROW(wrong->value(0, 0));
    EXPECT_ANY_THROW(wrong->value(1, 0));
}
