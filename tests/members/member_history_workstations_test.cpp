// The member history on the private Firebird server: two workstations
// with their own accounts changing one member, and accounts that may
// change members but never write or remove history by hand.
#include "server_fixtures.h"

#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/generator_usage.h"
#include "data/member_history_install.h"
#include "data/session_state.h"
#include "members/member_history.h"
#include "members/members_module.h"

#include <gtest/gtest.h>
#include <ibase.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// A Workstation stands for one running program: its own D_Genel, logged in with the given account,
// with the members and history modules on top. The destructor disconnects it.
struct Workstation {
    Workstation(const ServerDatabase& db, const QString& user, const QString& password)
    {
        genel.Tervona_DB.setDatabaseName(db.address());
        genel.Tervona_DB.setParams(loginParams(user, password));
        genel.Tervona_DB.open();
        members.hooks.cardOpen = [] { return true; };
        // The settings set is opened before RefreshSettingsQuery re-reads it.
        genel.Ayar_Ds.open();
        genel.RefreshSettingsQuery();
    }
    ~Workstation() { genel.Disconnect(); }

    // The value goes through Uye_Ds and its rules the same way a save from the card does, always
    // set as text.
    void save(int key, const char* column, const QString& value)
    {
        DataSet& d = genel.Uye_Ds;
        d.close();
        d.setSelectSql(QString("SELECT * FROM UYE WHERE BLUYEKODU = %1").arg(key));
        d.open();
        d.edit();
        d.setValue(QLatin1String(column), value);
        d.post();
    }

    D_Dosya dosya;
    D_Genel genel{dosya};
    MembersModule members{genel};
    MemberHistoryModule history{genel};
};

// The database is filled from the main database's contents. Each test has two accounts, and
// neither has any right until a test grants it.
class MemberHistoryWorkstationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        exec(db.connection, "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')");
        exec(db.connection, "CREATE GENERATOR SUBE_ANK_GEN");
        exec(db.connection, "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU, UYENO, "
                            "SUBEUYENO, KARARSAYISI) VALUES (1, 'AHMET', 'YILMAZ', 'ANK', 'ANKARA', 'AKTİF', '1', 1, 'A1', 1)");
        {
            D_Dosya dosya;
            D_Genel genel(dosya);
            genel.Tervona_DB.setDatabaseName(db.address());
            genel.Tervona_DB.setParams(loginParams("SYSDBA", testServer().sysdbaPassword));
            genel.Tervona_DB.open();
            genel.Ayar_Ds.open();
            genel.Varsayilan();
            genel.Disconnect();
        }
        session().HeadOfficeUser = true;
        session().AuthorisedUser = true;
    }
    void TearDown() override { session() = SessionState{}; }

    // The rights the users window gives a user who may add, change and
    // delete, granted as an older version did: every right on every table
    // of the database.
    void grantEverything(const ServerAccount& account)
    {
        fb::Transaction t(db.connection);
        QStringList tables;
        {
            fb::Statement st(db.connection, t);
            st.prepare("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                       "AND RDB$VIEW_BLR IS NULL");
            auto c = st.openCursor();
            while (c->fetch())
                tables << c->value(0).toString();
        }
        ASSERT_TRUE(tables.contains("UYEGECMIS"));
        for (const QString& table : tables)
            fb::Statement::run(db.connection, t,
                               QString("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO %2").arg(table, account.name()));
        GrantMissingGeneratorUsage(db.connection, t, "UYE");
        t.commit();
    }
    // This runs MendMemberHistoryRights in a transaction of its own, which it commits.
    void mendRights()
    {
        fb::Transaction t(db.connection);
        MendMemberHistoryRights(db.connection, t);
        t.commit();
    }

    // Declaration order matters here: dialogs comes before the scope that installs it, and db
    // before the accounts built on its connection.
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    ServerDatabase db{"gecmis", ServerDatabase::Contents::MainDatabase};
    ServerAccount first{db.connection};
    ServerAccount second{db.connection};
};

} // namespace

