// The fifteen statistics on a real database (the embedded engine): each
// entry's query over a small table of members, the branch line of a branch
// user, and the chart's reading of a two-column result.
#include "admin_session.h"

#include "output/statistics_queries.h"

#include <gtest/gtest.h>

using namespace tervona;

namespace {

// The fixture's AdminSession s supplies the database and the shared IstatistikQ data set that
// every query here runs through.
class StatisticsTest : public ::testing::Test {
protected:
    // Inserts ten members keyed 1 to 10: five AKTİF (three ANK, two IST), three İSTİFA (one ANK,
    // two IST), and one each ASKIDA and PASİF. A nullptr value becomes SQL NULL.
    void SetUp() override
    {
        // branch, status, institution, title, sex, education, reason
        const struct {
            const char* branch;
            const char* status;
            const char* institution;
            const char* title;
            const char* sex;
            const char* education;
            const char* reason;
        } members[] = {
            {"ANK", "AKTİF", "MEB", "ÖĞRETMEN", "KADIN", "LİSANS", nullptr},
            {"ANK", "AKTİF", "MEB", "ÖĞRETMEN", "ERKEK", "LİSANS", nullptr},
            {"ANK", "AKTİF", "MEB", "MEMUR", "KADIN", "LİSE", nullptr},
            {"IST", "AKTİF", "ADB", "MEMUR", "ERKEK", nullptr, nullptr},
            {"IST", "AKTİF", nullptr, "MEMUR", nullptr, "LİSE", nullptr},
            {"ANK", "İSTİFA", "MEB", "ÖĞRETMEN", "KADIN", "LİSANS", "EMEKLİLİK"},
            {"IST", "İSTİFA", "ADB", "MEMUR", "ERKEK", "LİSE", "NAKİL"},
            {"IST", "İSTİFA", "ADB", "MEMUR", "ERKEK", "LİSE", "NAKİL"},
            // statuses that count nowhere
            {"ANK", "ASKIDA", "MEB", "ÖĞRETMEN", "KADIN", "LİSANS", nullptr},
            {"IST", "PASİF", "ADB", "MEMUR", "ERKEK", "LİSE", "ÖLÜM"},
        };
        int key = 0;
        // Wraps a value in single quotes, or writes NULL for nullptr.
        auto text = [](const char* v) { return v ? "'" + QString::fromUtf8(v) + "'" : QString("NULL"); };
        for (const auto& m : members) {
            ++key;
            const QString branch = QString::fromLatin1(m.branch);
            // The first arg(key) fills both %1 places, the key and the name Ü<key>. The second
            // call fills %2 to %9 in order, with the branch name ANKARA for ANK and İSTANBUL
            // otherwise.
            s.exec(QString("INSERT INTO UYE (BLUYEKODU, ADI, SUBEKODU, SUBEADI, UYEDURUMU, KURUMADI, UNVANI, CINSIYET, "
                           "OGRENIMDURUMU, UYEDURUMSEBEP) VALUES (%1, 'Ü%1', '%2', '%3', %4, %5, %6, %7, %8, %9)")
                       .arg(key)
                       .arg(branch, branch == "ANK" ? "ANKARA" : "İSTANBUL", text(m.status), text(m.institution),
                            text(m.title), text(m.sex), text(m.education), text(m.reason)));
        }
    }

    // Every row of the entry's result as "a|b|n", in the server's order of
    // the groups' labels.
    QStringList rows(const StatisticsEntry& entry, bool headOffice = true, const QString& branch = {})
    {
        // The session's single IstatistikQ is reused, so it is closed before the new SQL is set in
        // case an earlier query left it open.
        DataSet& q = s.genel.IstatistikQ;
        q.close();
        q.setSelectSql(StatisticsQuery(entry, headOffice, branch));
        q.open();
        q.fetchAll();
        QStringList out;
        for (int r = 0; r < q.fetchedCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q.fieldCount(); ++c)
                cells << q.valueAt(r, c).toString();
            out << cells.join('|');
        }
        // Rows are sorted so the comparison does not depend on the order the database returns
        // them.
        out.sort();
        // Field names are taken before close so a test can check the columns of the last query
        // run.
        lastFields = q.fieldNames();
        q.close();
        return out;
    }

    QStringList lastFields;
    AdminSession s;
};

