// What reaches paper, read back from the PDF: the special values, the
// character position, the order of the bands across pages and merged jobs.
#include "printing_fixture.h"

#include "designer/layoutdoc/brp_file.h"

#include <QRegularExpression>

using namespace tervona;
using namespace tervona::test;
using ld::Band;

namespace {

// Layouts refer to tables by these names. In the tests below, the fields of kSpecial print the row
// number, page number, report date, report time and listed-row count.
const QString kMembers = QStringLiteral("Üye Listesi");
const QString kSpecial = QStringLiteral("Özel Değerler");

// The lines of the pages, blanks aside: how far apart two items print is
// not what these tests look at.
QStringList lines(const QString& pdf, int first = 0, int last = 0)
{
    return squeezed(pdfLines(pdf, first, last));
}

} // namespace

class ReportRender : public PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // A Firebird EXECUTE BLOCK inserts 60 members. Their keys run 1..60, their numbers
        // 12345..12404, and their names ÜYE01..ÜYE60, zero-padded so the text order matches the
        // key order.
        db.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INT = 1; BEGIN WHILE (I <= 60) DO BEGIN "
                               "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, SUBEADI) VALUES "
                               "(:I, 12344 + :I, 'ÜYE' || LPAD(:I, 2, '0'), 'ŞAHİN', 'ŞUBE'); I = I + 1; END END"));
        // table binds the name used by layouts to an open query; a later call with the same name
        // replaces the binding.
        table(kMembers, query(QStringLiteral("SELECT * FROM UYE ORDER BY BLUYEKODU")));
    }

    // A list: every band present and marked, the detail band 40 pixels
    // high so that 60 rows fill several pages.
    ld::LayoutDocument list()
    {
        ld::LayoutDocument d;
        d.page.table = kMembers;
        for (int b = 0; b < ld::kBandCount; ++b)
            d.setBandPresent(Band(b), Band(b) != Band::SubDetail, 40);
        d.items = {
            textItem(Band::PageHeader, QStringLiteral("SAYFABAŞI")),
            textItem(Band::Title, QStringLiteral("BAŞLIKBANDI")),
            textItem(Band::ColumnHeader, QStringLiteral("SÜTUNBAŞLIĞI")),
            dataItem(Band::Detail, kMembers, QStringLiteral("ADI-Adı")),
            dataItem(Band::Detail, kSpecial, QStringLiteral("SIRA_NO-Sıra No"), 320, 0, 60),
            textItem(Band::Summary, QStringLiteral("ÖZETBANDI")),
            textItem(Band::PageFooter, QStringLiteral("SAYFAALTI")),
            dataItem(Band::PageFooter, kSpecial, QStringLiteral("SAYFA_NO-Sayfa No"), 320, 0, 60),
        };
        return d;
    }

    QString render(const ld::LayoutDocument& d)
    {
        // Yukle reads the layout and previews it, and the fixture adds the resulting PDF path to
        // previewed. If nothing was previewed, the dialog texts explain why.
        builder()->Yukle(writeLayout(QStringLiteral("r.rap"), d));
        if (previewed.isEmpty()) {
            ADD_FAILURE() << "nothing previewed: " << dialogs.texts().join('|').toStdString();
            return {};
        }
        // takeLast removes the path, so a second render in the same test cannot return the first
        // one's PDF.
        return previewed.takeLast();
    }
};

