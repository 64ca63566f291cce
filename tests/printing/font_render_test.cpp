// Items in "Arial", "Times New Roman" and "Courier New" print with those
// fonts or with their twins of the same widths, never with a wider
// fallback, and at their places on the page.
#include "printing_fixture.h"

using namespace tervona;
using namespace tervona::test;
using ld::Band;

class FontRender : public PrintingFixture {};

TEST_F(FontRender, WindowsFontsPrintWithTwinsOfTheirWidths)
{
    struct Family {
        const char* name;
        QStringList embedded;  // the font itself, or its twin
        double wideToNarrow;   // widths of "W" and "i" in the font
    };
    const Family families[] = {
        {"Arial", {"Arial", "LiberationSans"}, 1933.0 / 455},
        {"Times New Roman", {"TimesNewRoman", "LiberationSerif"}, 1933.0 / 569},
        {"Courier New", {"CourierNew", "LiberationMono"}, 1.0},
    };
    const QString wide = QStringLiteral("WWWWWWWWWW");
    const QString narrow = QStringLiteral("iiiiiiiiii");
    constexpr int kNarrowLeft = 300;  // pixels right of the wide text

    ld::LayoutDocument d;
    d.page.table = QStringLiteral("Özel Değerler");
    d.setBandPresent(Band::Title, true, 200);
    int top = 0;
    for (const Family& f : families) {
        for (ld::LayoutItem item : {textItem(Band::Title, wide, 0, top, 280),
                                    textItem(Band::Title, narrow, kNarrowLeft, top, 200)}) {
            item.fontName = QLatin1String(f.name);
            item.fontSize = 14;
            item.height = 30;
            d.items.push_back(item);
        }
        top += 50;
    }
    builder()->Yukle(writeLayout(QStringLiteral("yazitipleri.rap"), d));
    ASSERT_EQ(previewed.size(), 1) << dialogs.texts().join('|').toStdString();
    const QString pdf = previewed.takeLast();

    const std::vector<PdfFont> fonts = pdfFonts(pdf);
    QStringList names;
    for (const PdfFont& font : fonts) {
        names << font.name;
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
    }
    EXPECT_EQ(fonts.size(), 3u) << names.join(' ').toStdString();
    for (const Family& f : families)
        EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                [&](const QString& n) {
                                    return std::any_of(f.embedded.begin(), f.embedded.end(),
                                                       [&](const QString& e) { return n.startsWith(e); });
                                }))
            << f.name << " printed with " << names.join(' ').toStdString();

    // One line per family, top to bottom: the widths the font gives, the
    // places the layout gives (96 pixels to 72 points).
    std::vector<PdfWord> wides, narrows;
    for (const PdfWord& w : pdfWords(pdf))
        (w.text == wide ? wides : narrows).push_back(w);
    ASSERT_EQ(wides.size(), 3u);
    ASSERT_EQ(narrows.size(), 3u);
    auto byHeight = [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; };
    std::sort(wides.begin(), wides.end(), byHeight);
    std::sort(narrows.begin(), narrows.end(), byHeight);
    for (size_t i = 0; i < 3; ++i) {
        const Family& f = families[i];
        EXPECT_NEAR(wides[i].width() / narrows[i].width(), f.wideToNarrow, f.wideToNarrow * 0.02) << f.name;
        EXPECT_NEAR(narrows[i].xMin - wides[i].xMin, kNarrowLeft * 72.0 / 96, 1.5) << f.name;
        EXPECT_NEAR(narrows[i].yMin, wides[i].yMin, 1.0) << f.name;
        if (i > 0) {
            EXPECT_NEAR(wides[i].xMin, wides[0].xMin, 1.0) << f.name << ": every line starts at the same left";
        }
    }
}
