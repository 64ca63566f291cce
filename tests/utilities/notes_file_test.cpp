// Note files, their names, the line-break coding and the old notes file.
#include "utilities/note_content.h"
#include "utilities/note_file.h"
#include "utilities/note_file_name.h"
#include "utilities/note_text.h"
#include "utilities/notes_module.h"
#include "utilities/old_notes_file.h"

#include "common/scripted_dialogs.h"
#include "file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using tervona::test::readBytes;
using tervona::test::writeBytes;

namespace {

// Points a NotesModule at a not yet created Notlar/ folder, with a fixed clock and a fixed random
// number. The first saved note is therefore named 20080305_14070945_317.INI.
struct NotesFolder {
    QTemporaryDir dir;
    NotesModule notes;
    int nextRandom = 317;
    NotesFolder()
    {
        notes.setNotDizini(dir.path() + QStringLiteral("/Notlar/"));
        notes.now = [] { return QDateTime(QDate(2008, 3, 5), QTime(14, 7, 9, 45)); };
        notes.random = [this] { return nextRandom; };
    }
    // Reads the file as Latin-1, one character per byte, so ü and ç compare as single bytes.
    QString text(const QString& name) const { return QString::fromLatin1(readBytes(notes.notePath(name))); }
};

} // namespace

TEST(LineBreakCoding, EncodesEveryKindOfLineEnd)
{
    const struct {
        // Each row gives the text, its coded form and what decoding the coded form gives.
        QString plain, coded, decoded;
    } cases[] = {
        {"bir\r\niki\r\nüç", "bir^Miki^Müç", "bir\r\niki\r\nüç"},
        {"a\rb\nc", "a^Mb^Mc", "a\r\nb\r\nc"},
        {"\r\n\r\n", "^M^M", "\r\n\r\n"},
        {"x\n\ry", "x^M^My", "x\r\n\r\ny"},
        {"", "", ""},
    };
    // CR, LF and CRLF each encode to ^M, and "\n\r" counts as two breaks. Decoding turns every ^M
    // into CRLF, so "a\rb\nc" comes back as "a\r\nb\r\nc".
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeLineBreak(c.plain), c.coded) << c.plain.toStdString();
        EXPECT_EQ(DecodeLineBreak(c.coded), c.decoded) << c.coded.toStdString();
    }
    // a text that itself holds "^M" reads back with a line break there
    EXPECT_EQ(DecodeLineBreak(EncodeLineBreak(QStringLiteral("5^M6"))), QStringLiteral("5\r\n6"));
}

