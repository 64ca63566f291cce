/*
 * Tests writing a grid's rows to a numbered text file or an HTML page in the Windows-1254 code
 * page. The data come from an embedded Firebird table through a DataSet, and a GridLayout gives
 * the columns. A text export writes visible captions and then one tab-separated line per row. Line
 * breaks become blanks and quotes are dropped. The export takes the first file number that no
 * spreadsheet lock file holds. A second test rebuilds each expected line from the cell values and
 * compares the file byte for byte, and an unopened data set writes nothing.
 */
#include "output/grid_export.h"

#include "common/cp1254.h"
#include "data/dataset.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "embedded_database.h"
#include "output/export_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervona;
using tervona::test::EmbeddedDatabase;

namespace {

// Three members with a CRLF note, a quoted name, a blank note and NULLs, shown through five
// columns. One column repeats BLUYEKODU and is hidden, so it must never reach an export.
class GridExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec("CREATE TABLE UYE (BLUYEKODU INTEGER NOT NULL PRIMARY KEY, "
                "ADI VARCHAR(25) CHARACTER SET WIN1254, NOTLAR VARCHAR(200) CHARACTER SET WIN1254, "
                "TUTAR NUMERIC(15,2))");
        db.exec(QStringLiteral("INSERT INTO UYE VALUES (1, 'Ayşe Gül', 'birinci' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'ikinci', 1250)"));
        db.exec(QStringLiteral("INSERT INTO UYE VALUES (2, 'Çağrı \"Baş\"', NULL, 7.5)"));
        db.exec(QStringLiteral("INSERT INTO UYE VALUES (3, 'İpek', ' ', NULL)"));
        data = std::make_unique<DataSet>(db.connection, *db.transaction, QStringLiteral("Uye_Ds"));
        data->setSelectSql(QStringLiteral("SELECT * FROM UYE ORDER BY BLUYEKODU"));

        GridColumn number;
        number.fieldName = QStringLiteral("BLUYEKODU");
        number.caption = QStringLiteral("Üye No");
        number.alignment = ColumnAlignment::Center;
        GridColumn name;
        name.fieldName = QStringLiteral("ADI");
        name.caption = QStringLiteral("Adı");
        GridColumn hidden;
        hidden.fieldName = QStringLiteral("BLUYEKODU");
        hidden.caption = QStringLiteral("Gizli");
        hidden.visible = false;
        GridColumn notes;
        notes.fieldName = QStringLiteral("NOTLAR");
        notes.caption = QStringLiteral("Notlar");
        GridColumn amount;
        amount.fieldName = QStringLiteral("TUTAR");
        amount.caption = QStringLiteral("Aidat Tutarı");
        amount.alignment = ColumnAlignment::Right;
        // The amount is formatted with the Turkish locale and its group dots become blanks, so
        // 1250 gives "1.250,00" and then "1 250,00". NULL gives an empty text.
        amount.displayText = [](const QVariant& v) {
            if (v.isNull())
                return QString();
            QString text = QLocale(QLocale::Turkish).toString(v.toDouble(), 'f', 2);
            return text.replace(QLatin1Char('.'), QLatin1Char(' '));
        };
        grid.columns = {number, name, hidden, notes, amount};
    }

    // The exports add their own endings to this base, a number and ".txt" or just ".html", inside
    // a TEMP folder they create.
    QString base() const { return dir.filePath(QStringLiteral("TEMP/Temp")); }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so the checks on contents fail instead of
        // crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Compares line by line after encoding the expected text to Windows-1254. Splitting on '\n'
    // leaves each '\r' at its line's end on both sides. The line counts are asserted first so the
    // indexing stays in range.
    static void ExpectSameLines(const QByteArray& got, const QString& want)
    {
        const QList<QByteArray> gotLines = got.split('\n');
        const QList<QByteArray> wantLines = toCp1254(want).split('\n');
        ASSERT_EQ(gotLines.size(), wantLines.size()) << got.toStdString();
        for (qsizetype i = 0; i < wantLines.size(); ++i)
            EXPECT_EQ(gotLines[i], wantLines[i]) << "line " << i + 1;
    }

    EmbeddedDatabase db;
    std::unique_ptr<DataSet> data;
    GridLayout grid;
    QTemporaryDir dir;
};

} // namespace

