// An office on one Firebird server: the server prepared with
// "tervona-admin server-init", the administrator and a user working from
// two client workstations.
#include "own_office_server.h"
#include "server_fixtures.h"
#include "temp_program_folder.h"

#include "common/folders.h"
#include "common/program_version.h"
#include "common/scripted_dialogs.h"
#include "common/workstation_settings.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "data/generator_usage.h"
#include "members/members_module.h"
#include "reference/reference_module.h"
#include "shell/login/login_rules.h"
#include "shell/login/users_module.h"
#include "shell/exception_report.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>

using namespace tervona;
using namespace tervona::test;

namespace {

const QString kYetkiliPassword = QStringLiteral("yetki9");
const QString kUserPassword = QStringLiteral("ayse1");

// One workstation: its own sessions on the office's databases, with the
// rules the windows would install.
struct Workstation {
    // Disconnecting here means a Workstation going out of scope gives up its main session before
    // the next one logs in.
    ~Workstation() { genel.Disconnect(); }

    // A new LoginRules is built on this workstation's genel for each attempt, and its outcome is
    // returned. A refused attempt throws fb::FbError, as the server-mode test catches.
    LoginOutcome logIn(const QString& user, const QString& password)
    {
        LoginRules rules(genel);
        return rules.attempt(user, password);
    }

    void addBranch(const QString& code, const QString& special)
    {
        // Opens the branch dataset only on first use, then inserts and posts one row. The name is
        // derived from the code, so "IST" is saved as "IST ŞUBESİ" with special code "I".
        DataSet& ds = genel.Sube_Ds;
        if (!ds.isActive())
            ds.open();
        ds.insert();
        ds.setValue("SUBEKODU", code);
        ds.setValue("SUBEADI", code + QStringLiteral(" ŞUBESİ"));
        ds.setValue("SUBEOZELKODU", special);
        ds.post();
    }

    void addMember(const QString& name, const QString& branch)
    {
        // A head-office clerk chooses the new member's branch first.
        members.hooks.chooseBranch = [this, branch] {
            genel.SubeAra_Q.close();
            genel.SubeAra_Q.setSelectSql(QStringLiteral("SELECT * FROM SUBE WHERE SUBEKODU = ") + SqlText(branch));
            genel.SubeAra_Q.open();
            return true;
        };
        DataSet& ds = genel.Uye_Ds;
        if (!ds.isActive())
            ds.open();
        ds.insert();
        ds.setValue("ADI", name);
        ds.setValue("SOYADI", QStringLiteral("ÇELİK"));
        ds.setValue("SUBEKODU", branch);
        ds.post();
    }

    void addInstitution(const QString& name)
    {
        DataSet& ds = genel.Kurum_Ds;
        if (!ds.isActive())
            ds.open();
        ds.insert();
        ds.setValue("KURUMADI", name);
        ds.post();
    }

    // A user of the branch made through the users rules, with the rights
    // toggled, as "Personel Kayıt" saves it.
    void addUser(const QString& name, const QString& password, const QString& branch,
                 std::initializer_list<RightsColumn> rights)
    {
        // A UsersModule is made and started for each user. The typed password is set before the
        // post, and each listed right is toggled once.
        UsersModule users(genel);
        users.start();
        DataSet& ds = users.dataSet();
        ds.insert();
        ds.setValue("USERNAME", name);
        ds.setValue("ADI", QStringLiteral("Ayşe"));
        ds.setValue("SOYADI", QStringLiteral("Yılmaz"));
        ds.setValue("SUBEMERKEZ", QStringLiteral("1"));
        ds.setValue("SUBEKODU", branch);
        ds.setValue("YETKILI_DUZEYI", QStringLiteral("1"));
        users.setTypedPassword(password);
        for (RightsColumn right : rights)
            users.toggle(right);
        ds.post();
    }

