// The preview and counters of a bulk SMS, the recipient selection's
// statement and the gateway's command words.
#include "qstring_stream.h"
#include "qstring_printer.h"

#include "messaging/sms_preview.h"
#include "messaging/sms_recipient_filter.h"
#include "messaging/sms_recipients.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace tervona;

// #1, #2 and #3 become the member number, first name and surname. Turkish letters become plain
// ASCII, and quotes, angle brackets, tabs and line breaks become spaces, with a CR LF pair
// counting once. The counter is 160 minus the preview's length, e.g. " Sayin   GUNES   toplanti
// yarin" has 32 characters and gives 128/160. "#12" is read as #1 followed by a literal 2. #4 is
// left as it is, and empty values leave only the spaces around them.
TEST(SmsPreview, PlaceholdersCleanedAndCounted)
{
    struct Case {
        const char* message;
        const char* no;
        const char* name;
        const char* surname;
        const char* preview;
        const char* counter;
    };
    const Case cases[] = {
        {"Sn #2 #3", "17", "AYŞE", "ÇELİK", "Sn AYSE CELIK", "147/160"},
        {"#1 nolu üye #2 #2", "1234", "ALİ", "", "1234 nolu uye ALI ALI", "139/160"},
        {"'Sayın' <#3>\r\n\"toplantı\"\tyarın", "1", "A", "ĞÜNEŞ", " Sayin   GUNES   toplanti  yarin", "128/160"},
        {"#12 #1#2", "5", "X", "Y", "52 5X", "155/160"},
        {"#2 #3 küçük #4", "", "", "", "  kucuk #4", "150/160"},
    };
    for (const Case& c : cases) {
        const QString preview = SmsPreview(QString::fromUtf8(c.message), QString::fromUtf8(c.no),
                                           QString::fromUtf8(c.name), QString::fromUtf8(c.surname));
        EXPECT_EQ(preview, QString::fromUtf8(c.preview)) << c.message;
        EXPECT_EQ(SmsCounter(preview), QString::fromUtf8(c.counter)) << c.message;
    }
    // The raw text counts as typed: "Sn #2 #3" has eight characters, leaving 152.
    EXPECT_EQ(SmsCounter("Sn #2 #3"), "152/160");
    // The preview is cut at 160 characters, while the counter of a longer text goes below zero.
    EXPECT_EQ(SmsPreview("#3", "", "", QString(170, u'x')).size(), 160) << "cut to one message";
    EXPECT_EQ(SmsCounter(QString(170, u'x')), "-10/160");
}

TEST(SmsRecipients, NumbersNormalisedAsRowsAreWritten)
{
    // A mobile in any of these forms becomes 90-XXX-XXXXXXX. A landline or an empty field becomes
    // twelve question marks; four of the seven cases are valid.
    const std::pair<const char*, const char*> cases[] = {
        {"0532 123 45 67", "90-532-1234567"}, {"+90 (532) 123-4567", "90-532-1234567"},
        {"532 1234567", "90-532-1234567"},    {"0212 1234567", "????????????"},
        {"0 (212) 555 44 33", "????????????"}, {"", "????????????"},
        {"905051112233", "90-505-1112233"},
    };
    SmsRecipientList list;
    for (const auto& [gsm, normalised] : cases) {
        SmsRecipient r;
        r.gsm = QString::fromUtf8(gsm);
        // Append works the normalised number out again, so whatever was set beforehand is
        // overwritten.
        r.normalisedGsm = "90-000-0000000";  // what a caller put there does not count
        r.send = true;
        list.append(r);
    }
    int valid = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(list.at(int(i)).normalisedGsm, QString::fromUtf8(cases[i].second)) << cases[i].first;
        valid += list.at(int(i)).hasValidNumber() ? 1 : 0;
    }
    // Every case is marked, so the sendable count equals the valid numbers.
    EXPECT_EQ(list.sendableCount(), valid);
    EXPECT_EQ(list.markedCount(), int(std::size(cases)));
    list.toggle(0);
    EXPECT_FALSE(list.at(0).send);
    list.markAll(false);
    EXPECT_EQ(list.markedCount(), 0);
}

TEST(SmsRecipientStatement, NoFilterSelectsEveryMemberByNumber)
{
    SmsSelection s;
    // Without filters, the statement keeps only members with a key above zero, ordered by member
    // number.
    EXPECT_EQ(SmsRecipientStatement(s),
              QStringList({"SELECT UYENO,ADI,SOYADI,CEPTEL FROM UYE", "WHERE BLUYEKODU>0", "ORDER BY UYENO"}));
    // A branch scope adds its own line, sort index 2 orders by surname, and reverse adds " DESC"
    // as a separate line.
    s.scope = {false, "ANK"};
    s.reverse = true;
    s.sortIndex = 2;
    EXPECT_EQ(SmsRecipientStatement(s), QStringList({"SELECT UYENO,ADI,SOYADI,CEPTEL FROM UYE", "WHERE BLUYEKODU>0",
                                                     "AND SUBEKODU='ANK'", "ORDER BY SOYADI", " DESC"}));
}

