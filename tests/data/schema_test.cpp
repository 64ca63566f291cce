/*
 * Checks the main database's schema through the Firebird system tables, and the key drawing,
 * upgrade, login and money settings that D_Genel builds on it. Each test gets a QTemporaryDir as
 * the program folder. connect() creates the main and documents databases there and logs in through
 * D_Genel, whose connection, transaction and generators the tests then drive directly. describe()
 * and names() each read one query to the end in a transaction of their own and return the rows
 * sorted, so whole schemas compare as plain lists.
 */
#include "embedded_database.h"

#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/database_creation.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Every user table column with its type, length and collation, sorted.
QStringList describe(fb::Connection& c)
{
    // The transaction and statement are local and released on return, so reading the catalogue
    // never touches the transaction the program itself holds open.
    fb::Transaction t(c);
    fb::Statement st(c, t);
    // One row per column of each non-system table except YONETICIPAROLA. The collation is the
    // column's own when it has one, else the domain's. The LEFT JOIN keeps columns without a
    // collation, such as numbers, and COALESCE turns their missing name into an empty string.
    st.prepare("SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
               "COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(TRIM(CO.RDB$COLLATION_NAME), '') "
               "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
               "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
               "LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$COLLATION_ID = COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID) "
               "AND CO.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
               "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND RF.RDB$RELATION_NAME <> 'YONETICIPAROLA'");
    auto cur = st.openCursor();
    QStringList out;
    // A row comes out as "TABLE.COLUMN type/length/collation", the form the upgrade test patches
    // with replaceInStrings.
    while (cur->fetch())
        out << QStringLiteral("%1.%2 %3/%4/%5")
                   .arg(cur->value(0).toString(), cur->value(1).toString())
                   .arg(cur->value(2).toInt())
                   .arg(cur->value(3).toInt())
                   .arg(cur->value(4).toString());
    // Sorting removes any dependence on the order the server returns rows, so two databases
    // compare by plain equality.
    out.sort();
    return out;
}

// The first column of each row, trimmed because system-table names come back padded. Duplicates
// stay, so two constraints on one table read as two equal entries.
QStringList names(fb::Connection& c, const QString& sql)
{
    fb::Transaction t(c);
    fb::Statement st(c, t);
    st.prepare(sql);
    auto cur = st.openCursor();
    QStringList out;
    while (cur->fetch())
        out << cur->value(0).toString().trimmed();
    out.sort();
    return out;
}

class SchemaTest : public ::testing::Test {
protected:
    // DataFolder() resolves inside the temporary directory from here on, and must exist before
    // connect() writes the database files into it.
    void SetUp() override
    {
        setProgramFolder(dir.path());
        EnsureFolder(DataFolder());
    }
    // Clears the program folder, so nothing that runs after the test still points at the
    // directory, which is removed with the fixture.
    void TearDown() override { setProgramFolder({}); }

    // Creates the databases and logs in as the administrator.
    void connect(MainDatabaseKind kind = MainDatabaseKind::Current)
    {
        // kind chooses the schema that is created: Current, or the BeforeUpgrades one that
        // UpdateKontrol must bring up to date. Both files share the password that the login on the
        // next lines uses.
        CreateMainDatabase(DataFolder() + "TERVONA.FDB", "geheim", kind);
        CreateDocumentsDatabase(DataFolder() + "DOSYA.FDB", "geheim");
        genel.Connect(ConnectMode::Server, "", "geheim");
    }

    // Declaration order is construction order: the folder first, the dialogs before the scope that
    // takes them, dosya before genel, which is built from it. Destruction runs in reverse.
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    D_Dosya dosya;
    D_Genel genel{dosya};
};

} // namespace