TEST(NoteBooleans, NumbersAndWordsInAnyCase)
{
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"-1", true}, {"0", false}, {"1", true}, {"7", true}, {"True", true}, {"FALSE", false},
        {"true", true}, {" 0 ", false}, {"evet", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt},
    };
    // Any whole number is true unless it is 0, and 7 counts like -1. True and False are read in
    // any case, surrounding spaces are trimmed, and anything else, including "" and "1.5", gives
    // no value.
    for (const auto& c : cases)
        EXPECT_EQ(ParseNoteBool(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NoteFileText, KeysAreReadWithTheirDefaults)
{
    // Defaults checked by the first row: top, left and day are 0, hour is 8, minute 0, alarm and
    // shown true, text empty.
    const struct {
        const char* file;
        int top, left;
        qint64 day;
        int hour, minute;
        bool alarm, shown;
        const char* text;
    } cases[] = {
        {"", 0, 0, 0, 8, 0, true, true, ""},
        {"D_UST=120\r\nD_SOL=40\r\nD_TARIH=39512\r\nD_SAAT1=14\r\nD_SAAT2=05\r\nD_ALARM=0\r\nD_NOT=a^Mb\r\nD_GOSTER=False\r\n",
         120, 40, 39512, 14, 5, false, false, "a\r\nb"},
        {"d_ust=x\nD_TARIH=abc\nD_SAAT1=\nD_ALARM=belki\n", 0, 0, 0, 8, 0, true, true, ""},
        {"D_TARIH=39512,0\rD_SAAT2=7", 0, 0, 39512, 8, 7, true, true, ""},
        {"D_TARIH=1e300\r\nD_UST=99999999999\r\n", 0, 0, 0, 8, 0, true, true, ""},
        {"D_NOT=x=y\r\nD_NOT=ikinci\r\n", 0, 0, 0, 8, 0, true, true, "x=y"},
    };
    // Row three: values that do not parse fall back to defaults. Row four: a lone CR ends a line,
    // and "39512,0" gives day 39512. Row five: out-of-range numbers fall back to defaults. Row
    // six: text after the first '=' is kept, and the first D_NOT wins.
    for (const auto& c : cases) {
        const NoteContent n = ReadNoteContent(NoteFile::fromBytes(QByteArray(c.file)));
        EXPECT_EQ(n.top, c.top) << c.file;
        EXPECT_EQ(n.left, c.left) << c.file;
        EXPECT_EQ(n.day, c.day) << c.file;
        EXPECT_EQ(n.hour, c.hour) << c.file;
        EXPECT_EQ(n.minute, c.minute) << c.file;
        EXPECT_EQ(n.alarm, c.alarm) << c.file;
        EXPECT_EQ(n.shown, c.shown) << c.file;
        EXPECT_EQ(n.text, QString::fromLatin1(c.text)) << c.file;
    }
    NoteContent late;
    late.hour = 99;
    // Hour 99 is no valid time of day, so time() gives nothing.
    EXPECT_FALSE(late.time().has_value());
    // In this day count, 39512 is 2008-03-05, and the day after is 39513.
    EXPECT_EQ(DateOfDayNumber(39512), QDate(2008, 3, 5));
    EXPECT_EQ(DayNumberText(1234567), QStringLiteral("1234567"));
}

TEST(NoteFileText, RewriteKeepsLinesInPlaceAndDropsEmptyValues)
{
    // The file has a hand-written line ("# el ile"), and D_UST comes last.
    NoteFile file = NoteFile::fromBytes("# el ile\r\nD_SAAT1=09\r\nD_NOT=eski\r\nD_UST=5\r\n");
    file.setValue(QStringLiteral("d_saat1"), QStringLiteral("10"));
    file.setValue(kNoteText, QString());
    file.setValue(kNoteShown, QStringLiteral("-1"));
    // setValue finds D_SAAT1 despite the lower-case key and writes the line with the new spelling.
    // An empty value removes the D_NOT line, a new key is appended at the end, and the
    // hand-written line stays first.
    EXPECT_EQ(file.toBytes(), QByteArray("# el ile\r\nd_saat1=10\r\nD_UST=5\r\nD_GOSTER=-1\r\n"));
}

TEST(NoteFileNames, DateTimeMillisecondsAndRandomPart)
{
    const struct {
        QTime time;
        int random;
        const char* name;
    } cases[] = {
        {QTime(14, 7, 9, 45), 317, "20080305_14070945_317.INI"},
        {QTime(14, 7, 9, 5), 0, "20080305_14070905_0.INI"},
        {QTime(1, 2, 3, 123), 9999, "20080305_010203123_9999.INI"},
    };
    // The name is date_time followed by milliseconds, padded to at least two digits (5 gives "05",
    // 123 stays "123"), then _ and the unpadded random number, then .INI.
    for (const auto& c : cases)
        EXPECT_EQ(NoteFileName(QDateTime(QDate(2008, 3, 5), c.time), c.random), QString::fromLatin1(c.name));
}

TEST(NoteFileNames, AnotherNumberIsDrawnWhileTheNameIsTaken)
{
    QTemporaryDir dir;
    const QDateTime at(QDate(2008, 3, 5), QTime(14, 7, 9, 45));
    writeBytes(dir.filePath(QStringLiteral("20080305_14070945_317.INI")), "D_UST=0\r\n");
    writeBytes(dir.filePath(QStringLiteral("20080305_14070945_12.ini")), "D_UST=0\r\n");
    int draws = 0;
    const int numbers[] = {317, 12, 317, 44};
    // Numbers are drawn until a free name is found. 317 is taken; 12 is taken too, since the
    // existing "_12.ini" blocks it despite its lower-case extension; 317 again; 44 is free. That
    // makes four draws.
    const QString name = NewNoteFileName(dir.path(), at, [&] { return numbers[draws++]; });
    EXPECT_EQ(name, QStringLiteral("20080305_14070945_44.INI"));
    EXPECT_EQ(draws, 4);
}

TEST(NoteSaving, NewNoteHoldsItsKeysInOrderAndNoEmptyText)
{
    NotesFolder f;
    // Draft fields in order: date, hour text, minute text, alarm, text, shown.
    NoteDraft draft{QDate(2008, 3, 5), QStringLiteral("15"), QStringLiteral("30"), true, QString(), true};
    const auto name = f.notes.saveNote(draft);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, QStringLiteral("20080305_14070945_317.INI"));
    // Keys are written in a fixed order. There is no D_NOT line because the text is empty, both
    // booleans are written as -1, and the day is 39512.
    EXPECT_EQ(f.text(*name), QStringLiteral("D_UST=0\r\nD_SOL=0\r\nD_TARIH=39512\r\nD_SAAT1=15\r\nD_SAAT2=30\r\n"
                                            "D_ALARM=-1\r\nD_GOSTER=-1\r\n"));
    const auto read = f.notes.readNote(*name);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, QString());

    // a second note of the same millisecond never overwrites the first
    draft.text = QStringLiteral("bir\niki\r\nüç");
    // Same clock and same random number as the first save, yet the test expects a new name.
    const auto second = f.notes.saveNote(draft);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *name);
    EXPECT_EQ(f.notes.readNote(*second)->text, QStringLiteral("bir\r\niki\r\nüç"));
    // The stored D_NOT value has each line end coded as ^M, with ü and ç as single Latin-1 bytes.
    EXPECT_TRUE(readBytes(f.notes.notePath(*second)).contains("D_NOT=bir^Miki^M\xFC\xE7\r\n"));
}