TEST_F(GridExportTest, TextExportWritesTabSeparatedLinesInTheCodePage)
{
    data->open();
    int scrolls = 0;
    // Counts afterScroll calls, to show that the export does not fire the hook once per row and
    // leaves the handler installed.
    data->afterScroll = [&scrolls](DataSet&) { ++scrolls; };
    QList<int> progress;

    // The progress callback gets the number of rows done after each row: 1, 2, 3.
    const QString written = ExportGridText(*data, grid, base(), [&progress](int done) { progress << done; });

    EXPECT_EQ(written, QDir::toNativeSeparators(base() + QStringLiteral("1.txt")));
    // The hidden column is left out. Row 1's CRLF note becomes one blank, row 2 loses its quotes,
    // and NULL note and amount cells stay empty between their tabs.
    ExpectSameLines(ReadBytes(written), QStringLiteral(
        "Üye No\tAdı\tNotlar\tAidat Tutarı\r\n"
        "1\tAyşe Gül\tbirinci ikinci\t1 250,00\r\n"
        "2\tÇağrı Baş\t\t7,50\r\n"
        "3\tİpek\t \t\r\n"));
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));
    EXPECT_EQ(scrolls, 1);
    EXPECT_TRUE(data->afterScroll != nullptr);
}

// An export still open in a spreadsheet program (its lock file beside it)
// is left alone; any other earlier export is written over.
TEST_F(GridExportTest, EachTextExportTakesTheFirstNumberNotHeldOpen)
{
    data->open();
    const QString folder = QFileInfo(base()).absolutePath();
    // A spreadsheet program's lock file for TempN.txt, beside it, marks that export as still open.
    auto lock = [&](int n) {
        QFile f(folder + QStringLiteral("/.~lock.Temp%1.txt#").arg(n));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    };
    auto unlock = [&](int n) { QFile::remove(folder + QStringLiteral("/.~lock.Temp%1.txt#").arg(n)); };

    EXPECT_TRUE(ExportGridText(*data, grid, base()).endsWith(QStringLiteral("Temp1.txt")));
    EXPECT_TRUE(ExportGridText(*data, grid, base()).endsWith(QStringLiteral("Temp1.txt"))) << "not open: reused";
    lock(1);
    EXPECT_TRUE(ExportGridText(*data, grid, base()).endsWith(QStringLiteral("Temp2.txt")));
    lock(2);
    EXPECT_TRUE(ExportGridText(*data, grid, base()).endsWith(QStringLiteral("Temp3.txt")));
    unlock(1);
    const QString again = ExportGridText(*data, grid, base());
    EXPECT_TRUE(again.endsWith(QStringLiteral("Temp1.txt"))) << "closed again: the first number is free";
    EXPECT_FALSE(ReadBytes(again).isEmpty());
    // Temp1, Temp2 and Temp3 were each written once and none were removed.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("Temp*.txt")}, QDir::Files).size(), 3);
}

TEST_F(GridExportTest, HtmlExportWritesTheTablePage)
{
    data->open();

    const QString written = ExportGridHtml(*data, grid, base());

    EXPECT_EQ(written, QDir::toNativeSeparators(base() + QStringLiteral(".html")));
    // In the HTML, blanks become &nbsp and a CRLF inside a cell is kept. Empty, blank and NULL
    // cells become a lone &nbsp. Quotes are dropped. Centred and right-aligned cells get their
    // class, but row 3's empty amount cell gets none.
    ExpectSameLines(ReadBytes(written), QStringLiteral(
        "<HTML>\r\n"
        "<STYLE TYPE=\"TEXT/CSS\"> TD {HEIGHT:12PX;FONT-FAMILY:TAHOMA;FONT-SIZE:12PX;BORDER-RIGHT:#000000 1px Solid;"
        "BORDER-BOTTOM:#000000 1px Solid}  .ALIGNRIGHT {TEXT-ALIGN : RIGHT} .ALIGNCENTER {TEXT-ALIGN:CENTER} </STYLE>\r\n"
        "<title>Rapor</title>\r\n"
        "<BODY>\r\n"
        "<TABLE BORDER= \"0\" CELLSPACING=\"0\" CELLPADDING=\"3\" "
        "style=\"BORDER-LEFT:#000000 1px Solid;BORDER-TOP:#000000 1px Solid\">\r\n"
        "<TR style=\"BACKGROUND=silver; color:black\"><TD><strong>Üye&nbspNo</strong></TD><TD><strong>Adı</strong></TD>"
        "<TD><strong>Notlar</strong></TD><TD><strong>Aidat&nbspTutarı</strong></TD></TR>\r\n"
        "<TR><TD class=ALIGNCENTER>1</TD><TD>Ayşe&nbspGül</TD><TD>birinci\r\nikinci</TD>"
        "<TD class=ALIGNRIGHT>1&nbsp250,00</TD></TR>\r\n"
        "<TR><TD class=ALIGNCENTER>2</TD><TD>Çağrı&nbspBaş</TD><TD>&nbsp</TD><TD class=ALIGNRIGHT>7,50</TD></TR>\r\n"
        "<TR><TD class=ALIGNCENTER>3</TD><TD>İpek</TD><TD>&nbsp</TD><TD>&nbsp</TD></TR>\r\n"
        "</TABLE> </BODY> </HTML>\r\n"));
}

