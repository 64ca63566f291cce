// The navigation tree and the menu panel as they follow from the menu.
#include "shell/mainwindow/main_menu.h"
#include "shell/mainwindow/menu_panel_layout.h"
#include "shell/mainwindow/navigation_tree.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Builds small menus by hand to check how menu items become navigation nodes and panel entries. A
// visible top item with a nonzero tag gets a node. Its children go to the left column, to the
// right column for tag 65, or nowhere for tag -1, separators and hidden items. entry() makes an
// item whose caption equals its name, and panelOf() writes MenuPanelEntries as one string, so each
// case compares with a literal. The program's own menu is checked under different visibility
// flags, and the placement arithmetic is checked with numbers.
MenuItem entry(const char* name, int tag = 0, bool visible = true, std::vector<MenuItem> children = {})
{
    MenuItem m;
    m.name = name;
    m.caption = QString::fromLatin1(name);
    m.tag = tag;
    m.visible = visible;
    m.children = std::move(children);
    return m;
}

// The caption "-" makes this a separator, which the panel leaves out.
MenuItem separatorEntry()
{
    MenuItem m;
    m.name = "N";
    m.caption = "-";
    return m;
}

// "L:a,b R:c" – what the panel shows, column by column.
std::string panelOf(const MenuItem& top)
{
    std::string left;
    std::string right;
    for (const PanelEntry& e : MenuPanelEntries(top)) {
        // Entries keep their order within each column, so the string shows the order in which they
        // are placed.
        std::string& column = e.column == 0 ? left : right;
        if (!column.empty())
            column += ',';
        column += e.item->name.toStdString();
    }
    return "L:" + left + " R:" + right;
}

} // namespace

TEST(NavigationTree, OneNodePerVisibleTreeItemWithoutItsFirstAmpersand)
{
    MainMenu menu = BuildMainMenu();
    EXPECT_EQ(NavigationNodeTexts(menu),
              QStringList({"Üye İşlemleri", "Raporlar", "İstatistik", "Sabitler", "SMS", "Yetkili Kişi", "Notlar",
                           "Yardım"}))
        << "Araçlar (tag 0) is no node";

    MainMenu own;
    // A doubled ampersand becomes one, a single one is dropped, and the hidden item and the tag-0
    // item get no node.
    own.items = {entry("A&&B", 2), entry("&Dosya", 2), entry("Gizli", 2, false), entry("Araclar", 0)};
    EXPECT_EQ(NavigationNodeTexts(own), QStringList({"A&B", "Dosya"}));
}

TEST(NavigationTree, NodeFindsItsTopItemByCaption)
{
    const MainMenu menu = BuildMainMenu();
    const MenuItem* item = TopItemForNode(menu, "Yetkili Kişi");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "YetkiliKisi1");
    // Lookup compares with the stripped caption, so the raw caption with its ampersand finds
    // nothing.
    EXPECT_EQ(TopItemForNode(menu, "Yetkili K&işi"), nullptr);
    EXPECT_EQ(NodeHeaderText("Sabitler"), "     Sabitler");
}

