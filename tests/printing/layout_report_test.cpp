// Building reports from layouts: table names, messages, cancellation,
// page settings and the black-and-white setting.
#include "printing_fixture.h"

#include "printing/layout_report_builder.h"

#include <QImage>

using namespace tervona;
using namespace tervona::test;
using ld::Band;

// AlanBul takes the column from an entry of the form COLUMN-Caption. It returns the text before
// the first hyphen, and nothing when there is no hyphen or the hyphen comes first.
TEST(AlanBul, ColumnIsTheTextBeforeTheFirstHyphen)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ADI-Adı", "ADI"},
        {"RAPOR_TARIHI-Rapor Tarihi", "RAPOR_TARIHI"},
        {"A-B-C", "A"},
        {"-Etiket", ""},
        {"ADI", ""},
        {"", ""},
    };
    for (const auto& [entry, column] : cases)
        EXPECT_EQ(AlanBul(QString::fromUtf8(entry)), QString::fromUtf8(column)) << entry;
}

using LayoutReport = PrintingFixture;

TEST_F(LayoutReport, PageIsConvertedAt794PixelsFor210Millimetres)
{
    // 794 pixels make 210 millimetres. So 794 gives 210, 397 gives 105, 1588 gives 420, and 1123
    // gives 1123 × 210 / 794 ≈ 297.02.
    ld::LayoutDocument d;
    d.page.leftMargin = 794;
    d.page.topMargin = 397;
    d.page.rightMargin = -20;
    d.page.width = 1588;
    d.page.height = 1123;
    d.page.frame = {true, false, true, false};
    d.page.lineWidth = 3;
    // The expectations read 0x000000FF as red, so the lowest byte is red; 0x0000FFFF is then
    // yellow.
    d.page.lineColour = 0x000000FF;
    ReportDefinition r;
    // When the resolver finds no table for the page, building fails; the same definition is then
    // built with an empty table.
    ASSERT_TRUE(buildReportFromLayout(d, r, [](const QString&) { return nullptr; }, false) == false)
        << "no table for the report";
    EmptyReportTable empty;
    ASSERT_TRUE(buildReportFromLayout(d, r, [&](const QString&) { return &empty; }, false));
    EXPECT_DOUBLE_EQ(r.marginsMm.left(), 210);
    EXPECT_DOUBLE_EQ(r.marginsMm.top(), 105);
    EXPECT_DOUBLE_EQ(r.marginsMm.right(), 0) << "a negative margin is none";
    EXPECT_DOUBLE_EQ(r.paperMm.width(), 420);
    EXPECT_NEAR(r.paperMm.height(), 297.02, 0.01);
    EXPECT_TRUE(r.pageFrame.left && r.pageFrame.top && !r.pageFrame.right);
    EXPECT_EQ(r.pageFrame.colour, QColor(Qt::red));

    // With landscape set, the paper is expected as 297 by 210, not the 420 width the pixels give
    // in portrait.
    d.page.landscape = true;
    ReportDefinition turned;
    ASSERT_TRUE(buildReportFromLayout(d, turned, [&](const QString&) { return &empty; }, false));
    EXPECT_EQ(turned.paperMm, QSizeF(297, 210));
}

