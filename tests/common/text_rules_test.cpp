/*
 * Tests the text rules used for names, codes, addresses, keystrokes, menu captions, message text,
 * SMS text and mobile numbers, and also a byte shift and decimal rounding. Most rules map one
 * string to another, so their tests run tables of input and expected output through expectAll,
 * which traces the input of any failing case.
 */
#include "common/cp1254.h"
#include "common/text_rules.h"

#include <gtest/gtest.h>

namespace tervona {
namespace {

struct TextCase {
    QString input;
    QString expected;
};

// Takes a plain function pointer, so any QString(const QString&) rule fits, and one case list can
// be run against several rules.
void expectAll(QString (*rule)(const QString&), std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(rule(c.input), c.expected);
    }
}

TEST(TrUpper, UsesTurkishDottedAndDotlessI)
{
    // i becomes İ and ı becomes I, as in Turkish. Letters outside the Turkish alphabet are left as
    // they are.
    expectAll(TrUpper, {
        {QStringLiteral("istanbul ılıca"), QStringLiteral("İSTANBUL ILICA")},
        {QStringLiteral("çğöüş"), QStringLiteral("ÇĞÖÜŞ")},
        {QStringLiteral("Ankara-06 ışık"), QStringLiteral("ANKARA-06 IŞIK")},
        {QStringLiteral("ÇĞİÖŞÜ I"), QStringLiteral("ÇĞİÖŞÜ I")},
        {QStringLiteral("âéß"), QStringLiteral("âéß")}, // other letters stay
        {QString(), QString()},
    });
}

TEST(CodeUpper, GivesTheCapitalsCodesAreStoredWith)
{
    // Unlike TrUpper, both i and ı become the plain ASCII I, so codes contain no dotted capital.
    expectAll(CodeUpper, {
        {QStringLiteral("ist"), QStringLiteral("IST")},
        {QStringLiteral("Ank_06"), QStringLiteral("ANK_06")},
        {QStringLiteral("ızm"), QStringLiteral("IZM")},
        {QStringLiteral("IST"), QStringLiteral("IST")},
        {QString(), QString()},
    });
}

TEST(AddressLower, KeepsTheDotOfEveryI)
{
    expectAll(AddressLower, {
        {QStringLiteral("ISTANBUL@SENDIKA.ORG.TR"), QStringLiteral("istanbul@sendika.org.tr")},
        {QStringLiteral("WWW.IST.ORG"), QStringLiteral("www.ist.org")},
        {QStringLiteral("İZMİR.ORG"), QStringLiteral("izmir.org")},
        {QStringLiteral("ÇĞÖÜŞ"), QStringLiteral("çğöüş")},
        {QStringLiteral("a.b-1_ı"), QStringLiteral("a.b-1_ı")}, // already small letters stay
        {QString(), QString()},
    });
}

// Each Turkish letter in either case folds to its ASCII capital. Backspace passes so the user can
// still edit. Every other key, including non-ASCII digits, gives a null QChar, meaning the
// keystroke is dropped.
TEST(TrUpperKey, PassesOnlyAsciiCapitalsDigitsUnderscoreAndBackspace)
{
    const struct {
        char16_t key;
        char16_t expected; // 0: dropped
    } cases[] = {
        {u'ş', u'S'}, {u'Ş', u'S'}, {u'ç', u'C'}, {u'Ç', u'C'}, {u'ğ', u'G'}, {u'Ğ', u'G'},
        {u'ö', u'O'}, {u'Ö', u'O'}, {u'ü', u'U'}, {u'Ü', u'U'}, {u'ı', u'I'}, {u'İ', u'I'},
        {u'a', u'A'}, {u'i', u'I'}, {u'z', u'Z'}, {u'Q', u'Q'}, {u'0', u'0'}, {u'9', u'9'},
        {u'_', u'_'}, {kBackspaceKey, kBackspaceKey},
        {u'-', 0}, {u'.', 0}, {u' ', 0}, {u'é', 0}, {u'\r', 0}, {u'\'', 0}, {u'%', 0}, {u'٣', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        const QChar result = TrUpperKey(QChar(c.key));
        if (c.expected == 0)
            EXPECT_TRUE(result.isNull());
        else
            EXPECT_EQ(result, QChar(c.expected));
    }
}

// Only the first ampersand goes. In "&Dosya && Çıkış" the pair that follows stays doubled.
TEST(StripAmpersand, RemovesOnlyTheFirst)
{
    expectAll(StripAmpersand, {
        {QStringLiteral("Yetkili K&işi"), QStringLiteral("Yetkili Kişi")},
        {QStringLiteral("&Dosya && Çıkış"), QStringLiteral("Dosya && Çıkış")},
        {QStringLiteral("Kapat"), QStringLiteral("Kapat")},
    });
}

TEST(CaretLineBreaks, CaretToCrLfAndMessageText)
{
    // Only an upper-case ^M with nothing between the two characters is a break; ^m and "^ M" stay.
    for (auto rule : {CaretToCrLf, MessageText}) {
        expectAll(rule, {
            {QStringLiteral("Kayıt yok^MTekrar deneyin^M"), QStringLiteral("Kayıt yok\r\nTekrar deneyin\r\n")},
            {QStringLiteral("^m ^ M"), QStringLiteral("^m ^ M")},
        });
    }
}

TEST(CaretLineBreaks, CrLfToCaretTakesEveryKindOfBreakThenTheFirstAmpersand)
{
    // \r\n, a lone \r and a lone \n each count as one break. "\n\r" is therefore two breaks, not
    // one CRLF. After the breaks, only the first ampersand is removed.
    expectAll(CrLfToCaret, {
        {QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("a^Mb^Mc^Md")},
        {QStringLiteral("\n\r"), QStringLiteral("^M^M")},
        {QStringLiteral("&Kaydet\r\n&Vazgeç"), QStringLiteral("Kaydet^M&Vazgeç")},
    });
}

TEST(CleanSmsText, BlanksQuotesAndDropsTurkishMarks)
{
    // Double and single quotes, tabs and angle brackets become spaces, and Turkish letters become
    // their ASCII bases. A CRLF becomes one space, while a lone \n is kept.
    expectAll(CleanSmsText, {
        {QStringLiteral("Gül \"ş\""), QStringLiteral("Gul  s ")},
        {QStringLiteral("a\tb<c>d'e"), QStringLiteral("a b c d e")},
        {QStringLiteral("ÇĞÖÜİŞçğöüış"), QStringLiteral("CGOUIScgouis")},
        {QStringLiteral("satır1\r\nsatır2\nx"), QStringLiteral("satir1 satir2\nx")},
        {QString(), QString()},
    });
}

TEST(NormaliseGsm, AcceptsTurkishMobileNumbersInAnyWriting)
{
    const QString invalid = QString::fromLatin1(kInvalidGsm);
    // Only digits count. Ten digits starting with 5, eleven starting with 05, or twelve starting
    // with 905 are accepted. For example, "+90 (532) 123-4567" gives 905321234567 and is written
    // 90-532-1234567. Anything else gives kInvalidGsm.
    expectAll(NormaliseGsm, {
        {QStringLiteral("0532 123 45 67"), QStringLiteral("90-532-1234567")},
        {QStringLiteral("532 123 45 67"), QStringLiteral("90-532-1234567")},
        {QStringLiteral("+90 532 123 45 67"), QStringLiteral("90-532-1234567")},
        {QStringLiteral("+90 (532) 123-4567"), QStringLiteral("90-532-1234567")},
        {QStringLiteral("532 1234567"), QStringLiteral("90-532-1234567")},
        {QStringLiteral("05055555555"), QStringLiteral("90-505-5555555")},
        {QStringLiteral("0212 123 45 67"), invalid},   // 11 digits, not 05
        {QStringLiteral("902121234567"), invalid},     // 12 digits, not 905
        {QStringLiteral("0532 123 45 678"), invalid},  // 12 digits after the 0
        {QStringLiteral("532 123"), invalid},
        {QStringLiteral("5"), invalid},
        {QStringLiteral("   "), invalid},
        {QString(), invalid},
        {QStringLiteral("tel yok"), invalid},
    });
    EXPECT_EQ(invalid, QStringLiteral("????????????"));
}

TEST(ShiftText, MovesEachByteBy21Modulo256)
{
    // Encoding adds 21 and wraps. 'a' (0x61) becomes 0x76 'v'. 0xF0 + 21 = 0x105 keeps 0x05, 0xEB
    // gives 0x100 and wraps to 0x00, and 0xFF gives 0x14.
    EXPECT_EQ(ShiftText(QByteArray("abc"), Shift::Encode), QByteArray("vwx"));
    EXPECT_EQ(ShiftText(QByteArray("\xF0\xEB\xFF", 3), Shift::Encode), QByteArray("\x05\x00\x14", 3));
    EXPECT_EQ(ShiftText(QByteArray("\x05\x00\x14", 3), Shift::Decode), QByteArray("\xF0\xEB\xFF", 3));

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QByteArray encoded = ShiftText(all, Shift::Encode);
    EXPECT_EQ(encoded.size(), all.size());
    EXPECT_NE(encoded, all);
    // All 256 bytes decode back, so no two bytes are encoded to the same value.
    EXPECT_EQ(ShiftText(encoded, Shift::Decode), all);
}

TEST(ShiftText, TextDecodesToWhatWasEncoded)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString texts[] = {
        QStringLiteral("Yetkili123"), QStringLiteral("şifreöğü"), QStringLiteral("zzz~{|}"),
        QStringLiteral("ëõø ıİ"), fromCp1254(all), QString(),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString encoded = ShiftText(text, Shift::Encode);
        // The text form keeps one character per byte, so the length does not change.
        // fromCp1254(all) makes sure every byte value's character is covered.
        EXPECT_EQ(encoded.size(), text.size());
        EXPECT_EQ(ShiftText(encoded, Shift::Decode), text);
    }
    // 'z' lands on an undefined byte of the code page, which must survive.
    EXPECT_EQ(ShiftText(QStringLiteral("z"), Shift::Encode), QString(QChar(0x8F)));
}

TEST(RoundTo, HalvesGoToTheEvenNeighbour)
{
    // digits comes first to match the argument order of RoundTo.
    const struct {
        int digits;
        double value;
        double expected;
    } cases[] = {
        {0, 2.5, 2.0}, {0, 3.5, 4.0}, {0, -2.5, -2.0}, {0, -3.5, -4.0}, {0, 2.4999, 2.0},
        {0, 2.5001, 3.0}, {1, 0.25, 0.2}, {1, 0.75, 0.8}, {2, 10.0, 10.0},
        // No binary halves: 2.345 × 100 comes out as 234.50000000000003 and
        // rounds up, 1.005 × 100 as 100.49999999999999 and rounds down.
        {2, 2.345, 2.35}, {2, 1.005, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.digits << " " << c.value);
        // 0.25 and 0.75 at one digit both sit between two neighbours and go to the even one, 0.2
        // and 0.8.
        EXPECT_DOUBLE_EQ(RoundTo(c.digits, c.value), c.expected);
    }
}

} // namespace
} // namespace tervona
