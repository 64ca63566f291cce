/*
 * Checks the JSON form of a layout document: it fills a page table, a present title band with its
 * own height, a sub-detail band table and one data field, then reads back a header object, a
 * seven-entry bands array and an items array.
 */
#include "designer/layoutdoc/layout_json.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace tervona::layoutdoc;

TEST(LayoutJson, EveryFieldIsShown)
{
    LayoutDocument d;
    d.page.table = QStringLiteral("Üye Kartı");
    d.setBandPresent(Band::Title, true, 44);
    d.band(Band::SubDetail).table = QStringLiteral("Genel Bilgiler");
    LayoutItem i;
    i.kind = kDataField;
    i.field = QStringLiteral("ADI-Adı");
    i.fontColour = 0x000000FF;
    i.fontStyle = kBold | kUnderline;
    i.characterPosition = 3;
    d.items = {i};
    const QJsonObject json = layoutToJson(d);
    const QJsonObject header = json["header"].toObject();
    EXPECT_EQ(header["table"].toString(), QStringLiteral("Üye Kartı"));
    EXPECT_TRUE(header["bandPresent"].toObject()["title"].toBool());
    // The key counts fix the whole shape: a key added to or dropped from the header (13) or an
    // item (20) fails here even when the checked values still match.
    EXPECT_EQ(header.size(), 13);
    const QJsonArray bands = json["bands"].toArray();
    ASSERT_EQ(bands.size(), 7);
    EXPECT_EQ(bands[1].toObject()["height"].toInt(), 44);
    EXPECT_EQ(bands[4].toObject()["table"].toString(), QStringLiteral("Genel Bilgiler"));
    EXPECT_EQ(bands[6].toObject()["caption"].toString(), QStringLiteral("Sayfa Altı"));
    const QJsonObject item = json["items"].toArray()[0].toObject();
    EXPECT_EQ(item.size(), 20);
    EXPECT_EQ(item["fontColour"].toString(), QStringLiteral("0x000000FF"));
    EXPECT_TRUE(item["fontStyle"].toObject()["underline"].toBool());
    EXPECT_FALSE(item["fontStyle"].toObject()["italic"].toBool());
    EXPECT_EQ(item["characterPosition"].toInt(), 3);
}
