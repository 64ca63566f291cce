// The member history on a real database (the embedded engine): what the
// triggers of UYE record for the saves of the card's rules, a transfer,
// bulk numbering, a deletion and plain SQL, and how the module and the
// list read it back.
#include "admin_session.h"

#include "data/member_history_install.h"
#include "data/schema/member_history_schema.h"
#include "data/schema/schema.h"
#include "members/list_scope.h"
#include "members/member_history.h"
#include "members/member_history_list.h"
#include "members/members_module.h"
#include "members/transfers_module.h"
#include "reference/reference_module.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

using Row = QMap<QString, QString>;

// Each test gets its own fixture with an AdminSession, two branches and two members. The helpers
// read rows and history through transactions of their own, so the checks see only what the
// database has committed.
class MemberHistoryTest : public ::testing::Test {
protected:
    // Member 1 has a decision count and a creation date, and member 2 has neither. UYE_GEN is set
    // to 2, so a member added by a test gets a key above the two seeded ones, which the add test
    // asserts.
    void SetUp() override
    {
        // Every test runs with the members module's cardOpen hook reporting true.
        members.hooks.cardOpen = [] { return true; };
        for (const char* sql : {
                 "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')",
                 "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'I')",
                 "CREATE GENERATOR SUBE_ANK_GEN", "CREATE GENERATOR SUBE_IST_GEN", "SET GENERATOR UYE_GEN TO 2",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, BLSUBEKODU, UYEDURUMU, UYEDURUMKODU, "
                 "SUBEUYENO, KARARSAYISI, UYEOLUSTARIHI) VALUES (1, 'AHMET', 'YILMAZ', 'ANK', 'ANKARA', 1, 'AKTİF', '1', "
                 "'A1', 5, '2020-01-02')",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, BLSUBEKODU, UYEDURUMU, UYEDURUMKODU, "
                 "SUBEUYENO) VALUES (2, 'AYŞE', 'KAYA', 'IST', 'İSTANBUL', 2, 'AKTİF', '1', 'I1')",
             })
            s.exec(QString::fromUtf8(sql));
        // These start as a head-office, authorised user, so no branch limit applies until a test
        // clears HeadOfficeUser itself.
        session().HeadOfficeUser = true;
        session().AuthorisedUser = true;
        s.genel.RefreshSettingsQuery();
    }
    // session() is shared by all tests, so it is reset here. Otherwise the branch-user flags set
    // by one test would still hold in the next.
    void TearDown() override { session() = SessionState{}; }

    // Uye_Ds is closed before its select is swapped and then reopened on the one member. The
    // transfer test calls this without using the result, so the transfer acts on the member this
    // leaves current.
    DataSet& onMember(int key)
    {
        DataSet& d = s.genel.Uye_Ds;
        d.close();
        d.setSelectSql(QString("SELECT * FROM UYE WHERE BLUYEKODU = %1").arg(key));
        d.open();
        return d;
    }

    // The member's row as the database holds it, every column as text.
    Row stored(int key)
    {
        // A null column is stored as an empty QString, so a null and an empty text count as equal
        // when two rows are compared with differing.
        Row row;
        fb::Transaction t(s.genel.Tervona_DB);
        fb::Statement st(s.genel.Tervona_DB, t);
        st.prepare(QString("SELECT * FROM UYE WHERE BLUYEKODU = %1").arg(key));
        auto c = st.openCursor();
        if (c->fetch())
            for (int i = 0; i < c->layout().size(); ++i)
                row.insert(c->layout().at(i).name, c->value(i).isNull() ? QString() : c->value(i).toString());
        t.commit();
        return row;
    }
    // Only the keys of after are walked. Both rows come from stored and so hold the same columns,
    // which means nothing is missed. For example, if EVTEL goes from null ("") to "3121234567",
    // EVTEL is in the result.
    static QSet<QString> differing(const Row& before, const Row& after)
    {
        QSet<QString> out;
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before.value(it.key()) != it.value())
                out.insert(it.key());
        return out;
    }

    // The history rows after the key `after`, as "KIND COLUMN old>new".
    QStringList rowsAfter(double after, const QString& where = {})
    {
        QStringList out;
        fb::Transaction t(s.genel.Tervona_DB);
        fb::Statement st(s.genel.Tervona_DB, t);
        st.prepare(QString("SELECT ISLEM, ALAN, ESKIDEGER, YENIDEGER FROM UYEGECMIS WHERE BLGECMISKODU > %1 %2 "
                           "ORDER BY BLGECMISKODU")
                       .arg(after)
                       .arg(where));
        auto c = st.openCursor();
        while (c->fetch())
            out << QString("%1 %2 %3>%4").arg(c->value(0).toString(), c->value(1).toString(), c->value(2).toString(),
                                              c->value(3).toString());
        t.commit();
        return out;
    }
    // The second space-separated field of each row is its column. Two rows for the same column
    // give one entry, which is why tests compare sets here rather than counts.
    QSet<QString> columnsAfter(double after)
    {
        QSet<QString> out;
        for (const QString& r : rowsAfter(after))
            out.insert(r.section(' ', 1, 1));
        return out;
    }
    // COALESCE gives 0 on an empty history, so rowsAfter(lastKey()) then covers every row.
    double lastKey() { return s.scalar("SELECT COALESCE(MAX(BLGECMISKODU), 0) FROM UYEGECMIS").toDouble(); }

    // s is declared first, so it is built before the modules that take its genel.
    AdminSession s;
    ReferenceModule reference{s.genel};
    MembersModule members{s.genel};
    TransfersModule transfers{s.genel};
    MemberHistoryModule history{s.genel};
};

} // namespace