TEST_F(ReportRender, SpecialValues)
{
    ld::LayoutDocument d;
    d.page.table = kMembers;
    d.setBandPresent(Band::Detail, true, 20);
    d.setBandPresent(Band::Summary, true, 20);
    d.items = {
        dataItem(Band::Detail, kMembers, QStringLiteral("ADI-Adı"), 0, 0, 100),
        dataItem(Band::Detail, kSpecial, QStringLiteral("SIRA_NO-Sıra No"), 120, 0, 60),
        dataItem(Band::Detail, kSpecial, QStringLiteral("SAYFA_NO-Sayfa No"), 200, 0, 60),
        dataItem(Band::Summary, kSpecial, QStringLiteral("RAPOR_TARIHI-Rapor Tarihi"), 0, 0, 120),
        dataItem(Band::Summary, kSpecial, QStringLiteral("RAPOR_SAATI-Rapor Saati"), 140, 0, 100),
        dataItem(Band::Summary, kSpecial, QStringLiteral("LISTE_ADEDI-Listelenen Kayıt Adedi"), 260, 0, 60),
    };
    const QString pdf = render(d);
    const QStringList text = lines(pdf);
    // Each row prints its name, its row number and its page number. Row 60 is on page 2, so the
    // 20-pixel rows fill two pages. The summary line holds the report date, the time and the count
    // 60.
    EXPECT_TRUE(text.contains(squeezed(QStringLiteral("ÜYE01 1 1")))) << text.join('\n').toStdString();
    EXPECT_TRUE(text.contains(squeezed(QStringLiteral("ÜYE60 60 2"))));
    EXPECT_TRUE(text.contains(squeezed(QStringLiteral("29.02.2024 13:45:07 60"))));
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

TEST_F(ReportRender, CharacterPositionPrintsOneCharacter)
{
    ld::LayoutDocument d;
    d.page.table = kMembers;
    d.setBandPresent(Band::Detail, true, 20);
    // The items are placed at left 100*(n+2), that is 100, 200, 300, 500, 700 and 800, so they
    // print in the order of n. Positions -1 and 0 print the whole number 12345. Positions 1, 3 and
    // 5 print that character of "12345". Position 6 is past the end and prints nothing.
    for (int n : {-1, 0, 1, 3, 5, 6}) {
        d.items.push_back(dataItem(Band::Detail, kMembers, QStringLiteral("UYENO-Üye No"), 100 * (n + 2), 0, 80));
        d.items.back().characterPosition = n;
    }
    // The name with position 1 prints just "Ü", which starts the row line and lets the filter
    // below find it.
    d.items.push_back(dataItem(Band::Detail, kMembers, QStringLiteral("ADI-Adı"), 0, 0, 90));
    d.items.back().characterPosition = 1;
    // the first member's number is 12345
    const QStringList first = lines(render(d)).filter(QRegularExpression(QStringLiteral("^Ü\\d")));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first(), squeezed(QStringLiteral("Ü 12345 12345 1 3 5")));
}

TEST_F(ReportRender, BandOrderAcrossPages)
{
    const QString pdf = render(list());
    const int count = pdfPageCount(pdf);
    // 60 rows of 40 pixels, plus the other bands, cannot fit on two pages.
    ASSERT_GE(count, 3);
    int rowsSeen = 0;
    for (int page = 1; page <= count; ++page) {
        const QStringList text = lines(pdf, page, page);
        ASSERT_GE(text.size(), 3) << page;
        EXPECT_EQ(text.first(), QStringLiteral("SAYFABAŞI")) << page;
        // at is the index of the next expected line; the title band takes one line on page 1 only.
        int at = 1;
        if (page == 1) {
            EXPECT_EQ(text.at(at++), QStringLiteral("BAŞLIKBANDI"));
        }
        EXPECT_EQ(text.at(at++), QStringLiteral("SÜTUNBAŞLIĞI")) << page;
        EXPECT_EQ(text.last(), QStringLiteral("SAYFAALTI%1").arg(page)) << page;
        // Every line between the column header and the footer is either the summary or the next
        // row in sequence. For example, row 12 must read "ÜYE1212".
        for (; at < text.size() - 1; ++at) {
            if (text.at(at) == QStringLiteral("ÖZETBANDI")) {
                EXPECT_EQ(page, count) << "the summary ends the report";
                EXPECT_EQ(rowsSeen, 60) << "after every row";
                continue;
            }
            ++rowsSeen;
            EXPECT_EQ(text.at(at), QStringLiteral("ÜYE%1%2").arg(rowsSeen, 2, 10, QLatin1Char('0')).arg(rowsSeen))
                << "page " << page;
        }
        EXPECT_EQ(text.join(QLatin1Char('\n')).count(QStringLiteral("BAŞLIKBANDI")), page == 1 ? 1 : 0);
    }
    EXPECT_EQ(rowsSeen, 60);
}

