/*
 * Checks how a grid's column layout is saved to and read from a sectioned text file in the CP1254
 * code page, and how an older fixed-size binary layout file is taken over. SaveGridLayout is given
 * an ".ini" path and writes the ".agr" file beside it. LoadGridLayout reads that ".agr" back into
 * a grid; when a binary file sits at the ".ini" path instead, it applies that file, deletes it and
 * writes the ".agr" form. Each test works in its own temporary directory, on a four-column member
 * grid whose widths 60, 120, 140 and 200 are the values a load must leave alone.
 */
#include "output/layout_file.h"

#include "common/cp1254.h"
#include "common/error_log.h"
#include "common/folders.h"
#include "common/ini_file.h"
#include "output/old_layout_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Field names are read as Latin-1, but captions go through UTF-8 because captions such as "Adı"
// carry Turkish letters.
GridColumn Column(const char* field, const char* caption, int width)
{
    GridColumn column;
    column.fieldName = QString::fromLatin1(field);
    column.caption = QString::fromUtf8(caption);
    column.width = width;
    return column;
}

// Tests that compare against the defaults rely on this order, BLUYEKODU, ADI, SOYADI, ADRES, at
// positions 0 to 3.
GridLayout MemberGrid()
{
    GridLayout grid;
    grid.columns = {Column("BLUYEKODU", "Üye No", 60), Column("ADI", "Adı", 120),
                    Column("SOYADI", "Soyadı", 140), Column("ADRES", "Adres", 200)};
    return grid;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as an empty array, so a missing file fails any comparison
    // with non-empty expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from the helper on failure; the calling test goes
    // on and fails on its own expectations.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList Fields(const GridLayout& grid)
{
    // Collects field names in grid order, the form in which the tests compare column order.
    QStringList names;
    for (const GridColumn& column : grid.columns)
        names << column.fieldName;
    return names;
}

class LayoutFileTest : public ::testing::Test {
protected:
    // Every path lies in the fixture's temporary directory, which is made anew for each test and
    // removed after it, so no test sees another's files.
    QString ini(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(LayoutFileTest, WritesEverySectionWithItsKeysInOrder)
{
    GridLayout grid = MemberGrid();
    // Only the second column departs from the defaults, so its section shows how a hidden column,
    // a hex colour and a changed font are written. The font fields run name, size, colour, bold,
    // italic, underline, strikeout, as FONT_BOLD=1 and FONT_UNDERLINE=1 below confirm.
    grid.columns[1].visible = false;
    grid.columns[1].colour = 0x00123ABC;
    grid.columns[1].font = {QStringLiteral("Tahoma"), 10, 0x0000FF, true, false, true, false};
    // A column with a blank field name gets no section; the expected text below holds only the
    // four named fields.
    grid.columns.push_back(Column("  ", "Boş", 30));
    grid.fixedColumns = 1;

    ASSERT_TRUE(SaveGridLayout(grid, ini("F_UyeF.ini")));

    const QByteArray expected = toCp1254(QStringLiteral(
        "[BLUYEKODU]\r\nINDEX=0\r\nCOLOR=clWindow\r\nVISIBLE=1\r\nWIDTH=60\r\nFONT_NAME=MS Sans Serif\r\n"
        "FONT_COLOR=clWindowText\r\nFONT_SIZE=8\r\nFONT_BOLD=0\r\nFONT_ITALIC=0\r\nFONT_UNDERLINE=0\r\nFONT_STRIKEOUT=0\r\n"
        "\r\n[ADI]\r\nINDEX=1\r\nCOLOR=$00123ABC\r\nVISIBLE=0\r\nWIDTH=120\r\nFONT_NAME=Tahoma\r\n"
        "FONT_COLOR=clRed\r\nFONT_SIZE=10\r\nFONT_BOLD=1\r\nFONT_ITALIC=0\r\nFONT_UNDERLINE=1\r\nFONT_STRIKEOUT=0\r\n"
        "\r\n[SOYADI]\r\nINDEX=2\r\nCOLOR=clWindow\r\nVISIBLE=1\r\nWIDTH=140\r\nFONT_NAME=MS Sans Serif\r\n"
        "FONT_COLOR=clWindowText\r\nFONT_SIZE=8\r\nFONT_BOLD=0\r\nFONT_ITALIC=0\r\nFONT_UNDERLINE=0\r\nFONT_STRIKEOUT=0\r\n"
        "\r\n[ADRES]\r\nINDEX=3\r\nCOLOR=clWindow\r\nVISIBLE=1\r\nWIDTH=200\r\nFONT_NAME=MS Sans Serif\r\n"
        "FONT_COLOR=clWindowText\r\nFONT_SIZE=8\r\nFONT_BOLD=0\r\nFONT_ITALIC=0\r\nFONT_UNDERLINE=0\r\nFONT_STRIKEOUT=0\r\n"
        "\r\n[SELFGRID]\r\nFIXEDCOLS=1\r\n"));
    // Splitting on '\n' keeps each '\r' with its line, so a mismatch is reported for one numbered
    // line instead of as one long differing file.
    const QList<QByteArray> got = ReadBytes(ini("F_UyeF.agr")).split('\n');
    const QList<QByteArray> want = expected.split('\n');
    ASSERT_EQ(got.size(), want.size()) << ReadBytes(ini("F_UyeF.agr")).toStdString();
    for (qsizetype i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;

    // A second save over the existing file gives the same bytes, so sections already there are
    // rewritten rather than added again.
    ASSERT_TRUE(SaveGridLayout(grid, ini("F_UyeF.ini")));
    EXPECT_EQ(ReadBytes(ini("F_UyeF.agr")), expected);
    // Only the extension changes; the "_o" in the base name stays.
    EXPECT_EQ(LayoutFileName(ini("F_UyeF_o.ini")), ini("F_UyeF_o.agr"));
}

TEST_F(LayoutFileTest, SavingAgainKeepsSectionsOfFieldsTheGridNoLongerHas)
{
    // The file already holds a section for a field the grid lacks, and an ADI section with a stale
    // INDEX and an extra key.
    WriteBytes(ini("F_UyeF.agr"), "[ESKIALAN]\r\nINDEX=7\r\nWIDTH=33\r\n[ADI]\r\nINDEX=9\r\nEXTRA=x\r\n");
    ASSERT_TRUE(SaveGridLayout(MemberGrid(), ini("F_UyeF.ini")));

    const QByteArray text = ReadBytes(ini("F_UyeF.agr"));
    // The foreign section keeps its place and values at the top, and the grid's sections follow
    // after a blank line. ADI's INDEX=9 and EXTRA are gone because its section is written whole
    // from the grid.
    EXPECT_TRUE(text.startsWith("[ESKIALAN]\r\nINDEX=7\r\nWIDTH=33\r\n\r\n[BLUYEKODU]\r\nINDEX=0\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("[ADI]\r\nINDEX=1\r\nCOLOR=clWindow\r\n"));
    EXPECT_FALSE(text.contains("EXTRA"));
    EXPECT_EQ(text.count("[ADI]"), 1);
    EXPECT_EQ(IniFile::fromBytes(text).sections(),
              (QStringList{"ESKIALAN", "BLUYEKODU", "ADI", "SOYADI", "ADRES", "SELFGRID"}));
}

// Each save writes the columns' sections anew in grid order, so the file
// reads back the latest order whatever was saved before it.
TEST_F(LayoutFileTest, EachSaveReadsBackInItsOwnOrder)
{
    const QStringList orders[] = {{"SOYADI", "ADI", "ADRES", "BLUYEKODU"},
                                  {"ADI", "SOYADI", "ADRES", "BLUYEKODU"},
                                  {"BLUYEKODU", "ADRES", "SOYADI", "ADI"}};
    for (const QStringList& order : orders) {
        GridLayout saved = MemberGrid();
        // Each wanted field is moved to position "to", left to right, which leaves earlier
        // positions settled. For the first order the grid goes SOYADI,BLUYEKODU,ADI,ADRES, then
        // SOYADI,ADI,BLUYEKODU,ADRES, then SOYADI,ADI,ADRES,BLUYEKODU.
        for (int to = 0; to < order.size(); ++to)
            saved.moveColumn(saved.indexOf(order[to]), to);
        ASSERT_EQ(Fields(saved), order);
        // Each pass overwrites the same file, so a load that kept an earlier pass's order would
        // fail here.
        ASSERT_TRUE(SaveGridLayout(saved, ini("F_UyeF.ini")));

        GridLayout grid = MemberGrid();
        LoadGridLayout(grid, ini("F_UyeF.ini"));
        EXPECT_EQ(Fields(grid), order);
    }
}

// A colour that is no colour ends the reading there: what came before it is
// applied, nothing after it, and the line goes to the error log.
TEST_F(LayoutFileTest, DamagedColourEndsTheReadingAndIsLogged)
{
    // The log is read from ErrorLogPath after the program folder is pointed at this test's
    // directory. The folder is reset at the end so later tests don't log here.
    setProgramFolder(dir.path());
    WriteBytes(ini("F_UyeF.agr"),
               "[ADRES]\r\nINDEX=0\r\nCOLOR=$000000FF\r\n"
               "[ADI]\r\nINDEX=2\r\nWIDTH=55\r\nFONT_NAME=Tahoma\r\nFONT_COLOR=kırmızımsı\r\nFONT_SIZE=14\r\n"
               "[SOYADI]\r\nINDEX=1\r\nWIDTH=99\r\n"
               "[SELFGRID]\r\nFIXEDCOLS=2\r\n");
    GridLayout grid = MemberGrid();
    LoadGridLayout(grid, ini("F_UyeF.ini"));

    // ADRES with INDEX=0 moves to the front, giving ADRES,BLUYEKODU,ADI,SOYADI. ADI's INDEX=2 is
    // where it already stands, and SOYADI's INDEX=1 is never reached.
    EXPECT_EQ(Fields(grid), (QStringList{"ADRES", "BLUYEKODU", "ADI", "SOYADI"}));
    EXPECT_EQ(grid.columns[0].colour, 0x0000FFu);
    const GridColumn& adi = grid.columns[2];
    EXPECT_EQ(adi.width, 55);
    EXPECT_EQ(adi.font.name, "Tahoma") << "keys before the damaged one stay applied";
    EXPECT_EQ(adi.font.size, 8) << "keys after it are not read";
    EXPECT_EQ(grid.columns[3].width, 140) << "nor later sections";
    // SELFGRID comes after the damaged key, so FIXEDCOLS=2 is never read and the count stays at
    // the grid's 0.
    EXPECT_EQ(grid.fixedColumns, 0);
    const QString log = QString::fromUtf8(ReadBytes(ErrorLogPath()));
    EXPECT_TRUE(log.contains("FONT_COLOR=")) << log.toStdString();
    setProgramFolder(QString());
}

TEST_F(LayoutFileTest, ReadingFillsMissingKeysWithDefaultsAndSkipsUnknownFields)
{
    // ESKIALAN names no grid column and is skipped, ADI's INDEX=99 lies past the last position,
    // and SOYADI's section has no keys at all.
    WriteBytes(ini("F_UyeF.agr"),
               "[ESKIALAN]\r\nINDEX=0\r\n"
               "\r\n[ADRES]\r\nINDEX=0\r\nCOLOR=$000000FF\r\nFONT_BOLD=1\r\nFONT_ITALIC=2\r\n"
               "\r\n[ADI]\r\nINDEX=99\r\nVISIBLE=0\r\nWIDTH=77\r\nCOLOR=clYellow\r\n"
               "[SOYADI]\r\n"
               "\r\n[SELFGRID]\r\nFIXEDCOLS=2\r\n");
    GridLayout grid = MemberGrid();
    // SOYADI gets a font and colour unlike any default, so the checks below show that missing keys
    // reset them instead of keeping the grid's values.
    grid.columns[2].font = {QStringLiteral("Arial"), 12, 0xFF, true, true, true, true};
    grid.columns[2].colour = 0x00FF00;

    // The order is ADRES,BLUYEKODU,ADI,SOYADI after ADRES, then ADRES,BLUYEKODU,SOYADI,ADI once
    // ADI goes last.
    LoadGridLayout(grid, ini("F_UyeF.ini"));

    // ADRES moved first, ADI beyond the end went last, then SOYADI took
    // its section number (3) as its position.
    EXPECT_EQ(Fields(grid), (QStringList{"ADRES", "BLUYEKODU", "ADI", "SOYADI"}));
    const GridColumn& adres = grid.columns[0];
    EXPECT_EQ(adres.colour, 0x0000FFu);
    EXPECT_TRUE(adres.font.bold);
    // FONT_ITALIC=2 leaves italic false, while FONT_BOLD=1 sets bold.
    EXPECT_FALSE(adres.font.italic);
    // With no WIDTH key the width stays at the grid's 200, unlike colour and font keys, which fall
    // back to fixed defaults.
    EXPECT_EQ(adres.width, 200);
    const GridColumn& adi = grid.columns[2];
    EXPECT_FALSE(adi.visible);
    EXPECT_EQ(adi.width, 77);
    // clYellow reads as 0x00FFFF; named colours keep red in the low byte, matching clRed for
    // 0x0000FF in the first test.
    EXPECT_EQ(adi.colour, 0x00FFFFu);
    const GridColumn& soyadi = grid.columns[3];
    EXPECT_EQ(soyadi.colour, 0xFF000005u);
    EXPECT_TRUE(soyadi.visible);
    EXPECT_EQ(soyadi.width, 140);
    EXPECT_EQ(soyadi.font.name, "MS Sans Serif");
    EXPECT_EQ(soyadi.font.size, 8);
    EXPECT_EQ(soyadi.font.colour, 0xFF000008u);
    EXPECT_FALSE(soyadi.font.bold || soyadi.font.italic || soyadi.font.underline || soyadi.font.strikeout);
    EXPECT_EQ(grid.fixedColumns, 2);
}

TEST_F(LayoutFileTest, SavedLayoutReadsBackAndMissingFileChangesNothing)
{
    GridLayout saved = MemberGrid();
    saved.moveColumn(3, 0);
    saved.columns[1].visible = false;
    saved.columns[2].font.name = QStringLiteral("Şişli Yazı");
    saved.fixedColumns = 1;
    ASSERT_TRUE(SaveGridLayout(saved, ini("F_UyeF.ini")));

    GridLayout grid = MemberGrid();
    // Loading from a name with no files on disk leaves the grid's order untouched.
    LoadGridLayout(grid, ini("Yok.ini"));
    EXPECT_EQ(Fields(grid), Fields(MemberGrid()));

    LoadGridLayout(grid, ini("F_UyeF.ini"));
    EXPECT_EQ(Fields(grid), Fields(saved));
    EXPECT_FALSE(grid.columns[1].visible);
    // A font name with Turkish letters survives the CP1254 round trip.
    EXPECT_EQ(grid.columns[2].font.name, QStringLiteral("Şişli Yazı"));
    EXPECT_EQ(grid.fixedColumns, 1);
}

namespace {

// Writes one length byte and then the text's bytes. Replacing as many bytes as it inserts keeps
// the record at its fixed size, and the text must fit before the next field's offset.
void PutText(QByteArray& record, int at, const QByteArray& text)
{
    record[at] = char(text.size());
    record.replace(at + 1, text.size(), text);
}

void PutU32(QByteArray& record, int at, quint32 value)
{
    // Writes the lowest byte first, so 0x00FF0000 becomes 00 00 FF 00.
    for (int i = 0; i < 4; ++i)
        record[at + i] = char((value >> (8 * i)) & 0xFF);
}

QByteArray OldRecord(const QByteArray& field, const QByteArray& caption, quint32 width, bool visible)
{
    // The test below reads these offsets back. Title font name is at 0, with size, style bits and
    // colour after it, and the title colour at 60. The caption is at 64, the cell font from 115
    // with style at 172, cell colour at 176 and width at 180. Visibility is at 184, the field name
    // at 185, and the bytes at 236 and 237 give read-only and button style.
    QByteArray record(kOldLayoutRecordSize, '\0');
    PutText(record, 0, "Arial");
    record[52] = 9;
    record[54] = 1 | 4;
    PutU32(record, 56, 0x00FF0000);
    PutU32(record, 60, 0x00C0C0C0);
    PutText(record, 64, caption);
    PutText(record, 115, "Tahoma");
    record[166] = 11;
    PutU32(record, 168, 0x000000FF);
    record[172] = 2;
    PutU32(record, 176, 0x00FFFFFF);
    PutU32(record, 180, width);
    record[184] = visible ? 1 : 0;
    PutText(record, 185, field);
    record[236] = 1;
    record[237] = 2;
    return record;
}

} // namespace

TEST_F(LayoutFileTest, OlderBinaryFileIsAppliedThenReplacedByTheCurrentForm)
{
    GridLayout grid;
    grid.columns = {Column("A", "a", 10), Column("B", "b", 10)};
    // Two records for the grid's two columns; the caption goes in as CP1254 bytes, as an old file
    // holds it.
    WriteBytes(ini("F_AidatF.ini"), OldRecord("ADI", toCp1254(QStringLiteral("Adı")), 150, false)
                                        + OldRecord("SOYADI", "Soyad", 90, true));

    LoadGridLayout(grid, ini("F_AidatF.ini"));

    // Once applied, the binary file is deleted and replaced by the ".agr" form under the same base
    // name.
    EXPECT_FALSE(QFile::exists(ini("F_AidatF.ini")));
    EXPECT_TRUE(QFile::exists(ini("F_AidatF.agr")));
    // The records' field names replace the grid's A and B, so an old file also decides which
    // fields the columns show.
    ASSERT_EQ(Fields(grid), (QStringList{"ADI", "SOYADI"}));
    const GridColumn& adi = grid.columns[0];
    EXPECT_EQ(adi.caption, QStringLiteral("Adı"));
    EXPECT_EQ(adi.titleFont.name, "Arial");
    EXPECT_EQ(adi.titleFont.size, 9);
    EXPECT_TRUE(adi.titleFont.bold && adi.titleFont.underline && !adi.titleFont.italic);
    EXPECT_EQ(adi.titleFont.colour, 0x00FF0000u);
    EXPECT_EQ(adi.titleColour, 0x00C0C0C0u);
    EXPECT_EQ(adi.width, 150);
    EXPECT_FALSE(adi.visible);
    EXPECT_TRUE(adi.readOnly);
    EXPECT_EQ(adi.buttonStyle, 2);
    // The ".agr" written from it reads back to the same cell settings.
    EXPECT_EQ(adi.font.name, "Tahoma");
    EXPECT_EQ(adi.font.size, 11);
    EXPECT_EQ(adi.font.colour, 0x000000FFu);
    EXPECT_TRUE(adi.font.italic && !adi.font.bold);
    EXPECT_EQ(adi.colour, 0x00FFFFFFu);
    EXPECT_TRUE(ReadBytes(ini("F_AidatF.agr")).startsWith("[ADI]\r\nINDEX=0\r\nCOLOR=clWhite\r\nVISIBLE=0\r\nWIDTH=150\r\n"));
}

TEST_F(LayoutFileTest, OlderFileWithAnotherColumnCountIsDeletedUnread)
{
    GridLayout grid = MemberGrid();
    // One record against four grid columns: the counts differ, so the file is deleted without
    // being applied.
    WriteBytes(ini("F_UyeF.ini"), OldRecord("X", "x", 5, true));

    LoadGridLayout(grid, ini("F_UyeF.ini"));

    EXPECT_FALSE(QFile::exists(ini("F_UyeF.ini")));
    EXPECT_EQ(Fields(grid), Fields(MemberGrid()));
    EXPECT_EQ(grid.columns[0].width, 60);
    // An ".agr" is still written, from the grid as it stands.
    EXPECT_TRUE(ReadBytes(ini("F_UyeF.agr")).startsWith("[BLUYEKODU]\r\nINDEX=0\r\n"));
}
