// The files of the backups, without a database: the set's name, the record
// files, the automatic backup's date file and the swap of a new file.
#include "backup/auto_backup.h"
#include "backup/backup_record.h"
#include "backup/backup_service.h"
#include "backup/backup_stamp.h"
#include "file_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace tervona;
using test::readBytes;
using test::writeBytes;

namespace {

// Builds a local date and time with zero seconds, so every stamp and record time in these tests
// ends on a whole minute.
QDateTime at(int y, int m, int d, int hh, int mm)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm));
}

} // namespace

// The stamp pads month, day, hour and minute to two digits each; without padding, month 1 day 14
// and month 11 day 4 would both read 114, so two sets would share one name, which the inequality
// check on those two cases guards.
TEST(BackupStamp, FixedWidthsKeepEveryDayApart)
{
    struct Case {
        QDateTime when;
        const char* stamp;
    } cases[] = {
        {at(2010, 3, 4, 9, 5), "20100304_0905"},
        {at(2010, 1, 14, 9, 5), "20100114_0905"},
        {at(2010, 11, 4, 9, 5), "20101104_0905"},
        {at(2026, 12, 31, 23, 59), "20261231_2359"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupStamp(c.when), QLatin1String(c.stamp));
    EXPECT_NE(BackupStamp(at(2010, 1, 14, 9, 5)), BackupStamp(at(2010, 11, 4, 9, 5)));
    // A record file name wraps the stamp in the BACKUP_ prefix and the IBD extension, so each
    // set's record name follows from its stamp alone.
    EXPECT_EQ(BackupRecordFileName(QStringLiteral("20100304_0905")), QStringLiteral("BACKUP_20100304_0905.IBD"));
    // The backup file name keeps only the base name, drops any folder, and swaps the extension for
    // IBK whatever the case of the old one.
    EXPECT_EQ(BackupFileNameFor(QStringLiteral("/x/DOSYA.FDB")), QStringLiteral("DOSYA.IBK"));
    EXPECT_EQ(BackupFileNameFor(QStringLiteral("TERVONA.fdb")), QStringLiteral("TERVONA.IBK"));
}

TEST(BackupRecordFile, WritesFiveLinesAndReadsThemBack)
{
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("20261213_0905"));
    ASSERT_TRUE(QDir().mkpath(set));
    const BackupRecord written = MakeBackupRecord(QStringLiteral("Manuel Yedekleme"), at(2026, 12, 13, 9, 5),
                                                  dir.filePath(QStringLiteral("Veri Şişli")), set);
    // The record is written beside the set folder, not inside it, under the name its stamp gives.
    const QString path = dir.filePath(QStringLiteral("BACKUP_20261213_0905.IBD"));
    ASSERT_TRUE(WriteBackupRecord(path, written));
    // Five CRLF-ended lines: type, date, time, source folder and target folder, in the same order
    // the fuzz seed below uses.
    EXPECT_EQ(readBytes(path).count("\r\n"), 5);
    // Non-ASCII letters in the folder name are stored as single code page bytes rather than UTF-8.
    EXPECT_TRUE(readBytes(path).contains("Veri \xdei\xfeli")) << "code page 1254";

    const auto read = ReadBackupRecord(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, QStringLiteral("Manuel Yedekleme"));
    // The date comes back as day.month.year with zero padding and the time with seconds, here 00
    // because at() sets none.
    EXPECT_EQ(read->date, QStringLiteral("13.12.2026"));
    EXPECT_EQ(read->time, QStringLiteral("09:05:00"));
    EXPECT_EQ(read->sourceFolder, written.sourceFolder);
    EXPECT_EQ(read->targetFolder, set);
    // The file field is not one of the five lines: the reader fills it with the path it was given.
    EXPECT_EQ(read->file, path);
}

