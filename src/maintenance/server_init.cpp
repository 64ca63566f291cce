/*
 * Sets up an office's server in one pass: the address check, then both databases are created, the
 * administrator account and roles set up, the settings row and program version written, and
 * workstation instructions printed. Every connection logs in as SYSDBA with the WIN1254 character
 * set. Creation is all or nothing: if the documents database fails the main one is dropped, and if
 * any later step fails both are dropped. The original exception is rethrown each time.
 */
#include "maintenance/server_init.h"

#include "common/program_version.h"
#include "data/administrator_account.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/data_error.h"
#include "data/database_creation.h"
#include "data/database_names.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QRegularExpression>

namespace tervona {

namespace {

// SYSDBA login with the given password and the WIN1254 client character set; every connection in
// this file uses it.
QStringList sysdbaParams(const QString& password)
{
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + password,
            QStringLiteral("lc_ctype=WIN1254")};
}

// The login's password box takes at most 16 of 0-9 and a-z: a password
// with anything else could never be typed there.
bool typable(const QString& password)
{
    // For example "abc123" matches, while "Abc" (capital), an empty password and seventeen
    // characters all fail.
    static const QRegularExpression rule(QStringLiteral("^[0-9a-z]{1,16}$"));
    return rule.match(password).hasMatch();
}

// Only fb::FbError is swallowed, so a failed drop during cleanup does not replace the exception
// that caused it.
void dropQuietly(const QString& address, const QString& password)
{
    try {
        fb::Connection c;
        c.setDatabaseName(address);
        c.setParams(sysdbaParams(password));
        c.open();
        c.dropDatabase();
    } catch (const fb::FbError&) {
        // it was never made, or cannot be reached any more
    }
}

// The AYAR row with its defaults and this program's version, as the first
// administrator login makes them.
void writeSettingsRow(const QString& mainAddress, const QString& password)
{
    // A local D_Dosya/D_Genel pair pointed at the new main database as SYSDBA, used only for this
    // row and disconnected at the end.
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Tervona_DB.setDatabaseName(mainAddress);
    genel.Tervona_DB.setParams(sysdbaParams(password));
    genel.Tervona_DB.open();
    // Varsayilan runs while the settings dataset is open. The version is written afterwards in its
    // own committed transaction.
    genel.Ayar_Ds.open();
    genel.Varsayilan();
    genel.Ayar_Ds.close();
    fb::Transaction t(genel.Tervona_DB);
    fb::Statement::run(genel.Tervona_DB, t, QStringLiteral("UPDATE AYAR SET PROG_SURUM = ?"), {ProgramVersion()});
    t.commit();
    genel.Disconnect();
}

} // namespace

QString ServerDatabaseAddress(const QString& server, const QString& folder, const QString& file)
{
    // Always TCP/IP, the protocol the printed workstation instructions tell each client to pick.
    return clientDatabaseName(QStringLiteral("TCP/IP"), server, folder, file);
}

void ServerInit(const ServerInitRequest& r, QTextStream& out)
{
    // Checked before anything is created, so a refused password leaves the server untouched.
    if (!typable(r.password))
        throw DataError(QStringLiteral("--password en çok 16 karakter olmalı ve yalnızca 0-9 ile a-z içermeli "
                                       "(giriş ekranı başka karakter kabul etmez)."));
    const QString main = ServerDatabaseAddress(r.server, r.folder, kMainDatabaseFile);
    const QString docs = ServerDatabaseAddress(r.server, r.folder, kDocumentsDatabaseFile);

    // Made first: if it throws there is nothing to drop.
    CreateMainDatabase(main, r.sysdbaPassword);
    try {
        CreateDocumentsDatabase(docs, r.sysdbaPassword);
    } catch (...) {
        dropQuietly(main, r.sysdbaPassword);
        throw;
    }
    try {
        fb::Connection mainDb;
        mainDb.setDatabaseName(main);
        mainDb.setParams(sysdbaParams(r.sysdbaPassword));
        mainDb.open();
        // The account is made on the main database; the role is granted on both.
        SetUpAdministratorAccount(mainDb, r.password);
        GrantAdministratorRole(mainDb);
        mainDb.close();
        fb::Connection docsDb;
        docsDb.setDatabaseName(docs);
        docsDb.setParams(sysdbaParams(r.sysdbaPassword));
        docsDb.open();
        GrantAdministratorRole(docsDb);
        docsDb.close();
        // Last step, still inside the rollback, so a failure here also drops both databases.
        writeSettingsRow(main, r.sysdbaPassword);
    } catch (...) {
        dropQuietly(main, r.sysdbaPassword);
        dropQuietly(docs, r.sysdbaPassword);
        throw;
    }

    // Printed only after every step succeeded.
    out << "Veritabanları oluşturuldu:\n  " << main << "\n  " << docs << "\n"
        << "Yetkili hesabı (YETKILI) hazır.\n\n"
        << "Her iş istasyonunda, giriş ekranındaki \"Network Ayarları\" düğmesiyle:\n"
        << "  \"Programı Client Olarak Kullanacağım\" işaretli\n"
        << "  Server Adı        : " << r.server << "\n"
        << "  Veri tabanı yolu  : " << r.folder << "\n"
        << "  İletişim Protokolü: TCP/IP\n"
        << "Yetkili girişi: Kullanıcı Adı YETKILI, Parola --password ile verilen.\n"
        << "Sunucu bilgisayarda program Server olarak kullanılacaksa program klasöründeki Data bu klasör "
           "olmalıdır; program dosyalara sunucu üzerinden, YETKILI parolasıyla ulaşır.\n";
}

} // namespace tervona