TEST_F(LayoutReport, BandsAndItemsTakeTheirRecords)
{
    ld::LayoutDocument d;
    d.setBandPresent(Band::Title, true, 44);
    d.band(Band::Title).backgroundColour = 0x0000FFFF; // yellow
    d.band(Band::Title).frame.bottom = true;
    d.band(Band::Title).lineColour = 0x000000FF;
    d.band(Band::SubDetail).height = 80; // flag off: height 0, table never asked for
    d.band(Band::SubDetail).table = QStringLiteral("Personel Bilgileri");
    ld::LayoutItem text = textItem(Band::Title, QStringLiteral("Başlık"));
    text.backgroundColour = 0x000000FF;
    text.alignment = ld::kAlignRight;
    text.fontStyle = ld::kBold | ld::kItalic;
    text.fontSize = 12;
    d.items = {text, dataItem(Band::Title, QString(), QStringLiteral("SAYFA_NO-Sayfa No"))};
    d.items.push_back(textItem(Band::Title, QStringLiteral("yeri yok")));
    // Placement 9 and kind 3 are values the builder leaves out, so only the first two items reach
    // the title band.
    d.items.back().placement = 9;
    d.items.push_back(textItem(Band::Title, QStringLiteral("türü yok")));
    d.items.back().kind = 3;
    EmptyReportTable empty;
    QStringList asked;
    ReportDefinition r;
    ASSERT_TRUE(buildReportFromLayout(d, r, [&](const QString& n) { asked << n; return &empty; }, false));
    EXPECT_FALSE(asked.contains(QStringLiteral("Personel Bilgileri")));
    const ReportBand& title = r.band(ReportBandKind::Title);
    EXPECT_TRUE(title.present);
    EXPECT_EQ(title.height, 44);
    EXPECT_EQ(title.background, QColor(Qt::yellow));
    EXPECT_EQ(title.frame.colour, QColor(Qt::black)) << "band frames are black";
    EXPECT_EQ(r.band(ReportBandKind::SubDetail).height, 0);
    ASSERT_EQ(title.items.size(), 2u);
    EXPECT_FALSE(title.items[0].background.isValid()) << "fixed texts are transparent";
    EXPECT_EQ(title.items[0].alignment, Qt::AlignRight);
    EXPECT_TRUE(title.items[0].font.bold() && title.items[0].font.italic());
    EXPECT_EQ(title.items[0].font.pointSizeF(), 12);
    // The SAYFA_NO entry becomes the page-number special value rather than a field of a table.
    EXPECT_EQ(title.items[1].source, ReportItem::Special);
    EXPECT_EQ(title.items[1].special, SpecialValue::PageNumber);
}

TEST_F(LayoutReport, UnresolvedTablesCancelTheReport)
{
    // One member in a real table, so the cases that resolve have a row to print.
    addMember(1, QStringLiteral("ALİ"), QStringLiteral("VELİ"));
    table(QStringLiteral("Üye Listesi"), query(QStringLiteral("SELECT * FROM UYE")));
    struct Case {
        const char* name;
        QString reportTable;
        QString subDetailTable;
        QString itemTable;
        bool prints;
        QStringList messages;
    };
    const QString members = QStringLiteral("Üye Listesi");
    // Unknown names cancel without a word. The window-not-open name, which the fixture maps to
    // WindowNotOpen, is the one that shows the incompatible-layout message. An item without a
    // table still prints.
    const Case cases[] = {
        {"all resolve", members, members, members, true, {}},
        {"report table unknown", QStringLiteral("Personel Bilgileri"), members, members, false, {}},
        {"sub-detail table unknown", members, QStringLiteral("Bakiyeler Listesi Alt Tpl."), members, false, {}},
        {"item table unknown", members, members, QStringLiteral("Personel Bilgileri"), false, {}},
        {"empty item table", members, members, QString(), true, {}},
        {"window not open", QStringLiteral("Kapalı Liste"), members, members, false, {IncompatibleLayoutMessage()}},
    };
    for (const Case& c : cases) {
        ld::LayoutDocument d;
        d.page.table = c.reportTable;
        d.setBandPresent(Band::Detail, true);
        d.setBandPresent(Band::SubDetail, true);
        d.band(Band::SubDetail).table = c.subDetailTable;
        d.items = {dataItem(Band::Detail, c.itemTable, QStringLiteral("ADI-Adı"))};
        const QString path = writeLayout(QStringLiteral("a.rap"), d);
        previewed.clear();
        printed.clear();
        dialogs.clear();
        // Each case runs both preview and print, so every expected message appears twice and each
        // list gets at most one PDF.
        builder()->Yukle(path);
        builder()->YukleYaz(path);
        EXPECT_EQ(previewed.size(), c.prints ? 1 : 0) << c.name;
        EXPECT_EQ(printed.size(), c.prints ? 1 : 0) << c.name;
        QStringList expected;
        for (const QString& m : c.messages)
            expected << m << m;
        EXPECT_EQ(dialogs.texts(), expected) << c.name;
    }
}