TEST_F(StatisticsTest, EachEntryOverTheSeededMembers)
{
    // Entries 0 to 7 count the five AKTİF members and entries 8 to 14 the three İSTİFA ones;
    // ASKIDA and PASİF appear in none. For entry 3, MEMUR counts members 3, 4 and 5, and ÖĞRETMEN
    // counts members 1 and 2.
    const std::vector<QStringList> expected = {
        {"|MEMUR|1", "ADB|MEMUR|1", "MEB|MEMUR|1", "MEB|ÖĞRETMEN|2"},
        {"|MEMUR|1", "ERKEK|MEMUR|1", "ERKEK|ÖĞRETMEN|1", "KADIN|MEMUR|1", "KADIN|ÖĞRETMEN|1"},
        {"|LİSE|1", "ERKEK||1", "ERKEK|LİSANS|1", "KADIN|LİSANS|1", "KADIN|LİSE|1"},
        {"MEMUR|3", "ÖĞRETMEN|2"},
        {"|1", "ERKEK|2", "KADIN|2"},
        {"|1", "LİSANS|2", "LİSE|2"},
        {"|1", "ADB|1", "MEB|3"},
        {"ANKARA|3", "İSTANBUL|2"},
        {"ADB|MEMUR|NAKİL|2", "MEB|ÖĞRETMEN|EMEKLİLİK|1"},
        {"ADB|2", "MEB|1"},
        {"ERKEK|NAKİL|2", "KADIN|EMEKLİLİK|1"},
        {"ERKEK|2", "KADIN|1"},
        {"MEMUR|NAKİL|2", "ÖĞRETMEN|EMEKLİLİK|1"},
        {"MEMUR|2", "ÖĞRETMEN|1"},
        {"ANK|ANKARA|1", "IST|İSTANBUL|2"},
    };
    const auto& entries = StatisticsEntries();
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        QStringList want = expected[i];
        // Sorted the same way rows() sorts its result.
        want.sort();
        EXPECT_EQ(rows(entries[i]), want) << entries[i].menuCaption.toStdString();
        // Every result ends with the ADET count column.
        EXPECT_EQ(lastFields.last(), "ADET") << entries[i].menuCaption.toStdString();
    }
    // lastFields now holds the columns of entry 14, the only entry whose columns are checked in
    // full.
    EXPECT_EQ(lastFields, (QStringList{"SUBEKODU", "SUBEADI", "ADET"}));
}

TEST_F(StatisticsTest, TheQueriesLineByLine)
{
    const auto& entries = StatisticsEntries();
    // A head-office query puts WHERE on the status line. A branch user's query ends the first line
    // with WHERE and adds the branch condition in upper case, so ank becomes ANK.
    EXPECT_EQ(StatisticsQuery(entries[4], true, {}),
              (QStringList{"SELECT CINSIYET ,COUNT(*) ADET FROM UYE", "WHERE UYEDURUMU='AKTİF'", "GROUP BY CINSIYET"}));
    EXPECT_EQ(StatisticsQuery(entries[6], false, "ank"),
              (QStringList{"SELECT KURUMADI ,COUNT(*) ADET FROM UYE WHERE", "UYEDURUMU='AKTİF'",
                           " AND UPPER(SUBEKODU)='ANK'", "GROUP BY KURUMADI"}));
    // A quote in the branch code is doubled inside the SQL literal.
    EXPECT_EQ(StatisticsQuery(entries[14], false, "O'X").at(2), " AND UPPER(SUBEKODU)='O''X'");
    EXPECT_EQ(StatisticsQuery(entries[9], true, {}).at(1), "WHERE UYEDURUMU='İSTİFA'");
    EXPECT_EQ(entries[10].title, "Cinsiyete Göre İstafa Dağılımı");
    EXPECT_EQ(entries[12].menuCaption, "Meslek Grpl.Göre İstifa Dağılımı");
    EXPECT_EQ(entries[12].title, "Meslek Gruplarına Göre İstifa Dağılımı");
    // Exactly entries 8 to 14 are the resignation ones.
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].resigned, i >= 8) << i;
}

TEST_F(StatisticsTest, ABranchUserCountsTheOwnBranchOnly)
{
    const auto& entries = StatisticsEntries();
    // Active IST members are 4 and 5, so İSTANBUL counts 2. Active ANK members are 1 (KADIN), 2
    // (ERKEK) and 3 (KADIN), giving ERKEK 1 and KADIN 2. Of the resignations, only member 6 is in
    // ANK.
    EXPECT_EQ(rows(entries[7], false, "IST"), QStringList{"İSTANBUL|2"});
    EXPECT_EQ(rows(entries[4], false, "ANK"), (QStringList{"ERKEK|1", "KADIN|2"}));
    EXPECT_EQ(rows(entries[14], false, "ANK"), QStringList{"ANK|ANKARA|1"});
}

TEST_F(StatisticsTest, TheChartReadsTwoColumnResultsOnly)
{
    const auto& entries = StatisticsEntries();
    DataSet& q = s.genel.IstatistikQ;
    // A closed data set offers no chart.
    EXPECT_FALSE(ChartOffered(q)) << "closed";
    q.setSelectSql(StatisticsQuery(entries[3], true, {}));
    q.open();
    // Entry 3 yields two columns, title and count, which the chart accepts. Each bar takes its
    // label from the first column and its value from the second.
    EXPECT_TRUE(ChartOffered(q));
    const std::vector<ChartBar> bars = ChartBars(q);
    ASSERT_EQ(bars.size(), 2u);
    QStringList read;
    for (const ChartBar& b : bars)
        read << QString("%1=%2").arg(b.label).arg(b.value);
    read.sort();
    EXPECT_EQ(read, (QStringList{"MEMUR=3", "ÖĞRETMEN=2"}));
    q.close();
    // Entry 0 groups by institution and title, so its three columns offer no chart and no bars are
    // read.
    q.setSelectSql(StatisticsQuery(entries[0], true, {}));
    q.open();
    EXPECT_FALSE(ChartOffered(q));
    EXPECT_TRUE(ChartBars(q).empty());
    q.close();
}

} // namespace
