// The inspector's rows: which are shown for a selection, what they show,
// and every edit made through them.
#include "scripted_prompts.h"

#include "designer/model/inspector_rows.h"

#include <QSet>
#include <gtest/gtest.h>

#include <functional>

using namespace tervona::designer;
using namespace tervona::designer::test;
namespace ld = tervona::layoutdoc;

namespace {

// Rows are built over the session and prompts; members are initialised in declaration order, so
// both exist before rows.
class Inspector : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    DesignSession session;
    InspectorRows rows{session, prompts};

    // Collects the numbers of the rows shown for the current selection, from 1 to kRowCount.
    std::vector<int> shownRows() const
    {
        std::vector<int> list;
        for (int r = 1; r <= kRowCount; ++r)
            if (rows.shown(r))
                list.push_back(r);
        return list;
    }
    // Items are placed at x 50 pixels; the new item becomes the selection, as the shown-row checks
    // rely on.
    int placeText(qint32 placement = ld::kPlacedOnPage) { return session.placeItem(placement, {50, 60}, ld::kFixedText); }
    int placeData(qint32 placement = ld::kPlacedOnPage) { return session.placeItem(placement, {50, 90}, ld::kDataField); }
};

// Flattens inclusive spans, so {{1,3},{5,5}} gives 1, 2, 3, 5.
std::vector<int> range(std::initializer_list<std::pair<int, int>> spans)
{
    std::vector<int> list;
    for (const auto& [a, b] : spans)
        for (int r = a; r <= b; ++r)
            list.push_back(r);
    return list;
}

} // namespace

TEST(InspectorRowTable, NamesEditorsAndInitialTexts)
{
    EXPECT_STREQ(rowInfo(1).name, "Sayfa Başı");
    EXPECT_STREQ(rowInfo(12).name, "Sol Boşluk");
    EXPECT_STREQ(rowInfo(20).initialText, "Font Seçiniz");
    EXPECT_STREQ(rowInfo(22).name, "Çizgi Rengi");
    EXPECT_STREQ(rowInfo(24).initialText, "20");
    EXPECT_STREQ(rowInfo(27).name, "Kağit");
    EXPECT_STREQ(rowInfo(28).initialText, "-1");
    EXPECT_EQ(rowInfo(19).editor, RowEditor::FieldList);
    EXPECT_EQ(fixedChoices(RowEditor::Alignment), (QStringList{"Sağa", "Sola", "Ortaya"}));
    EXPECT_EQ(fixedChoices(RowEditor::Paper), (QStringList{"Yatay", "Dikey"}));
}

TEST_F(Inspector, RowsShownPerSelection)
{
    // The sub-detail band differs from the title band only by row 18; with both items selected,
    // the shown rows are those the two kinds share.
    EXPECT_EQ(shownRows(), range({{1, 18}, {22, 23}, {27, 27}})) << "page";
    session.setBandPresent(ld::Band::Title, true);
    session.setBandPresent(ld::Band::SubDetail, true);
    session.selectBand(ld::Band::Title);
    EXPECT_EQ(shownRows(), range({{8, 11}, {17, 17}, {21, 23}})) << "band";
    session.selectBand(ld::Band::SubDetail);
    EXPECT_EQ(shownRows(), range({{8, 11}, {17, 18}, {21, 23}})) << "sub-detail band";
    const int text = placeText();
    EXPECT_EQ(shownRows(), range({{8, 12}, {15, 17}, {20, 26}})) << "fixed texts";
    const int data = placeData();
    EXPECT_EQ(shownRows(), range({{8, 12}, {15, 23}, {25, 26}, {28, 28}})) << "data fields";
    // Pressing with true adds the text to the selection that already holds the data field.
    session.pressItem(text, true);
    EXPECT_EQ(shownRows(), range({{8, 12}, {15, 17}, {20, 23}, {25, 26}})) << "both";
    EXPECT_TRUE(rows.objectListEnabled());
    // The object list is enabled for a selection of items and disabled once the page is selected.
    session.selectPage();
    EXPECT_FALSE(rows.objectListEnabled());
    (void)data;
}