TEST_F(LayoutReport, MissingOrBrokenFilesAreReportedAndNothingPrints)
{
    // A full path and a bare name both miss, giving the missing-layout message twice. 5000 bytes
    // of x are no layout and give the incompatible-layout message.
    builder()->Yukle(layouts.filePath(QStringLiteral("yok.rap")));
    builder()->YukleYaz(QStringLiteral("yok.rap"));
    QFile broken(layouts.filePath(QStringLiteral("bozuk.rap")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(5000, 'x'));
    broken.close();
    builder()->Yukle(broken.fileName());
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(dialogs.texts(),
              (QStringList{MissingLayoutMessage(), MissingLayoutMessage(), IncompatibleLayoutMessage()}));
}

TEST_F(LayoutReport, NamesResolveInTheLayoutsFolderWhateverTheirCase)
{
    ld::LayoutDocument d;
    d.setBandPresent(Band::Title, true);
    d.items = {textItem(Band::Title, QStringLiteral("Alt klasörde"))};
    writeLayout(QStringLiteral("alt/Kart.rap"), d);
    writeLayout(QStringLiteral("Liste.RAP"), d);
    // The "[pf]" prefix resolves in the layouts folder, and LISTE.rap finds Liste.RAP despite the
    // different case.
    builder()->Yukle(QStringLiteral("[pf]alt/Kart.rap"));
    builder()->Yukle(QStringLiteral("LISTE.rap"));
    ASSERT_EQ(previewed.size(), 2) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(containsText(pdfLines(previewed[0]), QStringLiteral("Alt klasörde")));
}

// "RENKLER": red text on a yellow item prints black on white.
TEST_F(LayoutReport, BlackAndWhitePrintingDropsEveryColour)
{
    ld::LayoutDocument d;
    d.setBandPresent(Band::Title, true, 120);
    d.band(Band::Title).backgroundColour = 0x0000FF00;
    d.page.frame = {true, true, true, true};
    d.page.lineColour = 0x00FF0000;
    // A report-date item with its own coloured font, fill and frame, over a coloured band and page
    // frame, so every coloured part is covered.
    ld::LayoutItem item = dataItem(Band::Title, QString(), QStringLiteral("RAPOR_TARIHI-Rapor Tarihi"), 10, 10, 300);
    item.height = 80;
    item.fontSize = 40;
    item.fontColour = 0x000000FF;
    item.backgroundColour = 0x0000FFFF;
    item.frame = {true, true, true, true};
    item.lineColour = 0x00FF00FF;
    item.lineWidth = 4;
    d.items = {item};
    const QString path = writeLayout(QStringLiteral("renk.rap"), d);

    // Renders the first page at scale 1.0 and collects the colour of every second pixel in both
    // directions, with alpha masked off.
    auto colours = [&](bool blackAndWhite) {
        auto b = builder(blackAndWhite);
        QSet<QRgb> seen;
        b->preview = [&](ReportJob& job) {
            const QImage page = renderJobPage(job, 0, 1.0);
            for (int y = 0; y < page.height(); y += 2)
                for (int x = 0; x < page.width(); x += 2)
                    seen.insert(page.pixel(x, y) & 0xFFFFFF);
        };
        b->Yukle(path);
        return seen;
    };
    const QSet<QRgb> coloured = colours(false);
    // With colour on, the yellow item and the green band must show, so the grey-only result below
    // comes from the setting alone.
    EXPECT_TRUE(coloured.contains(0xFFFF00)) << "the yellow item";
    EXPECT_TRUE(coloured.contains(0x00FF00)) << "the green band";
    const QSet<QRgb> plain = colours(true);
    // Anti-aliased edges give greys that are not exact, so the channels may differ by up to 7;
    // black must remain for the text.
    for (QRgb c : plain) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        EXPECT_TRUE(std::abs(r - g) < 8 && std::abs(g - b) < 8) << std::hex << c << " is not grey";
    }
    EXPECT_TRUE(plain.contains(0x000000));
}
