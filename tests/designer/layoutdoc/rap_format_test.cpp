// The .rap record format, byte by byte, against fixtures built from the
// record table.
#include "designer/layoutdoc/rap_file.h"
#include "rap_fixture.h"

#include <gtest/gtest.h>

using namespace tervona::layoutdoc;
using namespace fixture;

namespace {

// The worked example: an A4 member card with the title and detail bands,
// a fixed text in the title and the member's name in the detail band.
QByteArray workedExample()
{
    // Ten records: the header, the seven band records 1 to 7 and the two items in records 8 and 9;
    // every offset below is a position within one 1592-byte record.
    QByteArray b = records(10);
    // Header bytes 0 to 6 are one presence flag per band, so setting bytes 1 and 3 marks the title
    // and detail bands present.
    putByte(b, 0, 1, 1);
    putByte(b, 0, 3, 1);
    putText(b, 0, 12, kUyeKarti);
    // Header offsets 232 to 244 hold the four margins and 248 and 252 the page width and height;
    // the landscape byte at 508 stays 0.
    for (int off : {232, 236, 240, 244})
        putInt(b, 0, off, 38);
    putInt(b, 0, 248, 794);
    putInt(b, 0, 252, 1123);
    // Each band record keeps its height at offset 252, the same place as the header's page height;
    // 1 is the height given here to the absent bands.
    for (int r = 1; r <= 7; ++r)
        putInt(b, r, 252, 1);
    putInt(b, 2, 252, 50);
    putInt(b, 4, 252, 60);
    // the fixed text
    putInt(b, 8, 164, 1);
    // Offset 164 is the item's kind, 1 for a fixed text, and offset 8 its placement, where 3 reads
    // back as the title band.
    putInt(b, 8, 8, 3);
    putText(b, 8, 256, QByteArray("\xDCYE KARTI", 9));
    putText(b, 8, 168, "Arial");
    putInt(b, 8, 220, 14);
    // Font style is a single byte at 228, with 1 meaning bold.
    putByte(b, 8, 228, 1);
    // An item's left, top, width and height sit at 232, 236, 248 and 252, the offsets the header
    // uses for a margin and the page size.
    putInt(b, 8, 232, 200);
    putInt(b, 8, 236, 10);
    putInt(b, 8, 248, 300);
    putInt(b, 8, 252, 24);
    // 507 holds the alignment, where 2 reads back as centred, and 528 the character position.
    putByte(b, 8, 507, 2);
    putInt(b, 8, 528, -1);
    // the data field
    putInt(b, 9, 164, 2);
    putInt(b, 9, 8, 5);
    // A data field also fills the table at 12 and the field at 63, both as code page 1254 bytes;
    // 12 plus a length byte plus 50 characters ends just before 63.
    putText(b, 9, 12, kUyeKarti);
    putText(b, 9, 63, kAdiField);
    putText(b, 9, 256, "ADI-Ad\xFD_1");
    putText(b, 9, 168, "Arial");
    putInt(b, 9, 220, 10);
    putInt(b, 9, 232, 40);
    putInt(b, 9, 236, 12);
    putInt(b, 9, 248, 150);
    putInt(b, 9, 252, 17);
    // 224 is the font colour and 524 the background colour, both whole 32-bit values.
    putInt(b, 9, 224, 0x000000FF);
    putInt(b, 9, 524, 0x00FFFF00);
    // Frame lines are one byte each from 509 to 512, so setting the first and last gives
    // FrameLines{true, false, false, true}; 516 holds the line width.
    putByte(b, 9, 509, 1);
    putByte(b, 9, 512, 1);
    putInt(b, 9, 516, 2);
    putInt(b, 9, 528, 3);
    return b;
}

} // namespace