TEST(BackupRecordFile, TheListShowsOnlyRecordsWhoseSetStillExists)
{
    QTemporaryDir dir;
    const QString records = dir.filePath(QStringLiteral("BACKUPINF"));
    ASSERT_TRUE(QDir().mkpath(records));
    const QString kept = dir.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(kept));
    ASSERT_TRUE(WriteBackupRecord(records + QStringLiteral("/BACKUP_2.IBD"),
                                  MakeBackupRecord("Otomatik Yedekleme", at(2026, 1, 2, 3, 4), "/src", kept)));
    // This record points at a set folder that was never made, so the list must drop it.
    ASSERT_TRUE(WriteBackupRecord(records + QStringLiteral("/BACKUP_1.IBD"),
                                  MakeBackupRecord("Manuel Yedekleme", at(2026, 1, 1, 3, 4), "/src",
                                                   dir.filePath(QStringLiteral("deleted")))));
    // A file holding only the type line is too short to be a record and must be skipped rather
    // than failing the whole list.
    writeBytes(records + QStringLiteral("/short.IBD"), "Manuel Yedekleme\r\n");
    // A folder whose name ends in .IBD must be skipped by the list and left alone by the delete.
    ASSERT_TRUE(QDir().mkpath(records + QStringLiteral("/folder.IBD")));

    QString problem;
    const auto rows = ListBackupRecords(records, &problem);
    ASSERT_TRUE(rows) << problem.toStdString();
    // Of the four .IBD entries only the record whose target folder exists survives: the missing
    // set, the short file and the folder are all left out.
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().targetFolder, kept);
    EXPECT_EQ(rows->first().type, QStringLiteral("Otomatik Yedekleme"));

    // Deleting removes the record files; the folder itself stays and then lists as empty.
    EXPECT_TRUE(DeleteBackupRecords(records));
    EXPECT_TRUE(ListBackupRecords(records)->isEmpty());
    EXPECT_TRUE(QFileInfo(records + QStringLiteral("/folder.IBD")).isDir()) << "only files are deleted";

    // A missing file fails and fills the problem text.
    EXPECT_FALSE(ReadBackupRecord(dir.filePath(QStringLiteral("missing.IBD")), &problem));
    EXPECT_FALSE(problem.isEmpty());
    // A 200 KiB file, far longer than any five-line record, is refused.
    writeBytes(dir.filePath(QStringLiteral("big.IBD")), QByteArray(200 * 1024, 'x'));
    EXPECT_FALSE(ReadBackupRecord(dir.filePath(QStringLiteral("big.IBD")), &problem));
}

TEST(AutoBackupCheck, DueByTheIntervalSinceTheLastDate)
{
    const QDate today(2026, 12, 13);
    // The boundary pairs show period 0 needs one day since the stamp date, 1 needs seven and 2
    // needs thirty; only the date counts, since 23:59 the day before is already due for period 0,
    // and an unreadable date, the 0 of a fresh file or garbage all count as due.
    struct Case {
        const char* zek;  // nullptr: no file
        int period;
        bool due;
    } cases[] = {
        {nullptr, 1, true},
        {"SonYedekTarihi=07.12.2026\r\nSonYedekSaati=10:00:00\r\n", 1, false},  // 6 days
        {"SonYedekTarihi=06.12.2026\r\nSonYedekSaati=10:00:00\r\n", 1, true},   // 7 days
        {"SonYedekTarihi=13.12.2026\r\nSonYedekSaati=08:00:00\r\n", 0, false},
        {"SonYedekTarihi=12.12.2026\r\nSonYedekSaati=23:59:00\r\n", 0, true},
        {"SonYedekTarihi=14.11.2026\r\n", 2, false},  // 29 days
        {"SonYedekTarihi=13.11.2026\r\n", 2, true},   // 30 days
        {"SonYedekTarihi=12.12.2026\r\n", 9, true},   // an unknown interval is daily
        {"SonYedekTarihi=0\r\nSonYedekSaati=0\r\n", 1, true},
        {"SonYedekTarihi=yarın\r\n", 2, true},
        {"\xff\xfe garbage", 1, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder so the file written by the no-file case never leaks into
        // the next case.
        QTemporaryDir dir;
        const QString path = AutoBackupStampPath(dir.path() + u'/');
        if (c.zek)
            writeBytes(path, c.zek);
        EXPECT_EQ(AutoBackupDue(path, c.period, today), c.due) << (c.zek ? c.zek : "no file") << " " << c.period;
        // With no file the check itself creates one holding 0 for date and time, which the next
        // check reads as due, so the check stays due until a backup writes a real date.
        if (!c.zek) {
            const auto written = ReadAutoBackupStamp(path);
            ASSERT_TRUE(written) << "the first check writes the file";
            EXPECT_EQ(written->date, QStringLiteral("0"));
            EXPECT_EQ(written->time, QStringLiteral("0"));
        }
    }
}

TEST(AutoBackupCheck, TheStampWrittenAfterABackupMakesTheNextOneWait)
{
    QTemporaryDir dir;
    const QString path = AutoBackupStampPath(dir.path() + u'/');
    ASSERT_TRUE(WriteAutoBackupStamp(path, AutoBackupStampOf(at(2026, 12, 13, 9, 5))));
    // The stamp file is two CRLF-ended key=value lines, the date as day.month.year and the time
    // with seconds.
    EXPECT_EQ(readBytes(path), QByteArray("SonYedekTarihi=13.12.2026\r\nSonYedekSaati=09:05:00\r\n"));
    // With period 1, six days after the stamp is not due and seven days after is.
    EXPECT_FALSE(AutoBackupDue(path, 1, QDate(2026, 12, 19)));
    EXPECT_TRUE(AutoBackupDue(path, 1, QDate(2026, 12, 20)));
}

TEST(SwapInNewFile, TheNewFileTakesThePlaceAndNothingIsLeftBeside)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("A.FDB"));
    // NewFileName derives a sibling name from the target; the fresh content is written there
    // first.
    const QString fresh = NewFileName(target);
    writeBytes(target, "old");
    writeBytes(fresh, "new");
    // Afterwards the target holds the new bytes and neither the new name nor the name from
    // OldFileName is left beside it.
    SwapInNewFile(fresh, target);
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_FALSE(QFileInfo::exists(OldFileName(target)));

    // A target that does not exist yet is simply created from the new file.
    const QString absent = dir.filePath(QStringLiteral("B.FDB"));
    writeBytes(NewFileName(absent), "b");
    SwapInNewFile(NewFileName(absent), absent);
    EXPECT_EQ(readBytes(absent), QByteArray("b"));

    // a new file that is not there: the old one stays where it was
    EXPECT_THROW(SwapInNewFile(dir.filePath(QStringLiteral("nothing")), target), BackupFailure);
    // The throw leaves the target's bytes as they were and leaves no old-file copy behind.
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(OldFileName(target)));
}

