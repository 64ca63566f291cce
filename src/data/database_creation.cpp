/*
 * Creates new, empty Firebird database files as SYSDBA and fills each with the program's table
 * statements in one transaction. The current main database also gets the member history triggers
 * and the administrator password. If any step fails, the new file is dropped and the error passes
 * on to the caller. CreateDatabasesIfMissing creates the main file before the documents file, and
 * removes the main file again when the documents file cannot be made.
 */
#include "data/database_creation.h"

#include "data/admin_password.h"
#include "data/data_error.h"
#include "data/database_names.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/member_history_install.h"
#include "data/schema/schema.h"

#include <QDir>
#include <QFileInfo>

namespace tervona {

namespace {

// An existing path is refused before anything is created, so a database already there is never
// opened or overwritten.
void createWith(const QString& path, const QString& password, const QStringList& statements, bool current)
{
    if (QFileInfo::exists(path))
        throw DataError(QStringLiteral("%1 zaten var").arg(path));
    fb::Connection c;
    c.setDatabaseName(path);
    c.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + password,
                 QStringLiteral("lc_ctype=WIN1254")});
    c.create();
    try {
        fb::Transaction t(c);
        for (const QString& sql : statements)
            fb::Statement::run(c, t, sql);
        t.commit();
        if (current) {
            fb::Transaction history(c);
            InstallMemberHistory(c, history);
            history.commit();
            SetAdminPassword(c, password);
        }
        c.close();
    } catch (...) {
        // Dropping through the engine is tried first. If the drop itself fails, the connection is
        // abandoned and the file deleted from disk; the original error is rethrown either way.
        try {
            c.dropDatabase();
        } catch (const fb::FbError&) {
            c.abandon();
            QFile::remove(path);
        }
        throw;
    }
}

} // namespace

void CreateMainDatabase(const QString& path, const QString& password, MainDatabaseKind kind)
{
    const bool current = kind == MainDatabaseKind::Current;
    createWith(path, password, current ? schema::mainDatabase() : schema::legacyMainDatabase(), current);
}

void CreateDocumentsDatabase(const QString& path, const QString& password)
{
    createWith(path, password, schema::documentsDatabase(), false);
}

bool CreateDatabasesIfMissing(const QString& dataFolder, const QString& password)
{
    const QString main = serverDatabaseName(dataFolder, kMainDatabaseFile);
    const QString docs = serverDatabaseName(dataFolder, kDocumentsDatabaseFile);
    // Either file being present is enough to do nothing, so a folder holding only one of the pair
    // is left as it is and false is returned.
    if (QFileInfo::exists(main) || QFileInfo::exists(docs))
        return false;
    QDir().mkpath(dataFolder);
    CreateMainDatabase(main, password);
    try {
        CreateDocumentsDatabase(docs, password);
    } catch (...) {
        QFile::remove(main);
        throw;
    }
    return true;
}

} // namespace tervona
