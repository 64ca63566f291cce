// The three workbook formats made from the same cells read alike, cell by
// cell, and what cannot be read is refused with a message.
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_reader.h"
#include "file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Builds the path of a named file in the fixtures directory set at build time.
QString fixture(const char* name)
{
    return QStringLiteral(TERVONA_SPREADSHEET_FIXTURES "/") + QLatin1String(name);
}

// One cell to check. The sheet is 1-based, and column and row are passed to cellText in that
// order, also 1-based. text is what every format must show, unless xlsText overrides it for .xls.
struct Expected {
    int sheet;
    int column;
    int row;
    const char* text;
    // FreeXL tells truth values of .xls files only as the numbers 1 and 0
    const char* xlsText = nullptr;
};

// What every format shows for these cells.
const Expected kCells[] = {
    {1, 1, 1, "TC Kimlik No"},
    {1, 2, 1, "Adı"},
    {1, 6, 1, "Doğum Tarihi"},
    {1, 1, 2, "12345678901"},       // a large number, no ".0" nor exponent
    {1, 2, 2, "Ahmet"},
    {1, 3, 2, "Yılmaz"},
    {1, 4, 2, "2"},
    {1, 6, 2, "15.03.1980"},        // a date cell
    {1, 9, 2, "101"},
    {1, 1, 3, "23456789012"},       // the same digits typed as text
    {1, 8, 3, "12.5"},
    {1, 2, 4, "Çağlar"},
    {1, 3, 4, "Öztürk"},
    {1, 8, 4, ""},                  // empty
    {1, 2, 5, "Şükrü"},
    {1, 6, 5, "29.02.1968"},
    {1, 8, 5, "İğne ipliğe"},
    {1, 4, 6, ""},
    {1, 6, 7, "31.02.1985"},        // a bad date stays as typed
    {1, 6, 9, "31.12.1959"},
    {1, 1, 11, "01234567890"},      // leading zero kept in text
    {1, 3, 11, "Şahin"},
    {1, 10, 2, ""},                 // beyond the used columns
    {1, 1, 12, ""},                 // beyond the used rows
    {2, 2, 3, "Fatma"},
    {2, 2, 4, ""},                  // the member without a name
    {2, 3, 4, "Aksoy"},
    {3, 1, 1, "DOĞRU", "1"},
    {3, 2, 1, "YANLIŞ", "0"},
    {3, 1, 2, "Birleşik"},
    {3, 2, 2, ""},                  // merged over
    {3, 3, 2, ""},
    {3, 4, 2, "-3.25"},
    {3, 1, 3, "0.1"},
    {3, 2, 3, "1234567.891"},
    {3, 3, 3, "05.01.2024 10:30:00"},
    {3, 4, 3, "ĞÜŞİÖÇ ğüşıöç"},
    {3, 1, 4, ""},
    {3, 1, 5, "  boşluklu  "},
};

// Row counts expected from usedRows for sheets 1, 2 and 3, in that order.
const int kUsedRows[] = {11, 5, 5};

// Each test runs once per fixture file named in the instantiation below.
class SpreadsheetFormats : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(SpreadsheetFormats, EveryCellReadsAsItShows)
{
    // Each sheet gets its own reader, which is opened and then closed before the next sheet.
    for (int sheet = 1; sheet <= 3; ++sheet) {
        SpreadsheetReader reader(SpreadsheetKind::Excel, fixture(GetParam()), sheet);
        reader.open();
        ASSERT_TRUE(reader.isActive());
        EXPECT_EQ(reader.usedRows(), kUsedRows[sheet - 1]) << "sheet " << sheet;
        for (const Expected& e : kCells) {
            if (e.sheet != sheet)
                continue;
            // endsWith(".xls") is false for members.xlsx, so only the .xls fixture uses xlsText.
            // For sheet 3 cell A1 it expects "1" where the others expect DOĞRU.
            const bool xls = QString::fromUtf8(GetParam()).endsWith(QLatin1String(".xls"));
            EXPECT_EQ(reader.cellText(e.column, e.row), QString::fromUtf8(xls && e.xlsText ? e.xlsText : e.text))
                << GetParam() << " sheet " << sheet << " " << ColumnLetters(e.column).toStdString() << e.row;
        }
        reader.close();
    }
}