TEST(RapFormat, WorkedExampleReadsFieldByField)
{
    const QByteArray bytes = workedExample();
    // 10 records of 1592 bytes give 15920.
    ASSERT_EQ(bytes.size(), 15920);
    const LayoutReadResult read = decodeLayout(bytes);
    ASSERT_TRUE(read) << read.error.toStdString();
    const LayoutDocument& d = *read.document;

    // Only header flags 1 and 3 were set, so only the title and detail bands read as present.
    const std::array<bool, 7> present = {false, true, false, true, false, false, false};
    EXPECT_EQ(d.page.bandPresent, present);
    EXPECT_EQ(d.page.table, QStringLiteral("Üye Kartı"));
    EXPECT_EQ(d.page.leftMargin, 38);
    EXPECT_EQ(d.page.bottomMargin, 38);
    EXPECT_EQ(d.page.width, 794);
    EXPECT_EQ(d.page.height, 1123);
    EXPECT_FALSE(d.page.landscape);
    // The page header band is record 1, the title record 2 and the detail record 4, so their
    // heights come from offset 252 of those records.
    EXPECT_EQ(d.band(Band::PageHeader).height, 1);
    EXPECT_EQ(d.band(Band::Title).height, 50);
    EXPECT_EQ(d.band(Band::Detail).height, 60);

    ASSERT_EQ(d.items.size(), 2u);
    const LayoutItem& text = d.items[0];
    EXPECT_EQ(text.kind, kFixedText);
    // Placement 3 in record 8 maps back to the title band, and 5 in record 9 to the detail band.
    EXPECT_EQ(text.placement, placementOf(Band::Title));
    EXPECT_EQ(text.caption, QStringLiteral("ÜYE KARTI"));
    EXPECT_EQ(text.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(text.fontSize, 14);
    EXPECT_EQ(text.fontStyle, kBold);
    EXPECT_EQ(text.alignment, kAlignCentre);
    EXPECT_EQ(text.characterPosition, -1);
    // the header's table name left in the buffer is not the item's
    EXPECT_EQ(text.table, QString());

    const LayoutItem& data = d.items[1];
    EXPECT_EQ(data.kind, kDataField);
    EXPECT_EQ(data.placement, placementOf(Band::Detail));
    EXPECT_EQ(data.table, QStringLiteral("Üye Kartı"));
    EXPECT_EQ(data.field, QStringLiteral("ADI-Adı"));
    EXPECT_EQ(data.caption, QStringLiteral("ADI-Adı_1"));
    EXPECT_EQ(data.left, 40);
    EXPECT_EQ(data.top, 12);
    EXPECT_EQ(data.width, 150);
    EXPECT_EQ(data.height, 17);
    // The stored colours come back as the same 32-bit values, so no byte order is swapped on the
    // way in.
    EXPECT_EQ(data.fontColour, 0x000000FFu);
    EXPECT_EQ(data.backgroundColour, 0x00FFFF00u);
    EXPECT_EQ(data.frame, (FrameLines{true, false, false, true}));
    EXPECT_EQ(data.lineWidth, 2);
    EXPECT_EQ(data.characterPosition, 3);
}

TEST(RapFormat, WriterProducesTheWorkedExampleFields)
{
    LayoutDocument d;
    d.page.table = QStringLiteral("Üye Kartı");
    // Presence without a height gives a band 50, as the heights table below expects; absent bands
    // are written with height 1.
    d.setBandPresent(Band::Title, true);
    d.setBandPresent(Band::Detail, true);
    LayoutItem text;
    text.placement = placementOf(Band::Title);
    text.caption = QStringLiteral("ÜYE KARTI");
    LayoutItem data;
    data.kind = kDataField;
    data.placement = placementOf(Band::Detail);
    data.table = QStringLiteral("Üye Kartı");
    data.field = QStringLiteral("ADI-Adı");
    data.caption = QStringLiteral("ADI-Adı_1");
    // The first item keeps the default kind, so it is written as kind 1 like the worked example's
    // fixed text.
    d.items = {text, data};

    const QByteArray b = encodeLayout(d);
    ASSERT_EQ(b.size(), 15920);
    // Only the title (1) and detail (3) flags among header bytes 0 to 6 may be set.
    for (int off = 0; off < 7; ++off)
        EXPECT_EQ(byteAt(b, 0, off), (off == 1 || off == 3) ? 1 : 0) << off;
    EXPECT_EQ(textAt(b, 0, 12), kUyeKarti);
    for (int off : {232, 236, 240, 244})
        EXPECT_EQ(intAt(b, 0, off), 38);
    // A default page is portrait, 794 by 1123 with margins of 38, so the landscape byte at 508 is
    // 0.
    EXPECT_EQ(intAt(b, 0, 248), 794);
    EXPECT_EQ(intAt(b, 0, 252), 1123);
    EXPECT_EQ(byteAt(b, 0, 508), 0);
    const int heights[7] = {1, 50, 1, 50, 1, 1, 1};
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(intAt(b, r, 252), heights[r - 1]) << r;
    EXPECT_EQ(intAt(b, 8, 164), 1);
    EXPECT_EQ(intAt(b, 8, 8), 3);
    // The caption is written length-first at 256 in code page 1254, the same nine bytes the
    // fixture uses.
    EXPECT_EQ(textAt(b, 8, 256), QByteArray("\xDCYE KARTI", 9));
    // An item that never sets its character position is written with -1.
    EXPECT_EQ(intAt(b, 8, 528), -1);
    EXPECT_EQ(intAt(b, 9, 164), 2);
    EXPECT_EQ(intAt(b, 9, 8), 5);
    EXPECT_EQ(textAt(b, 9, 12), kUyeKarti);
    EXPECT_EQ(textAt(b, 9, 63), kAdiField);
    // Item offsets 240 and 244 read 0 although the header wrote 38 there, so an item record writes
    // those slots itself rather than carrying the header's bytes.
    EXPECT_EQ(intAt(b, 9, 240), 0);
    EXPECT_EQ(intAt(b, 9, 244), 0);
    // bytes 532 to 1591 are never written
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(b.mid(r * kRecord + 532, 1060), QByteArray(1060, '\0')) << r;
}

// One buffer for the whole file: what a record kind does not write repeats
// the previous record, also the tail of a longer text.
TEST(RapFormat, UnwrittenFieldsCarryThePreviousRecordsBytes)
{
    LayoutDocument d;
    d.page.table = QStringLiteral("Üye Listesi");
    d.page.backgroundPicture = QStringLiteral("/formlar/kayit.png");
    d.page.landscape = true;
    d.setBandPresent(Band::PageHeader, true);
    d.setBandPresent(Band::Summary, true);
    d.band(Band::SubDetail).table = QStringLiteral("Genel Bilgiler");
    d.band(Band::Summary).backgroundColour = 0x00C0FFC0;
    LayoutItem longer;
    longer.caption = QStringLiteral("ABCDEFGHIJ");
    longer.characterPosition = 7;
    LayoutItem shorter;
    shorter.caption = QStringLiteral("xy");
    d.items = {longer, shorter};
    const QByteArray b = encodeLayout(d);

    for (int r = 1; r < 10; ++r) {
        // Band and item records never write bytes 0 to 6, so every record repeats the header's
        // flags.
        EXPECT_EQ(b.mid(r * kRecord, 7), b.mid(0, 7)) << "presence flags in record " << r;
        // Both items keep the default placement 1, which is why records 8 and 9 hold 1 while
        // records 0 to 7 keep 0.
        EXPECT_EQ(intAt(b, r, 8), r < 8 ? 0 : 1) << "placement is written by items only";
    }
    // band records keep the header's picture path and landscape flag
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(textAt(b, r, 256), QByteArray("/formlar/kayit.png")) << r;
        EXPECT_EQ(byteAt(b, r, 508), 1) << r;
        // Offset 232 likewise keeps the header's default left margin of 38 through all the band
        // records.
        EXPECT_EQ(intAt(b, r, 232), 38) << "left margin in record " << r;
    }
    // each band writes its own table: the page header band's is empty again
    EXPECT_EQ(textAt(b, 1, 12), QByteArray());
    // SubDetail is band index 4 and so record 5.
    EXPECT_EQ(textAt(b, 5, 12), QByteArray("Genel Bilgiler"));
    // Band backgrounds at 524 are written per band: the last band keeps the default 0x00FFFFFF
    // while record 6, the summary band, has its own colour.
    EXPECT_EQ(intAt(b, 7, 524), 0x00FFFFFF);
    EXPECT_EQ(intAt(b, 6, 524), 0x00C0FFC0);
    // the shorter caption writes its length and two characters only
    EXPECT_EQ(byteAt(b, 9, 256), 2);
    // Record 8 wrote ABCDEFGHIJ from 257; record 9 overwrites only the first two bytes, leaving
    // CDEFGHIJ from the longer caption.
    EXPECT_EQ(b.mid(9 * kRecord + 257, 10), QByteArray("xyCDEFGHIJ"));

    // and none of it reaches what the reader gives back
    const LayoutReadResult read = decodeLayout(b);
    ASSERT_TRUE(read);
    // The reader honours each length byte and each record kind, so the carried bytes leave the
    // document equal to the one written.
    EXPECT_EQ(*read.document, d);
}