namespace {

// The text a row's line had when every cell went through its value: the
// visible columns' texts joined by tabs, a carriage return and the
// character after it one blank, a line feed a blank, quotes dropped, then
// encoded.
QByteArray LineThroughValues(DataSet& data, const GridLayout& grid)
{
    QString line;
    bool first = true;
    // Hidden columns add nothing, not even a tab. A tab goes only between visible columns.
    for (const GridColumn& column : grid.columns) {
        if (!column.visible)
            continue;
        if (!first)
            line += u'\t';
        first = false;
        // A column whose field the data set lacks, such as YOK below, gives an empty cell but
        // keeps its tab.
        if (data.hasField(column.fieldName))
            line += column.textOf(data.value(column.fieldName));
    }
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // The carriage return becomes a blank, and ++i together with the loop's own step skips the
        // next character. Traced: "x\r\n\"y\"\n\r" becomes "x y " and the character after the last
        // CR is dropped too, a following tab included.
        if (line[i] == u'\r') {
            out += u' ';
            ++i;
        } else if (line[i] == u'\n') {
            out += u' ';
        } else if (line[i] != u'"') {
            out += line[i];
        }
    }
    // Encoding happens once per line, after all the replacing, and CRLF ends the line.
    return toCp1254(out) + "\r\n";
}

} // namespace

