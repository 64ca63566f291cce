// The changed-records notice and the birthday list, against a real
// database on the embedded engine.
#include "shell/mainwindow/changed_records_notice.h"
#include "shell/mainwindow/session_notices.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_statement.h"
#include "data/session_state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

// The expected text puts the branch code and the day into the SQL as quoted literals. The day is
// written in dd.MM.yyyy form, so 2008-03-05 becomes '05.03.2008'. A quote inside the code is
// doubled, so O'NE becomes 'O''NE'. An empty code still gives an empty literal, and the branch
// condition stays in the query.
TEST(ChangedRecordsQuery, BranchCodeAndDayAreLiterals)
{
    EXPECT_EQ(ChangedRecordsQuery("ANK", QDate(2008, 3, 5)),
              "SELECT DEGISTIRLENLER.*,UYE.* FROM DEGISTIRLENLER LEFT JOIN UYE ON "
              "(UYE.BLUYEKODU=DEGISTIRLENLER.BLUYKODU) WHERE UYE.SUBEKODU='ANK' AND DEGISTIRLENLER.TARIHI='05.03.2008'");
    EXPECT_TRUE(ChangedRecordsQuery("O'NE", QDate(2024, 12, 31)).contains("UYE.SUBEKODU='O''NE' AND"));
    EXPECT_TRUE(ChangedRecordsQuery(QString(), QDate(2024, 12, 31)).contains("UYE.SUBEKODU='' AND"));
}

namespace {

// Each test gets a fresh program folder with its databases and three members, in ANK, O'NE and
// IST. Each member has one change row: members 1 and 2 changed today, member 3 yesterday.
class SessionNoticesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is reset both here and in TearDown, so branch and head-office flags set by
        // one test never reach another.
        session() = SessionState{};
        setProgramFolder(dir.path());
        EnsureFolder(DataFolder());
        // A failed creation stops SetUp before it connects, and the test body does not run.
        ASSERT_TRUE(CreateDatabasesIfMissing(DataFolder(), "geheim"));
        genel.Connect(ConnectMode::Server, "", "geheim");
        // Today is read once, so the change rows written here and the days asked about in the
        // cases come from the same date.
        today = QDate::currentDate();
        exec("INSERT INTO UYE (BLUYEKODU, SUBEKODU, ADI) VALUES (1, 'ANK', 'ALİ')");
        exec("INSERT INTO UYE (BLUYEKODU, SUBEKODU, ADI) VALUES (2, 'O''NE', 'AYŞE')");
        exec("INSERT INTO UYE (BLUYEKODU, SUBEKODU, ADI) VALUES (3, 'IST', 'VELİ')");
        change(1, 1, today);
        change(2, 2, today);
        change(3, 3, today.addDays(-1));
    }
    void TearDown() override
    {
        genel.Disconnect();
        setProgramFolder({});
        session() = SessionState{};
    }

    void exec(const QString& sql)
    {
        // commitRetaining keeps the transaction open for the next statement and makes each row
        // visible to the functions under test.
        fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, sql);
        genel.Tervona_Tr.commitRetaining();
    }
    void change(int key, int member, const QDate& day)
    {
        // The day is written in the same dd.MM.yyyy form that ChangedRecordsQuery uses, so a row
        // written for a day is found when that day is asked about.
        exec(QStringLiteral("INSERT INTO DEGISTIRLENLER (BLDGKODU, BLUYKODU, TARIHI) VALUES (%1, %2, '%3')")
                 .arg(key)
                 .arg(member)
                 .arg(day.toString("dd.MM.yyyy")));
    }
    // The cases overwrite HeadOfficeUser right after this call, so the head-office row can reuse
    // the branch setup.
    void branchUser(const QString& branch)
    {
        session().HeadOfficeUser = false;
        session().UserBranchCode = branch;
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    D_Dosya dosya;
    D_Genel genel{dosya};
    QDate today;
};

} // namespace

TEST_F(SessionNoticesTest, OnlyBranchUsersWithChangesMadeThatDay)
{
    struct Case {
        bool headOffice;
        const char* branch;
        int dayOffset;
        bool due;
    } cases[] = {
        {false, "ANK", 0, true},
        {false, "O'NE", 0, true},   // a quote in the code neither breaks the query nor matches another branch
        {false, "IST", 0, false},   // its change was yesterday
        {false, "IST", -1, true},
        {false, "IZM", 0, false},   // a branch without changes
        {false, "", 0, false},
        {true, "ANK", 0, false},    // head office never sees the list
    };
    for (const Case& c : cases) {
        branchUser(c.branch);
        session().HeadOfficeUser = c.headOffice;
        // The notice is due only when the asked day matches a change row. IST with offset -1 asks
        // about yesterday, which matches member 3's change.
        EXPECT_EQ(ChangedRecordsNoticeDue(genel, today.addDays(c.dayOffset)), c.due)
            << c.branch << " " << c.dayOffset << " " << c.headOffice;
    }
    // This branch code would end the literal and add a condition that is always true. Because the
    // quote is doubled, the whole text is compared as one code, which no member has.
    EXPECT_TRUE(HasChangedRecords(genel.Tervona_DB, genel.Tervona_Tr, "x' OR '1'='1", today) == false);
}

TEST_F(SessionNoticesTest, BirthdayListOnlyWhenTheEditableSettingsSayOne)
{
    // BirthdayListWanted is false before Ayar_Ds is opened. After it is opened and Varsayilan is
    // called, each pass edits the DOGUMUYAR field and posts it. Of null, 0, 1 and 2, only 1 turns
    // the list on.
    EXPECT_FALSE(BirthdayListWanted(genel)) << "Ayar_Ds is closed outside administrator sessions";
    genel.Ayar_Ds.open();
    genel.Varsayilan();
    for (const auto& [value, wanted] : std::vector<std::pair<QVariant, bool>>{
             {QVariant(), false}, {0, false}, {1, true}, {2, false}}) {
        genel.Ayar_Ds.edit();
        genel.Ayar_Ds.setValue("DOGUMUYAR", value);
        genel.Ayar_Ds.post();
        EXPECT_EQ(BirthdayListWanted(genel), wanted) << value.toString().toStdString();
    }
}