// The history triggers are checked on two databases: the session's own, where they already exist,
// and a file built without upgrades, where UpdateKontrol must add them. The insert then names only
// ADI, SOYADI and YASANO and expects exactly those three rows, so a second set of triggers from
// the repeated login would show each column twice. BLUYEKODU is not listed, so the key is never
// written as a history row.
TEST_F(MemberHistoryTest, ANewDatabaseHasTheHistoryAndAnOlderOneGetsItAtTheAdministratorLogin)
{
    EXPECT_TRUE(MemberHistoryInstalled(s.genel.Tervona_DB, s.genel.Tervona_Tr));

    TempProgramFolder older;
    const QString path = older.path() + "/OLD.FDB";
    CreateMainDatabase(path, "masterkey", MainDatabaseKind::BeforeUpgrades);
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(path);
    // The WIN1254 character set carries the Turkish letters in ALİ and ŞEN.
    genel.Tervona_DB.setParams({"user_name=SYSDBA", "password=masterkey", "lc_ctype=WIN1254"});
    genel.Tervona_DB.open();
    genel.Tervona_Tr.ensureStarted();
    EXPECT_FALSE(MemberHistoryInstalled(genel.Tervona_DB, genel.Tervona_Tr));
    genel.UpdateKontrol();
    EXPECT_TRUE(MemberHistoryInstalled(genel.Tervona_DB, genel.Tervona_Tr));
    // A second login finds everything in place and changes nothing.
    genel.UpdateKontrol();
    fb::Statement::run(genel.Tervona_DB, genel.Tervona_Tr,
                       "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, YASANO) VALUES (7, 'ALİ', 'ŞEN', '657')");
    // The commit retains the transaction, so the scalar below runs on it and sees the insert.
    genel.Tervona_Tr.commitRetaining();
    EXPECT_EQ(fb::Statement::scalar(genel.Tervona_DB, genel.Tervona_Tr,
                                    "SELECT CAST(LIST(ALAN, ',') AS VARCHAR(200)) FROM (SELECT ALAN FROM UYEGECMIS ORDER BY ALAN)")
                  .toString(),
              "ADI,SOYADI,YASANO");
    genel.Disconnect();
}

// The changed columns come from comparing the stored row before and after the save, not from the
// fields set here, because the rules may fill in further columns when they save.
TEST_F(MemberHistoryTest, ASaveThroughTheRulesRecordsExactlyTheChangedColumnsWithBothValues)
{
    const Row before = stored(1);
    const double mark = lastKey();
    DataSet& d = onMember(1);
    d.edit();
    d.setValue("EVTEL", "3121234567");
    d.setValue("UYEDURUMU", "İSTİFA");
    d.setValue("ISTIFATARIHI", QDate(2024, 3, 5));
    d.setValue("ISTIFANO", 42);
    d.setValue("ADI", "AHMET");  // the same value: no row
    d.post();
    const Row after = stored(1);

    const QSet<QString> changed = differing(before, after);
    EXPECT_TRUE(changed.contains("EVTEL") && changed.contains("UYEDURUMU") && changed.contains("ISTIFATARIHI"));
    EXPECT_EQ(columnsAfter(mark), changed) << "one row per changed column, whatever the rules derived besides";
    const QStringList rows = rowsAfter(mark);
    EXPECT_TRUE(rows.contains(QString::fromUtf8("D UYEDURUMU AKTİF>İSTİFA"))) << rows.join('\n').toStdString();
    // The date 5 March 2024 appears as "05.03.2024". It was empty before, so nothing comes before
    // the '>'.
    EXPECT_TRUE(rows.contains("D ISTIFATARIHI >05.03.2024")) << "dates as the program shows them";
    EXPECT_TRUE(rows.contains("D ISTIFANO >42")) << "whole numbers without a fraction";
    EXPECT_TRUE(rows.contains("D EVTEL >3121234567"));
}

