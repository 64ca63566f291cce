// Bulk SMS on a real database: selecting recipients, the 5000 limit, the
// request file the stand-in gateway gets, and the gateway's own functions.
#include "qstring_stream.h"
#include "admin_session.h"
#include "stand_in_gateway.h"

#include "common/cp1254.h"
#include "messaging/messaging_module.h"
#include "messaging/sms_texts.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tervona;
using tervona::test::StandInGateway;

namespace {

class MessagingModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The statements carry Turkish letters, so each is read as UTF-8 before it goes to the
        // database.
        for (const char* sql : {
                 "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL, SUBEKODU, SUBEADI) "
                 "VALUES (1, 30, 'AHMET', 'YILMAZ', '0532 123 45 67', 'ANK', 'ANKARA')",
                 "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL, SUBEKODU, SUBEADI) "
                 "VALUES (2, 10, 'AYŞE', 'ÇELİK', '0(212)555 44 33', 'IST', 'İSTANBUL')",
                 "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL, SUBEKODU, SUBEADI) "
                 "VALUES (3, 20, 'İSMAİL', 'ŞAHİN', '+90505 111 2233', 'ANK', 'ANKARA')",
                 "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, SUBEKODU, SUBEADI) "
                 "VALUES (4, 40, 'FATMA', 'KAYA', 'IST', 'İSTANBUL')",
             })
            s.exec(QString::fromUtf8(sql));
        // Every test starts with the unrestricted view; a test that needs a branch view switches
        // to it before building its selection.
        asHeadOffice(true);
    }

    // The branch user is fixed to ANK/ANKARA, which holds keys 1 and 3 of the fixture; a head
    // office user gets empty branch fields.
    static void asHeadOffice(bool headOffice)
    {
        session().HeadOfficeUser = headOffice;
        session().UserBranchCode = headOffice ? QString() : QStringLiteral("ANK");
        session().UserBranchName = headOffice ? QString() : QStringLiteral("ANKARA");
    }

    // The scope is taken from the session when this is called, so a later asHeadOffice call does
    // not change a selection already built.
    SmsSelection selection(FilterValues values = {}) const
    {
        SmsSelection sel;
        sel.values = std::move(values);
        sel.scope = MessagingModule::currentScope();
        return sel;
    }

    // Each row becomes "number name surname normalised-number mark", with X for a marked row and -
    // otherwise, e.g. "20 İSMAİL ŞAHİN 90-505-1112233 -".
    static QStringList rows(const SmsRecipientList& list)
    {
        QStringList out;
        for (const SmsRecipient& r : list.rows())
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(r.memberNo, r.name, r.surname, r.normalisedGsm,
                                                         r.send ? "X" : "-");
        return out;
    }

    // Members 1001 … 1000 + count, each with a mobile number.
    void addMembers(int count)
    {
        // One EXECUTE BLOCK inserts all rows in a single statement. Keys and numbers are 1000 + i,
        // all in branch ANK. The mobile is '0532' followed by i padded to seven digits, e.g. i = 1
        // gives 05320000001. Keys start above the fixture's 1 to 4.
        s.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= %1) DO BEGIN "
                              "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL, SUBEKODU) VALUES "
                              "(1000 + :i, 1000 + :i, 'AD', 'SOYAD', '0532' || LPAD(:i, 7, '0'), 'ANK'); "
                              "i = i + 1; END END")
                   .arg(count));
    }

    // The session is declared before the module, so it is built first; the module's initializer
    // reads s.genel.
    AdminSession s;
    MessagingModule module{s.genel};
};

} // namespace

// All four come back ordered by member number and none is marked. Members 10 (landline) and 40 (no
// mobile) show the invalid placeholder.
TEST_F(MessagingModuleTest, NoFilterSelectsEveryMemberByNumberUnmarked)
{
    SmsRecipientList list;
    const auto selected = module.selectRecipients(selection(), list);
    EXPECT_TRUE(selected.listed);
    EXPECT_EQ(selected.count, 4);
    EXPECT_EQ(rows(list), QStringList({
                              "10 AYŞE ÇELİK ???????????? -",
                              "20 İSMAİL ŞAHİN 90-505-1112233 -",
                              "30 AHMET YILMAZ 90-532-1234567 -",
                              "40 FATMA KAYA ???????????? -",
                          }));
}

// Branch IST is typed, yet only ANK's members 20 and 30 (keys 3 and 1) are listed, and the cleared
// filter puts ANK back in the branch field.
TEST_F(MessagingModuleTest, ABranchUserSelectsAmongTheOwnBranch)
{
    asHeadOffice(false);
    SmsRecipientList list;
    // a branch typed into the disabled fields does not widen the view
    const auto selected = module.selectRecipients(selection({{"SUBEKODU", "IST"}}), list);
    EXPECT_EQ(selected.count, 2);
    EXPECT_EQ(rows(list), QStringList({"20 İSMAİL ŞAHİN 90-505-1112233 -", "30 AHMET YILMAZ 90-532-1234567 -"}));
    EXPECT_EQ(module.clearedFilter().value("SUBEKODU").toString(), "ANK");
}