TEST_P(SpreadsheetFormats, FormatIsToldByContentNotName)
{
    QTemporaryDir dir;
    const QString renamed = dir.filePath(QStringLiteral("liste.txt"));
    ASSERT_TRUE(QFile::copy(fixture(GetParam()), renamed));
    // A copy with a .txt name, opened as OpenOffice, must still read Ahmet at column 2, row 2 for
    // every fixture. So neither the extension nor the kind passed in decides the format.
    SpreadsheetReader reader(SpreadsheetKind::OpenOffice, renamed, 1);
    reader.open();
    EXPECT_EQ(reader.cellText(2, 2), QStringLiteral("Ahmet"));
}

TEST_P(SpreadsheetFormats, SheetBeyondTheLastIsRefused)
{
    // Each fixture has three sheets, so asking for the fourth must fail in open with the exact
    // message below and leave the reader inactive.
    SpreadsheetReader reader(SpreadsheetKind::Excel, fixture(GetParam()), 4);
    try {
        reader.open();
        FAIL() << "sheet 4 opened";
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Çalışma kitabında 4. çalışma sayfası yok."));
    }
    EXPECT_FALSE(reader.isActive());
}

INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetFormats, ::testing::Values("members.xlsx", "members.ods", "members.xls"));

TEST(SpreadsheetReader, ReadsWhileClosedFailWithTheConnectionMessage)
{
    SpreadsheetReader reader(SpreadsheetKind::Excel, fixture("members.xlsx"), 1);
    // Two rounds show that close returns the reader to the state where reads throw, and that it
    // can be opened again afterwards.
    for (int round = 0; round < 2; ++round) {
        try {
            reader.cellText(1, 1);
            FAIL() << "read while closed";
        } catch (const SpreadsheetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Baglanti Kurulmadı..."));
        }
        // usedRows also throws while closed; only the exception type is checked here.
        EXPECT_THROW(reader.usedRows(), SpreadsheetError);
        reader.open();
        EXPECT_EQ(reader.cellText(2, 3), QStringLiteral("Ayşe"));
        reader.close();
    }
}

TEST(SpreadsheetReader, UnreadableFilesAreRefusedWithAMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bozuk.xlsx"));
    const QByteArray xlsx = test::readBytes(fixture("members.xlsx"));
    // Each case pairs the bytes written to the file with a fragment that the refusal message must
    // contain as a substring, not in full.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"empty", QByteArray(), "değil"},
        {"text", QByteArray("Adı;Soyadı\r\nAhmet;Yılmaz\r\n"), "değil"},
        {"cut zip", xlsx.left(xlsx.size() / 2), "bozuk"},
        {"zip without a workbook", QByteArray("PK\x03\x04", 4) + QByteArray(60, 'x'), "bozuk"},
        {"ole without a workbook", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0'), "bozuk"},
        {"encrypted package",
         QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')
             + QByteArray("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28),
         "şifreli"},
    };
    // The same path is rewritten for each case, and a new reader opens it each time.
    for (const auto& c : cases) {
        test::writeBytes(path, c.bytes);
        SpreadsheetReader reader(SpreadsheetKind::Excel, path, 1);
        try {
            reader.open();
            // ADD_FAILURE rather than FAIL, so one case that opens does not stop the remaining
            // cases.
            ADD_FAILURE() << c.what << " opened";
        } catch (const SpreadsheetError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.message().toStdString();
        }
        EXPECT_FALSE(reader.isActive()) << c.what;
    }
    // A path that does not exist must throw too; no message is checked for it.
    SpreadsheetReader missing(SpreadsheetKind::Excel, dir.filePath(QStringLiteral("yok.xls")), 1);
    EXPECT_THROW(missing.open(), SpreadsheetError);
}

TEST(SpreadsheetReader, ColumnLettersRunFromAToCZ)
{
    // Letters count in base 26 with A as 1 and no zero. AZ = 1·26 + 26 = 52, BA = 2·26 + 1 = 53,
    // CZ = 3·26 + 26 = 104, XFD = 24·676 + 6·26 + 4 = 16384.
    const struct {
        const char* letters;
        int number;
    } cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AZ", 52}, {"BA", 53}, {"CZ", 104}, {"XFD", 16384}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnNumber(QLatin1String(c.letters)), c.number) << c.letters;
        EXPECT_EQ(ColumnLetters(c.number), QLatin1String(c.letters));
    }
    // Empty text, digits, letters outside A–Z, mixed letters and digits, and four letters all give
    // 0.
    for (const char* bad : {"", "1", "Ç", "A1", "ABCD"})
        EXPECT_EQ(ColumnNumber(QString::fromUtf8(bad)), 0) << bad;
    // Surrounding spaces are dropped and lower case is accepted, so " b " gives 2.
    EXPECT_EQ(ColumnNumber(QStringLiteral(" b ")), 2);
}
