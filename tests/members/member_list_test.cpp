// The member list's filter statement and what it lists on a real database.
#include "admin_session.h"

#include "members/member_list.h"
#include "members/member_list_columns.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// A case holds a filter, the user's scope, a sort entry with its reverse flag, and the lines
// expected after the fixed opening.
struct StatementCase {
    const char* name;
    FilterValues values;
    FilterScope scope;
    int sort;
    bool reverse;
    QStringList expectedTail;  // the lines after "WHERE BLUYEKODU>0"
};

// It uses EXPECT rather than ASSERT, so a short statement still gives a (possibly empty) tail and
// its case is still compared.
QStringList tailOf(const QStringList& lines)
{
    EXPECT_GE(lines.size(), 2);
    EXPECT_EQ(lines.value(0), "SELECT * FROM UYE");
    EXPECT_EQ(lines.value(1), "WHERE BLUYEKODU>0");
    return lines.mid(2);
}

TEST(MemberFilterStatement, LinesForEachKindOfField)
{
    // A head-office scope with no branch code of its own.
    const FilterScope office{true, {}};
    // The expected lines follow the builder's own field order, not the order in which values are
    // given; see the UYENO, ISTIFANO, KARARSAYISI ranges. Text is upper-cased the Turkish way ("i"
    // becomes 'İ%'). Blank text, a null date, an unticked box and a number field holding
    // non-digits all add nothing. A branch user's own-branch line replaces any typed branch. Sort
    // 17 is the last of the 18 entries, and 42 falls back to UYENO.
    const StatementCase cases[] = {
        {"nothing filled", {}, office, 0, false, {"ORDER BY UYENO"}},
        {"prefix in Turkish upper case",
         {{"ADI", "ayşe"}, {"SOYADI", "i"}},
         office, 0, false,
         {" AND UPPER(ADI) LIKE('AYŞE%')", " AND UPPER(SOYADI) LIKE('İ%')", "ORDER BY UYENO"}},
        {"equality values",
         {{"SOSYALGUVENLIK", "ssk"}, {"UYEDURUMSEBEP", "ölüm"}, {"KANGRUBU", "0 rh+"}},
         office, 0, false,
         {" AND SOSYALGUVENLIK='SSK'", " AND UPPER(UYEDURUMSEBEP) ='ÖLÜM'", " AND UPPER(KANGRUBU)='0 RH+'",
          "ORDER BY UYENO"}},
        {"blank choice and blank text add nothing",
         {{"SOSYALGUVENLIK", " "}, {"ADI", ""}, {"IL", "   "}},
         office, 0, false, {"ORDER BY UYENO"}},
        {"social security number as typed",
         {{"SOSGUVNO", "ab12"}},
         office, 0, false, {" AND SOSGUVNO='ab12'", "ORDER BY UYENO"}},
        {"number ranges as typed",
         {{"UYENO_BAS", "10"}, {"UYENO_SON", "020"}, {"KARARSAYISI_BAS", "3"}, {"ISTIFANO_SON", "7"}},
         office, 0, false,
         {" AND UYENO>= 10", " AND UYENO<= 020", " AND ISTIFANO<= 7", " AND KARARSAYISI>= 3", "ORDER BY UYENO"}},
        {"a number field with other characters adds nothing",
         {{"UYENO_BAS", "1 OR 1=1"}},
         office, 0, false, {"ORDER BY UYENO"}},
        {"date bounds",
         {{"GRVBASTARIHI_BAS", QDate(2008, 3, 5)}, {"DOGUMTARIHI_SON", QDate(1990, 12, 31)},
          {"ISTIFATARIHI_BAS", QDate()}},
         office, 0, false,
         {" AND GRVBASTARIHI>='5.Mar.2008'", " AND DOGUMTARIHI<='31.Dec.1990'", "ORDER BY UYENO"}},
        {"delegate boxes",
         {{"KONFGYK", true}, {"SENGYK", false}, {"SUBEGYK", true}},
         office, 0, false, {" AND KONFGYK='1'", " AND SUBEGYK='1'", "ORDER BY UYENO"}},
        {"head office branch by name and code",
         {{"SUBEADI", "ank"}, {"SUBEKODU", "an1"}},
         office, 0, false,
         {" AND UPPER(SUBEADI) LIKE('ANK%')", " AND UPPER(SUBEKODU)='AN1'", "ORDER BY UYENO"}},
        {"a branch user always gets the own branch",
         {{"SUBEADI", "İSTANBUL"}, {"SUBEKODU", "IST"}, {"ADI", "A"}},
         {false, "ANK"}, 0, false,
         {"AND SUBEKODU='ANK'", " AND UPPER(ADI) LIKE('A%')", "ORDER BY UYENO"}},
        {"birthdays today",
         {{"DOGUMGUNU", true}},
         office, 0, false,
         {" and extract(month from UYE.DOGUMTARIHI) = extract(month from current_date)",
          " and extract(day from UYE.DOGUMTARIHI) = extract(day from current_date)", "ORDER BY UYENO"}},
        {"last sort entry reversed", {}, office, 17, true, {"ORDER BY OGRENIMDURUMU", " DESC"}},
        {"unknown sort entry falls back to member number", {}, office, 42, false, {"ORDER BY UYENO"}},
        {"quotes are doubled",
         {{"ADI", "o'b"}, {"SOSGUVNO", "1' OR '1'='1"}},
         office, 0, false,
         {" AND UPPER(ADI) LIKE('O''B%')", " AND SOSGUVNO='1'' OR ''1''=''1'", "ORDER BY UYENO"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tailOf(MemberFilterStatement(c.values, c.scope, c.sort, c.reverse)), c.expectedTail) << c.name;
}

TEST(MemberFilterStatement, SortEntriesAndExportSets)
{
    // There are 18 sort entries, and entry 14 sorts by SOSYALGUVENLIK.
    const auto& sorts = MemberSortEntries();
    ASSERT_EQ(sorts.size(), 18u);
    EXPECT_EQ(sorts[0].caption, "Üye No");
    EXPECT_EQ(sorts[14].caption, "Sosyal Güvenlik");
    EXPECT_EQ(sorts[14].line, "ORDER BY SOSYALGUVENLIK");

    EXPECT_EQ(ExcelExportSet().size(), 28);
    // The resigned set has the Excel set's first 24 fields plus four resignation columns. Every
    // exported field has to exist as a list column.
    EXPECT_EQ(IstifaExportSet().mid(0, 24), ExcelExportSet().mid(0, 24));
    EXPECT_EQ(IstifaExportSet().mid(24), QStringList({"ISTIFANO", "ISTIFATARIHI", "ISTIFAFORMNO", "UYEDURUMKODU"}));
    for (const QString& field : ExcelExportSet() + IstifaExportSet()) {
        const auto& columns = MemberListColumns();
        EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&](const ListColumnDef& c) { return c.field == field; }))
            << field.toStdString();
    }
}

