// The files of bulk SMS: the request file the gateway reads, saved
// recipient lists and the template file, from any bytes.
#include "qstring_stream.h"
#include "file_bytes.h"
#include "qstring_printer.h"

#include "common/mem_table_file.h"
#include "messaging/sms_list_file.h"
#include "messaging/sms_request_file.h"
#include "messaging/sms_table_files.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using tervona::test::readBytes;
using tervona::test::writeBytes;

namespace {

// The member number, names and raw phone are set; the normalised number is left to the list to
// compute.
SmsRecipient recipient(const QString& no, const QString& name, const QString& surname, const QString& gsm,
                       bool send = true)
{
    SmsRecipient r;
    r.memberNo = no;
    r.name = name;
    r.surname = surname;
    r.gsm = gsm;
    r.send = send;
    return r;
}

// Of the four rows, only 1234 and 9 are both marked and valid. Row 7 is a landline, and row 8 is
// unmarked though its number is valid. Row 9's ten digits without a leading 0 still normalise.
SmsRecipientList sampleList()
{
    SmsRecipientList list;
    list.append(recipient("1234", "AHMET", "YILMAZ", "0532 123 45 67"));
    list.append(recipient("7", "AYŞE", "ÇELİK", "0 (212) 555 44 33"));  // no mobile number
    list.append(recipient("8", "İSMAİL", "ŞAHİN", "+90 (505) 111-2233", false));  // not marked
    list.append(recipient("9", "GÜLŞEN", "ÖĞÜT", "5441234567"));
    return list;
}

// Each of the twelve letters in the table becomes its single byte; any other character keeps the
// low byte of its code, which is enough for the ASCII text of these tests.
QByteArray cp1254(const char* utf8)
{
    // the letters of these tests, as the Turkish code page writes them
    QByteArray out;
    const QString text = QString::fromUtf8(utf8);
    const std::pair<char16_t, uchar> turkish[] = {{u'Ş', 0xDE}, {u'ş', 0xFE}, {u'İ', 0xDD}, {u'ı', 0xFD},
                                                  {u'Ğ', 0xD0}, {u'ğ', 0xF0}, {u'Ü', 0xDC}, {u'ü', 0xFC},
                                                  {u'Ö', 0xD6}, {u'ö', 0xF6}, {u'Ç', 0xC7}, {u'ç', 0xE7}};
    for (const QChar c : text) {
        char b = char(c.unicode());
        for (const auto& [letter, code] : turkish)
            if (c.unicode() == letter)
                b = char(code);
        out.append(b);
    }
    return out;
}

} // namespace

TEST(SmsRequestFile, MessageLineThenMarkedRecipientsWithValidNumbers)
{
    // The CR LF pairs in the message become single spaces. The lines for rows 7 and 8 are left
    // out, and the remaining two keep the list's order.
    const QByteArray bytes = SmsRequestContent(QString::fromUtf8("Sayın #2 #3,\r\ntoplantı\r\nyarın"), sampleList());
    const QByteArray expected = cp1254("Sayın #2 #3, toplantı yarın\r\n"
                                       "90-532-1234567|AHMET YILMAZ|1234|AHMET|YILMAZ|\r\n"
                                       "90-544-1234567|GÜLŞEN ÖĞÜT|9|GÜLŞEN|ÖĞÜT|\r\n");
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
}

TEST(SmsRequestFile, NothingMarkedGivesTheMessageLineOnly)
{
    SmsRecipientList list = sampleList();
    list.markAll(false);
    // An unmarked list still yields the message line, and its sendable count is zero.
    EXPECT_EQ(SmsRequestContent("Sn #2 #3", list), QByteArray("Sn #2 #3\r\n"));
    EXPECT_EQ(list.sendableCount(), 0);
}

TEST(SmsRequestFile, LoneLineBreaksAndBarsInNamesCannotBreakTheLines)
{
    SmsRecipientList list;
    // A bar or line break inside a name is turned into a space, so a name can neither add a field
    // to the line nor split it.
    list.append(recipient("5", "ALİ|VELİ", "KAYA\nX", "05321234567"));
    EXPECT_EQ(SmsRequestContent("a\nb\rc", list),
              cp1254("a b c\r\n90-532-1234567|ALİ VELİ KAYA X|5|ALİ VELİ|KAYA X|\r\n"));
}

