// Units, caption numbers, surface geometry, ruler ticks, the table and
// field vocabulary and the command line.
#include "designer/model/caption_numbering.h"
#include "designer/model/designer_files.h"
#include "designer/model/designer_units.h"
#include "designer/model/field_vocabulary.h"
#include "designer/model/surface_geometry.h"

#include <gtest/gtest.h>

using namespace tervona::designer;
namespace ld = tervona::layoutdoc;

TEST(DesignerUnits, MillimetresAndPixels)
{
    const std::pair<double, int> typed[] = {{25.4, 96}, {10, 38}, {0, 0}, {0.1, 0}, {0.2, 1}, {210, 794}, {297, 1123}, {-5, -19}};
    for (const auto& [mm, px] : typed)
        EXPECT_EQ(mmToPixels(mm), px) << mm;
    const std::pair<int, const char*> shown[] = {{38, "10.1"}, {96, "25.4"}, {794, "210.1"}, {0, "0.0"}, {1, "0.3"}};
    for (const auto& [px, text] : shown)
        EXPECT_EQ(pixelsToMmText(px), QString::fromLatin1(text)) << px;
}

// Dot or comma both work as the decimal separator and surrounding spaces are ignored; empty text,
// letters, a second separator, a unit suffix, nan, inf and 1e300 all give no value.
TEST(DesignerUnits, TypedNumbers)
{
    EXPECT_EQ(readNumber(QStringLiteral("25.4")), 25.4);
    EXPECT_EQ(readNumber(QStringLiteral("25,4")), 25.4);
    EXPECT_EQ(readNumber(QStringLiteral(" -1 ")), -1);
    for (const char* bad : {"", "abc", "1.2.3", "12mm", "nan", "inf", "1e300"})
        EXPECT_FALSE(readNumber(QString::fromLatin1(bad))) << bad;
}

