/*
 * Checks the code page 1254 conversions both ways: the bytes that differ from Latin-1 and the
 * undefined ones, a round trip of all 256 byte values, the bytes of Turkish letters, one question
 * mark for each character outside the page, and zeros and empty input.
 */
#include "common/cp1254.h"

#include <gtest/gtest.h>

namespace tervona {
namespace {

// One byte and the single UTF-16 unit it must decode to and encode from.
struct Pair {
    unsigned char byte;
    char16_t unicode;
};

// The bytes where Windows-1254 differs from Latin-1, and the undefined
// ones, which must still survive a round trip.
const Pair kSpecialBytes[] = {
    {0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0x91, 0x2018}, {0x99, 0x2122},
    {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131},
    {0xFE, 0x015F}, {0xC7, 0x00C7}, {0xE7, 0x00E7}, {0xD6, 0x00D6}, {0xFC, 0x00FC},
    {0x81, 0x0081}, {0x8D, 0x008D}, {0x8E, 0x008E}, {0x8F, 0x008F}, {0x90, 0x0090},
    {0x9D, 0x009D}, {0x9E, 0x009E},
};

TEST(Cp1254, SpecialBytesDecodeAndEncodeBothWays)
{
    for (const Pair& p : kSpecialBytes) {
        SCOPED_TRACE(int(p.byte));
        const QByteArray byte(1, char(p.byte));
        EXPECT_EQ(fromCp1254(byte), QString(QChar(p.unicode)));
        EXPECT_EQ(toCp1254(QString(QChar(p.unicode))), byte);
    }
}

TEST(Cp1254, EveryByteRoundTrips)
{
    QByteArray all;
    // All 256 values in order, so the decoded text must have exactly one character per byte.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCp1254(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1254(text), all);
    // The pointer-and-length overload must give the same text as the QByteArray one.
    EXPECT_EQ(fromCp1254(all.constData(), int(all.size())), text);
}

TEST(Cp1254, TurkishTextHasTheServerBytes)
{
    EXPECT_EQ(toCp1254(QStringLiteral("İıŞşĞğÜüÖöÇç")),
              QByteArray("\xDD\xFD\xDE\xFE\xD0\xF0\xDC\xFC\xD6\xF6\xC7\xE7"));
}

TEST(Cp1254, UnrepresentableCharactersBecomeOneQuestionMarkEach)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("aÐb"), "a?b"},         // Latin-1 letters the Turkish page replaced
        {QStringLiteral("ýþð"), "???"},
        {QStringLiteral("中文"), "??"},
        {QStringLiteral("x😀y"), "x?y"},         // a surrogate pair is one character
        {QString(QChar(0x0085)), "?"},          // a C1 control the page does define
    };
    // Each case must both encode to question marks and be reported as not representable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(toCp1254(c.text), c.bytes);
        EXPECT_FALSE(isCp1254Representable(c.text));
    }
    EXPECT_TRUE(isCp1254Representable(QStringLiteral("Ağaç € ‰")));
}

TEST(Cp1254, EmbeddedZeroAndEmptyInputsAreKept)
{
    // A zero character converts like any other and does not end the text.
    EXPECT_EQ(toCp1254(QString(QChar(0)) + u'a'), QByteArray("\0a", 2));
    EXPECT_EQ(fromCp1254(QByteArray("\0a", 2)), QString(QChar(0)) + u'a');
    EXPECT_TRUE(fromCp1254(QByteArray()).isEmpty());
    // A null pointer with length zero decodes to empty text.
    EXPECT_TRUE(fromCp1254(nullptr, 0).isEmpty());
    EXPECT_TRUE(toCp1254(QString()).isEmpty());
}

} // namespace
} // namespace tervona