// The cancelled edit writes nothing. The count inside the second transaction shows the history row
// exists before commit, and the empty result after the rollback shows it goes away with the
// change.
TEST_F(MemberHistoryTest, ACancelledEditAndARolledBackChangeLeaveNothing)
{
    const double mark = lastKey();
    DataSet& d = onMember(1);
    d.edit();
    d.setValue("EVTEL", "3121234567");
    d.cancel();
    {
        fb::Transaction t(s.genel.Tervona_DB);
        fb::Statement::run(s.genel.Tervona_DB, t, "UPDATE UYE SET CEPTEL = '05321234567' WHERE BLUYEKODU = 1");
        EXPECT_EQ(fb::Statement::scalar(s.genel.Tervona_DB, t, "SELECT COUNT(*) FROM UYEGECMIS WHERE ALAN = 'CEPTEL'")
                      .toInt(),
                  1)
            << "written in the transaction of the change";
        // Rolling back here is what removes the CEPTEL history row.
        t.rollback();
    }
    EXPECT_EQ(rowsAfter(mark), QStringList{});
}

TEST_F(MemberHistoryTest, ATransferBulkNumberingAndPlainSqlFromAnotherConnectionAreRecorded)
{
    double mark = lastKey();
    const Row before = stored(1);
    onMember(1);
    // The transfer asks a question, and it is answered Yes ahead of time.
    s.dialogs.answer(DialogAnswer::Yes);
    // The target branch is IST with key 2. The seven expected rows include the old branch moving
    // into TAYINYERKODU and TAYINYERI and the transfer date.
    ASSERT_TRUE(transfers.transfer({"IST", "İSTANBUL", "I", 2}, QDate(2024, 5, 6)));
    EXPECT_EQ(columnsAfter(mark), differing(before, stored(1)));
    const QStringList transfer = rowsAfter(mark);
    for (const char* row : {"D SUBEKODU ANK>IST", "D SUBEADI ANKARA>İSTANBUL", "D SUBEUYENO A1>I1",
                            "D TAYINYERKODU >ANK", "D TAYINYERI >ANKARA", "D NAKILTARIHI >06.05.2024",
                            "D BLSUBEKODU 1>2"})
        EXPECT_TRUE(transfer.contains(QString::fromUtf8(row))) << row << "\n" << transfer.join('\n').toStdString();

    // Bulk numbering gives the members without a number one each.
    s.exec("UPDATE UYE SET UYENO = NULL");
    // With the generator at 0, GEN_ID hands out 1 and then 2, which are the two expected new
    // values. The mark is taken after the clearing so its rows are left out.
    s.exec("SET GENERATOR UYENO_GEN TO 0");
    mark = lastKey();
    s.exec("UPDATE UYE SET UYENO = GEN_ID(UYENO_GEN, 1) WHERE UYENO IS NULL");
    EXPECT_EQ(rowsAfter(mark), (QStringList{"D UYENO >1", "D UYENO >2"}));

    // Another program on the same database, under an account of its own
    // that may change members and has no right on the history.
    s.exec("GRANT SELECT, UPDATE ON UYE TO ISQLCI");
    // Rights are granted only on UYE, so the history row below can only come from the trigger, not
    // from the ISQLCI account writing it.
    mark = lastKey();
    auto other = std::make_unique<fb::Connection>();
    other->setDatabaseName(s.genel.Tervona_DB.databaseName());
    other->setParams({"user_name=ISQLCI", "password=x", "lc_ctype=WIN1254"});
    other->open();
    {
        fb::Transaction t(*other);
        fb::Statement::run(*other, t, "UPDATE UYE SET SOYADI = 'KAYA' WHERE BLUYEKODU = 2");
        t.commit();
    }
    other->close();
    // KAYA is already member 2's surname, so this update records nothing.
    EXPECT_EQ(rowsAfter(mark), QStringList{}) << "the same surname is no change";
    other->open();
    {
        fb::Transaction t(*other);
        fb::Statement::run(*other, t, "UPDATE UYE SET SOYADI = 'KAYALI' WHERE BLUYEKODU = 2");
        t.commit();
    }
    other->close();
    // Both updates come after the mark, but only the change to KAYALI is recorded.
    EXPECT_EQ(rowsAfter(mark), QStringList{"D SOYADI KAYA>KAYALI"});
    // KULLANICI holds the account of the connection that made the change, and the test trims it
    // before comparing.
    EXPECT_EQ(s.scalar("SELECT KULLANICI FROM UYEGECMIS WHERE ALAN = 'SOYADI' AND ISLEM = 'D'").toString().trimmed(), "ISQLCI");
}