TEST_F(Inspector, PageRowsEditThePage)
{
    struct Case {
        int row;
        const char* text;
        std::function<bool(const ld::LayoutDocument&)> holds;
    };
    // Millimetres become pixels at 96 per 25.4 and are rounded: 20 gives 75.6 → 76, "15,5" with a
    // comma gives 58.6 → 59, 297 gives 1122.5 → 1123. A line width of 2.6 is rounded to 3.
    const Case cases[] = {
        {row::Left, "25.4", [](auto& d) { return d.page.leftMargin == 96; }},
        {row::Right, "20", [](auto& d) { return d.page.rightMargin == 76; }},
        {row::Bottom, "15,5", [](auto& d) { return d.page.bottomMargin == 59; }},
        {row::Top, "5", [](auto& d) { return d.page.topMargin == 19; }},
        {row::Width, "297", [](auto& d) { return d.page.width == 1123; }},
        {row::Height, "210", [](auto& d) { return d.page.height == 794; }},
        {row::LineWidth, "2.6", [](auto& d) { return d.page.lineWidth == 3; }},
        {row::LeftLine, "Var", [](auto& d) { return d.page.frame.left; }},
        {row::RightLine, "Var", [](auto& d) { return d.page.frame.right; }},
        {row::BottomLine, "Var", [](auto& d) { return d.page.frame.bottom && !d.page.frame.top; }},
        {row::TopLine, "Var", [](auto& d) { return d.page.frame.top; }},
        {row::LeftLine, "Yok", [](auto& d) { return !d.page.frame.left; }},
        {row::SubDetailBand, "Var", [](auto& d) { return d.page.bandPresent[4] && d.bands[4].height == 50; }},
        {row::PageHeaderBand, "Var", [](auto& d) { return d.page.bandPresent[0] && d.bands[0].height == 50; }},
        {row::PageHeaderBand, "Yok", [](auto& d) { return !d.page.bandPresent[0] && d.bands[0].height == 1; }},
        {row::PageFooterBand, "Var", [](auto& d) { return d.page.bandPresent[6]; }},
        {row::Table, "Üye Kartı", [](auto& d) { return d.page.table == QStringLiteral("Üye Kartı"); }},
        {row::Paper, "Yatay", [](auto& d) { return d.page.landscape && d.page.width == 1123; }},
        {row::Paper, "Dikey", [](auto& d) { return !d.page.landscape; }},
    };
    // Modified is cleared before each case so every successful apply must set it again.
    for (const Case& c : cases) {
        session.setModified(false);
        ASSERT_TRUE(rows.apply(c.row, QString::fromUtf8(c.text))) << c.row;
        EXPECT_TRUE(c.holds(session.document())) << "row " << c.row << " = " << c.text;
        EXPECT_TRUE(session.modified()) << c.row;
    }
    EXPECT_EQ(rows.text(row::Left), QStringLiteral("25.4"));
    EXPECT_EQ(marginLineRect(session.document().page, MarginLine::Left).left(), 94);
    EXPECT_EQ(rows.text(row::SubDetailBand), QStringLiteral("Var"));
    // The 91 field choices come from the Üye Kartı table set on the page earlier in the cases.
    EXPECT_EQ(rows.fieldChoices().size(), 91) << "the field list follows the chosen table";
    session.setModified(false);
    prompts.colours = {0x000000FFu};
    rows.chooseColour(row::LineColour);
    EXPECT_EQ(session.document().page.lineColour, 0x000000FFu);
    // The colour prompt is offered the current line colour, black, and returns the scripted blue.
    EXPECT_EQ(prompts.coloursOffered, std::vector<quint32>{ld::kBlack});
}

TEST_F(Inspector, BandRowsEditTheBand)
{
    session.setBandPresent(ld::Band::SubDetail, true);
    session.selectBand(ld::Band::SubDetail);
    // 25.4 millimetres gives 96 pixels, and the band container is 6 pixels taller than its only
    // present band.
    ASSERT_TRUE(rows.apply(row::Height, QStringLiteral("25.4")));
    EXPECT_EQ(session.document().band(ld::Band::SubDetail).height, 96);
    EXPECT_EQ(bandContainerRect(session.document()).height(), 96 + 6);
    rows.apply(row::Height, QStringLiteral("0.5"));
    EXPECT_EQ(session.document().band(ld::Band::SubDetail).height, kPresentBandMinimum) << "raised to the minimum";
    rows.apply(row::LineWidth, QStringLiteral("3"));
    rows.apply(row::TopLine, QStringLiteral("Var"));
    rows.apply(row::RightLine, QStringLiteral("Var"));
    // A band's table is its own; the page's table stays empty and the field list follows the
    // band's table.
    rows.apply(row::Table, QStringLiteral("Bakiyeler Listesi Alt Tpl."));
    const ld::LayoutBand& band = session.document().band(ld::Band::SubDetail);
    EXPECT_EQ(band.lineWidth, 3);
    EXPECT_TRUE(band.frame.top && band.frame.right && !band.frame.left && !band.frame.bottom);
    EXPECT_EQ(band.table, QStringLiteral("Bakiyeler Listesi Alt Tpl."));
    EXPECT_TRUE(session.document().page.table.isEmpty());
    EXPECT_EQ(rows.fieldChoices().size(), 4);
    // Scripted colours are consumed in order: the first for the background, the second for the
    // lines.
    prompts.colours = {0x00FFFF00u, 0x0000FF00u};
    rows.chooseColour(row::Colour);
    rows.chooseColour(row::LineColour);
    EXPECT_EQ(band.backgroundColour, 0x00FFFF00u);
    EXPECT_EQ(band.lineColour, 0x0000FF00u) << "only items refuse the selection colour";
}

