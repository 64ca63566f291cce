// The dues list: its statements, and what it lists and sums on a real
// database.
#include "admin_session.h"

#include "members/dues_list.h"
#include "members/payment_months.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// A head-office scope with an empty branch code. The branch case in the statement test uses
// {false, "ANK"}, and that scope forces its own branch condition.
const FilterScope kOffice{true, {}};

// Each condition that DuesConditions yields must appear unchanged in both statements. In the list
// it goes between the join lines and ORDER BY; in the totals it goes between the SUM head and
// GROUP BY. The list rows and the totals therefore always cover the same records.
TEST(DuesStatement, ListAndTotalsShareEveryCondition)
{
    // The conditions are expected in order. Member and branch conditions come before the year,
    // except that the forced branch condition of a branch user leads without a leading space.
    struct Case {
        const char* name;
        FilterValues values;
        FilterScope scope;
        QStringList conditions;
    } cases[] = {
        {"the year alone", {{"ISLEMYILI", "2024"}}, kOffice, {" AND YIL=2024"}},
        {"a month without paid or unpaid adds nothing",
         {{"ISLEMYILI", "2024"}, {"AIDATAYI", "MART"}, {"ODEME", "Hepsi"}}, kOffice, {" AND YIL=2024"}},
        {"paid in March",
         {{"ISLEMYILI", "2024"}, {"AIDATAYI", "MART"}, {"ODEME", "Ödenenler"}}, kOffice,
         {" AND YIL=2024", " AND (coalesce(KES_MAR,0) > 0)"}},
        {"unpaid in August",
         {{"ISLEMYILI", "2024"}, {"AIDATAYI", "AĞUSTOS"}, {"ODEME", "Ödenmenyeler"}}, kOffice,
         {" AND YIL=2024", " AND (coalesce(KES_AGU,0) = 0)"}},
        {"unpaid without a month adds nothing",
         {{"ISLEMYILI", "2024"}, {"AIDATAYI", " "}, {"ODEME", "Ödenmenyeler"}}, kOffice, {" AND YIL=2024"}},
        {"member fields as in the member list, quotes doubled",
         {{"ISLEMYILI", "2024"}, {"ADI", "o'b"}, {"UYENO_BAS", "5"}, {"KONFGYK", true}}, kOffice,
         {" AND UPPER(ADI) LIKE('O''B%')", " AND UYENO>= 5", " AND KONFGYK='1'", " AND YIL=2024"}},
        {"fields the dues list does not offer add nothing",
         {{"ISLEMYILI", "2024"}, {"TCKIMLIKNO", "1"}, {"NAKILTARIHI_BAS", QDate(2020, 1, 1)}, {"DOGUMGUNU", true}},
         kOffice, {" AND YIL=2024"}},
        {"head office branch fields",
         {{"ISLEMYILI", "2024"}, {"SUBEADI", "ank"}, {"SUBEKODU", "ANK"}}, kOffice,
         {" AND UPPER(SUBEADI) LIKE('ANK%')", " AND UPPER(SUBEKODU)='ANK'", " AND YIL=2024"}},
        {"a branch user always gets the own branch",
         {{"ISLEMYILI", "2024"}, {"SUBEKODU", "IST"}}, {false, "ANK"}, {"AND SUBEKODU='ANK'", " AND YIL=2024"}},
    };
    // The sum head ends with a space so the first condition, which starts with " AND", joins it
    // cleanly.
    const QString totalsHead =
        "SELECT O.YIL AS YIL, SUM(O.KES_OCA) AS OCAK,SUM(O.KES_SUB) AS SUBAT,SUM(O.KES_MAR) AS MART,SUM(O.KES_NIS) AS "
        "NISAN,SUM(O.KES_MAY) AS MAYIS,SUM(O.KES_HAZ) AS HAZIRAN,SUM(O.KES_TEM) AS TEMMUZ,SUM(O.KES_AGU) AS "
        "AGUSTOS,SUM(O.KES_EYL) AS EYLUL,SUM(O.KES_EKI) AS EKIM,SUM(O.KES_KAS) AS KASIM,SUM(O.KES_ARA) AS ARALIK "
        "FROM ODEME O, UYE U WHERE U.BLUYEKODU >0 AND U.BLUYEKODU=O.BLUYEKODU ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DuesConditions(c.values, c.scope), c.conditions);
        // Sort index 0 ascending gives the default ORDER BY UYENO.
        EXPECT_EQ(DuesListStatement(c.values, c.scope, 0, false),
                  QStringList({"SELECT * FROM UYE U, ODEME O", "WHERE U.BLUYEKODU >0", "AND U.BLUYEKODU=O.BLUYEKODU"})
                      + c.conditions + QStringList({"ORDER BY UYENO"}));
        EXPECT_EQ(DuesTotalsStatement(c.values, c.scope), QStringList({totalsHead}) + c.conditions
                                                              + QStringList({" GROUP BY O.YIL"}));
    }
}