TEST_F(MemberHistoryWorkstationsTest, TwoWorkstationsChangingOneMemberAreBothRecordedEachWithItsUser)
{
    grantEverything(first);
    grantEverything(second);
    mendRights();
    Workstation a(db, first.name(), first.password());
    Workstation b(db, second.name(), second.password());
    // Only workstation a declares a program user, so only a's rows carry "(ayşe)".
    DeclareHistoryUser(a.genel.Tervona_DB, a.genel.Tervona_Tr, "ayşe");

    a.save(1, "EVTEL", "3121111111");
    b.save(1, "EVTEL", "3122222222");
    a.save(1, "CEPTEL", "05320000000");

    // The entries come newest first. The saves went a, b, a, so a's CEPTEL comes first, then b's
    // EVTEL with a's value as the old one, and last a's EVTEL with an empty old value.
    const auto entries = b.history.memberHistory(1);
    QStringList seen;
    for (const HistoryEntry& e : entries)
        if (e.column == "EVTEL" || e.column == "CEPTEL")  // the rules derive codes besides
            seen << HistoryUserText(e.account, e.programUser) + " " + e.column + " " + e.oldValue + ">" + e.newValue;
    EXPECT_EQ(seen, (QStringList{first.name() + QString::fromUtf8(" (ayşe) CEPTEL >05320000000"),
                                 second.name() + " EVTEL 3121111111>3122222222",
                                 first.name() + QString::fromUtf8(" (ayşe) EVTEL >3121111111")}));
    ASSERT_FALSE(entries.empty());
    EXPECT_TRUE(entries.front().station.contains("127.0.0.1")) << entries.front().station.toStdString();
    EXPECT_FALSE(entries.front().station.contains('/')) << "the address without its port";
    EXPECT_TRUE(entries.front().program.endsWith("/test_members")) << entries.front().program.toStdString();
    EXPECT_EQ(HistoryStationText(entries.front().station, entries.front().program),
              entries.front().station + " (test_members)");
    // With no station, only the last part of the program path is shown, in parentheses.
    EXPECT_EQ(HistoryStationText({}, "C:\\Tervona\\tervona.exe"), "(tervona.exe)");
}

TEST_F(MemberHistoryWorkstationsTest, AUserMayChangeMembersButNeverWriteOrRemoveHistoryByHand)
{
    // Until mendRights runs, this account could write the history directly.
    grantEverything(first);  // as an older users window left it
    mendRights();
    auto c = db.attachAs(first.name(), first.password());
    {
        fb::Transaction t(*c);
        fb::Statement::run(*c, t, "UPDATE UYE SET EVTEL = '1' WHERE BLUYEKODU = 1");
        t.commit();
    }
    // The update is recorded through the trigger, and the same account can read the count.
    EXPECT_EQ(scalar(*c, "SELECT COUNT(*) FROM UYEGECMIS WHERE ALAN = 'EVTEL'").toInt(), 1)
        << "the change is recorded, and the user reads the history";
    const char* byHand[] = {
        "INSERT INTO UYEGECMIS (BLGECMISKODU, BLUYEKODU, ALAN) VALUES (-5, 1, 'ADI')",
        "DELETE FROM UYEGECMIS",
        "UPDATE UYEGECMIS SET YENIDEGER = 'X'",
        "EXECUTE PROCEDURE UYEGECMIS_YAZ(-7, 1, 'D', 'ADI', 'A', 'B', 'ANK', 'AHMET YILMAZ')",
        "SELECT GEN_ID(UYEGECMIS_GEN, 1) FROM RDB$DATABASE",
    };
    // Each statement in byHand must fail with isc_no_priv: the insert, the delete, the update, the
    // procedure call and the generator step. The count taken afterwards as the owner shows that
    // nothing changed.
    for (const char* sql : byHand) {
        const fb::FbError e = errorOf([&] { exec(*c, sql); });
        EXPECT_TRUE(e.has(isc_no_priv)) << sql << ": " << e.message().toStdString();
    }
    EXPECT_EQ(scalar(db.connection, "SELECT COUNT(*) FROM UYEGECMIS WHERE ALAN = 'EVTEL'").toInt(), 1);

    // A user who may not read the members does not read their history.
    auto outsider = db.attachAs(second.name(), second.password());
    EXPECT_TRUE(errorOf([&] { scalar(*outsider, "SELECT COUNT(*) FROM UYEGECMIS"); }).has(isc_no_priv));
}