// Bytes a record kind does not own are ignored by the reader, whatever
// they hold.
TEST(RapFormat, ReaderTakesFieldsOnlyFromTheirOwners)
{
    // Nine records: header, seven bands and one item, all zero except what is set below.
    QByteArray b = records(9);
    putInt(b, 0, 252, 1123);
    for (int r = 1; r < 9; ++r) {
        for (int off = 0; off < 7; ++off)
            putByte(b, r, off, 1);                // presence flags in bands and item
        putByte(b, r, 508, 1);                    // landscape where bands have none
        putText(b, r, 256, "not a picture");
    }
    putInt(b, 3, 232, 999);                      // a band has no left
    putInt(b, 0, 524, 0x123456);                 // the header has no background
    putInt(b, 0, 164, 2);                        // nor a kind
    const LayoutReadResult read = decodeLayout(b);
    ASSERT_TRUE(read);
    const LayoutDocument& d = *read.document;
    // The header's own bytes 0 to 6 are zero, so no band is present despite the flags in every
    // other record.
    EXPECT_EQ(d.page.bandPresent, (std::array<bool, 7>{}));
    EXPECT_FALSE(d.page.landscape);
    EXPECT_EQ(d.page.backgroundPicture, QString());
    EXPECT_EQ(d.page.height, 1123);
    ASSERT_EQ(d.items.size(), 1u);
    EXPECT_TRUE(d.items[0].wordWrap) << "byte 508 of an item record is its word wrap";
    // Offset 256 is an item's caption, so the text laid down as a picture path is read there while
    // the header's picture stays empty.
    EXPECT_EQ(d.items[0].caption, QStringLiteral("not a picture"));
}