TEST_F(MemberHistoryTest, AddingAndDeletingAMemberRecordEveryColumnThatHeldAValue)
{
    // As a branch user of ANK, the new member takes that branch, which the ADSOYAD/SUBEKODU check
    // below expects to be "/ANK".
    session().HeadOfficeUser = false;
    session().UserBranchCode = "ANK";
    session().UserBranchName = "ANKARA";
    double mark = lastKey();
    DataSet& d = s.genel.Uye_Ds;
    d.close();
    // This select matches no row, so the set opens empty and ready for insert.
    d.setSelectSql("SELECT * FROM UYE WHERE BLUYEKODU IS NULL");
    d.open();
    d.insert();
    d.setValue("ADI", "ZEYNEP");
    d.setValue("SOYADI", "ŞAHİN");
    d.post();
    // The key is filled in on post, and it is above 2 because SetUp moved UYE_GEN to 2.
    const int key = d.value("BLUYEKODU").toInt();
    ASSERT_GT(key, 2);
    // Every column of the stored row that holds a value, except the key, should have exactly one
    // 'E' row.
    QSet<QString> filled;
    const Row row = stored(key);
    for (auto it = row.begin(); it != row.end(); ++it)
        if (!it.value().isEmpty() && it.key() != "BLUYEKODU")
            filled.insert(it.key());
    EXPECT_EQ(columnsAfter(mark), filled);
    for (const QString& r : rowsAfter(mark))
        EXPECT_TRUE(r.startsWith("E ")) << r.toStdString();
    EXPECT_EQ(s.scalar(QString("SELECT FIRST 1 ADSOYAD || '/' || SUBEKODU FROM UYEGECMIS WHERE BLUYEKODU = %1").arg(key))
                  .toString(),
              QString::fromUtf8("ZEYNEP ŞAHİN/ANK"));

    mark = lastKey();
    // The delete asks for confirmation, and it is answered Yes.
    s.dialogs.answer(DialogAnswer::Yes);
    d.remove();
    // Deleting records the same columns as kind 'S', each with its old value and an empty new one.
    EXPECT_EQ(columnsAfter(mark), filled);
    EXPECT_TRUE(rowsAfter(mark).contains(QString::fromUtf8("S SOYADI ŞAHİN>")));
    // the deleted member's history stays readable by its key
    const auto entries = history.memberHistory(key);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().kind, QChar('S')) << "the latest change first";
    EXPECT_EQ(entries.back().kind, QChar('E'));
    EXPECT_EQ(entries.front().memberName, QString::fromUtf8("ZEYNEP ŞAHİN"));
}

TEST_F(MemberHistoryTest, TheModuleNamesFieldsAsTheCardDoesWithTheOrganisationsLabels)
{
    // Each AYAR label becomes the field's caption, so "T.C. Kimlik No : " appears as "T.C. Kimlik
    // No" in "T.C. Kimlik No: >12345678901".
    s.exec("UPDATE AYAR SET MERNIS_NO = 'T.C. Kimlik No : ', KONF_GYK = 'KESK GYK'");
    DataSet& d = onMember(2);
    d.edit();
    d.setValue("TCKIMLIKNO", "12345678901");
    d.setValue("KONFGYK", "1");
    d.setValue("OZELKOD1", "X");
    d.post();
    const auto entries = history.memberHistory(2);
    QStringList seen;
    for (const HistoryEntry& e : entries)
        seen << e.caption + ": " + e.oldValue + ">" + e.newValue;
    for (const char* expected : {"T.C. Kimlik No: >12345678901", "KESK GYK: >1", "Özel Kod 1: >X"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(expected))) << expected << "\n" << seen.join('\n').toStdString();
    ASSERT_FALSE(entries.empty());
    // SYSDBA is the account the admin session logs in with.
    EXPECT_EQ(entries.front().account, "SYSDBA");
    EXPECT_TRUE(entries.front().time.isValid());

    // The program's user named by the session appears beside the account.
    DeclareHistoryUser(s.genel.Tervona_DB, s.genel.Tervona_Tr, "ayşe");
    d.edit();
    d.setValue("OZELKOD2", "Y");
    d.post();
    const HistoryEntry latest = history.memberHistory(2).front();
    EXPECT_EQ(latest.column, "OZELKOD2");
    EXPECT_EQ(HistoryUserText(latest.account, latest.programUser), QString::fromUtf8("SYSDBA (ayşe)"));
}