TEST(MenuPanel, ColumnsFollowTagsVisibilityAndChildren)
{
    // Each row names a rule, gives a top item built with entry(), and the panelOf string it must
    // produce.
    struct Case {
        const char* what;
        MenuItem top;
        const char* expected;
    } cases[] = {
        {"plain items left, tag 65 right, tag -1 and separators nowhere",
         entry("T", 2, true, {entry("a"), entry("r1", 65), separatorEntry(), entry("x", -1), entry("b")}),
         "L:a,b R:r1"},
        {"hidden items are left out", entry("T", 2, true, {entry("a", 0, false), entry("r", 65, false), entry("b")}),
         "L:b R:"},
        {"an item with children stands for the children that qualify",
         entry("T", 2, true, {entry("p", 0, true, {entry("c1"), entry("c2", 65), entry("c3", 0, false), entry("c4")})}),
         "L:c1,c4 R:"},
        {"a child that does not qualify passes the turn to its own children",
         entry("T", 2, true, {entry("p", 0, true, {entry("q", 65, true, {entry("g1"), entry("g2", -1)})})}),
         "L:g1 R:"},
        {"a report item with children gives every shown child but tag -1, tag 65 ones too",
         entry("T", 2, true, {entry("r", 65, true, {entry("c1"), entry("c2", 65), entry("c3", -1), separatorEntry()})}),
         "L: R:c1,c2"},
        {"a hidden parent hides its children", entry("T", 2, true, {entry("p", 0, false, {entry("c")})}), "L: R:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panelOf(c.top), c.expected) << c.what;
}

TEST(MenuPanel, TheProgramsMenuGivesTheseColumns)
{
    MainMenu menu = BuildMainMenu();
    // With both flags true, the guarded items show and the tag 65 items fill the right column.
    ApplyVisibilityRules(menu, true, true);
    EXPECT_EQ(panelOf(*menu.find("UyeIslemleri1")),
              "L:UyeKayit1,UyeArama1,Excel1 R:yeNumarasVer1,ayinOlanlarnListesi1,DegisiklikListesi1");
    EXPECT_EQ(panelOf(*menu.find("Raporlar1")), "L:AidatListesi1,KesintiListesiAktar1 R:TayinOlanUyeler1,UyeListesi1,DegisiklikGecmisi1");
    EXPECT_EQ(panelOf(*menu.find("YetkiliKisi1")),
              "L:AraubuunuDzenle1,AraubuunuSfrla1,ubeKayt1,PersonelKayt1,GenelAyarlar1,ifreAyarlar2,Yedekleme1,GeriYukle R:")
        << "Oturumu Kapat (-1) is no entry; Yedekleme stands for its two items";
    const auto statistics = MenuPanelEntries(*menu.find("Istatistik1"));
    // Istatistik1 yields 15 entries, seven of them in the right column.
    ASSERT_EQ(statistics.size(), 15u);
    EXPECT_EQ(std::count_if(statistics.begin(), statistics.end(), [](const PanelEntry& e) { return e.column == 1; }), 7);

    // With both flags false the guarded items drop out; turning on only the second flag brings
    // back ubeKayt1.
    ApplyVisibilityRules(menu, false, false);
    EXPECT_EQ(panelOf(*menu.find("UyeIslemleri1")), "L:UyeKayit1,UyeArama1,Excel1 R:ayinOlanlarnListesi1");
    EXPECT_EQ(panelOf(*menu.find("YetkiliKisi1")), "L:AraubuunuDzenle1,AraubuunuSfrla1 R:");
    ApplyVisibilityRules(menu, false, true);
    EXPECT_EQ(panelOf(*menu.find("YetkiliKisi1")), "L:AraubuunuDzenle1,AraubuunuSfrla1,ubeKayt1 R:");
}

TEST(MenuPanel, EntriesArePlacedRowByRow)
{
    const MenuItem top = entry("T", 2, true, {entry("a"), entry("b"), entry("r", 65), entry("c")});
    const auto entries = MenuPanelEntries(top);
    ASSERT_EQ(entries.size(), 4u);
    // Rows are counted per column: c is the third left entry, so row 2, and r is the first right
    // entry, so row 0.
    EXPECT_EQ(entries[2].item->name, "c");
    EXPECT_EQ(entries[2].row, 2);
    EXPECT_EQ(entries[3].row, 0);
    EXPECT_EQ(PanelEntryTop(0), 10);
    EXPECT_EQ(PanelEntryTop(2), 76);
    // Top is 10 plus 33 per row, so row 7 is at 10 + 231 = 241.
    EXPECT_EQ(PanelEntryTop(7), 241);
    // Here a second argument of 24 adds 34 to the width and 5 to the height over its zero case.
    EXPECT_EQ(PanelEntryWidth(100, 24), 136);
    EXPECT_EQ(PanelEntryWidth(100, 0), 102);
    EXPECT_EQ(PanelEntryHeight(19, 24), 26);
    EXPECT_EQ(PanelEntryHeight(19, 0), 21);
    // The right column starts at 310 unless the widest left entry pushes it further right.
    EXPECT_EQ(RightColumnLeft(200), 310);
    EXPECT_EQ(RightColumnLeft(320), 350) << "a wide left entry pushes the right column over";
}