// The SMS folder does not exist yet and is created by the first write. Files written in the same
// second get "_2" and "_3" before the extension, so three files stand side by side.
TEST(SmsRequestFile, TwoBatchesInOneSecondGetTwoFiles)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("SMS");  // made on demand
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 5, 7));
    const SmsRequestWrite first = WriteSmsRequestFile(folder, "first\r\n", now);
    const SmsRequestWrite second = WriteSmsRequestFile(folder, "second\r\n", now);
    const SmsRequestWrite third = WriteSmsRequestFile(folder, "third\r\n", now);
    ASSERT_TRUE(first.ok() && second.ok() && third.ok()) << first.problem << second.problem << third.problem;
    EXPECT_EQ(first.fileName, "20261213090507.txt");
    EXPECT_EQ(second.fileName, "20261213090507_2.txt");
    EXPECT_EQ(third.fileName, "20261213090507_3.txt");
    EXPECT_EQ(readBytes(first.path), QByteArray("first\r\n"));
    EXPECT_EQ(readBytes(second.path), QByteArray("second\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

TEST(SmsRequestFile, AFolderThatCannotBeMadeIsSaid)
{
    QTemporaryDir dir;
    // A plain file named SMS keeps the folder from being created, and the problem text names the
    // folder.
    writeBytes(dir.filePath("SMS"), "a file in the way");
    const SmsRequestWrite w = WriteSmsRequestFile(dir.filePath("SMS"), "x\r\n", QDateTime::currentDateTime());
    EXPECT_FALSE(w.ok());
    EXPECT_TRUE(w.problem.contains("SMS")) << w.problem;
}

TEST(SmsListFile, SavedListComesBackWithMarksNamesAndNumbers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("liste.sms");
    const SmsRecipientList saved = sampleList();
    ASSERT_TRUE(SaveSmsList(saved, file));
    // Each row takes a fixed block of 302 bytes, so four rows make 1208.
    EXPECT_EQ(readBytes(file).size(), 4 * 302);

    SmsRecipientList loaded;
    // The row already in the list is replaced, not kept, so exactly the four saved rows come back.
    loaded.append(recipient("1", "ESKİ", "SATIR", ""));
    const MemTableRead read = LoadSmsList(loaded, file);
    EXPECT_TRUE(read.ok()) << read.problem;
    ASSERT_EQ(loaded.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(loaded.at(i).send, saved.at(i).send) << i;
        EXPECT_EQ(loaded.at(i).name, saved.at(i).name) << i;
        EXPECT_EQ(loaded.at(i).surname, saved.at(i).surname) << i;
        EXPECT_EQ(loaded.at(i).gsm, saved.at(i).gsm) << i;
        EXPECT_EQ(loaded.at(i).memberNo, saved.at(i).memberNo) << i;
        EXPECT_EQ(loaded.at(i).normalisedGsm, saved.at(i).normalisedGsm) << i;
    }
    EXPECT_EQ(loaded.at(1).normalisedGsm, "????????????");
}

TEST(SmsListFile, NormalisedNumbersAreComputedAgainOnLoading)
{
    QTemporaryDir dir;
    SmsRecipientList list;
    list.append(recipient("1", "A", "B", "0532 123 45 67"));
    MemTable table = list.toTable();
    // Column 4 holds the normalised number; the stale value written there is ignored, and loading
    // works it out again from the raw phone.
    table.rows[0][4] = QStringLiteral("90-999-9999999");  // a stale normalised number in the file
    ASSERT_TRUE(SaveMemTable(table, dir.filePath("x.sms")));
    SmsRecipientList loaded;
    LoadSmsList(loaded, dir.filePath("x.sms"));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.at(0).normalisedGsm, "90-532-1234567");
}

TEST(SmsTemplateFile, TemplatesComeBackInOrderInBlocksOf162Bytes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("SmsSablon.ini");
    // The set includes an empty template and one of the full 160 characters. Each takes a 162-byte
    // block: a flag byte, 160 bytes of text and a closing zero.
    const QStringList templates{QString::fromUtf8("Sayın #2 #3, genel kurulumuz 5 Ocak'ta."), "", QString(160, u'x')};
    ASSERT_TRUE(SaveSmsTemplates(templates, file));
    EXPECT_EQ(readBytes(file).size(), 3 * 162);
    // The old entry is replaced by what the file holds.
    QStringList loaded{"eski"};
    EXPECT_TRUE(LoadSmsTemplates(loaded, file).ok());
    EXPECT_EQ(loaded, templates);
}

// What the readers make of damaged files: the whole, sound blocks before
// the damage, and a message saying what was refused.
TEST(SmsTableFiles, DamagedFilesGiveTheSoundBlocksBeforeTheDamage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SaveSmsList(sampleList(), dir.filePath("good.sms")));
    const QByteArray good = readBytes(dir.filePath("good.sms"));
    ASSERT_EQ(good.size(), 4 * 302);
    // In each 302-byte block, the 26 bytes after ADI's flag hold up to 25 letters and their
    // closing zero.
    const int nameArea = 3 + 1;  // GONDER's three bytes, then ADI's flag byte

    struct Case {
        const char* what;
        QByteArray bytes;
        int rows;
        const char* said;
    };
    QByteArray badFlag = good;
    // Flag 2 in the third block stops reading after two rows.
    badFlag[302 * 2] = 2;  // the third block's first flag
    QByteArray noZero = good;
    // Writing 'A' over all 26 bytes removes the closing zero, so the second block is refused and
    // one row remains.
    for (int i = 0; i < 26; ++i)
        noZero[302 + nameArea + i] = 'A';  // the second block's name fills its area to the end
    QByteArray badTextFlag = good;
    // Offset 3 in the fourth block is ADI's flag; 0x80 there is refused after three rows.
    badTextFlag[302 * 3 + 3] = char(0x80);
    // The reader keeps every whole, sound block before the first bad one, so blocksRead always
    // equals the rows kept. A trailing partial block, even a single extra byte, is named with
    // "yarım".
    const Case cases[] = {
        {"empty file", QByteArray(), 0, nullptr},
        {"whole file", good, 4, nullptr},
        {"short last block", good.left(302 * 3 + 100), 3, "yarım"},
        {"shorter than one block", good.left(301), 0, "yarım"},
        {"flag byte 2", badFlag, 2, "3. kaydı"},
        {"text without its zero byte", noZero, 1, "2. kaydı"},
        {"text flag 0x80", badTextFlag, 3, "4. kaydı"},
        {"one byte too many", good + QByteArray(1, '\0'), 4, "yarım"},
    };
    for (const Case& c : cases) {
        SmsRecipientList list;
        const QString file = dir.filePath("case.sms");
        writeBytes(file, c.bytes);
        const MemTableRead read = LoadSmsList(list, file);
        EXPECT_EQ(list.size(), c.rows) << c.what;
        EXPECT_EQ(read.blocksRead, c.rows) << c.what;
        if (c.said)
            EXPECT_TRUE(read.problem.contains(QString::fromUtf8(c.said))) << c.what << ": " << read.problem;
        else
            EXPECT_TRUE(read.ok()) << c.what << ": " << read.problem;
    }
    SmsRecipientList list;
    // A missing file is not ok and adds no rows.
    const MemTableRead missing = LoadSmsList(list, dir.filePath("yok.sms"));
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(list.size(), 0);
}

