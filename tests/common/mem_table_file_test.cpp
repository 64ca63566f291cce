/*
 * Checks the fixed-size block format that MemTable rows are saved in, where each row becomes one
 * block built from its fields in order. A text field of length n takes n + 2 bytes (flag, text,
 * ending zero) and a boolean takes 3, so recipientList gives 3 + 27 + 27 + 27 + 22 + 12 + 162 + 22
 * = 302 bytes and templates gives 162. EncodeMemTable and SaveMemTable write the blocks back to
 * back with nothing around them. DecodeMemTable and LoadMemTable replace the rows with one row per
 * whole block.
 */
#include "common/mem_table_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervona {
namespace {

// The field layout whose rows the tests below encode and read back; the offsets in the layout test
// follow from this order and these lengths.
MemTable recipientList()
{
    MemTable t;
    t.fields = {MemField::boolean(QStringLiteral("GONDER")),    MemField::text(QStringLiteral("ADI"), 25),
                MemField::text(QStringLiteral("SOYADI"), 25),    MemField::text(QStringLiteral("GSM"), 25),
                MemField::text(QStringLiteral("DUZGUNCEPTEL"), 20), MemField::text(QStringLiteral("DURUM"), 10),
                MemField::text(QStringLiteral("MESAJ"), 160),    MemField::text(QStringLiteral("UYENO"), 20)};
    return t;
}

MemTable templates()
{
    MemTable t;
    t.fields = {MemField::text(QStringLiteral("MESAJ"), 160)};
    return t;
}

TEST(MemTableFile, BlocksHaveTheSizesOfTheSmsFiles)
{
    EXPECT_EQ(MemBlockSize(recipientList().fields), 302);
    EXPECT_EQ(MemBlockSize(templates().fields), 162);
}

TEST(MemTableFile, RecipientBlockLayoutByteForByte)
{
    MemTable t = recipientList();
    t.rows.append({true, QStringLiteral("Ayşe"), QStringLiteral(""), QStringLiteral("0532 123 45 67"),
                   QStringLiteral("90-532-1234567"), QVariant(), QVariant(), QStringLiteral("1234")});
    const QByteArray bytes = EncodeMemTable(t);
    // One row is exactly one block, with no header or row count before it.
    ASSERT_EQ(bytes.size(), 302);

    // GONDER at 0: flag, FF FF
    EXPECT_EQ(bytes.mid(0, 3), QByteArray("\x01\xFF\xFF"));
    // ADI at 3: flag, text, zero, zero padding to 26 bytes
    EXPECT_EQ(bytes.mid(3, 27), QByteArray("\x01" "Ay\xFE" "e") + QByteArray(22, '\0'));
    // SOYADI at 30: empty text is an empty field
    EXPECT_EQ(bytes.mid(30, 27), QByteArray(27, '\0'));
    // GSM at 57, DUZGUNCEPTEL at 84
    EXPECT_EQ(bytes.mid(57, 16), QByteArray("\x01" "0532 123 45 67\0", 16));
    EXPECT_EQ(bytes.mid(84, 22), QByteArray("\x01" "90-532-1234567") + QByteArray(7, '\0'));
    // DURUM at 106, MESAJ at 118: empty
    EXPECT_EQ(bytes.mid(106, 12 + 162), QByteArray(174, '\0'));
    // UYENO at 280
    EXPECT_EQ(bytes.mid(280, 22), QByteArray("\x01" "1234") + QByteArray(17, '\0'));

    // A false boolean keeps its flag byte, so false can be told apart from a null value, which is
    // written as all zeros.
    t.rows[0][0] = false;
    EXPECT_EQ(EncodeMemTable(t).mid(0, 3), QByteArray("\x01\x00\x00", 3));
}

TEST(MemTableFile, RowsSurviveSaveAndLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.sms"));
    MemTable saved = recipientList();
    // The rows cover true, false and null booleans, null and non-ASCII text, and 160 copies of one
    // Turkish letter. That last value fills MESAJ exactly, so each character must take one byte.
    saved.rows = {
        {true, QStringLiteral("İSMAİL"), QStringLiteral("GÜNDOĞDU"), QStringLiteral("5321234567"),
         QStringLiteral("90-532-1234567"), QVariant(), QVariant(), QStringLiteral("7")},
        {false, QVariant(), QStringLiteral("ÇAĞLAR"), QVariant(), QStringLiteral("????????????"), QVariant(),
         QVariant(), QVariant()},
        {QVariant(), QStringLiteral("x"), QVariant(), QVariant(), QVariant(), QVariant(),
         QString(160, u'ş'), QVariant()},
    };
    ASSERT_TRUE(SaveMemTable(saved, path));
    // 3 rows × 302 bytes = 906, so the file holds only the blocks.
    EXPECT_EQ(QFile(path).size(), 3 * 302);

    MemTable loaded = recipientList();
    // The preset row must be gone after loading; only the three saved rows may remain.
    loaded.rows = {{true}}; // replaced, not appended to
    ASSERT_TRUE(LoadMemTable(loaded, path));
    ASSERT_EQ(loaded.rows.size(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int f = 0; f < saved.fields.size(); ++f) {
            SCOPED_TRACE(testing::Message() << "row " << r << " field " << f);
            const QVariant& expected = saved.rows[r][f];
            const QVariant& actual = loaded.rows[r][f];
            // A null field must come back null, not as an empty string or false, so validity is
            // compared before the text.
            EXPECT_EQ(actual.isValid(), expected.isValid());
            if (expected.isValid()) {
                EXPECT_EQ(actual.toString(), expected.toString());
            }
        }
    }
}

TEST(MemTableFile, LongTextIsCutToItsFieldAndTrailingBytesAreIgnored)
{
    MemTable t = templates();
    t.rows.append({QString(200, u'a')});
    QByteArray bytes = EncodeMemTable(t);
    ASSERT_EQ(bytes.size(), 162);
    // 200 characters are cut to the field's 160, leaving the last of the 162 bytes for the ending
    // zero.
    EXPECT_EQ(bytes.at(161), '\0') << "the zero that ends the text always fits";

    // The flag, the four letters and the zero make 6 bytes, and 156 filler bytes bring the block
    // to its full 162. Reading must stop at the zero.
    QByteArray stale = QByteArray("\x01" "kisa\0", 6) + QByteArray(156, 'Z'); // old text after the zero
    MemTable read = templates();
    ASSERT_TRUE(DecodeMemTable(read, bytes + stale));
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_EQ(read.rows[0][0].toString(), QString(160, u'a'));
    EXPECT_EQ(read.rows[1][0].toString(), QStringLiteral("kisa"));
}

TEST(MemTableFile, MissingFileLeavesTheTableAndAPartialBlockIsReported)
{
    QTemporaryDir dir;
    MemTable t = templates();
    t.rows = {{QStringLiteral("duruyor")}};
    // A failed open returns false and leaves the existing rows untouched.
    EXPECT_FALSE(LoadMemTable(t, dir.filePath(QStringLiteral("yok.ini"))));
    ASSERT_EQ(t.rows.size(), 1);

    MemTable one = templates();
    one.rows = {{QStringLiteral("tam")}};
    // 162 + 4 = 166 bytes is one whole block plus 4 bytes of another. The whole block still
    // replaces the rows (the old value is gone, "tam" is read), but the result is false.
    const QByteArray cut = EncodeMemTable(one) + QByteArray("\x01" "yar", 4);
    EXPECT_FALSE(DecodeMemTable(t, cut));
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows[0][0].toString(), QStringLiteral("tam"));

    // No bytes is a valid empty file: success with the table cleared.
    EXPECT_TRUE(DecodeMemTable(t, QByteArray()));
    EXPECT_TRUE(t.rows.isEmpty());
}

} // namespace
} // namespace tervona
