// Rights as privileges of the user's account, written and read back.
#include "login_fixtures.h"

#include "common/sql_literal.h"
#include "shell/login/user_rights.h"

using namespace tervona;
using namespace tervona::test;

namespace {

// Builds the statements without a server. The flags pick privilege words in the fixed order
// SELECT, INSERT, DELETE, UPDATE, whatever order they are passed in. No flag set gives an empty
// string rather than a GRANT with no privileges. A double quote in the user name is doubled inside
// the quoted name, so A"B becomes "A""B".
TEST(RightsStatements, AreBuiltAsTheServerExpectsThem)
{
    struct Case {
        bool select, insert, update, remove;
        QString user;
        QString grant;
    } cases[] = {
        {true, true, true, true, "ALI", "GRANT  SELECT, INSERT, DELETE, UPDATE  ON UYE TO \"ALI\""},
        {true, false, false, false, "ALI", "GRANT  SELECT  ON UYE TO \"ALI\""},
        {false, true, true, false, "ALI", "GRANT  INSERT, UPDATE  ON UYE TO \"ALI\""},
        {false, false, false, false, "ALI", ""},
        {true, false, false, true, "A\"B", "GRANT  SELECT, DELETE  ON UYE TO \"A\"\"B\""},
    };
    for (const Case& c : cases) {
        // The flags are passed as select, insert, update, remove, but DELETE is written before
        // UPDATE: the case with insert and update set gives "INSERT, UPDATE", and the case with
        // select and remove gives "SELECT, DELETE".
        EXPECT_EQ(UserRights::GrantStatement(c.select, c.insert, c.update, c.remove, QStringLiteral("UYE"), c.user),
                  c.grant);
    }
    // REVOKE names all four privileges whatever the user holds, with no spaces after the commas.
    EXPECT_EQ(UserRights::RevokeStatement(QStringLiteral("A\"B"), QStringLiteral("UYE")),
              QStringLiteral("REVOKE SELECT,DELETE,INSERT,UPDATE ON UYE FROM \"A\"\"B\""));
    // The query upper-cases the user name, so "ali" is looked up as 'ALI'. Its lines are separated
    // by CR LF.
    EXPECT_EQ(UserRights::RightsQuery(QStringLiteral("ali"), QStringLiteral("UYE")),
              QStringLiteral("SELECT CAST(RDB$PRIVILEGE AS VARCHAR(1)) RDB$PRIVILEGE FROM RDB$USER_PRIVILEGES\r\n"
                             "WHERE RDB$USER ='ALI'\r\nAND RDB$RELATION_NAME ='UYE'"));
}

class UserRightsOnDatabase : public ServerModeProgram {
protected:
    // The privileges the server holds for the user on a table, e.g. "DIS".
    QString privileges(fb::Connection& c, const QString& user, const QString& table)
    {
        // A letter may come back in several rows. Dropping repeats and sorting gives one fixed
        // string whatever the row order: rows S, I, D, S give "DIS".
        QStringList p = column(c, QStringLiteral("SELECT RDB$PRIVILEGE FROM RDB$USER_PRIVILEGES "
                                                 "WHERE RDB$USER = %1 AND RDB$RELATION_NAME = %2")
                                      .arg(SqlText(user), SqlText(table)));
        p.removeDuplicates();
        p.sort();
        return p.join(QString());
    }
};

// Yetkilendir gives select and the rights shown on every table of the main
// database and on DOSYA, takes away what is no longer shown, gives only
// select on PERSONEL and nothing on the administrator's password.
TEST_F(UserRightsOnDatabase, YetkilendirWritesThePrivileges)
{
    logInAsAdministrator();
    UserRights rights(genel);
    // Fills the list that tables() returns below.
    rights.readTables();
    // The list keeps the main database's user tables. It leaves out the administrator password
    // table, the RDB$ system tables and UYEGECMIS.
    EXPECT_TRUE(rights.tables().contains(QStringLiteral("UYE")));
    EXPECT_TRUE(rights.tables().contains(QStringLiteral("PERSONEL")));
    EXPECT_FALSE(rights.tables().contains(QStringLiteral("YONETICIPAROLA")));
    EXPECT_FALSE(rights.tables().contains(QStringLiteral("RDB$RELATIONS")));
    EXPECT_FALSE(rights.tables().contains(QStringLiteral("UYEGECMIS"))) << "written only by the triggers";

    struct Case {
        const char* what;
        // Field order is select, insert, update, remove. Every case leaves select false, yet
        // select is still expected on every table.
        Rights shown;
        QString onTables;  // sorted privilege letters
        QString onGenerators;  // USAGE ("G") where keys are drawn
    } cases[] = {
        {"add and delete", {false, true, false, true}, "DIS", "G"},
        {"all", {false, true, true, true}, "DISU", "G"},
        {"change only", {false, false, true, false}, "SU", "G"},
        {"read only", {}, "S", ""},
    };
    // The cases run in turn on the same user, so each one also checks that the previous case's
    // extra rights are taken away. "change only" follows "all" and must leave SU, not DISU.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rights.Yetkilendir(QStringLiteral("ALI"), c.shown);
        for (const QString& table : rights.tables()) {
            // PERSONEL keeps select alone whatever is shown.
            const QString expected = table == QLatin1String("PERSONEL") ? QStringLiteral("S") : c.onTables;
            EXPECT_EQ(privileges(genel.Tervona_DB, QStringLiteral("ALI"), table), expected) << table.toStdString();
        }
        EXPECT_EQ(privileges(genel.Tervona_DB, QStringLiteral("ALI"), QStringLiteral("YONETICIPAROLA")), QString());
        // UYEGECMIS is not in tables(), but it still gets select in every case.
        EXPECT_EQ(privileges(genel.Tervona_DB, QStringLiteral("ALI"), QStringLiteral("UYEGECMIS")), QStringLiteral("S"))
            << "whoever reads the members reads their history, and nobody writes it";
        // DOSYA in the second database gets the same letters as the main tables.
        EXPECT_EQ(privileges(dosya.Dosya_DB, QStringLiteral("ALI"), QStringLiteral("DOSYA")), c.onTables);
        // Any write right gives usage, even update alone ("change only"). Read only gives none.
        for (const char* generator : {"UYE_GEN", "UYENO_GEN", "SUBE_GEN", "KURUM_GEN", "MRZKARARNO_GEN"})
            EXPECT_EQ(privileges(genel.Tervona_DB, QStringLiteral("ALI"), QLatin1String(generator)), c.onGenerators)
                << generator;
        // The PERSONEL key generator never gets usage, matching select-only on PERSONEL.
        EXPECT_EQ(privileges(genel.Tervona_DB, QStringLiteral("ALI"), QStringLiteral("PERSONEL_GEN")), QString());
        EXPECT_EQ(privileges(dosya.Dosya_DB, QStringLiteral("ALI"), QStringLiteral("DOSYA_GEN")), c.onGenerators);
        // The name is given in lower case here and still found. Select reads as true in every case
        // because it is always granted.
        const Rights read = rights.GetRights(QStringLiteral("ali"), QStringLiteral("UYE"));
        EXPECT_TRUE(read.select);
        EXPECT_EQ(read.insert, c.shown.insert);
        EXPECT_EQ(read.update, c.shown.update);
        EXPECT_EQ(read.remove, c.shown.remove);
    }

