// The toolbar derived from the menu, its default layout and its file.
#include "shell/mainwindow/main_menu.h"
#include "shell/mainwindow/speed_bar_file.h"
#include "shell/mainwindow/speed_bar_layout.h"

#include "common/ini_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Helpers that turn the derived sections into caption and name lists for comparison. section
// throws when no section has the caption, and gtest reports that as a failure.
QStringList sectionCaptions(const std::vector<SpeedSection>& sections)
{
    QStringList out;
    for (const SpeedSection& s : sections)
        out << s.caption;
    return out;
}

const SpeedSection& section(const std::vector<SpeedSection>& sections, const QString& caption)
{
    for (const SpeedSection& s : sections)
        if (s.caption == caption)
            return s;
    throw std::runtime_error("no section " + caption.toStdString());
}

QStringList buttonNames(const SpeedSection& s)
{
    QStringList out;
    for (const SpeedButton& b : s.buttons)
        out << b.name;
    return out;
}

} // namespace

TEST(SpeedBar, SectionsAndButtonsFollowTheMenu)
{
    MainMenu menu = BuildMainMenu();
    ApplyVisibilityRules(menu, true, true);
    const auto sections = DeriveSpeedBar(menu);
    // Sections follow menu order. Raporlar yields no section.
    EXPECT_EQ(sectionCaptions(sections), QStringList({"Üye İşlemleri", "İstatistik", "Sabitler", "SMS", "Yetkili Kişi",
                                                      "Araçlar", "Notlar", "Yardım"}))
        << "no section for Raporlar";
    // Oturumu Kapat gives no button, and Yedekleme gives one button for each of its children.
    // Together these make the eight names.
    EXPECT_EQ(buttonNames(section(sections, "Yetkili Kişi")),
              QStringList({"AraubuunuDzenle1_SP", "AraubuunuSfrla1_SP", "ubeKayt1_SP", "PersonelKayt1_SP",
                           "GenelAyarlar1_SP", "ifreAyarlar2_SP", "Yedekleme1_SP", "GeriYukle_SP"}))
        << "Oturumu Kapat (-1) gets no button; Yedekleme gives one per child";
    EXPECT_EQ(buttonNames(section(sections, "Araçlar")), QStringList({"AralarMensnDzenle1_SP"}));
    EXPECT_EQ(section(sections, "İstatistik").buttons.size(), 15u);

    const SpeedButton& card = section(sections, "Üye İşlemleri").buttons.front();
    EXPECT_EQ(card.name, "UyeKayit1_SP");
    EXPECT_EQ(card.caption, "Yeni Kayıt Ekle");
    EXPECT_EQ(card.shortCaption, "Üye Kayıt");
    EXPECT_EQ(card.tag, 0);
    // Tags are not numbered by place: the first button carries 0 and the fourth carries 65.
    EXPECT_EQ(section(sections, "Üye İşlemleri").buttons.at(3).tag, 65);

    // With both flags false, only the first two buttons of Yetkili Kişi are left, so the other six
    // depend on these rules.
    ApplyVisibilityRules(menu, false, false);
    EXPECT_EQ(buttonNames(section(DeriveSpeedBar(menu), "Yetkili Kişi")),
              QStringList({"AraubuunuDzenle1_SP", "AraubuunuSfrla1_SP"}));
}

TEST(SpeedBar, DefaultShowsExactlyTheFourHelpButtonsOneUnderTheOther)
{
    MainMenu menu = BuildMainMenu();
    const SpeedBarArrangement a = DefaultSpeedBarArrangement(DeriveSpeedBar(menu));
    EXPECT_EQ(a.dock, SpeedBarArrangement::Dock::Right);
    // The second number stays 2 while the third steps by 65 from 4, giving 4, 69, 134 and 199.
    const std::vector<SpeedBarArrangement::Placed> expected = {
        {"Yardim1_SP", 2, 4}, {"Hakkinda1_SP", 2, 69}, {"WebSitesi1_SP", 2, 134}, {"Kapat1_SP", 2, 199}};
    EXPECT_EQ(a.shown, expected);
}

TEST(SpeedBar, FileRestoresTheSameArrangement)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Speed_YETKILI.Ini");
    SpeedBarArrangement a;
    a.dock = SpeedBarArrangement::Dock::Floating;
    a.width = 134;
    a.height = 200;
    a.floatingLeft = 300;
    a.floatingTop = 120;
    // After saving and loading, every field of the arrangement compares equal, and the shown
    // buttons keep the order they were given in.
    a.shown = PlaceButtons({"Kapat1_SP", "UyeKayit1_SP", "nvanlar1_SP"}, 2);
    ASSERT_TRUE(SaveSpeedBarFile(path, a));
    const auto back = LoadSpeedBarFile(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, a);
    EXPECT_EQ(back->shownButtons(), QStringList({"Kapat1_SP", "UyeKayit1_SP", "nvanlar1_SP"}));

    SpeedBarArrangement none;
    none.dock = SpeedBarArrangement::Dock::Top;
    ASSERT_TRUE(SaveSpeedBarFile(path, none));
    // An arrangement with no buttons shown is read back empty and is not replaced by the default
    // layout.
    EXPECT_EQ(LoadSpeedBarFile(path), none) << "a bar with no button shown stays so";

    EXPECT_FALSE(LoadSpeedBarFile(dir.filePath("missing.Ini")).has_value());
    IniFile other;
    other.setValue("Ayar", "X", "1");
    ASSERT_TRUE(other.save(dir.filePath("other.Ini")));
    // A missing file gives no value. A valid ini file without the bar's entries also gives no
    // value.
    EXPECT_FALSE(LoadSpeedBarFile(dir.filePath("other.Ini")).has_value());
}

TEST(SpeedBar, ButtonsTheBarNoLongerHasAreDroppedAndTheRestOrderedByPlace)
{
    MainMenu menu = BuildMainMenu();
    SpeedBarArrangement a;
    // Yok_SP is not in the bar. PersonelKayt1_SP is not in the bar either, since no visibility
    // rules were applied. Kapat1_SP appears twice. What is left is sorted by place, Yardim1_SP at
    // 4 before Kapat1_SP, and only one Kapat1_SP is kept.
    a.shown = {{"Kapat1_SP", 2, 69}, {"PersonelKayt1_SP", 2, 4}, {"Yok_SP", 2, 134}, {"Yardim1_SP", 2, 4},
               {"Kapat1_SP", 2, 200}};
    // PersonelKayt1 is hidden until an administrator logs in.
    const SpeedBarArrangement kept = KeepExistingButtons(a, DeriveSpeedBar(menu));
    EXPECT_EQ(kept.shownButtons(), QStringList({"Yardim1_SP", "Kapat1_SP"}));
}
