// The administrator's login in server mode, on the embedded engine.
#include "login_fixtures.h"

#include "common/error_table.h"
#include "common/ini_file.h"
#include "common/program_version.h"
#include "common/text_rules.h"
#include "shell/login/login_rules.h"
#include "shell/login/user_password.h"

using namespace tervona;
using namespace tervona::test;

namespace {

using AdministratorLogin = ServerModeProgram;

// Whatever is typed as the user name, server mode logs in the
// administrator with the password of the databases.
TEST_F(AdministratorLogin, OpensTheAdministratorSession)
{
    LoginRules rules(genel);
    const LoginOutcome outcome = rules.attempt(QStringLiteral("ALI"), kAdminPassword);

    ASSERT_TRUE(outcome.loggedIn);
    EXPECT_TRUE(outcome.administrator);
    const SessionState& s = session();
    EXPECT_TRUE(s.ServerMode);
    EXPECT_EQ(s.LoginUserName, QStringLiteral("Yetkili"));
    EXPECT_EQ(s.LoginPassword, kAdminPassword);
    EXPECT_EQ(s.UserFirstName, QStringLiteral("Yetkili"));
    EXPECT_TRUE(s.UserLastName.isEmpty());
    EXPECT_TRUE(s.HeadOfficeUser);
    EXPECT_TRUE(s.AuthorisedUser);
    EXPECT_EQ(s.SpeedBarFile, IniFolder() + QStringLiteral("Speed_YETKILI.Ini"));

    // The new database got its AYAR row, with this program's version.
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT PROG_SURUM FROM AYAR")), QStringList{ProgramVersion()});
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT PARABIRIMI FROM AYAR")),
              QStringList{QStringLiteral("Türk Lirası")});
    EXPECT_TRUE(genel.Ayar_Ds.isActive());
    EXPECT_TRUE(genel.Personel_Ds.isActive());
    EXPECT_EQ(genel.Personel_Ds.selectText(), QStringLiteral("SELECT * FROM PERSONEL"));

    EXPECT_EQ(outcome.display.sessionLabel, QStringLiteral("Server - Yetkili"));
    EXPECT_EQ(outcome.display.branchLabel, QStringLiteral("Şube : Merkez"));
    EXPECT_EQ(outcome.display.unionNameSource, &genel.Ayar_Ds);
    QStringList shown;
    for (const auto& [item, visible] : outcome.menuItems) {
        EXPECT_TRUE(visible) << item.toStdString();
        shown << item;
    }
    EXPECT_EQ(shown, LoginControlledMenuItems());
    EXPECT_EQ(shown.size(), 7);

