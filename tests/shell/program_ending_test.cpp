// Ending on a signal, inside one process: the steps that take the place of
// "Kapat" leave no edit saved, no transaction open and no connection
// behind.
#include "admin_session.h"

#include "common/cp1254.h"
#include "common/error_log.h"
#include "shell/program_ending.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// Reads the whole error log and decodes it from code page 1254. A log that is missing or cannot be
// opened gives an empty string, and the second test reads that as nothing having been logged.
QString errorLog()
{
    QFile f(ErrorLogPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return fromCp1254(f.readAll());
}

} // namespace

TEST(ProgramEnding, PendingEditsAreDroppedAndSaidSoAndTheSessionEnds)
{
    AdminSession s;
    s.exec(QStringLiteral("INSERT INTO KURUM (BLKURUMKODU, KURUMADI) VALUES (1, 'ESKİ AD')"));
    // This is a reference to the session's own data set, so after ending it can still be asked
    // whether it is still open.
    DataSet& kurum = s.genel.Kurum_Ds;
    kurum.open();
    kurum.edit();
    kurum.setValue(QStringLiteral("KURUMADI"), QStringLiteral("YENİ AD"));
    s.genel.Uye_Ds.open();
    s.genel.Uye_Ds.insert();
    s.genel.Uye_Ds.setValue(QStringLiteral("BLUYEKODU"), 77);
    // work of the session's transaction that no save committed
    fb::Statement::run(s.genel.Tervona_DB, s.genel.Tervona_Tr,
                       QStringLiteral("INSERT INTO KURUM (BLKURUMKODU, KURUMADI) VALUES (2, 'YARIM')"));
    // The names come back in the order Kurum_Ds then Uye_Ds. The log check below expects the same
    // order, joined with ", ".
    EXPECT_EQ(PendingEdits(s.genel), (QStringList{"Kurum_Ds", "Uye_Ds"}));

    bool closingRan = false;
    // The closing callback stands in for the program's own closing steps. The check inside it
    // proves those steps run while the databases are still connected.
    EndWithoutQuestion(
        s.genel,
        [&] {
            closingRan = true;
            EXPECT_TRUE(s.genel.isConnected()) << "the windows close before the databases";
        },
        QStringLiteral("SIGTERM"));

    EXPECT_TRUE(closingRan);
    EXPECT_FALSE(s.genel.isConnected());
    EXPECT_FALSE(s.genel.dosya().Dosya_DB.isConnected());
    EXPECT_FALSE(kurum.isActive());
    const QString log = errorLog();
    EXPECT_TRUE(log.contains(QStringLiteral("SIGTERM"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Kurum_Ds, Uye_Ds"))) << log.toStdString();

    // Connecting again reads what the database actually holds. Had the edit or the uncommitted
    // insert been saved, the name would be the new one and KURUM would have two rows.
    s.genel.Connect(ConnectMode::Server, QString(), QStringLiteral("geheim"));
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT KURUMADI FROM KURUM WHERE BLKURUMKODU = 1")).toString(),
              QStringLiteral("ESKİ AD"));
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT COUNT(*) FROM KURUM")).toInt(), 1) << "rolled back";
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT COUNT(*) FROM UYE")).toInt(), 0);
}

TEST(ProgramEnding, WithNothingPendingTheLogStaysQuietAndAFailingStepStopsNothing)
{
    AdminSession s;
    // An empty callback means there is no closing step to run, and ending must still disconnect.
    // With no pending edits, nothing is written to the log.
    EndWithoutQuestion(s.genel, {}, QStringLiteral("SIGHUP"));
    EXPECT_FALSE(s.genel.isConnected());
    EXPECT_TRUE(errorLog().isEmpty()) << errorLog().toStdString();

    s.genel.Connect(ConnectMode::Server, QString(), QStringLiteral("geheim"));
    // The closing step throws. The exception's message has to reach the log, and the databases
    // still have to close afterwards.
    EndWithoutQuestion(s.genel, [] { throw std::runtime_error("not yazılamadı"); }, QStringLiteral("SIGINT"));
    EXPECT_FALSE(s.genel.isConnected()) << "the databases close after a failed closing step";
    EXPECT_TRUE(errorLog().contains(QStringLiteral("not yazılamadı"))) << errorLog().toStdString();
}