// Each of these years is rejected: blank, partly non-numeric, or carrying extra SQL. The other
// filter (ADI) still yields no statement, so a bad year never reaches the database.
TEST(DuesStatement, NoYearNoStatement)
{
    for (const char* year : {"", " ", "20a4", "2024 OR 1=1"}) {
        const FilterValues values{{"ISLEMYILI", year}, {"ADI", "A"}};
        EXPECT_TRUE(DuesListStatement(values, kOffice, 0, false).isEmpty()) << year;
        EXPECT_TRUE(DuesTotalsStatement(values, kOffice).isEmpty()) << year;
    }
}

// Two sort cases are covered. Index 2 descending adds " DESC" as its own element. Index 12 lies
// past the ten entries and falls back to ORDER BY UYENO.
TEST(DuesStatement, SortsClearingAndThePaymentChoice)
{
    ASSERT_EQ(DuesSortEntries().size(), 10u);
    EXPECT_EQ(DuesSortEntries()[9].caption, "İstifa Tarihi");
    const FilterValues values{{"ISLEMYILI", "2024"}};
    // mid(4) skips the three join lines and the single year condition, leaving only the ORDER BY
    // part.
    EXPECT_EQ(DuesListStatement(values, kOffice, 2, true).mid(4), QStringList({"ORDER BY SOYADI", " DESC"}));
    EXPECT_EQ(DuesListStatement(values, kOffice, 12, false).mid(4), QStringList({"ORDER BY UYENO"}));

    // With today as 14 August 2024, the cleared filter takes the year from today, leaves the month
    // blank and selects "Hepsi".
    const QDate today(2024, 8, 14);
    const FilterValues office = ClearedDuesFilter(kOffice, "ANKARA", "ANK", today);
    EXPECT_EQ(office.value("ISLEMYILI").toString(), "2024");
    EXPECT_EQ(office.value("AIDATAYI").toString(), "");
    EXPECT_EQ(office.value("ODEME").toString(), "Hepsi");
    // Only a branch scope fills SUBEKODU and SUBEADI. The head office starts without a branch.
    EXPECT_FALSE(office.contains("SUBEKODU"));
    const FilterValues branch = ClearedDuesFilter({false, "ANK"}, "ANKARA", "ANK", today);
    EXPECT_EQ(branch.value("SUBEKODU").toString(), "ANK");
    EXPECT_EQ(branch.value("SUBEADI").toString(), "ANKARA");

    // "Hepsi" needs no month. A paid or unpaid choice takes today's month, so August gives
    // AĞUSTOS.
    EXPECT_EQ(MonthForPaymentChoice("Hepsi", today), "");
    EXPECT_EQ(MonthForPaymentChoice("Ödenenler", today), "AĞUSTOS");
    EXPECT_EQ(MonthForPaymentChoice("Ödenmenyeler", today), "AĞUSTOS");
    // The month choices start with one blank entry, followed by twelve more.
    EXPECT_EQ(DuesMonthChoices().size(), 13);
    EXPECT_EQ(DuesMonthChoices().first(), "");
}

