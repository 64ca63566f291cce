// Mutated workbooks fed to the reader for a bounded time: every input
// either reads or is refused with a message, quickly, and never crashes.
// Zip formats are mutated both as bytes (mostly caught by the archive's
// checks) and inside their XML parts, re-packed so that the XML readers
// see the damage.
#include "output/spreadsheet/spreadsheet_error.h"
#include "output/spreadsheet/spreadsheet_reader.h"
#include "output/spreadsheet/zip_archive.h"
#include "file_bytes.h"
#include "zip_builder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace tervona;
using namespace tervona::test;

namespace {

// Builds a fixture path from the directory fixed at build time by TERVONA_SPREADSHEET_FIXTURES,
// followed by the file name.
QString fixture(const char* name)
{
    return QStringLiteral(TERVONA_SPREADSHEET_FIXTURES "/") + QLatin1String(name);
}

// Fragments that case 3 of mutate splices in right after a tag name, each aimed at a reader's
// limits: huge cell references and repeat counts, style and string indexes past any table,
// unbalanced tags and a malformed date.
const char* const kNastyPieces[] = {
    " r=\"99999999\"", " r=\"XFE1\"", " t=\"s\"", "<v>4294967296</v>", "<v>-1</v>", " s=\"99999\"",
    " table:number-columns-repeated=\"70000\"", " table:number-rows-repeated=\"4000000\"", "<text:s text:c=\"99999\"/>",
    "<![CDATA[", "&#0;", "<c>", "</row>", "<table:table>", " office:value-type=\"date\" office:date-value=\"x\"",
};

// Applies one of five damages picked by the generator and returns the changed copy. An empty input
// comes back unchanged, which also keeps every modulo by bytes.size() below from dividing by zero.
QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    if (bytes.isEmpty())
        return bytes;
    switch (random() % 5) {
    case 0: {  // bytes changed
        // Overwrites 1 to 16 bytes with random values; the same index may be hit twice.
        const int changes = 1 + int(random() % 16);
        for (int c = 0; c < changes; ++c)
            bytes[int(random() % bytes.size())] = char(random());
        break;
    }
    case 1:  // cut anywhere
        // Keeps a prefix of 0 to size-1 bytes, so at least the last byte is always lost.
        bytes.truncate(int(random() % bytes.size()));
        break;
    case 2: {  // a stretch repeated
        const int from = int(random() % bytes.size());
        // The copied stretch runs from 1 to 200 bytes and never past the end. With 10 bytes and
        // from 7, the limit is min(200, 3) = 3, giving a length of 1 to 3. The stretch is then
        // repeated 1 to 8 times and inserted at another random place.
        const int length = int(random() % std::min<qsizetype>(200, bytes.size() - from)) + 1;
        bytes.insert(int(random() % bytes.size()), bytes.mid(from, length).repeated(1 + int(random() % 8)));
        break;
    }
    case 3: {  // a nasty piece put in after a tag name
        // Searches for a '<' from a random point onward; if none follows, the bytes are left as
        // they were.
        const qsizetype at = bytes.indexOf('<', qsizetype(random() % bytes.size()));
        if (at >= 0) {
            const qsizetype space = bytes.indexOf(' ', at);
            const qsizetype close = bytes.indexOf('>', at);
            // The piece goes before whichever of the next space or '>' comes first. In <c r="A1">
            // it lands between c and r; in <row> it lands just before the '>'.
            const qsizetype where = space >= 0 && (close < 0 || space < close) ? space : close;
            if (where >= 0)
                bytes.insert(where, kNastyPieces[random() % std::size(kNastyPieces)]);
        }
        break;
    }
    default: {  // a stretch removed
        const int from = int(random() % bytes.size());
        // Removes 1 to 300 bytes starting at a random point, never past the end.
        bytes.remove(from, int(random() % std::min<qsizetype>(300, bytes.size() - from)) + 1);
        break;
    }
    }
    return bytes;
}