// Mutated and random bytes for both readers, for a bounded time: each file
// reads or is refused, never more.
TEST(BackupFilesFuzz, ReadersTakeAnyBytes)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("X.IBD"));
    const QString zek = dir.filePath(QStringLiteral("Yedek.ZEK"));
    const QByteArray recordSeed = "Manuel Yedekleme\r\n13.12.2026\r\n09:05:00\r\n/a/Data\r\n/b/20261213_0905\r\n";
    const QByteArray zekSeed = "SonYedekTarihi=13.12.2026\r\nSonYedekSaati=09:05:00\r\n";
    // A fixed seed makes every failing input come back on a rerun.
    std::mt19937 random(2026);
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    // Stops at 3000 runs or ten seconds, whichever comes first.
    while (runs < 3000 && clock.elapsed() < 10000) {
        // Odd runs use the record seed and even runs the stamp seed; with the mode chosen by runs
        // % 3, each seed meets each mode within six runs.
        const QByteArray& seed = runs % 2 ? recordSeed : zekSeed;
        QByteArray input;
        switch (runs % 3) {
        case 0:
            input = seed;
            // Overwrites 1 to 16 random positions with random bytes; the seed is never empty, so
            // the modulo is safe.
            for (int c = 0, n = 1 + int(random() % 16); c < n; ++c)
                input[int(random() % input.size())] = char(random());
            break;
        case 1:
            // Keeps a prefix of zero bytes up to the whole seed, cutting lines anywhere, even
            // inside a CRLF.
            input = seed.left(int(random() % (seed.size() + 1)));
            break;
        default:
            // Fully random content of 0 to 4095 bytes.
            input.resize(int(random() % 4096));
            for (char& ch : input)
                ch = char(random());
        }
        // Both readers get the same bytes, so each seed is also fed to the reader it was not
        // shaped for.
        writeBytes(record, input);
        writeBytes(zek, input);
        const auto r = ReadBackupRecord(record);
        // The record reader may refuse; when it accepts, its type cannot hold more characters than
        // the file has bytes.
        if (r)
            EXPECT_LE(r->type.size(), input.size());
        const auto z = ReadAutoBackupStamp(zek);
        // The stamp reader must never refuse, as with the garbage case in the due test.
        ASSERT_TRUE(z);
        // Only that the due check returns is tested, with periods 0 to 3.
        AutoBackupDue(zek, int(random() % 4), QDate(2026, 12, 13));
        ++runs;
    }
    // At least 100 runs must finish within the time bound, so a reader that hangs or slows badly
    // fails.
    EXPECT_GT(runs, 100);
}