TEST_F(SchemaTest, EmptyDatabaseHasTheNamedConstraintsAndGenerators)
{
    connect();
    // Both constraint names must exist as UNIQUE constraints, and both must sit on the OGRENIM
    // table.
    EXPECT_EQ(names(genel.Tervona_DB, "SELECT RDB$RELATION_NAME FROM RDB$RELATION_CONSTRAINTS "
                                      "WHERE RDB$CONSTRAINT_NAME IN ('INTEG_25', 'INTEG_27') AND RDB$CONSTRAINT_TYPE = 'UNIQUE'"),
              QStringList({"OGRENIM", "OGRENIM"}));
    // INTEG_25 must cover the OGRENIM column alone.
    EXPECT_EQ(names(genel.Tervona_DB, "SELECT I.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS I "
                                      "ON I.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$CONSTRAINT_NAME = 'INTEG_25'"),
              QStringList({"OGRENIM"}));
    // Only user generators, i.e. those with a system flag of 0 or null. The loop reports each
    // missing name through << g.
    const QStringList generators = names(genel.Tervona_DB, "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    for (const char* g : {"UYE_GEN", "UYENO_GEN", "MRZKARARNO_GEN", "SUBE_GEN", "ODEME_GEN", "DEGIRTIRLENLER_GEN",
                          "PERSONEL_GEN", "KURUM_GEN", "ISYERI_GEN", "ISYERITIPI_GEN", "UNVAN_GEN", "OGRENIM_GEN",
                          "YASANO_GEN"})
        EXPECT_TRUE(generators.contains(g)) << g;
    // The documents database has its own generator, and its first draw of 1 gives 1.
    EXPECT_EQ(genel.dosya().NewKoduRs(1, "DOSYA_GEN"), 1);

    // The inserts run in the program's own transaction, so it must be running first.
    // rollbackRetaining at the end discards the rows.
    genel.Tervona_Tr.ensureStarted();
    fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU) VALUES (1, 'ANK')");
    try {
        // Same SUBEKODU, new key. The server's message must name the unique key and the SUBE
        // table.
        fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU) VALUES (2, 'ANK')");
        FAIL() << "duplicate branch code accepted";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.message().contains("UNIQUE KEY")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("table \"SUBE\"")) << e.message().toStdString();
    }
    fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (1, 'LİSE', 3)");
    try {
        // Same name with a new code 4: refused by INTEG_25.
        fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (2, 'LİSE', 4)");
        FAIL() << "duplicate education name accepted";
    } catch (const fb::FbError& e) {
        EXPECT_EQ(e.facts().constraint, "INTEG_25");
    }
    try {
        // New name with the code 3 already used: refused by INTEG_27.
        fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr, "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (3, 'LİSANS', 3)");
        FAIL() << "duplicate education code accepted";
    } catch (const fb::FbError& e) {
        EXPECT_EQ(e.facts().constraint, "INTEG_27");
    }
    genel.Tervona_Tr.rollbackRetaining();
}