// Entry names and their unpacked bytes, kept as parallel lists: names[i] belongs to data[i].
struct Entries {
    QStringList names;
    QList<QByteArray> data;
};

// Reads the listed entries out of a workbook archive in the order asked. Names the archive lacks
// are skipped, so the result can be shorter than the request.
Entries unpack(const QString& path, const QStringList& names)
{
    ZipArchive zip(path);
    Entries e;
    for (const QString& n : names) {
        if (zip.contains(n)) {
            e.names << n;
            e.data << zip.readAll(n);
        }
    }
    return e;
}

// Opens one sheet and reads at most 40 rows by 12 columns. Any SpreadsheetError, from open or from
// a read, must carry a message and leave the reader inactive. The whole attempt must finish within
// 10 seconds. The kind is always Excel, since the reader tells the format from the content.
void readAllOf(const QString& path, int sheet)
{
    QElapsedTimer clock;
    clock.start();
    SpreadsheetReader reader(SpreadsheetKind::Excel, path, sheet);
    try {
        reader.open();
        const int rows = reader.usedRows();
        EXPECT_GE(rows, 0);
        // Whatever the damage, usedRows must stay between 0 and 1048576, the row limit of an .xlsx
        // sheet.
        EXPECT_LE(rows, 1048576);
        for (int r = 1; r <= std::min(rows, 40); ++r)
            for (int c = 1; c <= 12; ++c)
                reader.cellText(c, r);
    } catch (const SpreadsheetError& e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(reader.isActive());
    }
    EXPECT_LT(clock.elapsed(), 10000) << "one workbook took too long";
}

} // namespace

TEST(SpreadsheetFuzz, MutatedWorkbooksReadOrAreRefused)
{
    // A fixed seed makes each run damage the inputs the same way, so a failure can be reproduced.
    std::mt19937 random(22);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kitap"));
    const QByteArray seeds[] = {readBytes(fixture("members.xlsx")), readBytes(fixture("members.ods")),
                                readBytes(fixture("members.xls"))};
    // The XML parts and content-type list of each seed are unpacked once, then damaged one at a
    // time and re-packed in the loop.
    const Entries xlsx = unpack(fixture("members.xlsx"),
                                {"[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                                 "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                                 "xl/worksheets/sheet3.xml"});
    const Entries ods = unpack(fixture("members.ods"), {"mimetype", "content.xml"});
    // At least seven of the eight xlsx names must be present, and both ods entries.
    ASSERT_GE(xlsx.names.size(), 7);
    ASSERT_EQ(ods.names.size(), 2);

    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    // Runs until 3000 inputs or 40 seconds, whichever comes first; the final check asks for at
    // least 300 runs.
    while (runs < 3000 && clock.elapsed() < 40000) {
        // Kinds 0 to 2 damage the xlsx, ods and xls files as bytes. Kind 3 damages one part of the
        // xlsx and kind 4 one part of the ods, cycling in that order.
        const int kind = runs % 5;
        QByteArray input;
        if (kind < 3) {
            input = mutate(seeds[kind], random);
        } else {
            const Entries& e = kind == 3 ? xlsx : ods;
            QList<ZipPart> parts;
            // Index 0 is never chosen. With the two ods entries, victim is always 1 (content.xml),
            // and mimetype stays intact.
            const int victim = 1 + int(random() % (e.names.size() - 1));
            for (int i = 0; i < e.names.size(); ++i)
                parts << storedPart(e.names[i], i == victim ? mutate(e.data[i], random) : e.data[i]);
            // Every part is re-packed stored, with a CRC computed over the damaged bytes, so the
            // archive checks pass and the XML readers meet the damage.
            input = buildZip(parts);
        }
        writeBytes(path, input);
        // Every run overwrites the same temporary file and tries one of sheets 1 to 3 at random.
        readAllOf(path, 1 + int(random() % 3));
        ++runs;
    }
    EXPECT_GE(runs, 300);
}