// The columns are checked by position from SOYADI, since SOYADI anchors the block of year, total
// and twelve month columns. KES_OCA sits at surname + 3, so the twelfth month, KES_ARA, is at
// surname + 3 + 11 = surname + 14.
TEST(DuesColumns, MemberColumnsWithTheYearAfterTheSurname)
{
    QStringList fields;
    for (const ListColumnDef& c : DuesListColumns())
        fields << c.field;
    const int surname = fields.indexOf("SOYADI");
    ASSERT_GE(surname, 0);
    EXPECT_EQ(fields.mid(surname + 1, 4), QStringList({"YIL", "TOPLAM", "KES_OCA", "KES_SUB"}));
    EXPECT_EQ(fields.at(surname + 14), "KES_ARA");
    // These member-list columns are expected to be absent from the dues list.
    for (const char* gone : {"SENDIKAADI_C", "YASANO", "ISADRES", "NAKILTARIHI", "KONFGYK_STR", "SUBEGYK_STR"})
        EXPECT_FALSE(fields.contains(gone)) << gone;
    EXPECT_EQ(fields.first(), "UYENO");
    EXPECT_EQ(DuesListColumns()[size_t(surname + 4)].caption, "Kes.Şubat");
    EXPECT_EQ(DuesListColumns()[size_t(fields.indexOf("TAYINYERI"))].caption, "Tayin Yeri");
}

// The fixture has two branches and five members whose BLUYEKODU equals UYENO. O'BRİEN (4, IST) has
// two 2024 payment rows. ZEYNEP (5) has only a 2023 row, and member 2 pays 0 rather than NULL in
// January.
class DuesListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The branch rows are inserted before the members, which carry the matching SUBEKODU and
        // SUBEADI.
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (1, 'ANK', 'ANKARA', 'A')");
        s.exec("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) VALUES (2, 'IST', 'İSTANBUL', 'I')");
        member(1, "ANK", "ALİ");
        member(2, "ANK", "AYŞE");
        member(3, "ANK", "MEHMET");
        member(4, "IST", "O'BRİEN");
        member(5, "ANK", "ZEYNEP");
        // The amounts are SQL literal text, so "NULL" stores a null rather than a string.
        payment(1, 1, 2024, "100", "NULL", "12.5");
        payment(2, 2, 2024, "0", "50", "NULL");
        payment(3, 3, 2024, "NULL", "NULL", "7");
        payment(4, 4, 2024, "70", "20", "NULL");
        payment(5, 4, 2024, "30", "NULL", "1");
        payment(6, 5, 2023, "10", "10", "10");
    }

    // Each member gets the same surname 'SOY', and the branch name is derived from the code. The
    // name's quotes are doubled so O'BRİEN fits inside the literal.
    void member(int key, const char* branch, const char* name)
    {
        s.exec(QString("INSERT INTO UYE (BLUYEKODU, UYENO, SUBEKODU, SUBEADI, ADI, SOYADI) VALUES (%1, %1, '%2', '%3', "
                       "'%4', 'SOY')")
                   .arg(key)
                   .arg(branch, branch == QLatin1String("ANK") ? "ANKARA" : "İSTANBUL",
                        QString::fromUtf8(name).replace("'", "''")));
    }
    // Only January, February and December are written here. The totals test expects MART to sum to
    // NULL.
    void payment(int key, int memberKey, int year, const char* jan, const char* feb, const char* dec)
    {
        s.exec(QString("INSERT INTO ODEME (BLODKODU, BLUYEKODU, YIL, KES_OCA, KES_SUB, KES_ARA) VALUES (%1, %2, %3, "
                       "%4, %5, %6)")
                   .arg(key)
                   .arg(memberKey)
                   .arg(year)
                   .arg(jan, feb, dec));
    }

    // The names are read from the first row to eof, in the list's sort order. This leaves the
    // cursor at the end.
    QStringList names(DuesList& list)
    {
        QStringList out;
        DataSet& q = list.query();
        for (q.first(); !q.eof(); q.next())
            out << q.value("ADI").toString();
        return out;
    }

    // The totals must be the sums over the listed rows, month by month,
    // with the year total over all twelve.
    void expectTotalsMatchTheRows(DuesList& list)
    {
        DataSet& q = list.query();
        DataSet& t = list.totals();
        std::array<double, 12> sums{};
        std::array<bool, 12> any{};
        double yearTotal = 0;
        for (q.first(); !q.eof(); q.next()) {
            for (size_t m = 0; m < 12; ++m) {
                const QVariant v = q.value(PaymentMonths()[m].column);
                if (!v.isNull()) {
                    sums[m] += v.toDouble();
                    any[m] = true;
                }
            }
            yearTotal += q.value("TOPLAM").toDouble();
        }
        // An empty list must pair with empty totals, since GROUP BY over no rows yields no group.
        if (q.isEmpty()) {
            EXPECT_TRUE(t.isEmpty());
            return;
        }
        ASSERT_FALSE(t.isEmpty());
        t.first();
        for (size_t m = 0; m < 12; ++m) {
            const QVariant v = t.value(PaymentMonths()[m].sumName);
            EXPECT_EQ(v.isNull(), !any[m]) << m;
            EXPECT_DOUBLE_EQ(v.toDouble(), sums[m]) << m;
        }
        EXPECT_DOUBLE_EQ(t.value("YILTOPLAM").toDouble(), yearTotal);
        // The filter fixes one year, so there is exactly one group row.
        t.next();
        EXPECT_TRUE(t.eof()) << "one year, one line of totals";
    }

    AdminSession s;
};