TEST(MemberFilterStatement, ClearingKeepsTheBranchAndTheResignedStatus)
{
    // For the head office, clearing leaves no value. A branch user keeps the branch name and code,
    // and the resigned list keeps the status İSTİFA.
    EXPECT_TRUE(ClearedMemberFilter({true, {}}, "ANKARA", "ANK", kMemberListTitle).isEmpty());
    const FilterValues branch = ClearedMemberFilter({false, "ANK"}, "ANKARA", "ANK", kResignedListTitle);
    EXPECT_EQ(branch.value("SUBEADI").toString(), "ANKARA");
    EXPECT_EQ(branch.value("SUBEKODU").toString(), "ANK");
    EXPECT_EQ(branch.value("UYEDURUMU").toString(), "İSTİFA");
}

class MemberListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')");
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'I')");
        // The birthdays are today's day and month in 1980 or tomorrow's in 1981, so only members 2
        // and 5 have a birthday today.
        const QDate today = QDate::currentDate();
        const QString birthday = QString("'%1.%2.1980'").arg(today.day()).arg(today.month());
        const QDate other = today.addDays(1);
        const QString notToday = QString("'%1.%2.1981'").arg(other.day()).arg(other.month());
        member(1, 101, "ANK", "ALİ", "AKTİF", "1", notToday);
        member(2, 102, "ANK", "İLKNUR", "AKTİF", "0", birthday);
        member(3, 103, "IST", "IŞIL", "İSTİFA", "0", notToday);
        member(4, 104, "IST", "O'BRİEN", "AKTİF", "1", notToday);
        member(5, 105, "ANK", "ayla", "İSTİFA", "0", birthday);
        // These two settings appear in every row as SENDIKAADI_C and SENDIKAHIZMETKOLU_C.
        s.exec("UPDATE AYAR SET SENDIKAADI = 'BİRLİK SEN', SENDIKAHIZMETKOLU = '07'");
        s.genel.RefreshSettingsQuery();
    }

    void member(int key, int number, const char* branch, const char* name, const char* status, const char* konf,
                const QString& birth)
    {
        // Quotes in a name are doubled so that O'BRİEN can be inserted. The branch name follows
        // from the code: ANK becomes ANKARA, and anything else becomes İSTANBUL.
        s.exec(QString("INSERT INTO UYE (BLUYEKODU, UYENO, SUBEKODU, SUBEADI, ADI, SOYADI, UYEDURUMU, KONFGYK, "
                       "DOGUMTARIHI) VALUES (%1, %2, '%3', '%4', '%5', 'SOY', '%6', '%7', %8)")
                   .arg(key)
                   .arg(number)
                   .arg(branch, branch == QLatin1String("ANK") ? "ANKARA" : "İSTANBUL",
                        QString::fromUtf8(name).replace("'", "''"), QString::fromUtf8(status), konf, birth));
    }

    // It starts from the first row, so it reads the whole result wherever the cursor was left.
    QStringList names(MemberList& list)
    {
        QStringList out;
        DataSet& q = list.query();
        for (q.first(); !q.eof(); q.next())
            out << q.value("ADI").toString();
        return out;
    }

    AdminSession s;
};