TEST_F(Inspector, ItemRowsEditEverySelectedItem)
{
    const int a = placeText();
    const int b = placeText();
    session.pressItem(a, true);
    struct Case {
        int row;
        const char* text;
        std::function<bool(const ld::LayoutItem&)> holds;
    };
    // Every case must hold for both selected items. 10 millimetres gives 37.8 → 38 and 50 gives
    // 189; a height of 0 is raised to kMinItemSize.
    const Case cases[] = {
        {row::Left, "10", [](auto& i) { return i.left == 38; }},
        {row::Top, "25.4", [](auto& i) { return i.top == 96; }},
        {row::Width, "50", [](auto& i) { return i.width == 189; }},
        {row::Height, "0", [](auto& i) { return i.height == kMinItemSize; }},
        {row::Height, "6", [](auto& i) { return i.height == 23; }},
        {row::LineWidth, "2", [](auto& i) { return i.lineWidth == 2; }},
        {row::LeftLine, "Var", [](auto& i) { return i.frame.left; }},
        {row::RightLine, "Var", [](auto& i) { return i.frame.right; }},
        {row::BottomLine, "Var", [](auto& i) { return i.frame.bottom; }},
        {row::TopLine, "Var", [](auto& i) { return i.frame.top; }},
        {row::WordWrap, "Var", [](auto& i) { return i.wordWrap; }},
        {row::Alignment, "Ortaya", [](auto& i) { return i.alignment == ld::kAlignCentre; }},
        {row::Alignment, "Sağa", [](auto& i) { return i.alignment == ld::kAlignRight; }},
        {row::Caption, "Adı Soyadı", [](auto& i) { return i.caption == QStringLiteral("Adı Soyadı"); }},
        {row::Table, "Özel Değerler", [](auto& i) { return i.table == QStringLiteral("Özel Değerler"); }},
        {row::Character, "3", [](auto& i) { return i.characterPosition == 3; }},
    };
    for (const Case& c : cases) {
        session.setModified(false);
        ASSERT_TRUE(rows.apply(c.row, QString::fromUtf8(c.text))) << c.row;
        for (int index : {a, b})
            EXPECT_TRUE(c.holds(session.item(index))) << "row " << c.row << " = " << c.text << " item " << index;
        EXPECT_TRUE(session.modified()) << c.row;
    }
    EXPECT_EQ(rows.text(row::Top), QStringLiteral("25.4"));
    EXPECT_EQ(session.captions(), (QStringList{"Adı Soyadı", "Adı Soyadı"}));

    const ItemFont chosen{QStringLiteral("Courier New"), 14, 0x000000FF, ld::kBold | ld::kUnderline};
    prompts.fonts = {chosen};
    rows.chooseFont();
    ASSERT_EQ(prompts.fontsOffered.size(), 1u);
    // The dialog opens with the font of the item pressed last, a; the chosen font goes to every
    // selected item.
    EXPECT_EQ(prompts.fontsOffered[0].name, QStringLiteral("Arial")) << "the dialog opens with the clicked item's font";
    for (int index : {a, b}) {
        EXPECT_EQ(session.item(index).fontName, QStringLiteral("Courier New"));
        EXPECT_EQ(session.item(index).fontSize, 14);
        EXPECT_EQ(session.item(index).fontColour, 0x000000FFu);
        EXPECT_EQ(session.item(index).fontStyle, ld::kBold | ld::kUnderline);
    }

    // The second choice is the selection colour, which an item refuses, so the background stays
    // yellow; the item shows the selection colour only while selected.
    prompts.colours = {0x00FFFF00u, kSelectionColour, 0x00FF0000u};
    rows.chooseColour(row::Colour);
    rows.chooseColour(row::Colour);
    rows.chooseColour(row::LineColour);
    for (int index : {a, b}) {
        EXPECT_EQ(session.item(index).backgroundColour, 0x00FFFF00u) << "the selection colour is refused";
        EXPECT_EQ(session.shownBackground(index), kSelectionColour) << "shown once deselected";
        EXPECT_EQ(session.item(index).lineColour, 0x00FF0000u);
    }
}

