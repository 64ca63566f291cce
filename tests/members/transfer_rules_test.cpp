// Transfers, the transfer list and the change log on a real database (the
// embedded engine): the rules as the card and the lists use them.
#include "admin_session.h"

#include "members/change_log_list.h"
#include "members/member_rules.h"
#include "members/members_module.h"
#include "members/transfer_list.h"
#include "members/transfers_module.h"
#include "reference/reference_module.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Each test starts with three branches and a number counter for each, members 1 and 2 in ANK and
// member 3 in IST, and a head-office user; the reference, members and transfers modules all work
// on the session's shared data sets.
class TransferRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        members.hooks.cardOpen = [] { return true; };  // the dialog is opened from the card
        // The statements are read as UTF-8 because names such as İSTANBUL and DEMİR hold Turkish
        // letters.
        for (const char* sql : {
                 "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')",
                 "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'I')",
                 "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (3, 'IZM', 'İZMİR', 'Z')",
                 "CREATE GENERATOR SUBE_ANK_GEN", "CREATE GENERATOR SUBE_IST_GEN", "SET GENERATOR SUBE_IST_GEN TO 6",
                 "CREATE GENERATOR SUBE_IZM_GEN", "SET GENERATOR UYE_GEN TO 3",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU, UYENO, SUBEUYENO, "
                 "KARARSAYISI, UYEOLUSTARIHI) VALUES (1, 'AHMET', 'YILMAZ', 'ANK', 'ANKARA', 'AKTİF', '1', 11, 'A1', 5, "
                 "'2020-01-02')",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU, UYENO, SUBEUYENO, "
                 "KARARSAYISI, UYEOLUSTARIHI) VALUES (2, 'AYŞE', 'KAYA', 'ANK', 'ANKARA', 'AKTİF', '1', 12, 'A2', 6, "
                 "'2021-03-04')",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU, UYENO, SUBEUYENO, "
                 "KARARSAYISI, UYEOLUSTARIHI) VALUES (3, 'MEHMET', 'DEMİR', 'IST', 'İSTANBUL', 'AKTİF', '1', 13, 'I1', 7, "
                 "'2022-05-06')",
             })
            s.exec(QString::fromUtf8(sql));
        // The settings row is edited and posted, and then RefreshSettingsQuery reads the stored
        // settings again.
        DataSet& a = s.genel.Ayar_Ds;
        a.edit();
        a.setValue("MERKEZNO_DRM", "1");
        a.setValue("MRZKARARNO_DRM", 1);
        a.setValue("KARAR_KULSEKLI", 1);
        a.post();
        s.genel.RefreshSettingsQuery();
        // Every test begins as a head-office user; branchUser switches to a branch.
        headOffice();
    }

    // Head office with no branch code or name; in the lists below such a user sees every branch.
    static void headOffice()
    {
        session().HeadOfficeUser = true;
        session().AuthorisedUser = true;
        session().UserBranchCode.clear();
        session().UserBranchName.clear();
    }
    // Turns the session into a branch user of the given code and takes the branch name from SUBE,
    // since the lists and clearedFilter read both from the session.
    void branchUser(const QString& code)
    {
        session().HeadOfficeUser = false;
        session().UserBranchCode = code;
        DataSet& own = s.genel.Sube_Q;
        own.close();
        own.setSelectSql("SELECT BLSUBEKODU,SUBEADI,SUBEKODU, SUBEOZELKODU FROM SUBE WHERE SUBEKODU='" + code + "'");
        own.open();
        session().UserBranchName = own.value("SUBEADI").toString();
    }

    // The card's member: Uye_Ds on one member, as the card opens it.
    DataSet& onMember(int key)
    {
        // Closed first so the new select text is used when it opens again.
        DataSet& d = s.genel.Uye_Ds;
        d.close();
        d.setSelectSql(QString("SELECT * FROM UYE WHERE BLUYEKODU = %1").arg(key));
        d.open();
        return d;
    }

    // The same three branches as the SUBE rows, in the form the transfer takes them; an unknown
    // code gives an empty TransferBranch.
    static TransferBranch branch(const char* code)
    {
        static const QHash<QString, TransferBranch> all{
            {"ANK", {"ANK", "ANKARA", "A", 1}}, {"IST", {"IST", "İSTANBUL", "I", 2}}, {"IZM", {"IZM", "İZMİR", "Z", 3}}};
        return all.value(QString::fromLatin1(code));
    }

    // Loads the member and queues one answer for the confirmation question; the dialog list is
    // cleared first so the test sees only this transfer's messages.
    bool transfer(int member, const char* to, QDate date, DialogAnswer answer = DialogAnswer::Yes)
    {
        onMember(member);
        s.dialogs.clear();
        s.dialogs.answer(answer);
        return transfers.transfer(branch(to), date);
    }

    // Reads a column expression straight from the table, so it shows what is stored rather than
    // what the data set holds.
    QString row(int member, const char* columns)
    {
        return s.scalar(QString("SELECT %1 FROM UYE WHERE BLUYEKODU = %2").arg(QString::fromLatin1(columns)).arg(member))
            .toString();
    }
    int count(const QString& sql) { return s.scalar(sql).toInt(); }

    // The first names of all rows of a list query, in the query's order.
    QStringList names(DataSet& q)
    {
        QStringList listed;
        q.fetchAll();
        for (int r = 0; r < q.fetchedCount(); ++r)
            listed << q.valueAt(r, q.fieldIndex("ADI")).toString();
        return listed;
    }

    // Declared first, so the session exists before the modules built on s.genel.
    AdminSession s;
    ReferenceModule reference{s.genel};
    MembersModule members{s.genel};
    TransfersModule transfers{s.genel};
};

