// The version agreement between this program and the database.
#include "login_fixtures.h"

#include "common/program_version.h"
#include "shell/login/version_agreement.h"

using namespace tervona;
using namespace tervona::test;

namespace {

// Expected text when the database holds a newer version than the program. The versions are shown
// without the leading "s", and the only remedy offered is to install the database's version here.
const QString kNewerDatabase = QStringLiteral(
    "Problem :\r\n"
    "    Server-Client sürüm uyuşmazlığı;\r\n"
    "    Server Bilgisayarda kullanılan sürüm : 5.05.04\r\n"
    "    Client Bilgisayarda kullanılan sürüm : 5.05.03\r\n"
    "\r\n"
    "Çözüm : \r\n"
    "    Bilgisayarınıza Tervona 5.05.04 sürümünü yükleyiniz...");

// When the database holds an older version, two remedies are offered: update the server, or
// install the older version here.
const QString kOlderDatabase = QStringLiteral(
    "Problem :\r\n"
    "    Server-Client sürüm uyuşmazlığı;\r\n"
    "    Server Bilgisayarda kullanılan sürüm : 5.04.03\r\n"
    "    Client Bilgisayarda kullanılan sürüm : 5.05.03\r\n"
    "\r\n"
    "Çözüm : \r\n"
    "    Server Bilgisayara Tervona 5.05.03 sürümünü yükleyiniz veya\r\n"
    "    Bilgisayarınıza Tervona 5.04.03 sürümünü yükleyiniz...");

using VersionAgreement = ServerModeProgram;

// A workstation other than the server works only on a database that the
// same program version last opened as administrator.
TEST_F(VersionAgreement, OnlyTheSameVersionAgrees)
{
    logInAsAdministrator();
    // The expected texts above assume this program version.
    ASSERT_EQ(ProgramVersion(), QStringLiteral("s5.05.03"));
    struct Case {
        QString database;
        bool agrees;
        QString message;
    } cases[] = {
        {QStringLiteral("s5.05.04"), false, kNewerDatabase},
        {QStringLiteral("s5.04.03"), false, kOlderDatabase},
        {QStringLiteral("s5.05.03"), true, QString()},
    };
    // Clearing ServerMode makes this workstation a client, so the versions are compared rather
    // than written.
    session().ServerMode = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.database.toStdString());
        run(genel.Tervona_DB, QStringLiteral("UPDATE AYAR SET PROG_SURUM = ?"), {c.database});
        // Reloads the settings so the check sees the value just written.
        genel.RefreshSettingsQuery();
        dialogs.clear();
        EXPECT_EQ(SurumKontrol(genel), c.agrees);
        EXPECT_EQ(dialogs.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// Server mode: the database takes this program's version.
TEST_F(VersionAgreement, ServerModeGivesTheDatabaseThisVersion)
{
    logInAsAdministrator();
    run(genel.Tervona_DB, QStringLiteral("UPDATE AYAR SET PROG_SURUM = 's5.06.00'"));
    // The settings data set is closed first, and the check still writes the version.
    genel.Ayar_Ds.close();
    EXPECT_TRUE(SurumKontrol(genel));
    EXPECT_TRUE(dialogs.texts().isEmpty());
    // A second connection shows that the new version has been committed.
    auto other = attach(DataFolder() + QStringLiteral("TERVONA.FDB"), QStringLiteral("SYSDBA"), kAdminPassword);
    EXPECT_EQ(column(*other, QStringLiteral("SELECT PROG_SURUM FROM AYAR")), QStringList{ProgramVersion()});
}

TEST(VersionAgreementText, MissingDatabaseVersionCountsAsOlder)
{
    // An empty database version leaves the server version blank. It gets the older-database
    // remedies, naming the program's version.
    const QString text = VersionDisagreementMessage(QString(), QStringLiteral("s5.05.03"));
    EXPECT_TRUE(text.contains(QStringLiteral("Server Bilgisayarda kullanılan sürüm : \r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Server Bilgisayara Tervona 5.05.03 sürümünü yükleyiniz veya")));
}

} // namespace