    // Clearing covers the main database and DOSYA in the second database, generators and UYEGECMIS
    // included.
    rights.ClearRights_All(QStringLiteral("ALI"));
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$USER_PRIVILEGES "
                                                      "WHERE RDB$USER = 'ALI'")),
              QStringList());
    EXPECT_EQ(privileges(dosya.Dosya_DB, QStringLiteral("ALI"), QStringLiteral("DOSYA")), QString());
    // After clearing, every flag reads false, select included.
    EXPECT_EQ(rights.GetRights(QStringLiteral("ALI"), QStringLiteral("UYE")), Rights{});
}

TEST_F(UserRightsOnDatabase, RevokingWhatNobodyHeldSucceedsAndQuotesStayInTheName)
{
    logInAsAdministrator();
    UserRights rights(genel);
    // Revoking from a name that was never granted anything must not throw.
    EXPECT_NO_THROW(rights.ClearRights_All(QStringLiteral("HICKIMSE")));
    rights.Yetkilendir(QStringLiteral("A\"B"), {false, true, false, false});
    EXPECT_EQ(privileges(genel.Tervona_DB, QStringLiteral("A\"B"), QStringLiteral("UYE")), QStringLiteral("IS"));
    // Granting insert alone reads back with select too, since select always comes with it.
    EXPECT_EQ(rights.GetRights(QStringLiteral("A\"B"), QStringLiteral("UYE")), (Rights{true, true, false, false}));
}

} // namespace