// Branch code, branch name, branch number, former branch code, former name and transfer date, with
// '-' for each null, as one string per member.
const QString kColumns = "SUBEKODU || '/' || SUBEADI || '/' || COALESCE(SUBEUYENO, '-') || '/' || "
                         "COALESCE(TAYINYERKODU, '-') || '/' || COALESCE(TAYINYERI, '-') || '/' || "
                         "COALESCE(CAST(NAKILTARIHI AS VARCHAR(12)), '-')";
// The values a transfer must keep, plus the branch key; member 1 starts as "11/5/2020-01-02/1".
const char* const kAcceptance = "CAST(UYENO AS INTEGER) || '/' || CAST(KARARSAYISI AS INTEGER) || '/' || "
                                "UYEOLUSTARIHI || '/' || COALESCE(CAST(BLSUBEKODU AS INTEGER), 0)";

} // namespace

// Every refusal is tried on member 1; each must show exactly one message, leave the card in Browse
// and the stored row unchanged.
TEST_F(TransferRulesTest, EachRefusalInItsOrderAndNothingChanges)
{
    struct Case {
        const char* what;
        TransferBranch target;
        QDate date;
        DialogAnswer answer;
        QStringList shown;
    } cases[] = {
        {"no target, no date: the branch is asked for first", {}, {}, DialogAnswer::Yes,
         {"Tayin edilecek şubeyi seçiniz..."}},
        {"no date", branch("IST"), {}, DialogAnswer::Yes, {"Tayin Tarihini Giriniz..."}},
        {"the member's own branch", branch("ANK"), QDate(2024, 5, 6), DialogAnswer::Yes,
         {"Aktif şube ile tayin edilecek şube aynı. Lütfen kontrol ediniz.."}},
        {"the same branch typed in small letters", {"ank", "ANKARA", "A", 1}, QDate(2024, 5, 6), DialogAnswer::Yes,
         {"Aktif şube ile tayin edilecek şube aynı. Lütfen kontrol ediniz.."}},
        {"the question answered No", branch("IST"), QDate(2024, 5, 6), DialogAnswer::No,
         {"Tayin işlemine devam edilsin mi?"}},
    };
    const QString before = row(1, kColumns.toLatin1());
    for (const Case& c : cases) {
        // Reloaded each time so every case starts from the stored row.
        onMember(1);
        s.dialogs.clear();
        s.dialogs.answer(c.answer);
        // The case with "ank" shows that the comparison with the member's own branch ignores
        // letter case.
        EXPECT_FALSE(transfers.transfer(c.target, c.date)) << c.what;
        EXPECT_EQ(s.dialogs.texts(), c.shown) << c.what;
        // A refusal must not leave the member data set in Edit.
        EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse) << c.what;
        EXPECT_EQ(row(1, kColumns.toLatin1()), before) << c.what;
        s.dialogs.clear();
    }
    // IST's counter was set to 6 in SetUp; still 6 means even the declined question came before
    // any number was drawn.
    EXPECT_EQ(s.genel.CurrentKodu("SUBE_IST_GEN"), 6) << "no number drawn for a refused transfer";
}

