// Users logging in from a client workstation, through the private server.
#include "login_fixtures.h"

#include "common/error_table.h"
#include "common/program_version.h"
#include "shell/exception_report.h"
#include "uicore/form_registry.h"
#include "shell/login/login_dialog.h"
#include "shell/login/login_rules.h"
#include "shell/login/user_password.h"
#include "shell/login/user_password_upgrade.h"
#include "shell/login/user_rights.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tervona;
using namespace tervona::test;

namespace {

// On top of the client-mode databases, this adds an AYAR row, two branches, a server account whose
// password includes the process id, and the password-storage upgrade an administrator's login
// would have run.
class ClientLogin : public ClientModeProgram {
protected:
    void SetUp() override
    {
        ClientModeProgram::SetUp();
        // PROG_SURUM is this program's version, so the version check passes. HASSASIYET 2 is what
        // later shows up as MoneyDecimals.
        run(*sysdba, QStringLiteral("INSERT INTO AYAR (BLAYARKODU, SENDIKAADI, PROG_SURUM, HASSASIYET) "
                                    "VALUES (1, 'Birlik', ?, 2)"),
            {ProgramVersion()});
        // Branch 1, ANK/Ankara, is the one a user with no matching PERSONEL row ends up on.
        run(*sysdba, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (1, 'ANK', 'Ankara')"));
        run(*sysdba, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (2, 'IST', 'İstanbul')"));
        // A password the login's box lets through.
        account = std::make_unique<ServerAccount>(*sysdba, QStringLiteral("gizli%1").arg(QCoreApplication::applicationPid()));
        // An administrator has logged in since the database was made.
        asAdministrator([](D_Genel& admin) { UpgradeUserPasswordStorage(admin); });
    }
    // The user's connection is closed first, then the account is removed, and only then does the
    // base class drop the databases.
    void TearDown() override
    {
        genel.Disconnect();
        account.reset();
        ClientModeProgram::TearDown();
    }

    // Leaves exactly one PERSONEL row, key 1, for the account. An empty branch is stored as NULL,
    // not as an empty string.
    void setUserRow(const QString& storedPassword, const QString& type, const QString& branch, const QString& level)
    {
        run(*sysdba, QStringLiteral("DELETE FROM PERSONEL"));
        run(*sysdba,
            QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, USERPWD, ADI, SOYADI, SUBEMERKEZ, SUBEKODU, "
                           "YETKILI_DUZEYI) VALUES (1, ?, ?, 'Ali', 'Veli', ?, ?, ?)"),
            {account->name(), storedPassword, type, branch.isEmpty() ? QVariant() : QVariant(branch), level});
    }

    // Runs work in an administrator's session of its own.
    template <typename Work>
    void asAdministrator(Work work)
    {
        // A separate D_Dosya/D_Genel pair connects as SYSDBA, so the genel under test is never
        // connected by the setup work.
        D_Dosya adminDosya;
        D_Genel admin(adminDosya);
        admin.Connect(ConnectMode::Client, QStringLiteral("SYSDBA"), server.sysdbaPassword);
        work(admin);
        admin.Disconnect();
        // The shared session is reset afterwards, so the login under test starts from a blank
        // state.
        session() = SessionState{};
    }

    // Gives the account its rights as the users window does.
    void grant(const Rights& rights)
    {
        asAdministrator([&](D_Genel& admin) { UserRights(admin).Yetkilendir(account->name(), rights); });
    }

    LoginOutcome logIn()
    {
        LoginRules rules(genel);
        return rules.attempt(account->name(), account->password());
    }

    // Held by pointer so it can be created in SetUp once sysdba exists, and dropped in TearDown
    // before the base class runs.
    std::unique_ptr<ServerAccount> account;
};

// Who the user is comes from the PERSONEL row whose stored password the
// typed one matches: a hash, or the password as an older installation
// stored it. Without such a row the user counts as head office, without
// authorisation, on the first branch.
TEST_F(ClientLogin, PersonelRowDecidesBranchAndAuthority)
{
    // Empty Rights means reading only, which is enough for the login to read the account's
    // PERSONEL row.
    grant({});
    // In "other password" the stored hash of "baska" never matches the typed password, so the row
    // is ignored despite its level "1": head office, not authorised, no name, branch Ankara.
    struct Case {
        const char* what;
        QString stored;
        QString type;
        QString branch;
        QString level;
        bool headOffice;
        bool authorised;
        QString firstName;
        QString branchName;
    } cases[] = {
        {"branch user", HashUserPassword(account->password()), "1", "IST", "0", false, false, "Ali", "İstanbul"},
        {"head office, authorised", HashUserPassword(account->password()), "2", "", "1", true, true, "Ali", "Ankara"},
        {"stored as typed", account->password(), "1", "IST", "0", false, false, "Ali", "İstanbul"},
        {"other password", HashUserPassword("baska"), "1", "IST", "1", true, false, "", "Ankara"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUserRow(c.stored, c.type, c.branch, c.level);
        // Cleared for each case so the empty-dialog check below covers only this login.
        dialogs.clear();
        const LoginOutcome outcome = logIn();
        ASSERT_TRUE(outcome.loggedIn);
        EXPECT_FALSE(outcome.administrator);
        const SessionState& s = session();
        EXPECT_FALSE(s.ServerMode);
        EXPECT_EQ(s.LoginUserName, account->name());
        EXPECT_EQ(s.HeadOfficeUser, c.headOffice);
        EXPECT_EQ(s.AuthorisedUser, c.authorised);
        EXPECT_EQ(s.UserFirstName, c.firstName);
        EXPECT_EQ(s.UserBranchName, c.branchName);
        EXPECT_EQ(s.SpeedBarFile, IniFolder() + QStringLiteral("Speed_") + account->name() + QStringLiteral(".Ini"));
        EXPECT_EQ(genel.MoneyDecimals, 2);
        EXPECT_EQ(outcome.display.branchLabel, QStringLiteral("Şube : ") + c.branchName);
        // The label is the first name, a space, then the last name. With no matching row it ends
        // in a bare space: "Kullanıcı :  ".
        EXPECT_EQ(outcome.display.sessionLabel,
                  QStringLiteral("Kullanıcı : ") + c.firstName + u' ' + (c.firstName.isEmpty() ? "" : "Veli"));
        // A user's union name comes from Ayar_Q, whereas the administrator's comes from Ayar_Ds.
        EXPECT_EQ(outcome.display.unionNameSource, &genel.Ayar_Q);
        for (const auto& [item, visible] : outcome.menuItems) {
            // Only these two of the seven items depend on authorisation; a user never sees the
            // other five.
            const bool authorisedItem = item == QLatin1String("ubeKayt1") || item == QLatin1String("yeNumarasVer1");
            EXPECT_EQ(visible, authorisedItem && c.authorised) << item.toStdString();
        }
        EXPECT_EQ(outcome.menuItems.size(), 7);
        EXPECT_TRUE(dialogs.texts().isEmpty());
        // A user's login leaves no administrator password behind.
        const WorkstationSettings stored = LoadWorkstationSettings();
        EXPECT_EQ(stored.lastUserName, account->name());
        // The user's login leaves no administrator password in the workstation settings.
        EXPECT_TRUE(stored.shiftedAdministratorPassword.isEmpty());
    }
}

TEST_F(ClientLogin, MissingBranchEndsTheAttempt)
{
    grant({});
    // No SUBE row has the code XYZ, so the message names that code.
    setUserRow(HashUserPassword(account->password()), "1", "XYZ", "0");
    const LoginOutcome outcome = logIn();
    EXPECT_FALSE(outcome.loggedIn);
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("XYZ kodlu Şube kaydı bulunamadı.\r\nLütfen yetkilinizle irtibat kurunuz...")});
    // The databases stay connected for the next attempt, which reconnects.
    EXPECT_TRUE(genel.isConnected());
    // An empty speed-bar file shows the session was never filled in.
    EXPECT_TRUE(session().SpeedBarFile.isEmpty());
}

TEST_F(ClientLogin, NewerDatabaseVersionEndsTheAttempt)
{
    grant({});
    setUserRow(HashUserPassword(account->password()), "1", "ANK", "0");
    // The message quotes this stored version without its leading "s", as 5.05.04.
    run(*sysdba, QStringLiteral("UPDATE AYAR SET PROG_SURUM = 's5.05.04'"));
    const LoginOutcome outcome = logIn();
    EXPECT_FALSE(outcome.loggedIn);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].endsWith(QStringLiteral("    Bilgisayarınıza Tervona 5.05.04 sürümünü yükleyiniz...")));
    EXPECT_TRUE(genel.isConnected());
}

