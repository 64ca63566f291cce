// Real errors of a real server, from the status codes they carry to the
// message the error handler shows for them.
#include "server_fixtures.h"

#include "common/error_table.h"
#include "data/account_admin.h"
#include "data/d_genel.h"

#include <QHostAddress>
#include <QTcpServer>

#include <ibase.h>

#include <iostream>

using namespace tervona;
using namespace tervona::test;

namespace {

// One server error to provoke on a fresh main database, and what the classification and the error
// table must make of it. row is the error-table row LookUpErrorTable must choose. context is
// passed to that lookup. An empty text, table or constraint is not checked.
struct ErrorCase {
    const char* name;
    std::function<void(ServerDatabase& db)> provoke;
    std::vector<intptr_t> codes;  // each one must be in the status vector
    DbErrorKind kind;
    int row;
    ErrorContext context = {};
    QString text = {};            // the wording shown, when the case decides it
    QString table = {};
    QString constraint = {};
};

// googletest prints a failing parameter through this overload, so only the case name is shown.
void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

// A port on this machine that nothing listens on.
int closedPort()
{
    // Port 0 lets the system pick a free port. Closing the listener again leaves that port with
    // nothing listening on it.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free port");
    const int port = probe.serverPort();
    probe.close();
    return port;
}

void insertBranch(fb::Connection& c, int key, const QString& code)
{
    // The format leaves %2 unquoted, so the code goes in through SqlText.
    exec(c, QStringLiteral("INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI) VALUES (%1, %2, 'Merkez')")
                .arg(key)
                .arg(SqlText(code)));
}

void insertEducation(fb::Connection& c, int key, const QString& name, int code)
{
    exec(c, QStringLiteral("INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (%1, %2, %3)")
                .arg(key)
                .arg(SqlText(name))
                .arg(code));
}

// SUNUCU is the stored server name that the network cases' expected texts repeat.
ErrorContext loginFormOpen()
{
    ErrorContext c;
    c.loginFormOpen = true;
    c.storedServerName = QStringLiteral("SUNUCU");
    return c;
}

ErrorContext educationFormOpen()
{
    ErrorContext c;
    c.educationFormOpen = true;
    return c;
}

// This user's name is the one kUserPrefix shows in front of the message.
ErrorContext namedUser()
{
    ErrorContext c;
    c.userFirstName = QStringLiteral("Ayşe");
    c.userLastName = QStringLiteral("Çınar");
    return c;
}

const QString kUserPrefix = QStringLiteral("Kullanıcı Adı   : Ayşe Çınar\r\nBilgi Mesajı    : ");

// Every provoke must end in an FbError; errorOf fails the test otherwise.
const ErrorCase kCases[] = {
    {"WrongPasswordOverTcp",
     [](ServerDatabase& db) { attach(db.address(), QStringLiteral("SYSDBA"), QStringLiteral("yanlis-parola")); },
     {isc_login}, DbErrorKind::LoginFailed, 6, loginFormOpen(), QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!.")},
    {"NothingListensOnThePort",
     [](ServerDatabase&) {
         // A port taken from closedPort, so the TCP connection is refused.
         attach(QStringLiteral("127.0.0.1/%1:/nowhere/TERVONA.FDB").arg(closedPort()), QStringLiteral("SYSDBA"),
                QStringLiteral("x"));
     },
     {isc_network_error, isc_net_connect_err}, DbErrorKind::NetworkUnreachable, 1, loginFormOpen(),
     QStringLiteral("SUNUCU bilgisayarındaki veritabanı sunucusuna bağlanılamadı: bilgisayar bu portta yanıt "
                    "vermiyor ya da veritabanı sunucusu çalışmıyor.")},
    {"NoSuchComputer",
     [](ServerDatabase&) {
         // The .invalid top-level domain never resolves, so the host is unknown.
         attach(QStringLiteral("boyle-bir-bilgisayar-yok.invalid:/nowhere/TERVONA.FDB"), QStringLiteral("SYSDBA"),
                QStringLiteral("x"));
     },
     {isc_network_error, isc_host_unknown}, DbErrorKind::NetworkUnreachable, 1, loginFormOpen(),
     QStringLiteral("SUNUCU isimli bilgisayar bulunamadı.")},
    {"DatabaseFileMissingOnTheServer",
     [](ServerDatabase&) {
         // uniqueTag makes sure no other test process has created a file at this path.
         const TestServer server = testServer();
         attach(ServerDatabase::addressOf(server, server.dbDir + QStringLiteral("/missing-") + uniqueTag()
                                                      + QStringLiteral(".fdb")),
                QStringLiteral("SYSDBA"), server.sysdbaPassword);
     },
     {isc_io_error, isc_io_open_err}, DbErrorKind::FileIo, 8, loginFormOpen()},
    {"UpdateConflictUnderNowait",
     [](ServerDatabase& db) {
         // Two SYSDBA attachments update the same row in two open transactions. The second update
         // meets the first one's uncommitted change.
         insertBranch(db.connection, 1, QStringLiteral("01"));
         auto first = db.attachAsSysdba();
         auto second = db.attachAsSysdba();
         fb::Transaction t1(*first);
         fb::Transaction t2(*second);
         fb::Statement::run(*first, t1, QStringLiteral("UPDATE SUBE SET SUBEADI = 'Birinci' WHERE BLSUBEKODU = 1"));
         fb::Statement::run(*second, t2, QStringLiteral("UPDATE SUBE SET SUBEADI = 'İkinci' WHERE BLSUBEKODU = 1"));
     },
     {isc_deadlock, isc_update_conflict}, DbErrorKind::UpdateConflict, 5, {},
     QStringLiteral("İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından düzenlenmektedir")},
    {"ReadingWithoutSelectPrivilege",
     [](ServerDatabase& db) {
         // A new account without grants: even reading SUBE is refused.
         ServerAccount account(db.connection);
         auto c = db.attachAs(account.name(), account.password());
         scalar(*c, QStringLiteral("SELECT COUNT(*) FROM SUBE"));
     },
     {isc_no_priv}, DbErrorKind::NoPermissionSelect, 13, namedUser(),
     QStringLiteral("Kullanıcı yetkilerinizde sorun var. Yetkilinizle görüşünüz..."), QStringLiteral("SUBE")},
    {"InsertingWithoutInsertPrivilege",
     [](ServerDatabase& db) {
         ServerAccount account(db.connection);
         // SELECT is granted, so the read succeeds and the refusal comes only at the insert.
         exec(db.connection, QStringLiteral("GRANT SELECT ON SUBE TO \"%1\"").arg(account.name()));
         auto c = db.attachAs(account.name(), account.password());
         scalar(*c, QStringLiteral("SELECT COUNT(*) FROM SUBE"));
         insertBranch(*c, 7, QStringLiteral("07"));
     },
     {isc_no_priv}, DbErrorKind::NoPermissionInsert, 10, namedUser(),
     kUserPrefix + QStringLiteral("Kayıt eklemek için yetkiniz yok."), QStringLiteral("SUBE")},
    {"BranchCodeTwice",
     [](ServerDatabase& db) {
         // Two keys with the same branch code '34'.
         insertBranch(db.connection, 1, QStringLiteral("34"));
         insertBranch(db.connection, 2, QStringLiteral("34"));
     },
     {isc_unique_key_violation}, DbErrorKind::UniqueKey, 14, {}, QStringLiteral("Bu şube kodu daha önce girilmiş"),
     QStringLiteral("SUBE")},
    {"EducationNameTwiceWithTheEducationFormOpen",
     [](ServerDatabase& db) {
         // Same name with different codes. The next case repeats the code instead, and only the
         // constraint name tells the two apart.
         insertEducation(db.connection, 1, QStringLiteral("LİSE"), 1);
         insertEducation(db.connection, 2, QStringLiteral("LİSE"), 2);
     },
     {isc_unique_key_violation}, DbErrorKind::UniqueKey, 14, educationFormOpen(),
     QStringLiteral("Bu Öğrenim Adı daha önce kaydedilmiş."), QStringLiteral("OGRENIM"), QStringLiteral("INTEG_25")},
    {"EducationCodeTwiceWithTheEducationFormOpen",
     [](ServerDatabase& db) {
         insertEducation(db.connection, 1, QStringLiteral("LİSE"), 3);
         insertEducation(db.connection, 2, QStringLiteral("ÜNİVERSİTE"), 3);
     },
     {isc_unique_key_violation}, DbErrorKind::UniqueKey, 14, educationFormOpen(),
     QStringLiteral("Bu Öğrenim Kodu daha önce kaydedilmiş."), QStringLiteral("OGRENIM"), QStringLiteral("INTEG_27")},
    {"AccountNameInUse",
     [](ServerDatabase& db) {
         // The second add uses the lowercase spelling of the same name, and the expected codes
         // show it collides with the first. The account is removed on both paths; the catch
         // rethrows, so errorOf still receives the error.
         AccountAdmin admin(db.connection, ConnectMode::Client);
         const QString name = QStringLiteral("TV_") + uniqueTag();
         admin.add(name, QStringLiteral("birinci"));
         try {
             admin.add(name.toLower(), QStringLiteral("ikinci"));
         } catch (...) {
             admin.remove(name);
             throw;
         }
         admin.remove(name);
     },
     {isc_gsec_err_add, isc_unique_key_violation}, DbErrorKind::AccountExists, 9, namedUser(),
     kUserPrefix + QStringLiteral("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz.")},
    {"AttachmentDeletedByAnotherAdministrator",
     [](ServerDatabase& db) {
         // The victim's own attachment id is read on it, then deleted from MON$ATTACHMENTS by
         // another attachment. The victim's next query meets the shut-down attachment.
         auto victim = db.attachAsSysdba();
         const QString id = scalar(*victim, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toString();
         auto administrator = db.attachAsSysdba();
         exec(*administrator, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(id));
         scalar(*victim, QStringLiteral("SELECT COUNT(*) FROM SUBE"));
     },
     {isc_att_shutdown}, DbErrorKind::ConnectionLost, 7, {}, QStringLiteral("Veritabanı ile bağlantı kurulamadı!..")},
};

class DataServerErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DataServerErrors, ClassifiedAndWorded)
{
    const ErrorCase& c = GetParam();
    // A database of its own per case, created as the main database and dropped again when db goes
    // out of scope.
    ServerDatabase db(QStringLiteral("errors"), ServerDatabase::Contents::MainDatabase);

    const fb::FbError e = errorOf([&] { c.provoke(db); });

    QStringList codes;
    for (intptr_t code : e.codes())
        codes << QString::number(code);
    // Codes and message are printed for every case, passing or not, so the server's real output
    // can be read in the log.
    std::cout << c.name << ": codes " << codes.join(QLatin1Char(' ')).toStdString() << "\n  "
              << e.message().toStdString() << std::endl;

    // Each listed code must be present; any further codes the server adds are allowed.
    for (intptr_t code : c.codes)
        EXPECT_TRUE(e.has(code)) << "code " << code << " missing";
    const DbErrorFacts facts = e.facts();
    EXPECT_EQ(facts.kind, c.kind);
    if (!c.table.isEmpty()) {
        EXPECT_EQ(facts.table, c.table);
    }
    if (!c.constraint.isEmpty()) {
        EXPECT_EQ(facts.constraint, c.constraint);
    }

    // The table sees the message, the classified facts and the form context together. The row is
    // always checked, the wording only when the case gives one.
    const ErrorResponse response = LookUpErrorTable({e.message(), facts, c.context});
    EXPECT_EQ(response.row, c.row);
    if (!c.text.isEmpty()) {
        EXPECT_EQ(response.text, c.text);
    }
}

// Test names come from the case names, which use letters only, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Real, DataServerErrors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

} // namespace

// A statement the server refuses, at its preparation (a missing privilege)
// or at its execution (a duplicate key), and then the server goes away:
// every later call reports the lost connection, never the old refusal.
TEST(ErrorAfterARefusal, TheServerGoneIsReportedAsSuch)
{
    const struct {
        const char* name;
        const char* refused;
        DbErrorKind refusal;
    } cases[] = {
        {"refused at preparation", "DELETE FROM T", DbErrorKind::NoPermissionDelete},
        {"refused at execution", "INSERT INTO U VALUES (1)", DbErrorKind::UniqueKey},
    };
    // A server of this test alone, since it is stopped and restarted below.
    OwnServer server;
    TestServer own;
    own.host = QStringLiteral("127.0.0.1");
    own.port = server.name().section(QLatin1Char('/'), 1).toInt();
    own.sysdbaPassword = server.sysdbaPassword();
    own.dbDir = server.databaseFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerDatabase db(own, QStringLiteral("refusal"));
        // The clerk may only read T, so its DELETE is refused at preparation. It has every right
        // on U, but inserting 1 again breaks the primary key at execution.
        exec(db.connection, QStringLiteral("CREATE TABLE T (A INTEGER)"));
        exec(db.connection, QStringLiteral("CREATE TABLE U (A INTEGER NOT NULL PRIMARY KEY)"));
        exec(db.connection, QStringLiteral("INSERT INTO U VALUES (1)"));
        ServerAccount clerk(db.connection);
        exec(db.connection, QStringLiteral("GRANT SELECT ON T TO %1").arg(clerk.name()));
        exec(db.connection, QStringLiteral("GRANT ALL ON U TO %1").arg(clerk.name()));

        auto connection = db.attachAs(clerk.name(), clerk.password());
        {
            fb::Transaction t(*connection);
            const fb::FbError refusal =
                errorOf([&] { fb::Statement::run(*connection, t, QString::fromLatin1(c.refused)); });
            EXPECT_EQ(refusal.facts().kind, c.refusal) << refusal.message().toStdString();
            // The server goes away while the connection and the transaction are still open.
            server.stop();
            // Two calls, to show that the second one also reports the lost connection and not a
            // leftover refusal.
            for (int call = 1; call <= 2; ++call) {
                const fb::FbError after =
                    errorOf([&] { fb::Statement::run(*connection, t, QStringLiteral("SELECT A FROM T")); });
                EXPECT_EQ(after.facts().kind, DbErrorKind::ConnectionLost)
                    << "call " << call << ": " << after.message().toStdString();
            }
        }
        // The connection is released before the restart. db's SYSDBA connection is then reopened,
        // so the next case and the destructor's drop can attach again.
        connection.reset();
        server.restart();
        db.connection.close();
        db.connection.open();
    }
}

