// tervona-admin send-sms: a bulk SMS from the command line, by filter or
// from a saved list, to the stand-in gateway.
#include "qstring_stream.h"
#include "admin_run.h"
#include "admin_session.h"
#include "file_bytes.h"
#include "stand_in_gateway.h"

#include "messaging/sms_list_file.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// Three members: keys 2 and 3 live in İZMİR. Only key 2 has a mobile (0505); key 3's number is a
// landline.
class SmsCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL, SUBEKODU, IL) "
                 "VALUES (1, 2, 'AHMET', 'YILMAZ', '0532 123 45 67', 'ANK', 'ANKARA')",
                 "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL, SUBEKODU, IL) "
                 "VALUES (2, 1, 'AYŞE', 'ÇELİK', '0505 111 22 33', 'IST', 'İZMİR')",
                 "INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL, SUBEKODU, IL) "
                 "VALUES (3, 3, 'ALİ', 'KAYA', '0212 111 22 33', 'IST', 'İZMİR')",
             })
            s.exec(QString::fromUtf8(sql));
    }
    // Every run gets the fixture's program folder and password after the test's own arguments.
    AdminResult sendSms(const QStringList& args)
    {
        return runAdmin(QStringList{"send-sms"} + args
                        + QStringList{"--program-folder", s.folder.path(), "--password", "geheim"});
    }
    // The request file's name depends on the time of the run, so tests read it back from the SMS
    // folder, sorted by name.
    QStringList requestFiles() const
    {
        return QDir(s.folder.filePath("SMS")).entryList(QDir::Files, QDir::Name);
    }

    AdminSession s;
};

} // namespace

TEST_F(SmsCommandTest, FilteredMembersAreAllSent)
{
    StandInGateway gateway(s.folder.path());
    // "izmir" matches both İZMİR members, so two are listed. Only ÇELİK's number is valid, so one
    // recipient line is written, with names in code page 1254.
    const AdminResult r = sendSms({"--message", "Sn #2 #3", "--filter", "IL=izmir"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.startsWith("2 kayıt listelendi, 1 alıcı yazılacak.\n")) << r.out;
    ASSERT_EQ(requestFiles().size(), 1);
    const QString name = requestFiles().first();
    EXPECT_EQ(gateway.starts(), QStringList({"TOPLUSMS " + name}));
    EXPECT_EQ(gateway.seen(name), QByteArray("Sn #2 #3\r\n90-505-1112233|AY\xDE\x45 \xC7\x45L\xDDK|1|AY\xDE\x45|\xC7\x45L\xDDK|\r\n"));
}

// Both saved rows share member number and phone; only the marked row (VELİ) reaches the file. The
// marks come from the saved list, not from the database.
TEST_F(SmsCommandTest, ASavedListIsSentWithItsMarks)
{
    SmsRecipientList list;
    SmsRecipient a;
    a.memberNo = "7";
    a.name = "VELİ";
    a.surname = "DEMİR";
    a.gsm = "05441234567";
    a.send = true;
    list.append(a);
    a.name = "CAN";
    a.send = false;
    list.append(a);
    const QString file = s.folder.filePath("liste.sms");
    ASSERT_TRUE(SaveSmsList(list, file));

    // With --no-gateway the file is written without starting anything, so no gateway is set up for
    // this test.
    const AdminResult r = sendSms({"--message", "Toplanti", "--list", file, "--no-gateway"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(requestFiles().size(), 1);
    EXPECT_EQ(readBytes(s.folder.filePath("SMS/" + requestFiles().first())),
              QByteArray("Toplanti\r\n90-544-1234567|VEL\xDD DEM\xDDR|7|VEL\xDD|DEM\xDDR|\r\n"));
    EXPECT_TRUE(r.out.contains(" yazıldı.")) << r.out;
}

// Each case must fail with status 2 and a message containing the given words. The cases cover a
// missing message, an unknown filter field, a wrongly written date, a non-numeric number, member
// keys with extra text, a list together with a filter, 161 characters against the 160 limit, a
// missing list file and a folder without a gateway.
TEST_F(SmsCommandTest, RefusalsAndFailuresEndWithStatusTwo)
{
    struct Case {
        QStringList args;
        const char* said;
    };
    const Case cases[] = {
        {{"--filter", "IL=izmir"}, "--message"},
        {{"--message", "x", "--filter", "TCKIMLIKNO=1"}, "Bilinmeyen filtre"},
        {{"--message", "x", "--filter", "DOGUMTARIHI_BAS=2020-01-01"}, "GG.AA.YYYY"},
        {{"--message", "x", "--filter", "UYENO_BAS=1 OR 1=1"}, "sayı"},
        {{"--message", "x", "--members", "1,2) OR (1=1"}, "--members"},
        {{"--message", "x", "--list", "a.sms", "--filter", "IL=x"}, "birlikte"},
        {{"--message", QString(161, u'x')}, "160"},
        {{"--message", "x", "--list", "/yok/liste.sms"}, "bulunamadı"},
        {{"--message", "x"}, "bulunamadı"},  // no gateway in the folder
    };
    for (const Case& c : cases) {
        const AdminResult r = sendSms(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ');
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.said))) << c.args.join(' ') << ": " << r.err;
    }
}

// No member is named ZEYNEP, so nothing is marked. The run ends with status 2, but the request
// file is still written and the gateway is not started.
TEST_F(SmsCommandTest, NothingToSendIsNotHandedToTheGateway)
{
    StandInGateway gateway(s.folder.path());
    const AdminResult r = sendSms({"--message", "x", "--filter", "ADI=ZEYNEP"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("işaretlenmiş")) << r.err;
    EXPECT_EQ(requestFiles().size(), 1) << "the file is written all the same";
    EXPECT_TRUE(gateway.startsWithin(300).isEmpty());
}