TEST_F(MemberHistoryTest, TheListFiltersByDayUserBranchFieldNameAndKind)
{
    // Rows written by the test as the table's owner, in place of those of
    // the members made above; users cannot (see the server tests).
    s.exec("DELETE FROM UYEGECMIS");
    // The two rows are one minute apart on either side of midnight, 23:59 on the 5th and 00:00 on
    // the 6th. A day filter has to take the whole of its day without spilling into the next one.
    s.exec("INSERT INTO UYEGECMIS (BLGECMISKODU, BLUYEKODU, ISLEM, ALAN, ESKIDEGER, YENIDEGER, KULLANICI, "
           "PROGRAMKULLANICI, TARIH, SUBEKODU, ADSOYAD) VALUES "
           "(100000, 1, 'D', 'EVTEL', NULL, '1', 'ALI', NULL, '2024-03-05 23:59:00', 'ANK', 'AHMET YILMAZ')");
    s.exec(QString::fromUtf8(
        "INSERT INTO UYEGECMIS (BLGECMISKODU, BLUYEKODU, ISLEM, ALAN, ESKIDEGER, YENIDEGER, KULLANICI, "
        "PROGRAMKULLANICI, TARIH, SUBEKODU, ADSOYAD) VALUES "
        "(100001, 2, 'S', 'UYEDURUMU', 'AKTİF', NULL, 'SYSDBA', 'ilker', '2024-03-06 00:00:00', 'IST', 'AYŞE KAYA')"));
    MemberHistoryList list(history);
    list.readCaptions();
    using namespace history_filter;
    // With only a start date, both rows are listed, the higher key first. The user, branch and
    // name filters ignore case with Turkish letters ("İlker" finds "ilker"). A name carrying a
    // quote and SQL text finds nothing.
    struct Case {
        FilterValues values;
        QStringList keys;
    } cases[] = {
        {{{kFrom, QDate(2024, 3, 5)}, {kTo, QDate(2024, 3, 5)}}, {"100000"}},
        {{{kFrom, QDate(2024, 3, 6)}, {kTo, QDate(2024, 3, 6)}}, {"100001"}},
        {{{kFrom, QDate(2024, 3, 5)}}, {"100001", "100000"}},
        {{{kUser, "ali"}}, {"100000"}},
        {{{kUser, "İlker"}}, {"100001"}},
        {{{kBranchCode, "ist"}}, {"100001"}},
        {{{kMemberName, "ayş"}}, {"100001"}},
        {{{kField, QString::fromUtf8("Üyelik Durumu")}}, {"100001"}},
        {{{kField, "Ev Tel"}}, {"100000"}},
        {{{kKind, "Silme"}}, {"100001"}},
        {{{kMemberName, "x' OR 1=1 --"}}, {}},
    };
    for (const Case& c : cases) {
        list.open(c.values, 0, false);
        QStringList keys;
        for (DataSet& q = list.query(); !q.eof(); q.next())
            keys << QString::number(q.value("BLGECMISKODU").toLongLong());
        // If a case fails, the statement that was run is printed with it.
        EXPECT_EQ(keys, c.keys) << list.query().selectSql().join('\n').toStdString();
    }
    // ALANADI holds the caption of the changed column and ISLEMADI the name of the change kind.
    // Both are read from the first row listed.
    list.open({{kKind, "Silme"}}, 0, false);
    EXPECT_EQ(list.query().value("ALANADI").toString(), QString::fromUtf8("Üyelik Durumu"));
    EXPECT_EQ(list.query().value("ISLEMADI").toString(), "Silme");
    EXPECT_EQ(list.countRows(), 1);
    EXPECT_EQ(list.currentMemberKey(), 2);

    // A branch user sees the own branch's changes only, whatever is typed.
    session().HeadOfficeUser = false;
    session().UserBranchCode = "ANK";
    list.open({{kBranchCode, "IST"}}, 0, false);
    EXPECT_EQ(list.query().value("BLGECMISKODU").toLongLong(), 100000);
    EXPECT_EQ(list.countRows(), 1);
}
