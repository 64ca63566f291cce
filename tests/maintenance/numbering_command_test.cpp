// tervona-admin number-members, and two workstations numbering overlapping
// lists at the same time on the private Firebird server: this process
// through the numbering module, the other as a tervona-admin process.
#include "admin_run.h"
#include "server_fixtures.h"

#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/helpers/row_counting.h"
#include "members/numbering_filter.h"
#include "members/numbering_module.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

class NumberingCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The generator starts at 1000, so the first number handed out is 1001. The tests check
        // the generator value and the numbers given.
        exec(db.connection, "SET GENERATOR UYENO_GEN TO 1000");
        // Every change of a head-office number, to prove none is replaced.
        exec(db.connection, "CREATE TABLE NUMARA_IZI (BLUYEKODU INTEGER, ESKI INTEGER, YENI INTEGER)");
        // The trigger logs each change of UYENO with its old and new value. A log row with ESKI
        // not null would mean a number was overwritten.
        exec(db.connection, "CREATE TRIGGER UYE_NUMARA_IZI FOR UYE AFTER UPDATE AS BEGIN "
                            "IF (NEW.UYENO IS DISTINCT FROM OLD.UYENO) THEN "
                            "INSERT INTO NUMARA_IZI VALUES (NEW.BLUYEKODU, OLD.UYENO, NEW.UYENO); END");
    }

    // Inserts members 1 to count. Keys divisible by 3 go to IST and the rest to ANK. SUBEUYENO is
    // a branch letter plus the key padded to six digits, e.g. key 9 → "I000009" and key 4 →
    // "A000004".
    void seed(int count)
    {
        fb::Transaction t(db.connection);
        fb::Statement st(db.connection, t);
        st.prepare("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, SUBEUYENO, UYEDURUMU) "
                   "VALUES (?, ?, 'DEMİR', ?, ?, ?, 'AKTİF')");
        for (int key = 1; key <= count; ++key) {
            const bool ankara = key % 3 != 0;
            st.setParam(0, key);
            st.setParam(1, QString("ÜYE%1").arg(key));
            st.setParam(2, ankara ? "ANK" : "IST");
            st.setParam(3, ankara ? "ANKARA" : "İSTANBUL");
            st.setParam(4, QString("%1%2").arg(ankara ? "A" : "I").arg(key, 6, 10, QChar('0')));
            st.execute();
        }
        t.commit();
    }
    int count(const QString& sql) { return scalar(db.connection, sql).toInt(); }
    QStringList adminArgs(const QStringList& more) const
    {
        return QStringList{"number-members", "--database", db.address(), "--user", "SYSDBA", "--password",
                           testServer().sysdbaPassword}
               + more;
    }

    ServerDatabase db{"numara", ServerDatabase::Contents::MainDatabase};
};

TEST_F(NumberingCommandTest, BranchAndDryRun)
{
    seed(9);
    // Nine members give ANK keys 1, 2, 4, 5, 7 and 8, six in all; the lower-case "ank" still
    // selects them. The 7 lines are six member rows plus the summary. A dry run writes no number
    // and leaves the generator at 1000.
    const AdminResult dry = runAdmin(adminArgs({"--branch", "ank", "--dry-run"}));
    EXPECT_EQ(dry.status, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.out.count('\n'), 7);
    EXPECT_TRUE(dry.out.endsWith("6 üyeye numara verilecek (deneme: hiçbir şey yazılmadı).\n")) << dry.out.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE UYENO IS NOT NULL"), 0);
    EXPECT_EQ(count("SELECT GEN_ID(UYENO_GEN, 0) FROM RDB$DATABASE"), 1000);

    // The IST keys are 3, 6 and 9. Sorting by branch number in descending order puts key 9 first,
    // so 9 gets 1001, 6 gets 1002 and 3 gets 1003.
    const AdminResult run = runAdmin(adminArgs({"--branch", "IST", "--order", "subeuyeno", "--desc"}));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("9\t1001\tÜYE9 DEMİR\tIST\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("3 üyeye numara verildi, 0 kayıt zaten numaralı olduğundan atlandı.\n"));
    EXPECT_EQ(count("SELECT UYENO FROM UYE WHERE BLUYEKODU = 3"), 1003);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE UYENO IS NOT NULL AND SUBEKODU = 'ANK'"), 0);

    // An unknown sort column and an impossible date (31 February) are both refused with status 2.
    const AdminResult bad = runAdmin(adminArgs({"--order", "YAS"}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith("Bilinmeyen sıralama: YAS")) << bad.err.toStdString();
    const AdminResult badDay = runAdmin(adminArgs({"--joined-from", "31.02.2024"}));
    EXPECT_EQ(badDay.status, 2);
}

TEST_F(NumberingCommandTest, TwoWorkstationsNumberingOverlappingListsAtOnce)
{
    const int members = 600;
    seed(members);

    // The other workstation numbers every member in branch-number order...
    QProcess other;
    other.setProcessChannelMode(QProcess::SeparateChannels);
    // The other workstation is a separate admin process that numbers every member, sorted by
    // SUBEUYENO.
    other.start(QStringLiteral(TERVONA_ADMIN_PATH), adminArgs({"--order", "SUBEUYENO"}));
    ASSERT_TRUE(other.waitForStarted(30000));

    // ...while this one numbers the same members the other way round.
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(db.address());
    genel.Tervona_DB.setParams(loginParams("SYSDBA", testServer().sysdbaPassword));
    genel.Tervona_DB.open();
    DataSet listed(genel.Tervona_DB, genel.Tervona_Tr, "UyeNo_Ds");
    // This workstation's list of members to number is prepared here but opened only after the wait
    // below.
    listed.setSelectSql(NumberingFilterStatement({}, NumberingScope{true, {}}, 7, true));
    // Wait until the other has begun, so that the runs overlap.
    for (int i = 0; i < 600 && count("SELECT COUNT(*) FROM UYE WHERE UYENO IS NOT NULL") == 0; ++i)
        QThread::msleep(10);
    listed.open();
    NumberingModule numbering(genel);
    const NumberingOutcome mine = numbering.run(listed, members);
    listed.close();
    genel.Disconnect();

    ASSERT_TRUE(other.waitForFinished(300000));
    const QString out = QString::fromUtf8(other.readAllStandardOutput());
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    // The other process's result is read from the summary line it prints: how many it numbered and
    // how many it skipped.
    const QRegularExpressionMatch summary =
        QRegularExpression("(\\d+) üyeye numara verildi, (\\d+) kayıt zaten").match(out);
    ASSERT_TRUE(summary.hasMatch()) << out.right(300).toStdString();
    const int theirs = summary.captured(1).toInt();
    std::cout << "this workstation numbered " << mine.numbered << " (skipped " << mine.skipped << "), the other "
              << theirs << " (skipped " << summary.captured(2).toInt() << ")" << std::endl;

    // The two counts add up to 600 and both are non-zero, so the runs overlapped. With no NULL
    // numbers, 600 distinct numbers, and 600 trigger rows all with ESKI null, each member was
    // numbered exactly once and never renumbered.
    EXPECT_EQ(mine.numbered + theirs, members) << "every member numbered once, by one of them";
    EXPECT_GT(mine.numbered, 0);
    EXPECT_GT(theirs, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UYE WHERE UYENO IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT UYENO) FROM UYE"), members) << "no number given twice";
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUMARA_IZI WHERE ESKI IS NOT NULL"), 0) << "no number replaced";
    EXPECT_EQ(count("SELECT COUNT(*) FROM NUMARA_IZI"), members);
}

} // namespace