// Texts are written from the bytes the data set keeps: every byte value,
// line breaks and quotes where cells meet, fixed-width texts, text blobs,
// numbers, dates, a calculated field (one with a character of two UTF-16
// units after a line break) and a text with a display text of its own all
// come out as their values' texts would give them.
TEST_F(GridExportTest, TextExportWritesWhatTheValuesGiveByteForByte)
{
    // One column per kind of value the export reads: varying and fixed-width text, a text blob,
    // date, double, UTF8 text, and a short text that drives the calculated field.
    db.exec("CREATE TABLE METIN (K INTEGER NOT NULL PRIMARY KEY, A VARCHAR(300) CHARACTER SET WIN1254, "
            "B CHAR(6) CHARACTER SET WIN1254, N BLOB SUB_TYPE 1 CHARACTER SET WIN1254, D DATE, "
            "X DOUBLE PRECISION, U VARCHAR(10) CHARACTER SET UTF8, C VARCHAR(8) CHARACTER SET WIN1254)");
    QByteArray everyByte;
    // Bytes 1 to 255, without zero, decoded from the code page, so every byte value goes through a
    // cell and back.
    for (int b = 1; b < 256; ++b)
        everyByte.append(char(b));
    const struct {
        QVariant a, b, n, d, x, u, c;
    } rows[] = {
        {fromCp1254(everyByte), QStringLiteral("ab"), QStringLiteral("not\r\nes"), QDate(2024, 2, 29), 12.5,
         QStringLiteral("Ğü"), QStringLiteral("x")},
        {QStringLiteral("ends in CR\r"), QStringLiteral("\"q\""), QVariant(), QDate(1, 1, 1), -3.0, QVariant(),
         QStringLiteral("\r")},
        {QStringLiteral(""), QVariant(), QStringLiteral(""), QVariant(), QVariant(), QStringLiteral(""),
         QStringLiteral("s")},
        {QStringLiteral("x\r\n\"y\"\n\r"), QStringLiteral("\r\n"), QStringLiteral("\""), QDate(9999, 12, 31),
         0.1, QStringLiteral("İ\r"), QStringLiteral("a")},
    };
    {
        // The rows go in through a prepared statement in a transaction of their own, which is
        // committed before the data set opens.
        fb::Transaction t(db.connection);
        fb::Statement insert(db.connection, t);
        insert.prepare(QStringLiteral("INSERT INTO METIN VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        int key = 0;
        for (const auto& r : rows) {
            int i = 0;
            for (const QVariant& v : {QVariant(++key), r.a, r.b, r.n, r.d, r.x, r.u, r.c})
                insert.setParam(i++, v);
            insert.execute();
        }
        t.commit();
    }
    DataSet metin(db.connection, *db.transaction, QStringLiteral("Metin_Ds"));
    metin.setSelectSql(QStringLiteral("SELECT * FROM METIN ORDER BY K"));
    metin.addCalculatedField(QStringLiteral("HESAP"));
    // For every row but the "s" row, HESAP is C plus '|'. This puts C's carriage return in row 2
    // right before the tab that follows it.
    metin.onCalcFields = [](DataSet& d) {
        const QString c = d.value(QStringLiteral("C")).toString();
        // "s": a character outside the code page's plane right after a carriage return
        d.setValue(QStringLiteral("HESAP"), c == QLatin1String("s") ? QStringLiteral("a\r\U0001F600b") : c + u'|');
    };
    metin.open();

    GridLayout layout;
    // The first A column gets a display text of its own and the last A column does not, so one row
    // shows both forms. YOK names no field.
    for (const char* field : {"K", "A", "B", "N", "D", "X", "U", "YOK", "C", "HESAP", "A"}) {
        GridColumn column;
        column.fieldName = QString::fromLatin1(field);
        column.caption = column.fieldName;
        layout.columns.push_back(column);
    }
    layout.columns[1].displayText = [](const QVariant& v) { return QStringLiteral("<%1>").arg(v.toString()); };

    // Captions are the field names, so the header is fixed, and each row's line is rebuilt from
    // its values by LineThroughValues.
    QByteArray expected = "K\tA\tB\tN\tD\tX\tU\tYOK\tC\tHESAP\tA\r\n";
    for (metin.first(); !metin.eof(); metin.next())
        expected += LineThroughValues(metin, layout);

    const QString written = ExportGridText(metin, layout, base());

    const QByteArray got = ReadBytes(written);
    EXPECT_EQ(got, expected);
    const QList<QByteArray> lines = got.split('\n');
    // Six pieces: the header, four rows, and an empty piece after the final '\n'.
    ASSERT_EQ(lines.size(), 6);
    // bytes 1 to 9, line feed, 11, 12, carriage return and 14, 15 to 33, quote, 35 to 255
    const QByteArray kept = everyByte.mid(0, 9) + ' ' + everyByte.mid(10, 2) + ' ' + everyByte.mid(14, 19)
        + everyByte.mid(34);
    // The last column is A without a display text, so row 1 ends in the kept bytes and the '\r' of
    // its CRLF.
    EXPECT_TRUE(lines[1].endsWith("\t" + kept + '\r')) << "every other byte as it was";
    // Traced: B is CHAR(6), so "\"q\"" is padded and loses its quotes to "q   ". C's '\r' swallows
    // the tab before HESAP, and HESAP's "\r|" turns into a blank with the '|' swallowed. That
    // leaves two blanks before the last tab.
    EXPECT_EQ(lines[2], QByteArray("2\t<ends in CR \tq   \t\t0001-01-01\t-3\t\t\t  \tends in CR \r"))
        << "what follows a carriage return goes with it, a tab too, as it always did";
    // In the "s" row, the carriage return swallows the first UTF-16 unit of the character after
    // it. The test expects the unit left over to be written as '?'.
    EXPECT_TRUE(lines[3].contains("\ta ?b\t")) << lines[3].toStdString();
}

TEST_F(GridExportTest, ClosedDataSetWritesNothing)
{
    // The data set was never opened. Both exports return an empty path and create no TEMP folder.
    EXPECT_TRUE(ExportGridText(*data, grid, base()).isEmpty());
    EXPECT_TRUE(ExportGridHtml(*data, grid, base()).isEmpty());
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("TEMP"))).exists());
}

TEST(ExportProgress, MaximumIsTheRowCountOfTheStatusBar)
{
    const struct { const char* panel; int maximum; } cases[] = {
        {"1250", 1250}, {" 12 ", 12}, {"", 0}, {"Kayıt", 0}, {"-3", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ExportProgressMaximum(QString::fromUtf8(c.panel)), c.maximum) << c.panel;
    EXPECT_EQ(TextExportStatement(), QStringLiteral("Excel e Aktarılıyor... "));
    EXPECT_EQ(HtmlExportStatement(), QStringLiteral("HTML e Aktarılıyor... "));
}