    // Declared in construction order, because genel takes dosya and both modules take genel.
    // Destruction runs the other way, after the destructor has disconnected genel.
    D_Dosya dosya;
    D_Genel genel{dosya};
    // No window is open: the rules run as they do behind closed cards.
    ReferenceModule reference{genel};
    MembersModule members{genel};
};

class OfficeServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from an empty session and its own temporary program folder, so one
        // test's saved workstation settings do not reach another.
        session() = SessionState{};
        setProgramFolder(program.path());
        // A uniquely named folder under the server's database directory holds this test's
        // databases.
        folder = server.dbDir + QStringLiteral("/office-") + uniqueTag();
        ASSERT_TRUE(QDir().mkpath(folder));
        // Firebird's host/port form: host dbhost and port 3051, for example, give "dbhost/3051".
        serverName = QStringLiteral("%1/%2").arg(server.host).arg(server.port);
        // The account name carries the unique tag, so two runs on one server never make the same
        // account.
        userName = QStringLiteral("AYSE_") + uniqueTag().toUpper();
    }
    void TearDown() override
    {
        // Both layouts are tried: the databases directly in folder, and in its Data subfolder as
        // the server-mode test makes them. A file that does not exist is skipped.
        for (const QString& file : {QStringLiteral("/TERVONA.FDB"), QStringLiteral("/DOSYA.FDB"),
                                    QStringLiteral("/Data/TERVONA.FDB"), QStringLiteral("/Data/DOSYA.FDB")}) {
            if (!QFileInfo::exists(folder + file))
                continue;
            auto sysdba = attach(ServerDatabase::addressOf(server, folder + file), QStringLiteral("SYSDBA"),
                                 server.sysdbaPassword);
            // Firebird keeps accounts on the server, not in the database, so SYSDBA drops them
            // before the database. An FbError here means the account was never made or is already
            // gone.
            for (const QString& account : {userName, QStringLiteral("YETKILI")}) {
                try {
                    exec(*sysdba, QStringLiteral("DROP USER ") + account);
                } catch (const fb::FbError&) {
                    // not made, or dropped already
                }
            }
            sysdba->dropDatabase();
        }
        QDir(folder).removeRecursively();
        setProgramFolder({});
        session() = SessionState{};
    }

    // Runs the admin tool and waits up to 120000 ms (two minutes). A different exit status fails
    // the test and prints the tool's stderr; stdout is returned for the caller to check.
    QString runAdmin(const QStringList& args, int expectedStatus = 0)
    {
        QProcess p;
        p.start(QStringLiteral(TERVONA_ADMIN_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), expectedStatus) << QString::fromUtf8(p.readAllStandardError()).toStdString();
        return out;
    }

    // A SYSDBA connection to TERVONA.FDB in the given folder, used to read what the workstations
    // wrote regardless of their rights.
    std::unique_ptr<fb::Connection> sysdbaOn(const QString& databaseFolder)
    {
        return attach(ServerDatabase::addressOf(server, databaseFolder + QStringLiteral("/TERVONA.FDB")),
                      QStringLiteral("SYSDBA"), server.sysdbaPassword);
    }

    std::unique_ptr<fb::Connection> sysdbaOnMain()
    {
        return attach(ServerDatabase::addressOf(server, folder + QStringLiteral("/TERVONA.FDB")),
                      QStringLiteral("SYSDBA"), server.sysdbaPassword);
    }

    // Declared first, so it is constructed before every other member and destroyed after them.
    AdministratorAccountLock onlyTestWithYetkili;
    TestServer server = testServer();
    TempProgramFolder program;
    QString folder;
    QString serverName;
    QString userName;
    // Records each message text. scoped is declared after it, so scoped is destroyed while dialogs
    // still exists.
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
};

} // namespace