TEST_F(MemberListTest, FiltersListWhatTheyShould)
{
    MemberList list(s.genel);
    struct Case {
        const char* name;
        FilterValues values;
        int sort;
        bool reverse;
        QStringList expected;
    } cases[] = {
        {"everything", {}, 0, false, {"ALİ", "İLKNUR", "IŞIL", "O'BRİEN", "ayla"}},
        {"reverse member number", {}, 0, true, {"ayla", "O'BRİEN", "IŞIL", "İLKNUR", "ALİ"}},
        {"a lists names starting with A in any case", {{"ADI", "a"}}, 0, false, {"ALİ", "ayla"}},
        {"i lists İ, not I", {{"ADI", "i"}}, 0, false, {"İLKNUR"}},
        {"ı lists I", {{"ADI", "ı"}}, 0, false, {"IŞIL"}},
        {"a quote is searched for", {{"ADI", "o'b"}}, 0, false, {"O'BRİEN"}},
        {"resigned", {{"UYEDURUMU", "İSTİFA"}}, 0, false, {"IŞIL", "ayla"}},
        {"delegates", {{"KONFGYK", true}}, 0, false, {"ALİ", "O'BRİEN"}},
        {"member number range", {{"UYENO_BAS", "102"}, {"UYENO_SON", "103"}}, 0, false, {"İLKNUR", "IŞIL"}},
        {"branch by code", {{"SUBEKODU", "IST"}}, 0, false, {"IŞIL", "O'BRİEN"}},
        {"branch by code in small letters", {{"SUBEKODU", "ist"}}, 0, false, {"IŞIL", "O'BRİEN"}},
        {"birthdays today", {{"DOGUMGUNU", true}}, 0, false, {"İLKNUR", "ayla"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.run(c.values, c.sort, c.reverse), c.expected.size()) << c.name;
        EXPECT_EQ(names(list), c.expected) << c.name;
    }
    // Running the filters only reads, so all five members are still there.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE").toInt(), 5);
}

TEST_F(MemberListTest, BranchUserSeesOnlyTheOwnBranch)
{
    session().HeadOfficeUser = false;
    session().UserBranchCode = "IST";
    MemberList list(s.genel);
    FilterValues values{{"SUBEKODU", "ANK"}};
    // The user of IST types ANK, and still gets the two IST members.
    EXPECT_EQ(list.run(values, 0, false), 2);
    EXPECT_EQ(names(list), QStringList({"IŞIL", "O'BRİEN"}));
}

TEST_F(MemberListTest, CalculatedColumnsAndSmsKeys)
{
    MemberList list(s.genel);
    // Only members 1 and 2 are listed. The first has KONFGYK '1', shown as "Evet", and a missing
    // flag is shown empty.
    list.run({{"UYENO_SON", "102"}}, 0, false);
    DataSet& q = list.query();
    q.first();
    EXPECT_EQ(q.value("KONFGYK_STR").toString(), "Evet");
    EXPECT_EQ(q.value("SENGYK_STR").toString(), "");
    EXPECT_EQ(q.value("SENDIKAADI_C").toString(), "BİRLİK SEN");
    EXPECT_EQ(q.value("SENDIKAHIZMETKOLU_C").toString(), "07");
    EXPECT_EQ(q.value("KURUMHIZMETKOLU_C").toString(), "03");
    q.next();
    EXPECT_EQ(q.value("KONFGYK_STR").toString(), "");
    EXPECT_TRUE(list.hasCurrentMember());
    // Building the SMS keys leaves the cursor on the second row.
    EXPECT_EQ(list.memberKeysForSms(), "0,1,2");
    EXPECT_EQ(q.currentRow(), 1);
}

TEST_F(MemberListTest, DatabaseErrorLeavesTheListClosed)
{
    MemberList list(s.genel);
    // The member history's triggers name every column; without them the
    // column can be renamed under the list.
    for (const char* trigger : {"UYE_GECMIS_AI", "UYE_GECMIS_AU", "UYE_GECMIS_AD"})
        s.exec(QStringLiteral("DROP TRIGGER ") + QLatin1String(trigger));
    s.exec("ALTER TABLE UYE ALTER COLUMN OZELKOD1 TO OZELKOD1_X");
    // The filter names OZELKOD1, which no longer exists, so run throws and the query is left
    // inactive with no current member.
    EXPECT_ANY_THROW(list.run({{"OZELKOD1", "X"}}, 0, false));
    EXPECT_FALSE(list.query().isActive());
    EXPECT_FALSE(list.hasCurrentMember());
}

} // namespace