TEST_F(Inspector, UnreadableNumbersAreRefusedAndChangeNothing)
{
    const int a = placeText();
    const ld::LayoutDocument before = session.document();
    // Every numeric row returns false for words, leaves modified unset and shows one message, six
    // in all; Left still shows 13.2, from 50 pixels.
    for (int r : {row::Left, row::Top, row::Width, row::Height, row::LineWidth, row::Character}) {
        session.setModified(false);
        EXPECT_FALSE(rows.apply(r, QStringLiteral("on beş")));
        EXPECT_FALSE(session.modified());
    }
    EXPECT_EQ(session.document(), before);
    EXPECT_EQ(prompts.shown, QStringList(6, QStringLiteral("Bilgi|Hatalı değer girdiniz.")));
    EXPECT_EQ(rows.text(row::Left), QStringLiteral("13.2"));
    (void)a;
}

TEST_F(Inspector, ChoosingAFieldNumbersTheCaptionsOfEverySelectedDataField)
{
    const int a = placeData();
    const int b = placeData();
    session.pressItem(a, true);
    // The field name with a number becomes each selected data field's caption, and two fields with
    // the same field get different numbers.
    rows.apply(row::Table, QStringLiteral("Üye Kartı"));
    EXPECT_TRUE(rows.fieldChoices().contains(QStringLiteral("ADI-Adı")));
    rows.apply(row::Field, QStringLiteral("ADI-Adı"));
    EXPECT_EQ(session.item(a).field, QStringLiteral("ADI-Adı"));
    EXPECT_EQ(session.item(b).field, QStringLiteral("ADI-Adı"));
    EXPECT_NE(session.item(a).caption, session.item(b).caption);
    EXPECT_EQ(QSet<QString>({session.item(a).caption, session.item(b).caption}),
              QSet<QString>({QStringLiteral("ADI-Adı_1"), QStringLiteral("ADI-Adı_2")}));

    // Pressing with false leaves only a selected; choosing its field again keeps the numbers
    // distinct and reuses _1.
    session.pressItem(a, false);
    rows.apply(row::Field, QStringLiteral("ADI-Adı"));
    rows.apply(row::Field, QStringLiteral("ADI-Adı"));
    EXPECT_NE(session.item(a).caption, session.item(b).caption) << "choosing the same entry again keeps the numbers apart";
    EXPECT_TRUE(session.item(a).caption == QStringLiteral("ADI-Adı_1") || session.item(b).caption == QStringLiteral("ADI-Adı_1"))
        << "and takes no higher number than needed";

    // An unknown typed table is stored but offers no fields, and then neither an empty entry nor
    // the earlier field applies.
    rows.apply(row::Table, QStringLiteral("Personel Bilgileri"));
    EXPECT_EQ(rows.fieldChoices().size(), 22);
    rows.apply(row::Table, QStringLiteral("Yazılan Tablo"));
    EXPECT_TRUE(rows.fieldChoices().isEmpty()) << "a typed unknown table offers no fields";
    EXPECT_EQ(session.item(a).table, QStringLiteral("Yazılan Tablo"));
    for (const QString& notOffered : {QString(), QStringLiteral("ADI-Adı")})
        EXPECT_FALSE(rows.apply(row::Field, notOffered)) << "only an offered entry applies";
    EXPECT_EQ(session.item(a).field, QStringLiteral("ADI-Adı"));
    EXPECT_TRUE(session.item(a).caption.startsWith(QStringLiteral("ADI-Adı_")));
}

TEST_F(Inspector, TheCaptionRowRenamesOnlyFixedTexts)
{
    // With both items selected, the caption row changes the fixed text only; the data field keeps
    // its numbered caption.
    const int text = placeText();
    const int data = placeData();
    session.pressItem(text, true);
    rows.apply(row::Caption, QStringLiteral("Üye Kartı"));
    EXPECT_EQ(session.item(text).caption, QStringLiteral("Üye Kartı"));
    EXPECT_EQ(session.item(data).caption, QStringLiteral("Veri Alanı_1"));
}