// The rows follow UYENO order. For unpaid January, coalesce turns AYŞE's 0 and MEHMET's NULL into
// matches, while ZEYNEP has no 2024 row at all. For unpaid February, only O'BRİEN's second row
// (NULL) matches, because his first row holds 20.
TEST_F(DuesListTest, PaidAndUnpaidAndTotalsOfTheListedRows)
{
    DuesList list(s.genel);
    struct Case {
        const char* name;
        FilterValues values;
        QStringList expected;
    } cases[] = {
        {"every row of the year, two rows of one member both",
         {{"ISLEMYILI", "2024"}}, {"ALİ", "AYŞE", "MEHMET", "O'BRİEN", "O'BRİEN"}},
        {"paid in January", {{"ISLEMYILI", "2024"}, {"AIDATAYI", "OCAK"}, {"ODEME", "Ödenenler"}},
         {"ALİ", "O'BRİEN", "O'BRİEN"}},
        {"unpaid in January: NULL and 0, not the member without a row",
         {{"ISLEMYILI", "2024"}, {"AIDATAYI", "OCAK"}, {"ODEME", "Ödenmenyeler"}}, {"AYŞE", "MEHMET"}},
        {"unpaid in February", {{"ISLEMYILI", "2024"}, {"AIDATAYI", "ŞUBAT"}, {"ODEME", "Ödenmenyeler"}},
         {"ALİ", "MEHMET", "O'BRİEN"}},
        {"another year", {{"ISLEMYILI", "2023"}}, {"ZEYNEP"}},
        {"a year without rows", {{"ISLEMYILI", "2019"}}, {}},
        {"a quote typed into a name is searched for", {{"ISLEMYILI", "2024"}, {"ADI", "o'b"}},
         {"O'BRİEN", "O'BRİEN"}},
        {"by branch", {{"ISLEMYILI", "2024"}, {"SUBEKODU", "ANK"}}, {"ALİ", "AYŞE", "MEHMET"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // run returns the number of listed rows.
        EXPECT_EQ(list.run(c.values, 0, false), c.expected.size());
        EXPECT_EQ(names(list), c.expected);
        expectTotalsMatchTheRows(list);
    }
    // January sums to 100 + 0 + 70 + 30 = 200, with MEHMET's NULL skipped. The year total is 112.5
    // + 50 + 7 + 90 + 31 = 290.5.
    list.run({{"ISLEMYILI", "2024"}}, 0, false);
    DataSet& t = list.totals();
    t.first();
    EXPECT_EQ(t.value("YIL").toInt(), 2024);
    EXPECT_DOUBLE_EQ(t.value("OCAK").toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(t.value("YILTOPLAM").toDouble(), 290.5);
    EXPECT_TRUE(t.value("MART").isNull());
}

TEST_F(DuesListTest, BranchUserListAndTotalsCoverTheOwnBranchOnly)
{
    // The global session is switched to an IST branch user before the list is built.
    session().HeadOfficeUser = false;
    session().UserBranchCode = "IST";
    DuesList list(s.genel);
    // The ANK branch typed into the filter is overridden by the user's own branch IST, leaving
    // O'BRİEN's two rows. January then sums to 70 + 30 = 100.
    EXPECT_EQ(list.run({{"ISLEMYILI", "2024"}, {"SUBEKODU", "ANK"}}, 0, false), 2);
    EXPECT_EQ(names(list), QStringList({"O'BRİEN", "O'BRİEN"}));
    expectTotalsMatchTheRows(list);
    list.totals().first();
    EXPECT_DOUBLE_EQ(list.totals().value("OCAK").toDouble(), 100.0);
}

TEST_F(DuesListTest, NoYearListsNothingAndTheCurrentRowOpensTheMember)
{
    DuesList list(s.genel);
    // Without a year, run returns -1 and opens neither dataset, so no current member exists.
    EXPECT_EQ(list.run({{"ADI", "A"}}, 0, false), -1);
    EXPECT_FALSE(list.query().isActive());
    EXPECT_FALSE(list.totals().isActive());
    EXPECT_FALSE(list.hasCurrentMember());

    // Sorting UYENO descending puts member 4 first, as ZEYNEP has no 2024 row. The current key
    // comes from the member, not from BLODKODU 4 or 5.
    list.run({{"ISLEMYILI", "2024"}}, 0, true);
    EXPECT_EQ(list.currentMemberKey(), 4.0) << "the member's key, not the payment row's";
    const double total = list.query().value("TOPLAM").toDouble();
    // Member 4's two rows are equal in UYENO, so either may come first. That gives a total of 70 +
    // 20 = 90 or 30 + 1 = 31.
    EXPECT_TRUE(total == 90.0 || total == 31.0) << total;
    // With this display format set, 1234.5 is expected as "1.234,50".
    s.genel.MoneyDisplayFormat = ",0.00;-,0.00";
    EXPECT_EQ(list.amountText(1234.5), "1.234,50");
}

TEST_F(DuesListTest, DatabaseErrorLeavesBothClosed)
{
    DuesList list(s.genel);
    // The member history's triggers name every column; without them the
    // column can be renamed under the list.
    for (const char* trigger : {"UYE_GECMIS_AI", "UYE_GECMIS_AU", "UYE_GECMIS_AD"})
        s.exec(QStringLiteral("DROP TRIGGER ") + QLatin1String(trigger));
    // After the rename, a condition on OZELKOD1 fails when the statement runs. The run must then
    // throw and leave both the list and the totals closed.
    s.exec("ALTER TABLE UYE ALTER COLUMN OZELKOD1 TO OZELKOD1_X");
    EXPECT_ANY_THROW(list.run({{"ISLEMYILI", "2024"}, {"OZELKOD1", "X"}}, 0, false));
    EXPECT_FALSE(list.query().isActive());
    EXPECT_FALSE(list.totals().isActive());
}

} // namespace
