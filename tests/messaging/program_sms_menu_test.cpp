// The whole program in a process of its own (the program probe), logged in
// on an office server: the "SMS" menu starts the stand-in gateway with its
// command word and opens the bulk SMS window, whose "Aktar" lists the
// office's members.
#include "own_office_server.h"
#include "program_probe_process.h"
#include "qstring_stream.h"
#include "server_fixtures.h"
#include "stand_in_gateway.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/workstation_settings.h"

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

using namespace tervona;
using namespace tervona::test;

namespace {

const QString kYetkiliPassword = QStringLiteral("yetki9");

} // namespace

TEST(ProgramSmsMenu, MenuStartsTheGatewayAndOpensTheBulkWindow)
{
    OwnServer server;
    TempProgramFolder program;
    QTemporaryDir lockFolder;
    // The office server is set up with the admin tool and this password before anything else
    // connects to it.
    ASSERT_NO_FATAL_FAILURE(InitOfficeServer(QStringLiteral(TERVONA_ADMIN_PATH), server, kYetkiliPassword));
    // A direct SYSDBA connection adds one member with a mobile, so "Aktar" has a row to list. The
    // connection is closed before the program starts.
    auto sysdba = attach(server.name() + QLatin1Char(':') + server.databaseFolder() + QStringLiteral("/TERVONA.FDB"),
                         QStringLiteral("SYSDBA"), server.sysdbaPassword());
    exec(*sysdba, QStringLiteral("INSERT INTO UYE (BLUYEKODU, UYENO, ADI, SOYADI, CEPTEL) "
                                 "VALUES (1, 1, 'AHMET', 'YILMAZ', '0532 123 45 67')"));
    sysdba->close();
    // The program folder is set only while the client settings are saved into it, then cleared
    // again.
    setProgramFolder(program.path());
    ASSERT_TRUE(SaveClientSettings(server));
    setProgramFolder({});
    // The gateway is placed in the program folder before the program starts, so the menu can find
    // it.
    StandInGateway gateway(program.path());

    ProgramProbe station(QStringLiteral(TERVONA_PROGRAM_PROBE), program.path(), lockFolder.path(), kYetkiliPassword);
    ASSERT_TRUE(station.waitFor(QStringLiteral("logged in"))) << station.transcript();
    // Sending "windows" and waiting for its answer makes sure the menu command before it has been
    // handled before the gateway's starts are read.
    station.send(QStringLiteral("menu KalanKontor1"));
    station.send(QStringLiteral("windows"));
    ASSERT_TRUE(station.waitFor(QStringLiteral("windows:"))) << station.transcript();
    // The menu item for the remaining credit starts the gateway with KONTOR.
    EXPECT_EQ(gateway.starts(), QStringList({"KONTOR"})) << station.transcript();
    station.send(QStringLiteral("menu TopluSmsGonder1"));
    ASSERT_TRUE(station.waitFor(QStringLiteral("shown: TopluMesaj_F"))) << station.transcript();
    station.send(QStringLiteral("click Aktar"));
    station.send(QStringLiteral("shot"));
    station.send(QStringLiteral("windows"));
    ASSERT_TRUE(station.waitFor(QStringLiteral("windows:"))) << station.transcript();
    // SIGTERM ends the program, and the test expects it to finish rather than hang.
    station.signal(SIGTERM);
    EXPECT_TRUE(station.ends()) << station.transcript();
}