// The result is the smallest positive n for which prefix_n is not yet taken. Only an exact decimal
// suffix counts, so Metin_01, Metin_1x and Metin_ leave 1 free, and underscores inside the prefix
// do not disturb the count.
TEST(CaptionNumbering, SmallestFreeNumberAfterThePrefix)
{
    struct Case {
        const char* prefix;
        QStringList captions;
        int next;
    };
    const Case cases[] = {
        {"Metin", {}, 1},
        {"Metin", {"Metin_1", "Metin_2"}, 3},
        {"Metin", {"Metin_1", "Metin_3"}, 2},
        {"Metin", {"Metin_01", "Metin_1x", "Metin_"}, 1},
        {"Metin", {"Veri Alanı_1"}, 1},
        {"ADI-Adı", {"ADI-Adı_1", "SOYADI-Soyadı_2"}, 2},
        // entries with "_" of their own still count up
        {"RAPOR_TARIHI-Rapor Tarihi", {"RAPOR_TARIHI-Rapor Tarihi_1"}, 2},
        {"BAKIYE_2-Toplam Bakiye", {"BAKIYE_2-Toplam Bakiye_1", "BAKIYE_2-Toplam Bakiye_2"}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextCaptionNumber(QString::fromUtf8(c.prefix), c.captions), c.next) << c.prefix;
}

// On the default 794 by 1123 page, each margin line is 3 px thick and starts 2 px before its
// margin (left 96 → x 94, right 794-50-2), and marginForLinePosition maps that start back to the
// margin. The band container starts at (97,42) and is 794-50-96 = 648 wide and 80 + 5 tall. The
// absent page header takes 1 px, so Title starts at 43 and Detail at 43+50+1. An item at (5,6) in
// Detail lands at (102,100) with a 100×17 size.
TEST(SurfaceGeometry, MarginLinesAndBandContainer)
{
    ld::LayoutDocument d;
    d.page.leftMargin = 96;
    d.page.topMargin = 40;
    d.page.rightMargin = 50;
    d.page.bottomMargin = 60;
    EXPECT_EQ(marginLineRect(d.page, MarginLine::Left), QRect(94, 0, 3, 1123));
    EXPECT_EQ(marginLineRect(d.page, MarginLine::Top), QRect(0, 38, 794, 3));
    EXPECT_EQ(marginLineRect(d.page, MarginLine::Right), QRect(794 - 50 - 2, 0, 3, 1123));
    EXPECT_EQ(marginLineRect(d.page, MarginLine::Bottom), QRect(0, 1123 - 60 - 2, 794, 3));
    for (MarginLine line : {MarginLine::Left, MarginLine::Top, MarginLine::Right, MarginLine::Bottom}) {
        const QRect r = marginLineRect(d.page, line);
        const int pos = movesVertically(line) ? r.top() : r.left();
        const qint32 margin = marginForLinePosition(d.page, line, pos);
        const qint32 expected = line == MarginLine::Left ? 96 : line == MarginLine::Top ? 40 : line == MarginLine::Right ? 50 : 60;
        EXPECT_EQ(margin, expected) << "line position and margin are one";
    }

    EXPECT_FALSE(bandContainerShown(d));
    d.setBandPresent(ld::Band::Title, true, 50);
    d.setBandPresent(ld::Band::Detail, true, 30);
    ASSERT_TRUE(bandContainerShown(d));
    EXPECT_EQ(bandContainerRect(d), QRect(97, 42, 794 - 50 - 96, 80 + 5));
    EXPECT_EQ(bandRect(d, ld::Band::PageHeader), QRect(97, 42, 648, 1));
    EXPECT_EQ(bandRect(d, ld::Band::Title), QRect(97, 43, 648, 50));
    EXPECT_EQ(bandRect(d, ld::Band::Detail), QRect(97, 43 + 50 + 1, 648, 30));
    ld::LayoutItem inDetail;
    inDetail.placement = ld::placementOf(ld::Band::Detail);
    inDetail.left = 5;
    inDetail.top = 6;
    EXPECT_EQ(itemRect(d, inDetail), QRect(102, 100, 100, 17));
}

// On a 100×17 item, x from 96 and y from 13 (the last four columns and rows) are the right and
// bottom edges, and the two together form the corner. A band 50 high has its grip at 46 but not at
// 45, and a band of height 1 has none.
TEST(SurfaceGeometry, ItemZones)
{
    const QSize size(100, 17);
    const std::pair<QPoint, ItemZone> cases[] = {
        {{0, 0}, ItemZone::Body},       {{95, 5}, ItemZone::Body},        {{96, 5}, ItemZone::RightEdge},
        {{99, 0}, ItemZone::RightEdge}, {{50, 13}, ItemZone::BottomEdge}, {{96, 13}, ItemZone::Corner},
        {{99, 16}, ItemZone::Corner},   {{95, 12}, ItemZone::Body},
    };
    for (const auto& [pos, zone] : cases)
        EXPECT_EQ(itemZoneAt(size, pos), zone) << pos.x() << "," << pos.y();
    EXPECT_TRUE(onBandResizeGrip(50, 46));
    EXPECT_FALSE(onBandResizeGrip(50, 45));
    EXPECT_FALSE(onBandResizeGrip(1, 0)) << "an absent band has no grip";
}

// One tick per millimetre, placed at offset + round(mm × pixels per mm). 26 mm is about 98 px and
// fits in 100, while 27 mm (about 102) does not, giving 27 ticks. Tick 1 sits at 30+4, tick 10 at
// 30+38 and tick 20 at 30+76. Only whole centimetres carry a label, and it is in centimetres.
TEST(SurfaceGeometry, RulerTicksEveryMillimetreNumberedInCentimetres)
{
    const std::vector<RulerTick> ticks = rulerTicks(100, kPixelsPerMm, 30);
    ASSERT_EQ(ticks.size(), 27u) << "0 to 26 mm fit in 100 pixels";
    EXPECT_EQ(ticks[0].position, 30);
    EXPECT_EQ(ticks[0].length, kCentimetreTick);
    EXPECT_EQ(ticks[0].label, QStringLiteral("0"));
    EXPECT_EQ(ticks[1].position, 34);
    EXPECT_EQ(ticks[1].length, kMinorTick);
    EXPECT_TRUE(ticks[1].label.isEmpty());
    EXPECT_EQ(ticks[5].length, kHalfCentimetreTick);
    EXPECT_TRUE(ticks[5].label.isEmpty());
    EXPECT_EQ(ticks[10].position, 30 + 38);
    EXPECT_EQ(ticks[20].label, QStringLiteral("2"));
    EXPECT_EQ(ticks[20].position, 30 + 76);
}

// Nine tables; an unknown table name gives no entries. Entries have the form FIELD-caption and are
// compared character for character, so the spellings held in the list are pinned exactly as they
// stand.
TEST(FieldVocabulary, TablesAndTheirEntriesWordForWord)
{
    EXPECT_EQ(dataTableNames().size(), 9);
    EXPECT_EQ(dataTableNames().first(), QStringLiteral("Bakiyeler Listesi"));
    EXPECT_EQ(dataTableNames().last(), QStringLiteral("Üye Listesi"));
    const std::pair<const char*, int> sizes[] = {
        {"Üye Listesi", 91}, {"Üye Kartı", 91}, {"Tayin Bilgileri", 91}, {"Bakiyeler Listesi", 85},
        {"Bakiyeler Listesi Alt Tpl.", 4}, {"Genel Bilgiler", 4},
        {"Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri", 12}, {"Özel Değerler", 5},
        {"Personel Bilgileri", 22}, {"Bilinmeyen", 0},
    };
    for (const auto& [table, count] : sizes)
        EXPECT_EQ(fieldEntriesOf(QString::fromUtf8(table)).size(), count) << table;

    const QStringList members = fieldEntriesOf(QStringLiteral("Üye Listesi"));
    EXPECT_EQ(members.first(), QStringLiteral("BLUYEKODU-Bil.Üye Kodu"));
    EXPECT_EQ(members.at(11), QStringLiteral("ADI-Adı"));
    EXPECT_EQ(members.last(), QStringLiteral("SSK-Ssk Sicil No"));

    const QStringList transfers = fieldEntriesOf(QStringLiteral("Tayin Bilgileri"));
    EXPECT_EQ(transfers.at(3), QStringLiteral("SUBEKODU-Tayin Olduğu Şube Kodu"));
    EXPECT_EQ(transfers.at(5), QStringLiteral("SUBEADI-Tayin Oluduğu Şube Adı"));
    EXPECT_TRUE(transfers.contains(QStringLiteral("TAYINYERI-Tayinden Önceki Şube Adı")));
    EXPECT_FALSE(transfers.contains(QStringLiteral("TAYINYERI-Tayin Yeri")));

    const QStringList balances = fieldEntriesOf(QStringLiteral("Bakiyeler Listesi"));
    EXPECT_FALSE(balances.contains(QStringLiteral("ISADRES-İş Adres")));
    EXPECT_FALSE(balances.contains(QStringLiteral("NAKILTARIHI-Tayin Tarihi")));
    EXPECT_EQ(balances.at(80), QStringLiteral("BILDIRILDI_STR-Çal. Bak. Bildirildi."));
    EXPECT_EQ(balances.mid(81), (QStringList{QStringLiteral("BORC-Toplam Borç"), QStringLiteral("ALACAK-Toplam Alacak"),
                                            QStringLiteral("BAKIYE_2-Toplam Bakiye"), QStringLiteral("TPL_BTR-B/A/S")}));
    EXPECT_EQ(fieldEntriesOf(QStringLiteral("Personel Bilgileri")).last(), QStringLiteral("ADISOYADI-Adı Soyadı"));
    EXPECT_EQ(fieldEntriesOf(QStringLiteral("Özel Değerler")).first(), QStringLiteral("RAPOR_TARIHI-Rapor Tarihi"));
}

// The words are joined with single spaces, and an empty list gives an empty path.
TEST(CommandLine, WordsAreJoinedWithSingleSpaces)
{
    EXPECT_EQ(layoutPathFromArguments({}), QString());
    EXPECT_EQ(layoutPathFromArguments({QStringLiteral("/a/Üye")}), QStringLiteral("/a/Üye"));
    EXPECT_EQ(layoutPathFromArguments({QStringLiteral("/tmp/Yeni"), QStringLiteral("Klasör/Üye"), QStringLiteral("Kartı.rap")}),
              QStringLiteral("/tmp/Yeni Klasör/Üye Kartı.rap"));
}