// "ş" is matched as an uppercase prefix of the surname, and mobile-only drops members without a
// CEPTEL, leaving ŞAHİN alone.
TEST_F(MessagingModuleTest, FiltersAndPresetMembers)
{
    SmsRecipientList list;
    module.selectRecipients(selection({{"SOYADI", "ş"}, {sms_filter::kMobileOnly, true}}), list);
    EXPECT_EQ(rows(list), QStringList({"20 İSMAİL ŞAHİN 90-505-1112233 -"}));

    SmsSelection preset = selection({{sms_filter::kMobileOnly, true}});
    preset.restricted = true;
    // Key 0 matches no member, and key 4 has no mobile, so it is dropped by mobile-only. Key 2
    // stays because its landline is not NULL; sorted by first name, AHMET comes before AYŞE.
    preset.memberKeys = ParseMemberKeySet("0,1,2,4");
    preset.sortIndex = 1;  // by first name
    module.selectRecipients(preset, list);
    EXPECT_EQ(rows(list), QStringList({"30 AHMET YILMAZ 90-532-1234567 -", "10 AYŞE ÇELİK ???????????? -"}));
}

// 2000 added members give keys 1001 to 3000. The preset has 0 plus 1001 to 2999, 2000 values in
// all, more than one IN list holds. Key 3000 and the fixture's keys are outside it, leaving 1999.
TEST_F(MessagingModuleTest, APresetSetLongerThanOneInListOfTheServer)
{
    addMembers(2000);
    SmsSelection preset = selection();
    preset.restricted = true;
    preset.memberKeys << 0;
    for (qint64 k = 1001; k <= 2999; ++k)  // 1999 of the 2000, past the server's 1500 values
        preset.memberKeys << k;
    SmsRecipientList list;
    const auto selected = module.selectRecipients(preset, list);
    EXPECT_EQ(selected.count, 1999);
    EXPECT_EQ(list.size(), 1999);
}

TEST_F(MessagingModuleTest, FiveThousandAreListedFiveThousandAndOneAreRefused)
{
    // 4996 added plus the fixture's four reach exactly the 5000 that are still listed without a
    // dialog.
    addMembers(4996);  // with the four of the fixture: 5000
    SmsRecipientList list;
    auto selected = module.selectRecipients(selection(), list);
    EXPECT_TRUE(selected.listed);
    EXPECT_EQ(list.size(), 5000);
    EXPECT_TRUE(s.dialogs.texts().isEmpty());

    // This member has no mobile; without the mobile-only filter it still counts, making 5001.
    s.exec("INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, SUBEKODU) VALUES (9999, 9999, 'SON', 'ÜYE', 'ANK')");
    // Marking every row before the refused call shows the refusal leaves both the rows and their
    // marks untouched.
    list.markAll(true);
    selected = module.selectRecipients(selection(), list);
    EXPECT_FALSE(selected.listed);
    EXPECT_EQ(selected.count, 5001);
    EXPECT_EQ(s.dialogs.texts(), QStringList({sms_texts::kTooManyRecipients}));
    EXPECT_EQ(list.size(), 5000) << "the list stays as it was";
    EXPECT_EQ(list.markedCount(), 5000);
}