TEST(RapFormat, TextsAreCutToTheirCapacity)
{
    LayoutDocument d;
    // Every text goes past its capacity: table 50, picture and caption 250, field 100, font name
    // 50.
    d.page.table = QString(60, QLatin1Char('T'));
    d.page.backgroundPicture = QString(300, QLatin1Char('P'));
    LayoutItem i;
    i.table = QString(51, QChar(0x015E));      // Ş
    i.field = QString(120, QLatin1Char('F'));
    i.fontName = QString(70, QLatin1Char('N'));
    i.caption = QString(251, QChar(0x0131));   // ı
    d.items = {i};
    const QByteArray b = encodeLayout(d);
    EXPECT_EQ(byteAt(b, 0, 12), 50);
    EXPECT_EQ(byteAt(b, 0, 256), 250);
    EXPECT_EQ(byteAt(b, 8, 12), 50);
    EXPECT_EQ(byteAt(b, 8, 63), 100);
    EXPECT_EQ(byteAt(b, 8, 168), 50);
    EXPECT_EQ(byteAt(b, 8, 256), 250);
    // Each Ş is a single code page 1254 byte, so 50 characters make 50 bytes.
    EXPECT_EQ(textAt(b, 8, 12), QByteArray(50, '\xDE'));
    // The field starts at 63, so its length byte and 100 characters end at 163 and the kind at 164
    // keeps its default 1.
    EXPECT_EQ(intAt(b, 8, 164), 1) << "the field after a full text is untouched";

    const LayoutDocument back = *decodeLayout(b).document;
    EXPECT_EQ(back.items[0].caption, QString(250, QChar(0x0131)));
    EXPECT_EQ(back.items[0].field, QString(100, QLatin1Char('F')));
}