// Each transfer takes the next value of the target branch's counter, prefixed by that branch's
// special code: IST at 6 gives I7, IZM's first gives Z1, IST again I8, ANK's first A1.
TEST_F(TransferRulesTest, TransfersRewriteTheBranchAndKeepOnlyTheLastOne)
{
    struct Step {
        int member;
        const char* to;
        QDate date;
        QString expected;  // branch/name/number/former code/former name/date
    } steps[] = {
        // the number comes from the target's counter although the member had one
        {1, "IST", QDate(2024, 5, 6), "IST/İSTANBUL/I7/ANK/ANKARA/2024-05-06"},
        // a second transfer keeps only the second previous branch and date
        {1, "IZM", QDate(2024, 9, 1), "IZM/İZMİR/Z1/IST/İSTANBUL/2024-09-01"},
        // back again: a fresh number, the old one is not reused
        {1, "IST", QDate(2025, 1, 2), "IST/İSTANBUL/I8/IZM/İZMİR/2025-01-02"},
        {3, "ANK", QDate(2025, 1, 3), "ANK/ANKARA/A1/IST/İSTANBUL/2025-01-03"},
    };
    for (const Step& st : steps) {
        // transfer reloads the member each step, so member 1's second transfer starts from what
        // the first stored.
        EXPECT_TRUE(transfer(st.member, st.to, st.date)) << st.expected.toStdString();
        // A successful transfer asks once and reports completion once.
        EXPECT_EQ(s.dialogs.texts(), QStringList({"Tayin işlemine devam edilsin mi?", "Tayin işlemi tamamlandı..."}));
        EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse);
        EXPECT_EQ(row(st.member, kColumns.toLatin1()), st.expected);
    }
    // Member 1 ended in IST, so its branch key is 2; member 3, now in ANK, shows 1.
    EXPECT_EQ(row(1, kAcceptance), "11/5/2020-01-02/2")
        << "the head-office number and the acceptance stay; the branch key follows the branch";
    EXPECT_EQ(row(3, kAcceptance), "13/7/2022-05-06/1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 0) << "a transfer writes no change-log row";
    EXPECT_EQ(row(2, kColumns.toLatin1()), "ANK/ANKARA/A2/-/-/-") << "the other member untouched";
}

// The transfer saves through the member rules, which refuse an empty surname; the card is left in
// Edit with the new branch values written but unsaved.
TEST_F(TransferRulesTest, AFailingSaveLeavesTheMemberInEditStateAndARetryFinishesIt)
{
    // A member whose surname is missing cannot be saved by the rules.
    s.exec("UPDATE UYE SET SOYADI = '' WHERE BLUYEKODU = 2");
    // The failed save ends in an exception rather than a false return.
    EXPECT_ANY_THROW(transfer(2, "IST", QDate(2024, 5, 6)));
    DataSet& d = s.genel.Uye_Ds;
    EXPECT_EQ(d.state(), DataSetState::Edit);
    EXPECT_EQ(s.dialogs.texts().last(), "Üyenin soyadını girmediniz.");
    EXPECT_EQ(row(2, kColumns.toLatin1()), "ANK/ANKARA/A2/-/-/-") << "nothing stored";
    EXPECT_EQ(transfers.activeBranch().code, "ANK") << "the branch as stored, not the one being written";

    // The surname is corrected on the data set still in Edit, and the transfer runs again without
    // reloading the member.
    d.setValue("SOYADI", "KAYA");
    s.dialogs.clear();
    s.dialogs.answer(DialogAnswer::Yes);
    // The failed attempt already moved IST's counter from 6 to 7, so the retry draws 8.
    EXPECT_TRUE(transfers.transfer(branch("IST"), QDate(2024, 5, 6)));
    EXPECT_EQ(row(2, kColumns.toLatin1()), "IST/İSTANBUL/I8/ANK/ANKARA/2024-05-06")
        << "the former branch is the stored one; the failed attempt's number is a gap";
}

