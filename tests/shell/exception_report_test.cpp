/*
 * Checks how ReportException turns a thrown value into a report and a log line. Each test throws a
 * value through thrown, passes the resulting exception pointer with an empty ErrorContext, and
 * inspects the optional report it returns. SetUp points the program folder at a fresh temporary
 * folder, and TearDown clears it again. logLines then reads the error log found through
 * ErrorLogPath, so every test starts with no log lines.
 */
#include "common/error_log.h"
#include "common/folders.h"
#include "common/silent_abort.h"
#include "data/data_error.h"
#include "data/fb/fb_error.h"
#include "shell/exception_report.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ibase.h>

using namespace tervona;

namespace {

// Throws e by value and catches it, so current_exception yields a pointer to a live exception, the
// same kind of value clickReport in the window fixture hands to ReportException.
template <typename E>
std::exception_ptr thrown(E e)
{
    try {
        throw e;
    } catch (...) {
        return std::current_exception();
    }
}

class ExceptionReportTest : public ::testing::Test {
protected:
    void SetUp() override { setProgramFolder(dir.path()); }
    void TearDown() override { setProgramFolder({}); }
    // A missing log reads as no lines, which the silent-abort test relies on. Empty pieces are
    // skipped, so an entry ending in CRLF counts as one line.
    QStringList logLines()
    {
        QFile f(ErrorLogPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ExceptionReportTest, SilentAbortIsNeitherShownNorLogged)
{
    EXPECT_FALSE(ReportException(thrown(SilentAbort{}), {}).has_value());
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(ExceptionReportTest, DatabaseErrorsAreClassifiedByTheirCodes)
{
    // Firebird 3 words a missing file differently from older servers
    const fb::FbError io("I/O error during \"open\" operation for file \"/x/TERVONA.FDB\"\nError while trying to open file",
                         {isc_io_error, isc_io_open_err}, {"open", "/x/TERVONA.FDB"});
    // The message and the two Firebird status codes arrive together; the expected row and action
    // follow from the codes, as the test's name states.
    const auto r = ReportException(thrown(io), {});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->row, 8);
    EXPECT_EQ(r->action, ErrorAction::DisconnectThenShowAndOpenConnectionSettings);
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines().at(0).contains(" - I/O error during"));
}

TEST_F(ExceptionReportTest, OtherErrorsFallToTheLastRow)
{
    const auto r = ReportException(thrown(DataError("Uye_Ds: silinecek kayıt yok")), {});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->row, 15);
    // The text is a fixed heading, then CRLF, then the exception's own message unchanged.
    EXPECT_EQ(r->text, QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nUye_Ds: silinecek kayıt yok"));
}