// All four are marked, but only members 20 and 30 have valid numbers, so the file has two
// recipient lines in list order. The CR LF pairs in the message become spaces. The file name is
// the send time's fourteen digits, year through seconds, plus ".txt". The gateway is started with
// TOPLUSMS and that name. Each recipient line is number|name surname|member number|name|surname|
// ending in CR LF, and the whole file is in code page 1254.
TEST_F(MessagingModuleTest, GonderWritesTheRequestFileAndStartsTheGatewayWithIt)
{
    StandInGateway gateway(s.folder.path());
    SmsRecipientList list;
    module.selectRecipients(selection(), list);
    list.markAll(true);
    const QString message = QString::fromUtf8("Sayın #2 #3,\r\nGenel kurul\r\nyarın.");
    const auto sent = module.send(message, list, QDateTime(QDate(2026, 12, 13), QTime(14, 3, 9)));
    ASSERT_TRUE(sent.file.ok()) << sent.file.problem;
    EXPECT_EQ(sent.file.fileName, "20261213140309.txt");
    EXPECT_EQ(sent.recipients, 2);
    EXPECT_TRUE(sent.gatewayStarted);
    EXPECT_EQ(gateway.starts(), QStringList({"TOPLUSMS 20261213140309.txt"}));
    const QByteArray expected = toCp1254(QString::fromUtf8("Sayın #2 #3, Genel kurul yarın.\r\n"
                                                           "90-505-1112233|İSMAİL ŞAHİN|20|İSMAİL|ŞAHİN|\r\n"
                                                           "90-532-1234567|AHMET YILMAZ|30|AHMET|YILMAZ|\r\n"));
    EXPECT_EQ(gateway.seen("20261213140309.txt").toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(expected.contains("|\xDDSMA\xDDL \xDE" "AH\xDDN|20|")) << "Turkish letters in code page 1254";

    // a second batch in the same second does not replace the first
    list.setMarked(1, false);
    // Row 1 is member 20; with it unmarked, only member 30 is valid among the marked rows. The
    // same second gives the name a "_2" suffix, and the first file keeps its bytes.
    const auto again = module.send("ikinci", list, QDateTime(QDate(2026, 12, 13), QTime(14, 3, 9)));
    EXPECT_EQ(again.file.fileName, "20261213140309_2.txt");
    EXPECT_EQ(gateway.starts(2).value(1), "TOPLUSMS 20261213140309_2.txt");
    EXPECT_EQ(gateway.seen("20261213140309.txt").toHex(' '), expected.toHex(' '));
    EXPECT_EQ(gateway.seen("20261213140309_2.txt"),
              QByteArray("ikinci\r\n90-532-1234567|AHMET YILMAZ|30|AHMET|YILMAZ|\r\n"));
}

// With nothing marked, a dialog asks first, with No preselected. Answering No keeps the gateway
// from starting, but the file holding only the message line is written anyway.
TEST_F(MessagingModuleTest, NoRecipientLineAsksBeforeTheGatewayGetsTheFile)
{
    StandInGateway gateway(s.folder.path());
    SmsRecipientList list;
    module.selectRecipients(selection(), list);  // nothing marked
    s.dialogs.answer(DialogAnswer::No);
    const auto kept = module.send("Sn #2 #3", list);
    EXPECT_TRUE(kept.file.ok());
    EXPECT_EQ(kept.recipients, 0);
    EXPECT_FALSE(kept.gatewayStarted);
    EXPECT_EQ(tervona::test::readBytes(kept.file.path), QByteArray("Sn #2 #3\r\n")) << "the file is written all the same";
    ASSERT_EQ(s.dialogs.shown().size(), 1);
    EXPECT_EQ(s.dialogs.shown()[0].text, sms_texts::kNoRecipientMarked);
    EXPECT_EQ(s.dialogs.shown()[0].preselected, DialogAnswer::No);
    // The gateway is watched for a while to show that no start arrives late.
    EXPECT_TRUE(gateway.startsWithin(300).isEmpty());

    // marked, but only members without a valid number
    list.setMarked(0, true);
    // Row 0 is member 10, whose landline is not valid, so there are still no recipient lines and
    // the dialog is asked again; this time Yes lets the gateway start.
    s.dialogs.answer(DialogAnswer::Yes);
    const auto sent = module.send("Sn #2 #3", list);
    EXPECT_TRUE(sent.gatewayStarted);
    EXPECT_EQ(gateway.starts(), QStringList({"TOPLUSMS " + sent.file.fileName}));
    // Both queued answers were taken, which shows the dialog came up once for each send.
    EXPECT_TRUE(s.dialogs.allAnswersUsed());
}

// No gateway is set up here, so the start fails with kGatewayMissing. The request file is still
// written to the SMS folder under the program folder.
TEST_F(MessagingModuleTest, AMissingGatewayIsSaidAndTheFileStaysWritten)
{
    SmsRecipientList list;
    module.selectRecipients(selection(), list);
    list.markAll(true);
    const auto sent = module.send("Merhaba", list);
    EXPECT_FALSE(sent.gatewayStarted);
    EXPECT_TRUE(QFileInfo::exists(sent.file.path));
    EXPECT_EQ(QFileInfo(sent.file.path).absolutePath(), QDir(s.folder.path()).filePath("SMS"));
    EXPECT_EQ(s.dialogs.texts(), QStringList({sms_texts::kGatewayMissing}));
}

// Single, Report, Credit and Account map to TEKSMS, RAPOR, KONTOR and AYAR, checked in the order
// they were started.
TEST_F(MessagingModuleTest, TheGatewaysOwnFunctionsGetTheirCommandWords)
{
    StandInGateway gateway(s.folder.path());
    EXPECT_TRUE(module.startGateway(SmsGatewayCommand::Single));
    gateway.starts(1);
    EXPECT_TRUE(module.startGateway(SmsGatewayCommand::Report));
    gateway.starts(2);
    EXPECT_TRUE(module.startGateway(SmsGatewayCommand::Credit));
    gateway.starts(3);
    EXPECT_TRUE(module.startGateway(SmsGatewayCommand::Account));
    EXPECT_EQ(gateway.starts(4), QStringList({"TEKSMS", "RAPOR", "KONTOR", "AYAR"}));

    // Once the gateway is removed, a start returns false and shows kGatewayMissing, the only
    // dialog in this test.
    gateway.remove();
    EXPECT_FALSE(module.startGateway(SmsGatewayCommand::Credit));
    EXPECT_EQ(s.dialogs.texts(), QStringList({sms_texts::kGatewayMissing}));
}
