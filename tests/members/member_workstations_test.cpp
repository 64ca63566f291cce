// Two workstations on one Firebird server working on the same members.
#include "member_workstation.h"
#include "server_fixtures.h"

#include "common/error_table.h"
#include "common/scripted_dialogs.h"
#include "common/silent_abort.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "members/member_rules.h"
#include "members/members_module.h"
#include "reference/branch_rules.h"

#include <QSet>
#include <optional>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// One workstation: its own sessions on the shared main database.
struct Workstation : MemberWorkstation {
    // The member list is ordered by key, so the first row is the member with key 1. The tests
    // address that member directly with BLUYEKODU = 1.
    explicit Workstation(const ServerDatabase& db) : MemberWorkstation(db)
    {
        genel.Uye_Ds.setSelectSql("SELECT * FROM UYE ORDER BY BLUYEKODU");
        genel.Uye_Ds.open();
    }

    // The member is saved under the process-wide session that the fixture sets up: an authorised
    // ANK branch user.
    void addMember(const QString& name)
    {
        DataSet& d = genel.Uye_Ds;
        d.insert();
        d.setValue("ADI", name);
        d.setValue("SOYADI", "DEMİR");
        d.post();
    }
};

// Each test gets its own server database with the main contents. Through a direct connection it
// gets the ANK branch and its generator, and session() is set to an authorised ANK branch user.
class MemberWorkstationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        exec(db.connection, "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')");
        exec(db.connection, "CREATE GENERATOR SUBE_ANK_GEN");
        session().HeadOfficeUser = false;
        session().AuthorisedUser = true;
        session().UserBranchCode = "ANK";
        session().UserBranchName = "ANKARA";
    }
    // session() is process-wide, so it is reset here; otherwise the next test would inherit this
    // user.
    void TearDown() override { session() = SessionState{}; }

    ScriptedDialogs dialogs;
    // Declared after dialogs, which it binds. Dialogs raised by the rules are recorded in dialogs,
    // and scripted answers are taken from it.
    ScopedUserDialogs scoped{dialogs};
    ServerDatabase db{"uye", ServerDatabase::Contents::MainDatabase};
};

} // namespace

// The first workstation holds row 1 with an uncommitted UPDATE. The second workstation's post must
// fail at once with the error table's row 5 text, rather than wait. It must keep its typed values
// in Edit mode, and the first value must survive once it is committed.
TEST_F(MemberWorkstationsTest, SecondSaveOfAHeldMemberFailsAtOnceAndTheFirstIsKept)
{
    Workstation first(db), second(db);
    first.addMember("ALİ");
    // The second workstation re-reads its list so that it sees ALİ, whom the first workstation
    // saved after the list was opened.
    second.genel.Uye_Ds.refresh();
    second.genel.Uye_Ds.requeryKeepPosition();
    ASSERT_EQ(second.genel.Uye_Ds.value("ADI").toString(), "ALİ");

    // The first workstation's change is written but not yet committed.
    fb::Statement::run(first.genel.Tervona_DB, first.genel.Tervona_Tr,
                       "UPDATE UYE SET EVTEL = '3121234567' WHERE BLUYEKODU = 1");
    DataSet& d = second.genel.Uye_Ds;
    d.edit();
    d.setValue("EVTEL", "2161234567");
    try {
        d.post();
        FAIL() << "the second save waited or went through";
    } catch (const fb::FbError& e) {
        ErrorInput input;
        input.message = e.message();
        input.facts = e.facts();
        const ErrorResponse r = LookUpErrorTable(input);
        EXPECT_EQ(r.row, 5);
        EXPECT_EQ(r.text, "İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından düzenlenmektedir");
    }
    EXPECT_EQ(d.state(), DataSetState::Edit) << "the second workstation keeps what it typed";
    d.cancel();
    // commitRetaining commits the held UPDATE and keeps the transaction open, so the direct read
    // below sees EVTEL as the first workstation wrote it.
    first.genel.Tervona_Tr.commitRetaining();
    EXPECT_EQ(scalar(db.connection, "SELECT EVTEL FROM UYE WHERE BLUYEKODU = 1").toString(), "3121234567");
}