TEST(NoteSaving, EditKeepsPositionAndForeignLines)
{
    NotesFolder f;
    QDir().mkpath(f.notes.NotDizini());
    writeBytes(f.notes.notePath(QStringLiteral("a.INI")), "D_UST=300\r\nD_SOL=200\r\nX=1\r\nD_NOT=eski\r\n");
    NoteDraft draft{QDate(2008, 3, 6), QStringLiteral("08"), QStringLiteral("00"), false, QString(), false};
    ASSERT_TRUE(f.notes.saveNote(draft, QStringLiteral("a.INI")));
    // Editing keeps D_UST, D_SOL and the foreign X=1 line in place and drops D_NOT for the empty
    // text. It appends the date (2008-03-06 is 39513), the time and the two booleans as 0.
    EXPECT_EQ(f.text(QStringLiteral("a.INI")),
              QStringLiteral("D_UST=300\r\nD_SOL=200\r\nX=1\r\nD_TARIH=39513\r\nD_SAAT1=08\r\nD_SAAT2=00\r\n"
                             "D_ALARM=0\r\nD_GOSTER=0\r\n"));
}

TEST(NoteSaving, MissingHourOrMinuteIsRefused)
{
    NotesFolder f;
    ScriptedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    NoteDraft draft{QDate(2008, 3, 5), QStringLiteral("15"), QString(), true, QStringLiteral("x"), true};
    // A missing minute refuses the save with one information dialog, and no file is written.
    EXPECT_FALSE(f.notes.saveNote(draft));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Bilgi"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Geçersiz tarih girdiniz."));
    EXPECT_TRUE(f.notes.noteFileNames().isEmpty());
}