TEST_F(ReportRender, SubDetailPrintsAllItsRowsAfterEachDetailRow)
{
    db.exec(QStringLiteral("INSERT INTO DEGISTIRLENLER (BLDGKODU, ACIKLAMA) VALUES (1, 'ALT-A')"));
    db.exec(QStringLiteral("INSERT INTO DEGISTIRLENLER (BLDGKODU, ACIKLAMA) VALUES (2, 'ALT-B')"));
    table(QStringLiteral("Değişiklikler"), query(QStringLiteral("SELECT * FROM DEGISTIRLENLER ORDER BY BLDGKODU")));
    table(kMembers, query(QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU <= 3 ORDER BY BLUYEKODU")));
    ld::LayoutDocument d;
    d.page.table = kMembers;
    d.setBandPresent(Band::Detail, true, 20);
    d.setBandPresent(Band::SubDetail, true, 20);
    // The sub-detail has its own table. For each master row, it prints every row of that table.
    d.band(Band::SubDetail).table = QStringLiteral("Değişiklikler");
    d.items = {dataItem(Band::Detail, kMembers, QStringLiteral("ADI-Adı")),
               dataItem(Band::SubDetail, QStringLiteral("Değişiklikler"), QStringLiteral("ACIKLAMA-Açıklama"), 40),
               dataItem(Band::SubDetail, kMembers, QStringLiteral("ADI-Adı"), 200, 0, 100)};
    const QStringList text = lines(render(d));
    EXPECT_EQ(text, squeezed(QStringList{"ÜYE01", "ALT-A ÜYE01", "ALT-B ÜYE01", "ÜYE02", "ALT-A ÜYE02", "ALT-B ÜYE02",
                                         "ÜYE03", "ALT-A ÜYE03", "ALT-B ÜYE03"}));

    // a sub-detail over an empty table, or of no height, prints nothing
    table(QStringLiteral("Değişiklikler"), query(QStringLiteral("SELECT * FROM DEGISTIRLENLER WHERE 1 = 0")));
    EXPECT_EQ(lines(render(d)), (QStringList{"ÜYE01", "ÜYE02", "ÜYE03"}));
}

TEST_F(ReportRender, ReportWithoutRowsPrintsItsPageOnce)
{
    // With no rows, every other band still prints once on a single page, the summary included.
    table(kMembers, query(QStringLiteral("SELECT * FROM UYE WHERE 1 = 0")));
    const QString pdf = render(list());
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(lines(pdf), (QStringList{"SAYFABAŞI", "BAŞLIKBANDI", "SÜTUNBAŞLIĞI", "ÖZETBANDI", "SAYFAALTI1"}));
}

TEST_F(ReportRender, AbsurdSizesRenderCleanly)
{
    ld::LayoutDocument d = list();
    // The layout gets out-of-range page, margin, band and item sizes, negative widths and heights,
    // and extreme font size and line width. The test only asks that a PDF with at least one page
    // comes out.
    d.page.width = 2000000000;
    d.page.height = -5;
    d.page.leftMargin = 900000;
    d.band(Band::Detail).height = 900000000;
    d.band(Band::PageHeader).height = -40;
    d.items[3].left = -300;
    d.items[3].width = -10;
    d.items[0].fontSize = -2000000000;
    d.items[1].lineWidth = 2000000000;
    d.items[1].frame = {true, true, true, true};
    const QString pdf = render(d);
    EXPECT_GE(pdfPageCount(pdf), 1);
}

class MergedRender : public ReportRender {
protected:
    // Each single layout prints a marker in the title and the page number in the footer, over
    // kSpecial. folder puts the file in a subfolder of the layouts directory.
    QString single(const QString& name, const QString& marker, const QString& folder = QString())
    {
        ld::LayoutDocument d;
        d.page.table = kSpecial;
        d.setBandPresent(Band::Title, true);
        d.setBandPresent(Band::PageFooter, true);
        d.items = {textItem(Band::Title, marker),
                   dataItem(Band::PageFooter, kSpecial, QStringLiteral("SAYFA_NO-Sayfa No"))};
        return writeLayout(folder.isEmpty() ? name : folder + QLatin1Char('/') + name, d);
    }
};

TEST_F(MergedRender, FourLayoutsPrintAsOneDocumentInLineOrder)
{
    for (const char* n : {"A", "B", "C", "D"})
        single(QStringLiteral("alt/%1.rap").arg(QLatin1String(n)), QStringLiteral("RAPOR-%1").arg(QLatin1String(n)));
    const QString merged = layouts.filePath(QStringLiteral("alt/hepsi.brp"));
    // The merged file lists bare names, and they are found in alt/ next to it. The order D, B, A,
    // C differs from the order the files were written in.
    ASSERT_TRUE(ld::writeMergedLayoutFile(merged, {"D.rap", "B.rap", "A.rap", "C.rap"}));
    builder()->Yukle(merged);
    // This loads the same merged file again, named with a "[pf]" prefix and an upper-case
    // extension, through YukleYaz, and its output lands in printed.
    builder()->YukleYaz(QStringLiteral("[pf]alt/hepsi.BRP"));
    ASSERT_EQ(previewed.size(), 1);
    ASSERT_EQ(printed.size(), 1);
    for (const QString& pdf : {previewed[0], printed[0]}) {
        ASSERT_EQ(pdfPageCount(pdf), 4);
        // Each layout is one page, and its page number starts again at 1.
        EXPECT_EQ(lines(pdf), (QStringList{"RAPOR-D", "1", "RAPOR-B", "1", "RAPOR-A", "1", "RAPOR-C", "1"}));
    }
}

TEST_F(MergedRender, EmptySlotsAreSkippedAndAMissingFileEndsTheList)
{
    single(QStringLiteral("A.rap"), QStringLiteral("RAPOR-A"));
    single(QStringLiteral("C.rap"), QStringLiteral("RAPOR-C"));
    // Empty names in the list are passed over without a message.
    ASSERT_TRUE(ld::writeMergedLayoutFile(layouts.filePath(QStringLiteral("bos.brp")), {"A.rap", "", "C.rap", ""}));
    builder()->Yukle(QStringLiteral("bos.brp"));
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_EQ(lines(previewed.takeLast()), (QStringList{"RAPOR-A", "1", "RAPOR-C", "1"}));

    // Reading stops at the missing YOK.rap: one message is shown, and C.rap after it never prints.
    ASSERT_TRUE(ld::writeMergedLayoutFile(layouts.filePath(QStringLiteral("eksik.brp")), {"A.rap", "YOK.rap", "C.rap"}));
    builder()->Yukle(QStringLiteral("eksik.brp"));
    EXPECT_EQ(dialogs.texts(), QStringList{MissingLayoutMessage()});
    ASSERT_EQ(previewed.size(), 1) << "the job keeps the layouts read before the missing one";
    EXPECT_EQ(lines(previewed.takeLast()), (QStringList{"RAPOR-A", "1"}));
}

TEST_F(MergedRender, ACancelledLayoutCancelsTheWholeJob)
{
    single(QStringLiteral("A.rap"), QStringLiteral("RAPOR-A"));
    ld::LayoutDocument staff;
    staff.page.table = QStringLiteral("Personel Bilgileri");
    writeLayout(QStringLiteral("P.rap"), staff);
    // P.rap uses a table that this fixture never binds. The expectation is that the whole merged
    // job then produces no preview, no print and no message, even though A.rap loads.
    ASSERT_TRUE(ld::writeMergedLayoutFile(layouts.filePath(QStringLiteral("m.brp")), {"A.rap", "P.rap", "A.rap"}));
    builder()->Yukle(QStringLiteral("m.brp"));
    builder()->YukleYaz(QStringLiteral("m.brp"));
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}