// Thirty members are added, alternating between two sessions. Their keys, UYENO and SUBEUYENO must
// all be distinct, and the shared ANK counter must reach A30.
TEST_F(MemberWorkstationsTest, MembersSavedAtTheSameTimeNeverShareANumber)
{
    Workstation first(db), second(db);
    for (int i = 0; i < 15; ++i) {
        first.addMember(QString("BİRİNCİ %1").arg(i));
        second.addMember(QString("İKİNCİ %1").arg(i));
    }
    QSet<QString> keys, numbers, branchNumbers;
    // A separate SYSDBA attachment reads the rows, so only rows both workstations committed are
    // counted.
    auto c = db.attachAsSysdba();
    fb::Transaction t(*c);
    fb::Statement st(*c, t);
    st.prepare("SELECT BLUYEKODU, UYENO, SUBEUYENO FROM UYE");
    auto cur = st.openCursor();
    int rows = 0;
    while (cur->fetch()) {
        ++rows;
        keys << cur->value(0).toString();
        numbers << cur->value(1).toString();
        branchNumbers << cur->value(2).toString();
    }
    EXPECT_EQ(rows, 30);
    EXPECT_EQ(keys.size(), 30);
    EXPECT_EQ(numbers.size(), 30);
    EXPECT_EQ(branchNumbers.size(), 30);
    EXPECT_TRUE(branchNumbers.contains("A30"));
}

// Two workstations change one member. A save that would undo a change
// saved meanwhile by the other is told so, with both values, and the clerk
// chooses; a save of other columns goes through. After every save the row
// shows what the database holds.
TEST_F(MemberWorkstationsTest, ASaveOverAChangeMadeMeanwhileIsToldAndTheClerkChooses)
{
    // The second workstation saves ANAADI ZEHRA and DOGUMYER SİVAS while the first still holds
    // ANAADI NULL. If the first sets ANAADI to a different value, it is shown both values: No
    // throws SilentAbort and reloads the row, and Yes overwrites it. A change to another column,
    // or to the same value, saves without a dialog.
    struct Case {
        const char* what;
        const char* column;  // what the first workstation changes
        const char* value;   // and to what
        std::optional<DialogAnswer> answer;
        const char* stored;  // ANAADI in the database afterwards
    } cases[] = {
        {"reload", "ANAADI", "EMİNE", DialogAnswer::No, "ZEHRA"},
        {"overwrite", "ANAADI", "EMİNE", DialogAnswer::Yes, "EMİNE"},
        {"another column", "EVTEL", "3121234567", std::nullopt, "ZEHRA"},
        {"the value the other saved too", "ANAADI", "ZEHRA", std::nullopt, "ZEHRA"},
    };
    Workstation first(db), second(db);
    first.addMember("ALİ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three columns are cleared through the direct connection, and both workstations
        // re-read, so every case starts from the same stored row.
        exec(db.connection, "UPDATE UYE SET ANAADI = NULL, DOGUMYER = NULL, EVTEL = NULL");
        first.genel.Uye_Ds.refresh();
        second.genel.Uye_Ds.requeryKeepPosition();
        dialogs.clear();

        DataSet& b = second.genel.Uye_Ds;
        b.edit();
        b.setValue("ANAADI", "ZEHRA");
        b.setValue("DOGUMYER", "SİVAS");
        b.post();

        DataSet& a = first.genel.Uye_Ds;
        a.edit();
        a.setValue(c.column, QString::fromUtf8(c.value));
        // An answer is queued only for the cases where a dialog is expected. allAnswersUsed then
        // shows that the dialog appeared exactly when it was expected.
        if (c.answer)
            dialogs.answer(*c.answer);
        // A nullopt answer compares unequal to No, so the overwrite and no-dialog cases post
        // normally.
        if (c.answer == DialogAnswer::No)
            EXPECT_THROW(a.post(), SilentAbort);
        else
            a.post();
        EXPECT_TRUE(dialogs.allAnswersUsed());
        if (c.answer) {
            ASSERT_EQ(dialogs.texts().size(), 1);
            const QString told = dialogs.texts()[0];
            EXPECT_TRUE(told.startsWith("Bu kayıt siz düzenlerken başka bir kullanıcı tarafından değiştirildi."))
                << told.toStdString();
            EXPECT_TRUE(told.contains("ANAADI")) << told.toStdString();
            EXPECT_TRUE(told.contains("\"EMİNE\"")) << told.toStdString();
            EXPECT_TRUE(told.contains("\"ZEHRA\"")) << told.toStdString();
        } else {
            EXPECT_TRUE(dialogs.texts().isEmpty());
        }
        // Every path ends in Browse, with the card showing the database row. That row includes
        // DOGUMYER, which only the other workstation set.
        EXPECT_EQ(a.state(), DataSetState::Browse);
        EXPECT_EQ(scalar(db.connection, "SELECT ANAADI FROM UYE").toString(), QString::fromUtf8(c.stored));
        // The card shows the database's row, with what the other saved.
        EXPECT_EQ(a.value("ANAADI").toString(), QString::fromUtf8(c.stored));
        EXPECT_EQ(a.value("DOGUMYER").toString(), "SİVAS");
    }
}
