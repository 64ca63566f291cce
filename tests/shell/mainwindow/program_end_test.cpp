// How the whole program ends when its database server goes away under a
// running session: a workstation in client mode on a server of the test's
// own, the server restarted or stopped, then the clerk goes on working, or
// the process is told to end. Whatever happens, no window stays, the process
// ends and a new start is not refused.
#include "own_office_server.h"
#include "program_probe_process.h"
#include "server_fixtures.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/workstation_settings.h"
#include "shell/mainwindow/single_instance.h"

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

using namespace tervona;
using namespace tervona::test;

namespace {

const QString kYetkiliPassword = QStringLiteral("yetki9");
const QString kConnectionLost = QStringLiteral("message: Veritabanı ile bağlantı kurulamadı!..");

class ProgramEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lockFolder.isValid());
        ASSERT_NO_FATAL_FAILURE(InitOfficeServer(QStringLiteral(TERVONA_ADMIN_PATH), server, kYetkiliPassword));

        // A branch for the new member: the administrator chooses one first.
        auto sysdba = attach(server.name() + QLatin1Char(':') + server.databaseFolder() + QStringLiteral("/TERVONA.FDB"),
                             QStringLiteral("SYSDBA"), server.sysdbaPassword());
        exec(*sysdba, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU) "
                                     "VALUES (GEN_ID(SUBE_GEN, 1), 'IST', 'ISTANBUL', 'I')"));
        sysdba->close();

        setProgramFolder(program.path());
        ASSERT_TRUE(SaveClientSettings(server));
        setProgramFolder({});
    }

    // A new start would not be refused: nothing holds the program's lock.
    bool guardFree()
    {
        qputenv("TERVONA_LOCK_DIR", lockFolder.path().toLocal8Bit());
        SingleInstanceGuard next;
        const bool free = next.acquire();
        qunsetenv("TERVONA_LOCK_DIR");
        return free;
    }

    OwnServer server;
    TempProgramFolder program;
    QTemporaryDir lockFolder;
};

enum class Loss { Restarted, Stopped };

struct AfterLoss {
    const char* name;
    Loss loss;
    bool cardOpen;           // the member card of a new member is open when the server goes
    QStringList after;       // commands once the server is gone
    int signal;              // sent after those, 0 for none
    bool connectionMessage;  // the clerk is told the connection was lost
};

} // namespace

TEST_F(ProgramEnd, ServerGoneUnderTheSessionEndsTheWholeProgram)
{
    const AfterLoss cases[] = {
        {"\"Yeni Kayıt Ekle\" after a restart", Loss::Restarted, false, {"menu UyeKayit1"}, 0, true},
        {"\"Yeni Kayıt Ekle\" after a stop", Loss::Stopped, false, {"menu UyeKayit1"}, 0, true},
        {"saving the member card that was open", Loss::Restarted, true,
         {"type ADI AHMET", "type SOYADI YILMAZ", "click NavigatorPost"}, 0, true},
        {"SIGTERM with the member card open", Loss::Stopped, true, {}, SIGTERM, false},
        {"SIGTERM after the lost connection was met", Loss::Stopped, false, {"menu UyeKayit1"}, SIGTERM, true},
    };
    for (const AfterLoss& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ProgramProbe station(QStringLiteral(TERVONA_PROGRAM_PROBE), program.path(), lockFolder.path(),
                                 kYetkiliPassword);
            ASSERT_TRUE(station.waitFor(QStringLiteral("logged in"))) << station.transcript();
            if (c.cardOpen) {
                station.send(QStringLiteral("menu UyeKayit1"));
                ASSERT_TRUE(station.waitFor(QStringLiteral("shown: A_SubeAraF"))) << station.transcript();
                station.send(QStringLiteral("click FiltreleBtn"));
                station.send(QStringLiteral("click TamamBtn"));
                ASSERT_TRUE(station.waitFor(QStringLiteral("shown: K_UyeF"))) << station.transcript();
            }
            if (c.loss == Loss::Restarted)
                server.restart();
            else
                server.stop();
            for (const QString& command : c.after)
                station.send(command);
            if (c.signal != 0) {
                if (c.connectionMessage)
                    station.waitFor(kConnectionLost.left(20), 30000);
                station.signal(c.signal);
            }
            ASSERT_TRUE(station.ends()) << "still running:\n" << station.transcript();
            EXPECT_FALSE(station.crashed()) << station.transcript();
            EXPECT_EQ(station.exitCode(), 0) << station.transcript();
            EXPECT_EQ(station.said().contains(kConnectionLost), c.connectionMessage) << station.transcript();
            EXPECT_TRUE(station.said().contains(QStringLiteral("ended 0"))) << station.transcript();
        }
        EXPECT_TRUE(guardFree());
        if (c.loss == Loss::Stopped)
            server.restart();
    }
}