TEST(SmsRecipientStatement, FieldsInTheOrderOfTheTable)
{
    SmsSelection s;
    // The lines follow the table's field order, not the order given here. Text fields become an
    // uppercase prefix match with Turkish casing and doubled quotes, while UYEDURUMU and SOSGUVNO
    // are matched exactly as given. "1x" is not a number, so UYENO_SON gives no line. A true flag
    // compares with '1', and the date is written as day, English month abbreviation and year
    // joined by dots. TCKIMLIKNO is dropped.
    s.values = {
        {"SUBEADI", "ist"},         {"ADI", "ayşe"},           {"SOYADI", "O'Brien"},
        {"UYEDURUMU", "AKTİF"},     {"IL", "izmir"},           {"UYENO_BAS", "10"},
        {"UYENO_SON", "1x"},        {"KANGRUBU", "0 Rh+"},     {"SOSGUVNO", "ab1"},
        {"SENGYK", true},           {"ISTIFANO_SON", "7"},     {sms_filter::kMobileOnly, true},
        {"DOGUMTARIHI_BAS", QDate(2008, 3, 5)}, {"KARARSAYISI_SON", "12"},
        {"TCKIMLIKNO", "123"},  // the member list's field, not offered here
    };
    EXPECT_EQ(SmsRecipientStatement(s), QStringList({
                                            "SELECT UYENO,ADI,SOYADI,CEPTEL FROM UYE",
                                            "WHERE BLUYEKODU>0",
                                            " AND UPPER(SUBEADI) LIKE('İST%')",
                                            " AND UPPER(ADI) LIKE('AYŞE%')",
                                            " AND UPPER(SOYADI) LIKE('O''BRİEN%')",
                                            " AND UYEDURUMU='AKTİF'",
                                            " AND UPPER(IL) LIKE('İZMİR%')",
                                            " AND UYENO>= 10",
                                            " AND UPPER(KANGRUBU)='0 RH+'",
                                            " AND SOSGUVNO='ab1'",
                                            " AND SENGYK='1'",
                                            " AND ISTIFANO<= 7",
                                            " AND CEPTEL IS NOT NULL",
                                            " AND DOGUMTARIHI>='5.Mar.2008'",
                                            " AND KARARSAYISI<= 12",
                                            "ORDER BY UYENO",
                                        }));
}

TEST(SmsRecipientStatement, PresetMembersAsNumbersInListsTheServerTakes)
{
    // Only items that read as whole numbers after trimming are kept; "x" and the item with extra
    // text are dropped.
    EXPECT_EQ(ParseMemberKeySet("0,5, 7,x,1) OR (1=1,12"), QList<qint64>({0, 5, 7, 12}));
    SmsSelection s;
    s.restricted = true;
    s.memberKeys = ParseMemberKeySet("0,5,7");
    EXPECT_EQ(SmsRecipientStatement(s).value(2), "AND BLUYEKODU IN (0,5,7)");
    s.memberKeys.clear();
    // The statement already requires a key above zero, so key 0 alone matches no member.
    EXPECT_EQ(SmsRecipientStatement(s).value(2), "AND BLUYEKODU IN (0)") << "an empty set selects nobody";

    // 3201 keys are split into lists of 1500: 0 to 1499, 1500 to 2999 and 3000 to 3200. The lists
    // are joined by OR inside one pair of brackets.
    for (qint64 k = 0; k <= 3200; ++k)
        s.memberKeys << k;
    const QString line = SmsRecipientStatement(s).value(2);
    EXPECT_TRUE(line.startsWith("AND (BLUYEKODU IN (0,1,")) << line.left(40);
    EXPECT_EQ(line.count("BLUYEKODU IN ("), 3);
    EXPECT_TRUE(line.contains(",1499) OR BLUYEKODU IN (1500,"));
    EXPECT_TRUE(line.endsWith(",3200))"));
}

TEST(SmsRecipientStatement, SortChoicesAreTheFirstTenOfTheMemberList)
{
    QStringList captions;
    // There are ten entries; the last orders by ISTIFATARIHI.
    for (const SortEntry& e : SmsSortEntries())
        captions << e.caption;
    EXPECT_EQ(captions, QStringList({"Üye No", "Adı", "Soyadı", "İl", "İlçe", "Göreve Başlama Tarihi",
                                     "Üye Oluş Tarihi", "Karar Sayısı", "İstifa No", "İstifa Tarihi"}));
    EXPECT_EQ(SmsSortEntries()[9].line, "ORDER BY ISTIFATARIHI");
}