TEST(SmsTableFilesFuzz, ReadersTakeAnyBytes)
{
    // The fixed seed makes every run try the same 3000 inputs.
    QRandomGenerator random(1913);
    QTemporaryDir d;
    ASSERT_TRUE(SaveSmsList(sampleList(), d.filePath("s.sms")));
    const QByteArray list = readBytes(d.filePath("s.sms"));
    MemTable templates;
    templates.fields = {MemField::text(QStringLiteral("MESAJ"), 160)};
    templates.rows = {{QStringLiteral("Sn #2 #3")}, {QStringLiteral("İyi bayramlar")}};
    const QByteArray templateBytes = EncodeMemTable(templates);

    for (int round = 0; round < 3000; ++round) {
        // Two rounds in three change bytes of a real file, the recipient list in odd rounds and
        // the templates in even ones: one to twelve bytes are changed, and one time in three the
        // data is also cut. Every third round is purely random data of up to 1199 bytes.
        const bool mutate = round % 3 != 0;
        QByteArray bytes = mutate ? (round % 2 ? list : templateBytes) : QByteArray();
        if (mutate) {
            const int changes = 1 + int(random.bounded(12));
            for (int i = 0; i < changes && !bytes.isEmpty(); ++i)
                bytes[int(random.bounded(int(bytes.size())))] = char(random.bounded(256));
            if (random.bounded(3) == 0)
                bytes.truncate(int(random.bounded(int(bytes.size()) + 1)));
        } else {
            const int size = int(random.bounded(1200));
            bytes.resize(size);
            for (int i = 0; i < size; ++i)
                bytes[i] = char(random.bounded(256));
        }
        MemTable recipients;
        recipients.fields = SmsRecipientFields();
        // Both readers get the same bytes, whichever file they started from.
        const MemTableRead a = ReadMemBlocks(recipients, bytes);
        ASSERT_LE(qsizetype(a.blocksRead) * 302, bytes.size());
        // Reading counts as ok exactly when the whole input was taken up by whole blocks; leftover
        // bytes or a refused block make it fail.
        ASSERT_EQ(a.ok(), qsizetype(a.blocksRead) * 302 == bytes.size());
        SmsRecipientList rows;
        rows.setFromTable(recipients);
        for (const SmsRecipient& r : rows.rows())
            ASSERT_LE(r.name.size(), 25);

        MemTable t;
        t.fields = templates.fields;
        const MemTableRead b = ReadMemBlocks(t, bytes);
        ASSERT_LE(qsizetype(b.blocksRead) * 162, bytes.size());
        // However the bytes were damaged, no read text is longer than its field.
        for (const QVariantList& row : t.rows)
            ASSERT_LE(row.value(0).toString().size(), 160);
    }
}