// Members 1 and 3 move in opposite directions so the list can be checked from both sides; member 2
// never moves.
TEST_F(TransferRulesTest, TheTransferListShowsTransferredMembersByTheUsersView)
{
    ASSERT_TRUE(transfer(1, "IST", QDate(2024, 5, 6)));   // Ankara -> Istanbul
    ASSERT_TRUE(transfer(3, "ANK", QDate(2024, 6, 7)));   // Istanbul -> Ankara
    TransferList list(s.genel);
    struct Case {
        const char* user;  // "" head office, else the branch user's code
        FilterValues values;
        QStringList listed;
    } cases[] = {
        {"", {}, {"AHMET", "MEHMET"}},  // AYŞE was never transferred
        {"ANK", {}, {"MEHMET"}},        // came into Ankara; AHMET left it
        {"IST", {}, {"AHMET"}},
        {"IZM", {}, {}},
        {"ANK", {{"SUBEKODU", "IST"}, {"SUBEADI", "İST"}}, {"MEHMET"}},  // the form cannot widen a branch user's view
        {"", {{"TAYINYERKODU", "ank"}}, {"AHMET"}},
        {"", {{"TAYINYERI", "is"}}, {"MEHMET"}},
        {"", {{"SUBEADI", "an"}}, {"MEHMET"}},
        {"", {{"NAKILTARIHI_BAS", QDate(2024, 6, 1)}}, {"MEHMET"}},
        {"", {{"ADI", "ah'"}}, {}},  // a quote is searched for like any other character
    };
    for (const Case& c : cases) {
        // An empty string stands for the head office.
        if (*c.user)
            branchUser(c.user);
        else
            headOffice();
        // Text filters are uppercased the Turkish way: "is" becomes "İS" and matches İSTANBUL, and
        // "ank" matches the former code ANK.
        list.open(c.values, 0, false);
        EXPECT_EQ(names(list.query()), c.listed) << c.user << " " << c.values.keys().join(',').toStdString();
        // countRows must agree with the rows the query actually fetched.
        EXPECT_EQ(list.countRows(), c.listed.size()) << c.user;
    }
    // For a branch user the cleared filter is already filled with the own branch code and name;
    // for the head office it is empty.
    branchUser("ANK");
    EXPECT_EQ(list.clearedFilter().value("SUBEKODU").toString(), "ANK");
    EXPECT_EQ(list.clearedFilter().value("SUBEADI").toString(), "ANKARA");
    headOffice();
    EXPECT_TRUE(list.clearedFilter().isEmpty());
}