TEST_F(SchemaTest, OneAdministratorLoginBringsAnOldDatabaseUpToDate)
{
    // The reference database is built fresh in a separate folder. Its column list is what the
    // upgrade must reach.
    QTemporaryDir fresh;
    const QString reference = fresh.filePath("REF.FDB");
    CreateMainDatabase(reference, "x");
    fb::Connection ref;
    ref.setDatabaseName(reference);
    // Same character set as the program's own login, shown by the params check in the server mode
    // test, so collations read the same on both sides.
    ref.setParams({"user_name=SYSDBA", "password=x", "lc_ctype=WIN1254"});
    ref.open();
    QStringList expected = describe(ref);
    // The first two steps add their columns without a collation, so they
    // get the character set's own.
    expected.replaceInStrings("AYAR.PROG_SURUM 37/15/PXW_TURK", "AYAR.PROG_SURUM 37/15/WIN1254");
    expected.replaceInStrings("PERSONEL.YETKILI_DUZEYI 37/1/PXW_TURK", "PERSONEL.YETKILI_DUZEYI 37/1/WIN1254");
    const QStringList expectedGenerators = names(ref, "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    ref.close();

    connect(MainDatabaseKind::BeforeUpgrades);
    // The old schema must differ first; otherwise the comparison below would pass without any
    // upgrade step.
    EXPECT_NE(describe(genel.Tervona_DB), expected);
    genel.UpdateKontrol();
    // Varsayilan fills the settings whose values are checked below.
    genel.Varsayilan();

    const QStringList upgraded = describe(genel.Tervona_DB);
    // Differences are split into missing and extra columns, so a failure names the exact columns
    // instead of printing two whole lists.
    QStringList missing, extra;
    for (const QString& c : expected)
        if (!upgraded.contains(c))
            missing << c;
    for (const QString& c : upgraded)
        if (!expected.contains(c))
            extra << c;
    EXPECT_TRUE(missing.isEmpty() && extra.isEmpty()) << "missing: " << missing.join(", ").toStdString()
                                                      << "\nextra: " << extra.join(", ").toStdString();
    EXPECT_EQ(names(genel.Tervona_DB, "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
              expectedGenerators);
    EXPECT_EQ(genel.Ayar_Ds.value("KARAR_KULSEKLI").toInt(), 1);
    EXPECT_EQ(genel.Ayar_Ds.value("SENDIKA_GYK").toString(), "SENDİKA GYK");

    // The upgrade must also create the two UYE indexes that the LIKE pattern matches, and no
    // other.
    EXPECT_EQ(names(genel.Tervona_DB, "SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) LIKE 'UYE_%UPPER_IDX'"),
              QStringList({"UYE_ADSOYAD_UPPER_IDX", "UYE_TCKIMLIKNO_UPPER_IDX"}))
        << "the indexes of the member searches are added too";

    // A second run finds every step applied and changes nothing.
    genel.UpdateKontrol();
    // Equality with the reference again shows that the repeated run added, altered and dropped
    // nothing.
    EXPECT_EQ(describe(genel.Tervona_DB), expected);
}

TEST_F(SchemaTest, AFailingStatementSkipsTheRestOfItsStep)
{
    // The old schema is opened directly as SYSDBA before the program logs in, to plant a state
    // that step 4 cannot get past.
    CreateMainDatabase(DataFolder() + "TERVONA.FDB", "geheim", MainDatabaseKind::BeforeUpgrades);
    CreateDocumentsDatabase(DataFolder() + "DOSYA.FDB", "geheim");
    {
        fb::Connection c;
        c.setDatabaseName(DataFolder() + "TERVONA.FDB");
        c.setParams({"user_name=SYSDBA", "password=geheim", "lc_ctype=WIN1254"});
        c.open();
        fb::Transaction t(c);
        // the branch column already exists, so step 4 stops at it
        fb::Statement::run(c, t, "ALTER TABLE SUBE ADD UYENOYETKI VARCHAR(1)");
        // The column is committed before the inserts in a second transaction use it.
        t.commit();
        fb::Transaction t2(c);
        fb::Statement::run(c, t2, "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, UYENOYETKI) VALUES (7, 'ank', '1')");
        fb::Statement::run(c, t2, "INSERT INTO UYE (BLUYEKODU, SUBEKODU) VALUES (1, 'ANK')");
        t2.commit();
        c.close();
    }
    genel.Connect(ConnectMode::Server, "", "geheim");
    genel.UpdateKontrol();
    // Commits what UpdateKontrol left in the program's transaction, so the separate transaction t
    // reads the upgraded state.
    genel.Tervona_Tr.commitRetaining();
    fb::Transaction t(genel.Tervona_DB);
    EXPECT_EQ(fb::Statement::scalar(genel.Tervona_DB, t, "SELECT UYENOYETKI FROM SUBE").toString(), "1")
        << "UPDATE SUBE SET UYENOYETKI=0 must not have run";
    EXPECT_TRUE(fb::Statement::scalar(genel.Tervona_DB, t, "SELECT BLSUBEKODU FROM UYE").isNull())
        << "the member's branch key must not have been filled";
    t.commit();
}

TEST_F(SchemaTest, NewKoduCountsAndRaisesWhatFails)
{
    connect();
    // The generator advances by the step and returns the new value: 0+1=1, 1+1=2, a step of 0
    // reads 2 without moving, 2+48=50.
    EXPECT_EQ(genel.NewKodu(1, "UYE_GEN"), 1);
    EXPECT_EQ(genel.NewKodu(1, "UYE_GEN"), 2);
    EXPECT_EQ(genel.NewKodu(0, "UYE_GEN"), 2);
    EXPECT_EQ(genel.NewKodu(48, "UYE_GEN"), 50);
    // A draw made with no transaction open before leaves NewKodu_Tr inactive.
    EXPECT_FALSE(genel.NewKodu_Tr.isActive());
    // An unknown generator raises the server's FbError.
    EXPECT_THROW(genel.NewKodu(1, "YOK_GEN"), fb::FbError);
    EXPECT_FALSE(genel.NewKodu_Tr.isActive()) << "no transaction left open";
    // A name carrying more than an identifier is refused as a DataError, not passed on as a server
    // error.
    EXPECT_THROW(genel.NewKodu(1, "UYE_GEN); DELETE FROM UYE; --"), DataError);
    // A transaction started by the caller must survive a failed draw.
    genel.NewKodu_Tr.start();
    EXPECT_THROW(genel.NewKodu(1, "YOK_GEN"), fb::FbError);
    EXPECT_TRUE(genel.NewKodu_Tr.isActive()) << "a transaction open before stays open";
    genel.NewKodu_Tr.commit();
    // A step of 0 still reads 50, so none of the failed calls moved the generator.
    EXPECT_EQ(genel.NewKodu(0, "UYE_GEN"), 50) << "nothing was drawn by the failures";
}

// Keys are drawn in a transaction that stays open between draws: a failed
// draw and a new connection start it anew, the documents database has its
// own, and another connection sees every value drawn at once.
TEST_F(SchemaTest, KeysAreDrawnAgainAfterAFailureAndAReconnect)
{
    connect();
    EXPECT_EQ(genel.NewKodu(1, "UYE_GEN"), 1);
    EXPECT_THROW(genel.NewKodu(1, "YOK_GEN"), fb::FbError);
    // The failure does not break later draws: the sequence continues at 2, and the lowercase name
    // at the next line reaches the same generator, 2+5=7.
    EXPECT_EQ(genel.NewKodu(1, "UYE_GEN"), 2);
    EXPECT_EQ(genel.NewKodu(5, "uye_gen"), 7);

    fb::Connection other;
    other.setDatabaseName(DataFolder() + "TERVONA.FDB");
    other.setParams({"user_name=SYSDBA", "password=geheim"});
    other.open();
    fb::Transaction t(other);
    // A second connection draws 8 directly with GEN_ID. The program's next draw must then be 9,
    // never a value it already handed out.
    EXPECT_EQ(fb::Statement::scalar(other, t, "SELECT GEN_ID(UYE_GEN, 1) FROM RDB$DATABASE").toInt(), 8);
    t.commit();
    other.close();
    EXPECT_EQ(genel.NewKodu(1, "UYE_GEN"), 9) << "no value given twice";

    // After a reconnect the count continues at 10, while the documents generator runs on its own
    // from 1.
    genel.Disconnect();
    genel.Connect(ConnectMode::Server, "", "geheim");
    EXPECT_EQ(genel.NewKodu(1, "UYE_GEN"), 10);
    EXPECT_EQ(genel.dosya().NewKoduRs(1, "DOSYA_GEN"), 1);
    EXPECT_EQ(genel.dosya().NewKoduRs(1, "DOSYA_GEN"), 2);
}

TEST_F(SchemaTest, CurrentKoduShowsMinusOneForWhatCannotBeRead)
{
    connect();
    // Moves UYE_GEN from 0 to 7. CurrentKodu then reads it without advancing it.
    genel.NewKodu(7, "UYE_GEN");
    EXPECT_EQ(genel.CurrentKodu("UYE_GEN"), 7);
    // An unknown or malformed name gives -1 instead of throwing, and leaves no transaction open.
    EXPECT_EQ(genel.CurrentKodu("YOK_GEN"), -1);
    EXPECT_EQ(genel.CurrentKodu("UYE_GEN); --"), -1);
    EXPECT_FALSE(genel.NewKodu_Tr.isActive());
}

TEST_F(SchemaTest, ServerModeChecksTheAdministratorPassword)
{
    CreateMainDatabase(DataFolder() + "TERVONA.FDB", "geheim");
    CreateDocumentsDatabase(DataFolder() + "DOSYA.FDB", "geheim");
    try {
        // The wrong password must fail as LoginFailed, with the server's own English wording in
        // the message.
        genel.Connect(ConnectMode::Server, "", "yanlış");
        FAIL() << "a wrong password was accepted";
    } catch (const fb::FbError& e) {
        EXPECT_EQ(e.facts().kind, DbErrorKind::LoginFailed);
        EXPECT_TRUE(e.message().contains("Your user name and password"));
    }
    // A failed login leaves nothing connected. The retry then connects both databases as SYSDBA
    // with the WIN1254 character set.
    EXPECT_FALSE(genel.isConnected());
    genel.Connect(ConnectMode::Server, "", "geheim");
    EXPECT_TRUE(genel.isConnected());
    EXPECT_TRUE(genel.dosya().Dosya_DB.isConnected());
    EXPECT_EQ(genel.Tervona_DB.params(), QStringList({"user_name=SYSDBA", "password=geheim", "lc_ctype=WIN1254"}));
    // Disconnecting the main database also closes the documents database.
    genel.Disconnect();
    EXPECT_FALSE(genel.dosya().Dosya_DB.isConnected());
}

// No connect() ran, so no database file exists in the data folder.
TEST_F(SchemaTest, MissingDatabaseFileIsAnIoError)
{
    try {
        genel.Connect(ConnectMode::Server, "", "geheim");
        FAIL();
    } catch (const fb::FbError& e) {
        EXPECT_EQ(e.facts().kind, DbErrorKind::FileIo);
    }
}

TEST_F(SchemaTest, MoneyPrecisionFollowsTheSettingsRow)
{
    connect();
    // With the settings freshly defaulted, money shows with no decimals.
    genel.Ayar_Ds.open();
    genel.Varsayilan();
    EXPECT_EQ(genel.MoneyDisplayFormat, ",0.;-,0.");
    struct Case {
        int n;
        const char* display;
        const char* edit;
    } cases[] = {{2, ",0.00;-,0.00", "0.00;-0.00"}, {9, ",0.00000;-,0.00000", "0.00000;-0.00000"}, {0, ",0.;-,0.", "0.;-0."}};
    for (const Case& c : cases) {
        genel.Ayar_Ds.edit();
        genel.Ayar_Ds.setValue("HASSASIYET", c.n);
        genel.Ayar_Ds.post();
        // With true the precision is read from the Ayar_Ds row just posted. With false it is read
        // through the settings query, which RefreshSettingsQuery reloads first, so the last posted
        // value of 0 comes back.
        genel.HassasiyetAyarla(true);
        EXPECT_EQ(genel.MoneyDisplayFormat, c.display) << c.n;
        EXPECT_EQ(genel.MoneyEditFormat, c.edit) << c.n;
        EXPECT_EQ(genel.MoneyDecimals, c.n);
    }
    genel.RefreshSettingsQuery();
    genel.HassasiyetAyarla(false);
    EXPECT_EQ(genel.MoneyDecimals, 0) << "read back through the settings query";
}