TEST(RapFormat, RoundTripKeepsEveryField)
{
    LayoutDocument d;
    d.page.table = QStringLiteral("Kabul Tarihi ve Karar Sayisi Degisiklik Bilgileri");
    d.page.leftMargin = 50;
    d.page.topMargin = 20;
    d.page.rightMargin = 30;
    d.page.bottomMargin = 40;
    d.page.width = 1123;
    d.page.height = 794;
    d.page.landscape = true;
    d.page.frame = {true, false, true, false};
    d.page.lineWidth = 3;
    d.page.lineColour = 0x000000FF;
    d.page.backgroundPicture = QStringLiteral("Formlar/üyelik formu.bmp");
    for (int b = 0; b < kBandCount; ++b) {
        // Even bands are present with height 30 + b; odd ones are absent but still carry a height
        // and styling that must survive the round trip.
        d.setBandPresent(Band(b), b % 2 == 0, 30 + b);
        d.bands[size_t(b)].frame = {b == 1, b == 2, b == 3, b == 4};
        d.bands[size_t(b)].lineWidth = b;
        d.bands[size_t(b)].lineColour = quint32(0x010203 * b);
        d.bands[size_t(b)].backgroundColour = quint32(0x00FFFFFF - b);
    }
    d.band(Band::SubDetail).table = QStringLiteral("Bakiyeler Listesi Alt Tpl.");
    for (int n = 0; n < 5; ++n) {
        LayoutItem i;
        i.placement = 1 + n;
        i.kind = n % 2 ? kDataField : kFixedText;
        i.table = n % 2 ? QStringLiteral("Üye Listesi") : QString();
        i.field = n % 2 ? QStringLiteral("SOYADI-Soyadı") : QString();
        i.fontName = QStringLiteral("Times New Roman");
        i.fontSize = 8 + n;
        i.fontColour = 0x00112233;
        i.fontStyle = quint8(n);
        // Left runs from -5, so negative positions must survive the signed 32-bit fields.
        i.left = -5 + n;
        i.top = n * 7;
        i.width = 80 + n;
        i.height = 20;
        // Captions use characters that code page 1254 holds, so converting them there and back
        // must lose nothing.
        i.caption = QStringLiteral("Çağrı Öğün Şıh İĞÜŞÖÇ %1").arg(n);
        i.alignment = quint8(n % 3);
        i.wordWrap = n == 2;
        i.frame = {n == 0, true, false, n == 4};
        i.lineWidth = n;
        i.lineColour = 0x00FF00FF;
        i.backgroundColour = 0xFF00000F; // a system colour
        // Character positions run from -1 to 3.
        i.characterPosition = n - 1;
        d.items.push_back(i);
    }
    const LayoutReadResult read = decodeLayout(encodeLayout(d));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read.document, d);
}

TEST(RapFormat, EmptyLayoutIsEightRecords)
{
    const QByteArray b = encodeLayout(LayoutDocument{});
    // 8 × 1592 = 12736: the header and all seven band records are written even with no band
    // present and no items.
    EXPECT_EQ(b.size(), 12736);
    const LayoutReadResult read = decodeLayout(b);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read.document->items.empty());
}

TEST(RapFormat, SizesThatAreNotWholeRecords)
{
    struct Case {
        int bytes;
        bool reads;
        size_t items;
        int ignored;
    };
    // Fewer than eight whole records is refused; beyond that each further whole record is one item
    // and the rest is reported as ignored, so 9 × 1592 + 1591 bytes give one item and 1591 ignored
    // bytes.
    const Case cases[] = {
        {0, false, 0, 0},
        {100, false, 0, 0},
        {7 * kRecord, false, 0, 0},
        {8 * kRecord - 1, false, 0, 0},
        {8 * kRecord, true, 0, 0},
        {8 * kRecord + 1, true, 0, 1},
        {9 * kRecord + 1591, true, 1, 1591},
        {10 * kRecord, true, 2, 0},
    };
    for (const Case& c : cases) {
        QByteArray b(c.bytes, '\0');
        const LayoutReadResult read = decodeLayout(b);
        EXPECT_EQ(bool(read), c.reads) << c.bytes;
        if (!read) {
            // A refusal always comes with a message.
            EXPECT_FALSE(read.error.isEmpty());
            continue;
        }
        EXPECT_EQ(read.document->items.size(), c.items) << c.bytes;
        EXPECT_EQ(read.ignoredTrailingBytes, c.ignored) << c.bytes;
    }
}

TEST(RapFormat, LengthBytesBeyondTheFieldAreCut)
{
    QByteArray b = records(9);
    putByte(b, 8, 12, 255);   // claims 255 in a field of 50
    putByte(b, 8, 63, 200);
    putByte(b, 8, 256, 255);  // the caption's capacity is 250
    for (int i = 0; i < 250; ++i)
        putByte(b, 8, 257 + i, 'x');
    const LayoutReadResult read = decodeLayout(b);
    ASSERT_TRUE(read);
    // The reader cuts each claimed length to the field's capacity, so 255 and 200 become 50 and
    // 100.
    EXPECT_EQ(read.document->items[0].table.size(), 50);
    EXPECT_EQ(read.document->items[0].field.size(), 100);
    EXPECT_EQ(read.document->items[0].caption, QString(250, QLatin1Char('x')));
}

TEST(RapFormat, TooManyItemsAreRefused)
{
    // One item over kMaxLayoutItems is refused with the limit in the message, and cutting back to
    // exactly the limit reads.
    QByteArray b((8 + kMaxLayoutItems + 1) * kRecord, '\0');
    const LayoutReadResult read = decodeLayout(b);
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.error.contains(QString::number(kMaxLayoutItems)));
    b.truncate((8 + kMaxLayoutItems) * kRecord);
    EXPECT_TRUE(decodeLayout(b));
}