// TransferFilterStatement returns the SELECT line by line: the base query, an always-true key
// condition, the transferred-only condition, one line per filled filter, the sort and an optional
// DESC.
TEST(TransferListStatement, LinesForBothUsersAndTheSort)
{
    FilterValues v{{"SUBEKODU", "ist"}, {"TAYINYERI", "an"}, {"ADI", "i"}, {"UYENO_BAS", "12"}};
    // Head office: the branch code is an exact uppercased match, name fields become prefix LIKEs
    // with "i" uppercased to "İ", and UYENO_BAS becomes ">="; sort entry 2 orders by SOYADI and
    // true adds DESC.
    EXPECT_EQ(TransferFilterStatement(v, {true, {}}, 2, true),
              QStringList({"SELECT * FROM UYE", "WHERE BLUYEKODU>0", " AND  NAKILTARIHI is not null",
                           " AND UPPER(SUBEKODU)='IST'", " AND UPPER(TAYINYERI) LIKE('AN%')",
                           " AND UPPER(ADI) LIKE('İ%')", " AND UYENO>= 12", "ORDER BY SOYADI", " DESC"}));
    // A branch user's own code replaces the typed "ist", with its quote doubled; mid(3, 2) skips
    // the three fixed lines.
    EXPECT_EQ(TransferFilterStatement(v, {false, "O'NE"}, 99, false).mid(3, 2),
              QStringList({" AND UPPER(SUBEKODU)='O''NE'", " AND UPPER(TAYINYERI) LIKE('AN%')"}));
    // fields the transfer list does not offer add nothing
    FilterValues left{{"ISTIFANO_BAS", "1"}, {"KONFGYK", true}, {"BRANSI", "X"}, {"SOSGUVNO", "1"},
                      {"ISTIFATARIHI_BAS", QDate(2020, 1, 1)}, {"DOGUMGUNU", true}};
    // Only the three fixed lines and ORDER BY are left; no DESC since descending is false.
    EXPECT_EQ(TransferFilterStatement(left, {true, {}}, 0, false).size(), 4);
    EXPECT_EQ(TransferListColumns()[5].field, "TAYINYERKODU");
    EXPECT_EQ(TransferListColumns()[4].field, "SUBEADI");
}

TEST_F(TransferRulesTest, TheChangeLogOfTheDayIsListedUnderTheMembersBranchNow)
{
    // Two acceptance changes of one member and one of another, all today.
    DataSet& d = onMember(1);
    // Each post that changes the decision count with a description adds one log row, so the two
    // edits give two rows.
    for (int number : {50, 51}) {
        d.edit();
        d.setValue("KARARSAYISI", number);
        d.setValue("DEGISIKLIKACIKLAMA", QString("DÜZELTME %1").arg(number));
        d.post();
    }
    onMember(2);
    d.edit();
    // Changing member 2's acceptance date logs one more row dated today; with the old row inserted
    // below, the table holds four.
    d.setValue("UYEOLUSTARIHI", QDate(2021, 3, 5));
    d.post();
    s.exec("INSERT INTO DEGISTIRLENLER (BLDGKODU, TARIHI, BLUYKODU, KABULTARIHI, KABULSAYISI) VALUES "
           "(100, DATE '2020-01-01', 2, DATE '2020-01-01', 1)");  // an old change
    ASSERT_EQ(count("SELECT COUNT(*) FROM DEGISTIRLENLER"), 4);

    ChangeLogList log(s.genel);
    // Switches to a branch user and opens that branch's list for today.
    auto today = [&](const char* branchCode) {
        branchUser(branchCode);
        log.openDay(QDate::currentDate());
        return names(log.query());
    };
    EXPECT_EQ(today("ANK"), QStringList({"AHMET", "AHMET", "AYŞE"})) << "two changes, two rows";
    EXPECT_EQ(today("IST"), QStringList());
    // countRows follows the last opened query, here IST's empty day list.
    EXPECT_EQ(log.countRows(), 0);

    // The transfer moves member 1's two changes to IST's day list, since each change is shown
    // under the member's current branch.
    ASSERT_TRUE(transfer(1, "IST", QDate::currentDate()));
    EXPECT_EQ(today("IST"), QStringList({"AHMET", "AHMET"})) << "listed under the branch it is in now";
    EXPECT_EQ(today("ANK"), QStringList({"AYŞE"}));
    // After today("ANK") the count is ANK's single row for AYŞE.
    EXPECT_EQ(log.countRows(), 1);

    // The head office's search over every change.
    headOffice();
    struct Case {
        FilterValues values;
        QStringList listed;
    } cases[] = {
        {{}, {"AHMET", "AHMET", "AYŞE", "AYŞE"}},
        {{{"TARIHI_BAS", QDate::currentDate()}}, {"AHMET", "AHMET", "AYŞE"}},
        {{{"TARIHI_SON", QDate(2020, 12, 31)}}, {"AYŞE"}},
        {{{"KABULTARIHI_BAS", QDate(2021, 3, 5)}, {"KABULTARIHI_SON", QDate(2021, 3, 5)}}, {"AYŞE"}},
        {{{"SUBEKODU", "ist"}}, {"AHMET", "AHMET"}},
        {{{"ADI", "ay"}}, {"AYŞE", "AYŞE"}},
    };
    // TARIHI_BAS today keeps the three new rows, TARIHI_SON at the end of 2020 keeps only the old
    // one, and 2021-03-05 on both acceptance ends finds member 2's correction.
    for (const Case& c : cases) {
        log.open(c.values, 0, false);
        EXPECT_EQ(names(log.query()), c.listed) << c.values.keys().join(',').toStdString();
        EXPECT_EQ(log.countRows(), c.listed.size());
    }
    branchUser("ANK");
    // A branch user's own branch replaces the typed SUBEKODU, so asking for IST still gives ANK's
    // two AYŞE rows.
    log.open({{"SUBEKODU", "IST"}}, 0, false);
    EXPECT_EQ(names(log.query()), QStringList({"AYŞE", "AYŞE"})) << "a branch user's search stays in the own branch";

    // deleting a member takes its changes with it
    onMember(2);
    // Answers the deletion question of the member data set.
    s.dialogs.answer(DialogAnswer::Yes);
    s.genel.Uye_Ds.remove();
    headOffice();
    log.open({}, 0, false);
    // Both of member 2's log rows, the old one included, went with the member.
    EXPECT_EQ(names(log.query()), QStringList({"AHMET", "AHMET"}));
}

