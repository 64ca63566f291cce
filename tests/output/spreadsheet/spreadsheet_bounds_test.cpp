// What a hostile workbook may cost is bounded: oversized or lying
// archives, sheets claiming more rows or columns than any spreadsheet
// program has, repeated cells that would expand without end, and text
// cells pointing past the shared strings are refused with a message.
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_reader.h"
#include "file_bytes.h"
#include "zip_builder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// The minimal worksheet markup that the Excel cases wrap their rows in.
const QByteArray kSheetHead = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray kSheetTail = "</sheetData></worksheet>";

QString refusal(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kitap.xlsx"));
    writeBytes(path, bytes);
    SpreadsheetReader reader(SpreadsheetKind::Excel, path, 1);
    try {
        reader.open();
    } catch (const SpreadsheetError& e) {
        EXPECT_FALSE(reader.isActive());
        return e.message();
    }
    return QStringLiteral("(opened, %1 used rows)").arg(reader.usedRows());
}

} // namespace

TEST(SpreadsheetBounds, HostileWorkbooksAreRefusedWithTheirReason)
{
    // Each bound is passed by one: row 1,048,577, column XFE (16,385), and shared string index 1
    // when only index 0 exists. The last ODS case stays within the row and column bounds but makes
    // 1,000,000 × 100 = 100 million cells.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"row beyond 1,048,576",
         minimalXlsx(kSheetHead + "<row r=\"1048577\"><c r=\"A1048577\" t=\"inlineStr\"><is><t>x</t></is></c></row>"
                     + kSheetTail),
         "1.048.576 satırdan"},
        {"column beyond 16,384",
         minimalXlsx(kSheetHead + "<row r=\"1\"><c r=\"XFE1\" t=\"inlineStr\"><is><t>x</t></is></c></row>" + kSheetTail),
         "16.384 sütundan"},
        {"shared string out of range",
         minimalXlsx(kSheetHead + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>" + kSheetTail,
                     "<sst><si><t>tek</t></si></sst>"),
         "ortak metne"},
        {"negative shared string",
         minimalXlsx(kSheetHead + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>" + kSheetTail,
                     "<sst><si><t>tek</t></si></sst>"),
         "ortak metne"},
        {"entity declarations",
         minimalXlsx("<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" + kSheetHead
                     + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&b;</t></is></c></row>" + kSheetTail),
         "belge tipi"},
        {"ods rows repeated beyond the last row",
         minimalOds("<table:table-row table:number-rows-repeated=\"2000000\"><table:table-cell office:value-type="
                    "\"string\"><text:p>x</text:p></table:table-cell></table:table-row>"),
         "1.048.576 satırdan"},
        {"ods cells repeated beyond the last column",
         minimalOds("<table:table-row><table:table-cell table:number-columns-repeated=\"20000\" "
                    "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>"),
         "16.384 sütundan"},
        {"ods repeats that would make too many cells",
         minimalOds("<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
                    "table:number-columns-repeated=\"100\" office:value-type=\"string\"><text:p>x</text:p>"
                    "</table:table-cell></table:table-row>"),
         "10 milyondan"},
    };
    // The text after << is built only when the expectation fails, so refusal runs a second time
    // only then.
    for (const auto& c : cases)
        EXPECT_TRUE(refusal(c.bytes).contains(QString::fromUtf8(c.message))) << c.what << ": "
                                                                               << refusal(c.bytes).toStdString();
}

TEST(SpreadsheetBounds, ArchivesUnpackingBeyond200MBAreRefused)
{
    const QByteArray workbook = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                "<sheets><sheet name=\"S\" sheetId=\"1\"/></sheets></workbook>";
    // one entry claiming 201 MB: refused before anything is unpacked
    ZipPart bomb = deflatedFill(QStringLiteral("xl/worksheets/sheet1.xml"), 2 * 1024 * 1024);
    // The content unpacks to 2 MB, but the declared 201 MB is what gets it refused.
    bomb.size = 201 * 1024 * 1024;
    EXPECT_TRUE(refusal(buildZip({storedPart(QStringLiteral("xl/workbook.xml"), workbook), bomb}))
                    .contains(QStringLiteral("200 MB")));

    // an entry claiming to be small: unpacking stops where the claim ends
    ZipPart liar = deflatedFill(QStringLiteral("xl/worksheets/sheet1.xml"), 2 * 1024 * 1024);
    // 2 MB of content declared as 1000 bytes: reading stops at 1000 and the entry is reported as
    // larger than declared.
    liar.size = 1000;
    EXPECT_TRUE(refusal(buildZip({storedPart(QStringLiteral("xl/workbook.xml"), workbook), liar}))
                    .contains(QStringLiteral("bildirilenden büyük")));

    // 120 MB of well-formed shared strings, then a sheet claiming 100 MB:
    // together beyond the bound
    ZipPart strings = deflatedFill(QStringLiteral("xl/sharedStrings.xml"), 120LL * 1024 * 1024, ' ', "<sst>", "</sst>");
    // 120 MB plus the sheet's declared 100 MB makes 220 MB, past the 200 MB bound, though neither
    // entry is past it alone.
    ZipPart sheet = deflatedFill(QStringLiteral("xl/worksheets/sheet1.xml"), 1024, ' ', kSheetHead, kSheetTail);
    sheet.size = 100 * 1024 * 1024;
    EXPECT_TRUE(refusal(buildZip({storedPart(QStringLiteral("xl/workbook.xml"), workbook), strings, sheet}))
                    .contains(QStringLiteral("200 MB")));
}

TEST(SpreadsheetBounds, EmptyFillerToTheLastRowAndColumnIsRead)
{
    // what spreadsheet programs write after the data
    const QByteArray rows = "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"7\">"
                            "<text:p>7</text:p></table:table-cell><table:table-cell "
                            "table:number-columns-repeated=\"16383\"/></table:table-row>"
                            "<table:table-row table:number-rows-repeated=\"1048575\"><table:table-cell "
                            "table:number-columns-repeated=\"16384\"/></table:table-row>";
    // Columns reach exactly 16,384 (1 + 16,383) and rows exactly 1,048,576 (1 + 1,048,575), each
    // at its bound. The empty repeats span over 17 billion cells, yet the file opens, so empty
    // repeated cells don't count toward the 10 million bound.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dolgu.ods"));
    writeBytes(path, minimalOds(rows));
    SpreadsheetReader reader(SpreadsheetKind::OpenOffice, path, 1);
    reader.open();
    // Only the row holding a value counts as used, and cells are addressed from 1.
    EXPECT_EQ(reader.usedRows(), 1);
    EXPECT_EQ(reader.cellText(1, 1), QStringLiteral("7"));
}