// An account without any right cannot even read its own PERSONEL row: the
// login window says the program may not be used, and stays open.
TEST_F(ClientLogin, AccountWithoutRightsIsToldAtLogin)
{
    // No grant is made here, so the account cannot read PERSONEL and the attempt throws
    // NoPermissionSelect instead of returning an outcome.
    setUserRow(HashUserPassword(account->password()), "1", "ANK", "0");
    LoginRules rules(genel);
    const fb::FbError e = errorOf([&] { rules.attempt(account->name(), account->password()); });
    EXPECT_EQ(e.facts().kind, DbErrorKind::NoPermissionSelect);

    LoginDialog form(genel, hooks);
    OpenFormScope open(form.objectName());
    form.show();
    form.EditUser->setText(account->name());
    form.EditPass->setText(account->password());
    // Through the window, the same failure turns into a message, and the form stays visible for
    // another try.
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("TamamBtn")), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Kavrelon Tervona programını kullanmak için yetkiniz yok!..")});
    EXPECT_TRUE(form.isVisible());
}

// Rights are what the server enforces: a user given only reading may read
// and is refused adding; one given adding may add.
TEST_F(ClientLogin, InsertNeedsTheInsertRight)
{
    // Row type "2" with no branch makes the user head office, with level "0".
    setUserRow(HashUserPassword(account->password()), "2", "", "0");
    struct Case {
        const char* what;
        Rights rights;
        bool inserts;
    } cases[] = {
        {"select only", Rights{}, false},
        {"insert given", Rights{false, true, false, false}, true},
    };
    // Each case posts with a fresh key, 101 then 102.
    int key = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grant(c.rights);
        ASSERT_TRUE(logIn().loggedIn);
        DataSet& kurum = genel.Kurum_Ds;
        kurum.open();
        kurum.append();
        kurum.setValue(QStringLiteral("BLKURUMKODU"), ++key);
        kurum.setValue(QStringLiteral("KURUMADI"), QStringLiteral("Kurum %1").arg(key));
        if (c.inserts) {
            kurum.post();
            // The new row is read back through the separate SYSDBA connection, so the post reached
            // the database.
            EXPECT_EQ(column(*sysdba, QStringLiteral("SELECT KURUMADI FROM KURUM WHERE BLKURUMKODU = %1").arg(key)),
                      QStringList{QStringLiteral("Kurum %1").arg(key)});
        } else {
            const fb::FbError e = errorOf([&] { kurum.post(); });
            ErrorContext context;
            context.userFirstName = session().UserFirstName;
            context.userLastName = session().UserLastName;
            // The first and last names in the context make up the user line of the text, here "Ali
            // Veli".
            const auto response = ReportException(std::make_exception_ptr(e), context);
            ASSERT_TRUE(response.has_value());
            EXPECT_EQ(response->row, 10);
            EXPECT_EQ(response->text, QStringLiteral("Kullanıcı Adı   : Ali Veli\r\n"
                                                     "Bilgi Mesajı    : Kayıt eklemek için yetkiniz yok."));
            // Drops the pending append that failed to post before the connection is closed.
            kurum.cancel();
        }
        // Disconnecting makes the next case's login connect again, under the rights just granted.
        genel.Disconnect();
    }
}