TEST(OldNotesFile, ThreeRecordsBecomeThreeShownNotesAndTheFileGoes)
{
    NotesFolder f;
    // Record fields: top, left, day as a number, time as a fraction of a day, alarm, text. So
    // 15.0/24 is 15:00 and (9*60+37)/1440 is 09:37.
    const OldNoteRecord records[] = {
        {10, 20, 39512.0, 15.0 / 24, true, QStringLiteral("Toplantı\r\nsaat 3")},
        {0, 0, 39513.0, (9 * 60 + 37) / 1440.0, false, QString()},
        {65535, 1, 39514.75, 0.0, true, QStringLiteral("üç")},
    };
    QByteArray bytes;
    for (const auto& r : records)
        bytes += EncodeOldNoteRecord(r);
    const QString old = f.dir.filePath(QStringLiteral("not.dat"));
    writeBytes(old, bytes);
    int n = 0;
    // The random numbers count up from 0, so the three notes written in the same millisecond get
    // names ending _0, _1 and _2, which sort in record order.
    f.notes.random = [&] { return n++; };
    EXPECT_EQ(f.notes.EskiNotKaydet(old), 3);
    EXPECT_FALSE(QFile::exists(old));
    const QStringList names = f.notes.noteFileNames();
    ASSERT_EQ(names.size(), 3);
    // The expected text is built from UTF-8 because f.text reads Latin-1. No D_GOSTER line is
    // written, yet readNote reports shown true for the second note by default.
    EXPECT_EQ(f.text(names[0]), QString::fromUtf8("D_UST=10\r\nD_SOL=20\r\nD_TARIH=39512\r\nD_SAAT1=15\r\nD_SAAT2=00\r\n"
                                                  "D_ALARM=-1\r\nD_NOT=Toplant\xC3\xBD^Msaat 3\r\n"));
    const auto second = f.notes.readNote(names[1]);
    EXPECT_EQ(second->hour, 9);
    EXPECT_EQ(second->minute, 37);
    EXPECT_FALSE(second->alarm);
    EXPECT_TRUE(second->shown);
    const auto third = f.notes.readNote(names[2]);
    EXPECT_EQ(third->top, 65535);
    // Day 39514.75 is cut to 39514, and top 65535 is kept whole.
    EXPECT_EQ(third->day, 39514);
    EXPECT_EQ(third->text, QStringLiteral("üç"));
}

TEST(OldNotesFile, EmptyOrBrokenFiles)
{
    const struct {
        QByteArray bytes;
        // Empty bytes and 100 junk bytes give no note; one whole record followed by 287 zero bytes
        // gives one. The old file is deleted in every row.
        int notes;
    } cases[] = {
        {QByteArray(), 0},
        {QByteArray(100, 'x'), 0},
        {EncodeOldNoteRecord({1, 2, 39512, 0.5, true, QStringLiteral("a")}) + QByteArray(287, '\0'), 1},
    };
    for (const auto& c : cases) {
        NotesFolder f;
        const QString old = f.dir.filePath(QStringLiteral("not.dat"));
        writeBytes(old, c.bytes);
        EXPECT_EQ(f.notes.EskiNotKaydet(old), c.notes);
        EXPECT_FALSE(QFile::exists(old));
        EXPECT_EQ(f.notes.noteFileNames().size(), c.notes);
    }
    NotesFolder none;
    // A missing old file gives 0 notes.
    EXPECT_EQ(none.notes.EskiNotKaydet(none.dir.filePath(QStringLiteral("not.dat"))), 0);
}

TEST(OldNotesFile, UnusableDateOrTimeLeavesItsKeysOut)
{
    const double nan = std::nan("");
    // A NaN day and a 1e300 time leave out their keys, and empty text leaves out D_NOT. A false
    // alarm is written as "0", and reading back gives the defaults of day 0 and hour 8.
    const NoteFile file = OldNoteToNoteFile({0, 0, nan, 1e300, false, QString()});
    EXPECT_FALSE(file.contains(kNoteDate));
    EXPECT_FALSE(file.contains(kNoteHour));
    EXPECT_FALSE(file.contains(kNoteText));
    EXPECT_EQ(file.value(kNoteAlarm), QStringLiteral("0"));
    const NoteContent c = ReadNoteContent(file);
    EXPECT_EQ(c.day, 0);
    EXPECT_EQ(c.hour, 8);
}

TEST(OldNotesFile, ANoteThatCannotBeWrittenKeepsTheOldFile)
{
    NotesFolder f;
    // a file where the notes folder should be: no note can be written
    writeBytes(f.dir.filePath(QStringLiteral("Notlar")), "engel");
    const QString old = f.dir.filePath(QStringLiteral("not.dat"));
    const QByteArray bytes = EncodeOldNoteRecord({1, 2, 39512, 0.5, true, QStringLiteral("a")}) +
                             EncodeOldNoteRecord({3, 4, 39513, 0.5, true, QStringLiteral("b")});
    writeBytes(old, bytes);
    // No note can be written, so the count is 0 and the old file keeps all its bytes.
    EXPECT_EQ(f.notes.EskiNotKaydet(old), 0);
    EXPECT_EQ(readBytes(old), bytes);
}