    // What the next start and the backups read back; the file as written.
    IniFile ini;
    ASSERT_TRUE(ini.load(IniFolder() + QStringLiteral("Ayar.Ini")));
    EXPECT_EQ(ini.value(QStringLiteral("Ayar"), QStringLiteral("USERNAME")), QStringLiteral("ALI"));
    EXPECT_EQ(ini.value(QStringLiteral("Ayar"), QStringLiteral("PWDHAT")), QStringLiteral("0"));
    EXPECT_TRUE(ini.contains(QStringLiteral("Ayar"), QStringLiteral("USERPWD")));
    EXPECT_TRUE(ini.value(QStringLiteral("Ayar"), QStringLiteral("USERPWD")).isEmpty());
    EXPECT_EQ(ini.value(QStringLiteral("Ayar"), QStringLiteral("APWD")), ShiftText(kAdminPassword, Shift::Encode));
    EXPECT_EQ(AdministratorPassword(LoadWorkstationSettings()), kAdminPassword);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(AdministratorLogin, WrongPasswordIsRefusedAndNothingIsStored)
{
    LoginRules rules(genel);
    const fb::FbError e = errorOf([&] { rules.attempt(QStringLiteral("ALI"), QStringLiteral("yanlis")); });
    ErrorContext context;
    context.loginFormOpen = true;
    const ErrorResponse response = LookUpErrorTable({e.message(), e.facts(), context});
    EXPECT_EQ(response.text, QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!."));
    EXPECT_FALSE(genel.isConnected());
    EXPECT_TRUE(LoadWorkstationSettings().lastUserName.isEmpty());
    EXPECT_TRUE(session().SpeedBarFile.isEmpty());
}

// A database of an older installation: the passwords of its users were
// stored as typed, in a column too narrow for a hash.
class OlderDatabaseLogin : public ServerModeProgram {
protected:
    void createDatabases() override
    {
        EnsureFolder(DataFolder());
        CreateMainDatabase(DataFolder() + QStringLiteral("TERVONA.FDB"), kAdminPassword,
                           MainDatabaseKind::BeforeUpgrades);
        CreateDocumentsDatabase(DataFolder() + QStringLiteral("DOSYA.FDB"), kAdminPassword);
        auto c = attach(DataFolder() + QStringLiteral("TERVONA.FDB"), QStringLiteral("SYSDBA"), kAdminPassword);
        run(*c, QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, USERPWD) VALUES (1, 'ALI', 'eski1')"));
        run(*c, QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, USERPWD) VALUES (2, 'VELI', '')"));
    }

    int passwordWidth()
    {
        return column(genel.Tervona_DB, QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                                                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                                       "WHERE R.RDB$RELATION_NAME = 'PERSONEL' "
                                                       "AND R.RDB$FIELD_NAME = 'USERPWD'"))
            .value(0)
            .toInt();
    }
};

TEST_F(OlderDatabaseLogin, AdministratorLoginReplacesStoredPasswordsByHashes)
{
    logInAsAdministrator();
    EXPECT_EQ(passwordWidth(), kUserPasswordColumnWidth);
    const QStringList stored = column(genel.Tervona_DB, QStringLiteral("SELECT USERPWD FROM PERSONEL ORDER BY BLPERKODU"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(IsUserPasswordHash(stored[0]));
    EXPECT_TRUE(UserPasswordMatches(stored[0], QStringLiteral("eski1")));
    EXPECT_TRUE(stored[1].isEmpty());
    // The users window sees the wide column.
    EXPECT_EQ(genel.Personel_Ds.fieldByName(QStringLiteral("USERPWD")).size(), kUserPasswordColumnWidth);

    // Hashes are never hashed again.
    genel.Disconnect();
    logInAsAdministrator();
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT USERPWD FROM PERSONEL ORDER BY BLPERKODU")), stored);
    // The other upgrade steps ran as well.
    EXPECT_EQ(column(genel.Tervona_DB, QStringLiteral("SELECT YETKILI_DUZEYI FROM PERSONEL")).size(), 2);
}

// Restore mode lets only the administrator log in; a client user is sent
// away before anything is connected.
TEST(RestoreModeLogin, RefusesEveryoneButTheAdministratorBeforeConnecting)
{
    TempProgramFolder folder;
    setProgramFolder(folder.path());
    WorkstationSettings settings;
    settings.serverMode = false;
    settings.serverName = QStringLiteral("127.0.0.1/1");  // nothing listens there
    ASSERT_TRUE(SaveWorkstationSettings(settings));
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped(dialogs);
    D_Dosya dosya;
    D_Genel genel(dosya);
    session() = SessionState{};
    session().RestoreMode = true;

    LoginRules rules(genel);
    const LoginOutcome refused = rules.attempt(QStringLiteral("ALI"), QStringLiteral("x"));
    EXPECT_TRUE(refused.restoreRefused);
    EXPECT_FALSE(refused.loggedIn);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Geri Yükleme sadece Yetkili Durumunda yapılabilinir...")});
    EXPECT_FALSE(genel.isConnected());

    // The administrator's attempt goes on to connect (and here finds no server).
    const fb::FbError e = errorOf([&] { rules.attempt(QStringLiteral("YETKILI"), QStringLiteral("x")); });
    EXPECT_EQ(e.facts().kind, DbErrorKind::NetworkUnreachable);
    session() = SessionState{};
    setProgramFolder({});
}

} // namespace