// An administrator working from a client logs in with the account of that
// name, in whatever letter case the name box made of it.
TEST_F(ClientLogin, YetkiliFromAClientIsTheAdministrator)
{
    // Held until the test ends, around creating and dropping the server-wide YETKILI account.
    AdministratorAccountLock onlyTestWithYetkili;
    // The server's accounts are shared by every database on it.
    const auto dropAccount = [&] {
        try {
            run(*sysdba, QStringLiteral("DROP USER YETKILI"));
        } catch (const fb::FbError&) {
            // there was none
        }
    };
    dropAccount();
    run(*sysdba, QStringLiteral("CREATE USER YETKILI PASSWORD 'yetki1'"));
    // The destructor runs on any exit from the test, including a failed ASSERT that returns early.
    struct DropAtEnd {
        std::function<void()> drop;
        ~DropAtEnd() { drop(); }
    } dropAtEnd{dropAccount};
    asAdministrator([](D_Genel& admin) { UserRights(admin).Yetkilendir(QStringLiteral("YETKILI"), {false, true, true, true}); });

    LoginRules rules(genel);
    // The name is typed in capitals. The connection's user_name stays YETKILI, while the session
    // shows Yetkili.
    const LoginOutcome outcome = rules.attempt(QStringLiteral("YETKILI"), QStringLiteral("yetki1"));
    ASSERT_TRUE(outcome.loggedIn);
    EXPECT_TRUE(outcome.administrator);
    const SessionState& s = session();
    EXPECT_FALSE(s.ServerMode);
    EXPECT_EQ(genel.Tervona_DB.paramValue(QStringLiteral("user_name")), QStringLiteral("YETKILI"));
    EXPECT_EQ(s.LoginUserName, QStringLiteral("Yetkili"));
    EXPECT_EQ(s.UserFirstName, QStringLiteral("Yetkili"));
    EXPECT_TRUE(s.HeadOfficeUser);
    EXPECT_TRUE(s.AuthorisedUser);
    EXPECT_EQ(s.SpeedBarFile, IniFolder() + QStringLiteral("Speed_YETKILI.Ini"));
    EXPECT_EQ(outcome.display.unionNameSource, &genel.Ayar_Ds);
    for (const auto& [item, visible] : outcome.menuItems)
        EXPECT_TRUE(visible) << item.toStdString();
    // Unlike a user's login, this one stores the administrator password for the workstation.
    EXPECT_EQ(AdministratorPassword(LoadWorkstationSettings()), QStringLiteral("yetki1"));
    EXPECT_TRUE(dialogs.texts().isEmpty());
    // Runs before dropAtEnd's destructor, so the connection is already closed when the account is
    // dropped.
    genel.Disconnect();
}

} // namespace