// server-init prepares the databases and the administrator's account; the
// administrator logs in from a client, makes branches and a user with
// rights; the user, on another workstation, saves members, a branch and a
// lookup with real keys and numbers, also in a branch made after the user.
TEST_F(OfficeServer, ServerInitThenAdministratorAndUserWorkFromClients)
{
    // server-init prints the server name and database folder it used; both must appear in its
    // output.
    const QString said = runAdmin({"server-init", "--server", serverName, "--folder", folder, "--sysdba-password",
                                   server.sysdbaPassword, "--password", kYetkiliPassword});
    EXPECT_TRUE(said.contains(QStringLiteral("Server Adı        : ") + serverName)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Veri tabanı yolu  : ") + folder)) << said.toStdString();
    // A second server-init on an already prepared folder must end with status 2.
    runAdmin({"server-init", "--server", serverName, "--folder", folder, "--sysdba-password", server.sysdbaPassword,
              "--password", kYetkiliPassword},
             2);

    // Client mode pointed at the office server; each Workstation below logs in with these saved
    // settings.
    WorkstationSettings settings;
    settings.serverMode = false;
    settings.serverName = serverName;
    settings.databaseFolder = folder;
    ASSERT_TRUE(SaveWorkstationSettings(settings));

    Workstation a;
    LoginOutcome outcome = a.logIn(QStringLiteral("YETKILI"), kYetkiliPassword);
    ASSERT_TRUE(outcome.loggedIn);
    EXPECT_TRUE(outcome.administrator);
    EXPECT_EQ(outcome.display.sessionLabel, QStringLiteral("Client - Yetkili"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();
    // After the administrator's login, AYAR.PROG_SURUM must hold this program's version.
    EXPECT_EQ(scalar(a.genel.Tervona_DB, QStringLiteral("SELECT PROG_SURUM FROM AYAR")).toString(), ProgramVersion());

    a.addBranch(QStringLiteral("IST"), QStringLiteral("I"));
    a.addUser(userName, kUserPassword, QStringLiteral("IST"), {RightsColumn::Insert, RightsColumn::Edit});
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(" Yetkiler düzenlenmiştir.")});
    // Cleared so that the emptiness check after user b's work covers b alone.
    dialogs.clear();
    // Made after the user: its counter is the user's to draw from too.
    a.addBranch(QStringLiteral("ANK"), QStringLiteral("A"));

    // A second workstation with its own connections, as a second client machine would have.
    Workstation b;
    outcome = b.logIn(userName, kUserPassword);
    ASSERT_TRUE(outcome.loggedIn);
    EXPECT_FALSE(outcome.administrator);
    EXPECT_EQ(session().UserBranchCode, QStringLiteral("IST"));
    // A member number is the branch's special code followed by a count for that branch. The three
    // IST members get I1, I2 and I3, the ANK member A1, and the IZM member Z1, as the query below
    // checks.
    for (int i = 0; i < 3; ++i)
        b.addMember(QStringLiteral("ÜYE %1").arg(i), QStringLiteral("IST"));
    b.addMember(QStringLiteral("ANKARALI"), QStringLiteral("ANK"));
    b.addInstitution(QStringLiteral("MİLLİ EĞİTİM"));
    // The user makes a branch too, then draws a member number in it.
    b.addBranch(QStringLiteral("IZM"), QStringLiteral("Z"));
    b.addMember(QStringLiteral("İZMİRLİ"), QStringLiteral("IZM"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();

    auto sysdba = sysdbaOnMain();
    EXPECT_EQ(column(*sysdba, QStringLiteral("SELECT SUBEUYENO FROM UYE ORDER BY BLUYEKODU")),
              (QStringList{"I1", "I2", "I3", "A1", "Z1"}));
    // Five members with five distinct positive keys, so each save drew its own key.
    EXPECT_EQ(column(*sysdba, QStringLiteral("SELECT COUNT(DISTINCT BLUYEKODU) FROM UYE WHERE BLUYEKODU > 0")),
              QStringList{"5"});
    EXPECT_EQ(column(*sysdba, QStringLiteral("SELECT COUNT(*) FROM KURUM WHERE BLKURUMKODU > 0")), QStringList{"1"});
    // Three branches: IST and ANK made by the administrator, IZM made by the user.
    EXPECT_EQ(column(*sysdba, QStringLiteral("SELECT COUNT(*) FROM SUBE WHERE BLSUBEKODU > 0")), QStringList{"3"});
}

// A user saved by an older version holds no USAGE on the generators: the
// next administrator login gives it, and only to users who may write.
TEST_F(OfficeServer, AdministratorLoginGivesOlderUsersTheGenerators)
{
    runAdmin({"server-init", "--server", serverName, "--folder", folder, "--sysdba-password", server.sysdbaPassword,
              "--password", kYetkiliPassword});
    WorkstationSettings settings;
    settings.serverMode = false;
    settings.serverName = serverName;
    settings.databaseFolder = folder;
    ASSERT_TRUE(SaveWorkstationSettings(settings));

    auto sysdba = sysdbaOnMain();
    // The user is made by hand, as an older version saved it: table rights on UYE only, while
    // OKUYUCU only reads KURUM.
    exec(*sysdba, QStringLiteral("CREATE USER %1 PASSWORD '%2'").arg(userName, kUserPassword));
    exec(*sysdba, QStringLiteral("GRANT SELECT, INSERT, UPDATE ON UYE TO %1").arg(userName));
    exec(*sysdba, QStringLiteral("GRANT SELECT ON KURUM TO OKUYUCU"));
    // In Firebird, RDB$PRIVILEGE 'G' is USAGE, and for it RDB$RELATION_NAME holds the generator's
    // name, so each row reads USER:GENERATOR.
    const QString usage = QStringLiteral("SELECT TRIM(RDB$USER) || ':' || TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES "
                                         "WHERE RDB$PRIVILEGE = 'G' AND RDB$USER IN ('%1', 'OKUYUCU') ORDER BY 1")
                              .arg(userName);
    // Nothing is granted yet, so every row found after the login comes from that login.
    EXPECT_EQ(column(*sysdba, usage), QStringList());

    Workstation a;
    ASSERT_TRUE(a.logIn(QStringLiteral("YETKILI"), kYetkiliPassword).loggedIn);
    const QStringList granted = column(*sysdba, usage);
    // The user may write UYE and so gets UYE's generators. PERSONEL_GEN is not given, because the
    // user holds no rights on PERSONEL.
    EXPECT_TRUE(granted.contains(userName + QStringLiteral(":UYE_GEN"))) << granted.join(' ').toStdString();
    EXPECT_TRUE(granted.contains(userName + QStringLiteral(":UYENO_GEN")));
    EXPECT_FALSE(granted.contains(userName + QStringLiteral(":PERSONEL_GEN")));
    for (const QString& g : granted)
        EXPECT_FALSE(g.startsWith(QStringLiteral("OKUYUCU"))) << "a reader draws nothing";
    // Once given, the next login has nothing left to give.
    EXPECT_EQ(GrantMissingGeneratorUsage(a.genel), 0);
}

// Server mode on the machine whose server serves the office's files: the
// session reaches them through that server, so a workstation works beside
// it, both saving. A wrong password is refused there, and holds nothing.
TEST_F(OfficeServer, ServerModeOnTheServerMachineLetsWorkstationsIn)
{
    // The server machine's program folder is `folder`: its Data/ is served.
    const QString served = folder + QStringLiteral("/Data");
    ASSERT_TRUE(QDir().mkpath(served));
    runAdmin({"server-init", "--server", serverName, "--folder", served, "--sysdba-password", server.sysdbaPassword,
              "--password", kYetkiliPassword});
    // The program folder is now the server machine's, and its ini folder is made so the settings
    // can be saved there.
    setProgramFolder(folder);
    ASSERT_TRUE(QDir().mkpath(IniFolder()));
    WorkstationSettings settings;
    // Server mode carries no server name or folder. The login below reaches the files through
    // localhost, as the two databaseName checks show.
    settings.serverMode = true;
    ASSERT_TRUE(SaveWorkstationSettings(settings));

    Workstation onTheServer;
    // "Yetkili" in mixed case is accepted for the YETKILI account.
    const LoginOutcome outcome = onTheServer.logIn(QStringLiteral("Yetkili"), kYetkiliPassword);
    ASSERT_TRUE(outcome.loggedIn) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(outcome.display.sessionLabel, QStringLiteral("Server - Yetkili"));
    EXPECT_TRUE(onTheServer.genel.Tervona_DB.databaseName().startsWith(QStringLiteral("localhost:")));
    EXPECT_TRUE(onTheServer.dosya.Dosya_DB.databaseName().startsWith(QStringLiteral("localhost:")));
    onTheServer.addBranch(QStringLiteral("IST"), QStringLiteral("I"));

    // Saving client settings leaves onTheServer connected; it saves again below.
    settings.serverMode = false;
    settings.serverName = serverName;
    settings.databaseFolder = served;
    ASSERT_TRUE(SaveWorkstationSettings(settings));
    Workstation client;
    ASSERT_TRUE(client.logIn(QStringLiteral("YETKILI"), kYetkiliPassword).loggedIn)
        << dialogs.texts().join('\n').toStdString();
    // Saves alternate between the two workstations. Ordered by key, the names come back in save
    // order, so both drew from one sequence of keys.
    client.addMember(QStringLiteral("İSTEMCİ"), QStringLiteral("IST"));
    onTheServer.addMember(QStringLiteral("SUNUCU"), QStringLiteral("IST"));
    client.addMember(QStringLiteral("İKİNCİ"), QStringLiteral("IST"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(column(*sysdbaOn(served), QStringLiteral("SELECT ADI FROM UYE WHERE BLUYEKODU > 0 ORDER BY BLUYEKODU")),
              (QStringList{QStringLiteral("İSTEMCİ"), QStringLiteral("SUNUCU"), QStringLiteral("İKİNCİ")}));

    settings.serverMode = true;
    ASSERT_TRUE(SaveWorkstationSettings(settings));
    Workstation wrong;
    // The refusal arrives as an FbError of kind LoginFailed and leaves that workstation
    // disconnected. The client can still save afterwards.
    const fb::FbError refused = errorOf([&] { wrong.logIn(QStringLiteral("Yetkili"), QStringLiteral("yanlis1")); });
    EXPECT_EQ(refused.facts().kind, DbErrorKind::LoginFailed) << refused.message().toStdString();
    EXPECT_FALSE(wrong.genel.isConnected());
    client.addMember(QStringLiteral("ÜÇÜNCÜ"), QStringLiteral("IST"));
}

namespace {

// What the clerk is told about the error the call raises, as the program's
// error handler tells it.
QString toldAbout(const std::function<void()>& call)
{
    // Any exception goes to ReportException with the session's names. An empty response is shown
    // as a silent abort, and a call that throws nothing gives "(no error)".
    try {
        call();
    } catch (...) {
        ErrorContext context;
        context.userFirstName = session().UserFirstName;
        context.userLastName = session().UserLastName;
        const auto response = ReportException(std::current_exception(), context);
        return response ? response->text : QStringLiteral("(nothing: a silent abort)");
    }
    return QStringLiteral("(no error)");
}

} // namespace

// A user who may not delete is refused a delete; then the server goes. Each
// following save is told that the connection is lost, never the refused
// delete again.
TEST(OfficeOnItsOwnServer, ARefusedDeleteLeavesNothingBehindForTheNextError)
{
    // A server run for this test alone, so it can be stopped partway through.
    OwnServer server;
    TempProgramFolder program;
    session() = SessionState{};
    setProgramFolder(program.path());
    ScriptedDialogs dialogs;
    ScopedUserDialogs scoped{dialogs};
    ASSERT_NO_FATAL_FAILURE(InitOfficeServer(QStringLiteral(TERVONA_ADMIN_PATH), server, kYetkiliPassword));
    ASSERT_TRUE(SaveClientSettings(server));

    {
        // Closed at the brace, so the administrator's connection is gone before the user logs in.
        Workstation a;
        ASSERT_TRUE(a.logIn(QStringLiteral("YETKILI"), kYetkiliPassword).loggedIn);
        a.addBranch(QStringLiteral("IST"), QStringLiteral("I"));
        // AYSE may insert and edit but holds no delete right.
        a.addUser(QStringLiteral("AYSE"), kUserPassword, QStringLiteral("IST"),
                  {RightsColumn::Insert, RightsColumn::Edit});
    }
    Workstation b;
    ASSERT_TRUE(b.logIn(QStringLiteral("AYSE"), kUserPassword).loggedIn);
    b.addMember(QStringLiteral("ALİ"), QStringLiteral("IST"));
    b.addMember(QStringLiteral("VELİ"), QStringLiteral("IST"));
    DataSet& members = b.genel.Uye_Ds;
    dialogs.clear();

    // A Yes is queued for any question the delete asks, so the delete goes through to the server
    // and is refused there.
    dialogs.answer(DialogAnswer::Yes);
    const QString refused = toldAbout([&] { members.remove(); });
    EXPECT_TRUE(refused.endsWith(QStringLiteral("Kayıt silmek için yetkiniz yok."))) << refused.toStdString();
    EXPECT_FALSE(members.isEditing());

    // With the server stopped, two saves are tried in a row; the second shows that the first
    // failure left no delete message behind.
    server.stop();
    for (const char* mother : {"ZEHRA", "EMİNE"}) {
        SCOPED_TRACE(mother);
        const QString told = toldAbout([&] {
            // A failed post may leave the dataset editing, so edit() is called only when it is
            // not.
            if (!members.isEditing())
                members.edit();
            members.setValue("ANAADI", QString::fromUtf8(mother));
            members.post();
        });
        EXPECT_EQ(told, QStringLiteral("Veritabanı ile bağlantı kurulamadı!.."));
    }
    // This test has no fixture, so the session, program folder and connection are cleared by hand.
    b.genel.Disconnect();
    setProgramFolder({});
    session() = SessionState{};
}
