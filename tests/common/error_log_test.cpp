/*
 * Checks AppendErrorLog, which adds one line per call: the time, then " - ", then the message, in
 * code-page bytes with CR LF. It keeps only the newest 751 lines and reports a failed write by
 * returning false rather than throwing. Called without a path, it writes Hata.Ini in the Ini
 * folder under the program folder.
 */
#include "file_bytes.h"
#include "common/error_log.h"
#include "common/folders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tervona {
using tervona::test::readBytes;
using tervona::test::writeBytes;

namespace {

// Drops the empty piece left after the final LF, so only real lines count; each line keeps its CR.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

const QDateTime kWhen(QDate(2008, 3, 5), QTime(14, 7, 9));

class ErrorLogTest : public testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("Hata.Ini")); }
    QTemporaryDir dir_;
};

TEST_F(ErrorLogTest, FirstLineHasDateTimeDashMessageInCodePageWithCrLf)
{
    ASSERT_TRUE(AppendErrorLog(QStringLiteral("Şube bulunamadı"), kWhen, path()));
    EXPECT_EQ(readBytes(path()), QByteArray("05.03.2008 14:07:09 - \xDE" "ube bulunamad\xFD\r\n"));
}

TEST_F(ErrorLogTest, KeepsTheNewest751LinesOldestDroppedFirst)
{
    const struct {
        int existing;
        int expected;
    } cases[] = {{0, 1}, {749, 750}, {750, 751}, {751, 751}, {760, 751}, {2000, 751}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        QByteArray old;
        for (int i = 1; i <= c.existing; ++i)
            old += "eski " + QByteArray::number(i) + "\r\n";
        writeBytes(path(), old);

        ASSERT_TRUE(AppendErrorLog(QStringLiteral("yeni"), kWhen, path()));
        const QList<QByteArray> lines = linesOf(readBytes(path()));
        ASSERT_EQ(lines.size(), c.expected);
        EXPECT_EQ(lines.back(), "05.03.2008 14:07:09 - yeni\r");
        if (c.existing > 750) {
            EXPECT_EQ(lines.front(), "eski " + QByteArray::number(c.existing - 749) + "\r");
        }
    }
}

TEST_F(ErrorLogTest, AMultiLineMessageStaysOneLine)
{
    writeBytes(path(), "a\nb\n"); // a log with bare line feeds is read line by line too
    // Each line break, LF or CR LF, becomes the two characters ^M. The old lines that ended in a
    // bare LF come back with CR LF.
    ASSERT_TRUE(AppendErrorLog(QStringLiteral("deadlock\nupdate conflicts\r\nconcurrent"), kWhen, path()));
    EXPECT_EQ(readBytes(path()),
              QByteArray("a\r\nb\r\n05.03.2008 14:07:09 - deadlock^Mupdate conflicts^Mconcurrent\r\n"));
}

TEST_F(ErrorLogTest, AnUnwritableLogReportsFailureWithoutThrowing)
{
    const QString blocked = dir_.filePath(QStringLiteral("yok/Hata.Ini"));
    bool written = true;
    EXPECT_NO_THROW(written = AppendErrorLog(QStringLiteral("x"), kWhen, blocked));
    EXPECT_FALSE(written);
}

TEST_F(ErrorLogTest, DefaultLogIsHataIniInTheIniFolder)
{
    setProgramFolder(dir_.path());
    EXPECT_TRUE(AppendErrorLog(QStringLiteral("ilk")));
    // Resets the folder so that later tests see the default again.
    setProgramFolder(QString());
    const QList<QByteArray> lines = linesOf(readBytes(dir_.filePath(QStringLiteral("Data/Ini/Hata.Ini"))));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().endsWith(" - ilk\r"));
}

} // namespace
} // namespace tervona
