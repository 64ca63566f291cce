// Transfers on two workstations sharing one Firebird server: a transfer
// racing another workstation's edit of the same member, and transfers into
// one branch from both at once.
#include "member_workstation.h"
#include "server_fixtures.h"

#include "common/error_table.h"
#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "members/members_module.h"
#include "members/transfers_module.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// One workstation with the member card open on a member.
struct Workstation : MemberWorkstation {
    using MemberWorkstation::MemberWorkstation;

    DataSet& onMember(int key)
    {
        DataSet& d = genel.Uye_Ds;
        d.close();
        d.setSelectSql(QString("SELECT * FROM UYE WHERE BLUYEKODU = %1").arg(key));
        d.open();
        return d;
    }

    TransfersModule transfers{genel};
};

// The message the program's error handler shows for what a save raised.
QString reported(const std::function<void()>& save)
{
    try {
        save();
    } catch (const fb::FbError& e) {
        ErrorInput input;
        input.message = e.message();
        input.facts = e.facts();
        return LookUpErrorTable(input).text;
    }
    return {};
}

class TransferWorkstationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        exec(db.connection, "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')");
        exec(db.connection, "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'I')");
        exec(db.connection, "CREATE GENERATOR SUBE_ANK_GEN");
        exec(db.connection, "CREATE GENERATOR SUBE_IST_GEN");
        for (int key = 1; key <= 20; ++key)
            exec(db.connection, QString("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, "
                                        "UYEDURUMKODU, UYENO, SUBEUYENO, KARARSAYISI) VALUES (%1, 'ÜYE%1', 'DEMİR', "
                                        "'ANK', 'ANKARA', 'AKTİF', '1', %1, 'A%1', %1)")
                                    .arg(key));
        session().HeadOfficeUser = true;
        session().AuthorisedUser = true;
    }
    void TearDown() override { session() = SessionState{}; }

    QString stored(int key, const char* columns)
    {
        return scalar(db.connection, QString("SELECT %1 FROM UYE WHERE BLUYEKODU = %2").arg(columns).arg(key)).toString();
    }

    const TransferBranch istanbul{"IST", "İSTANBUL", "I", 2};
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    ServerDatabase db{"tayin", ServerDatabase::Contents::MainDatabase};
};

} // namespace

TEST_F(TransferWorkstationsTest, ATransferRacingAnotherEditEndsInTheConflictMessageAndLosesNothing)
{
    Workstation head(db), branch(db);
    head.onMember(1);
    // The branch workstation's save of the same member is written but not
    // yet committed when the transfer is saved.
    DataSet& other = branch.onMember(1);
    other.edit();
    other.setValue("EVTEL", "3121234567");
    fb::Statement::run(branch.genel.Tervona_DB, branch.genel.Tervona_Tr,
                       "UPDATE UYE SET EVTEL = '3121234567' WHERE BLUYEKODU = 1");

    dialogs.answer(DialogAnswer::Yes);
    EXPECT_EQ(reported([&] { head.transfers.transfer(istanbul, QDate(2024, 5, 6)); }),
              "İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından düzenlenmektedir");
    EXPECT_EQ(head.genel.Uye_Ds.state(), DataSetState::Edit) << "the card keeps the transfer in hand";
    EXPECT_EQ(head.genel.Uye_Ds.value("SUBEKODU").toString(), "IST");

    // The other workstation finishes; its change is there, and so is the
    // transfer once it is saved again.
    branch.genel.Tervona_Tr.commitRetaining();
    other.cancel();
    dialogs.clear();
    dialogs.answer(DialogAnswer::Yes);
    EXPECT_TRUE(head.transfers.transfer(istanbul, QDate(2024, 5, 6)));
    EXPECT_EQ(stored(1, "EVTEL || '/' || SUBEKODU || '/' || SUBEUYENO || '/' || TAYINYERKODU"),
              "3121234567/IST/I2/ANK")
        << "the first attempt's number is a gap";
}

TEST_F(TransferWorkstationsTest, AnEditSavedElsewhereAfterTheCardReadTheMemberIsKept)
{
    Workstation head(db), branch(db);
    head.onMember(2);            // the card shows the member
    DataSet& other = branch.onMember(2);
    other.edit();
    other.setValue("CEPTEL", "05321234567");
    other.post();                // saved and committed meanwhile
    dialogs.answer(DialogAnswer::Yes);
    ASSERT_TRUE(head.transfers.transfer(istanbul, QDate(2024, 5, 6)));
    EXPECT_EQ(stored(2, "CEPTEL || '/' || SUBEKODU || '/' || TAYINYERI"), "05321234567/IST/ANKARA");

    // and the other way round: a transfer saved while the other card still
    // shows the member before it
    branch.onMember(3);
    head.onMember(3);
    dialogs.answer(DialogAnswer::Yes);
    ASSERT_TRUE(head.transfers.transfer(istanbul, QDate(2024, 5, 7)));
    DataSet& late = branch.genel.Uye_Ds;
    late.edit();
    late.setValue("EVTEL", "2161234567");
    late.post();
    EXPECT_EQ(stored(3, "EVTEL || '/' || SUBEKODU || '/' || SUBEUYENO || '/' || TAYINYERKODU"), "2161234567/IST/I2/ANK");
}

TEST_F(TransferWorkstationsTest, TransfersIntoOneBranchAtOnceNeverShareANumber)
{
    Workstation first(db), second(db);
    for (int key = 1; key <= 20; key += 2) {
        first.onMember(key);
        second.onMember(key + 1);
        dialogs.answer(DialogAnswer::Yes);
        dialogs.answer(DialogAnswer::Yes);
        ASSERT_TRUE(first.transfers.transfer(istanbul, QDate(2024, 5, 6)));
        ASSERT_TRUE(second.transfers.transfer(istanbul, QDate(2024, 5, 6)));
    }
    auto c = db.attachAsSysdba();
    fb::Transaction t(*c);
    fb::Statement st(*c, t);
    st.prepare("SELECT SUBEUYENO FROM UYE WHERE SUBEKODU = 'IST'");
    auto cur = st.openCursor();
    QSet<QString> numbers;
    int rows = 0;
    while (cur->fetch()) {
        ++rows;
        numbers << cur->value(0).toString();
    }
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(numbers.size(), 20);
    EXPECT_TRUE(numbers.contains("I1") && numbers.contains("I20"));
}