TEST(ChangeLogStatement, MemberColumnsQualifiedAndDatesAsDates)
{
    const FilterValues v{{"ADI", "a"}, {"SUBEADI", "an"}, {"TARIHI_BAS", QDate(2008, 3, 5)},
                         {"KABULTARIHI_SON", QDate(2008, 12, 1)}};
    // Member columns are qualified with UYE. and log columns with DEGISTIRLENLER.; date filters
    // become date text such as '5.Mar.2008', and sort entry 1 orders by UYE.ADI.
    EXPECT_EQ(ChangeLogFilterStatement(v, {true, {}}, 1, false),
              QStringList({"SELECT DEGISTIRLENLER.*,UYE.* FROM DEGISTIRLENLER LEFT JOIN UYE ON "
                           "(UYE.BLUYEKODU=DEGISTIRLENLER.BLUYKODU)",
                           "WHERE DEGISTIRLENLER.BLDGKODU>0", " AND UPPER(UYE.SUBEADI) LIKE('AN%')",
                           " AND UPPER(UYE.ADI) LIKE('A%')", " AND DEGISTIRLENLER.KABULTARIHI<='1.Dec.2008'",
                           " AND DEGISTIRLENLER.TARIHI>='5.Mar.2008'", "ORDER BY UYE.ADI"}));
    // A branch user's own code is added as a condition with no form value at all; sort entry 0
    // orders by UYE.UYENO.
    EXPECT_EQ(ChangeLogFilterStatement({}, {false, "ANK"}, 0, true).mid(2),
              QStringList({" AND UYE.SUBEKODU='ANK'", "ORDER BY UYE.UYENO", " DESC"}));
    EXPECT_EQ(ChangeLogSortEntries().size(), 18u);
    // The day statement puts the branch condition before the date, which it writes as
    // '05.03.2008'.
    EXPECT_EQ(ChangeLogDayStatement("ANK", QDate(2008, 3, 5)).mid(1),
              QStringList({"WHERE UYE.SUBEKODU='ANK'", "AND DEGISTIRLENLER.TARIHI='05.03.2008'"}));
}
