/*
 * Opens the main database for the administrators' tools with the WIN1254 character set. It adds
 * the administrator role when the user is the administrator account. A local file must exist and
 * is also checked against the program's administrator password.
 */
#include "maintenance/admin_database.h"

#include "common/folders.h"
#include "data/admin_password.h"
#include "data/administrator_account.h"
#include "data/data_error.h"
#include "data/database_names.h"
#include "data/fb/fb_connection.h"

#include <QDir>
#include <QFileInfo>

namespace tervona {

void OpenAdminDatabase(const QString& database, const QString& user, const QString& password, fb::Connection& c)
{
    const QString path = database.isEmpty() ? serverDatabaseName(DataFolder(), kMainDatabaseFile) : database;
    // Only an empty name or an absolute path counts as local. A server address such as one built
    // by ServerDatabaseAddress is not absolute, so it skips both the file check and the password
    // check.
    const bool local = database.isEmpty() || QFileInfo(database).isAbsolute();
    if (local && !QFileInfo::exists(path))
        throw DataError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(path)));
    c.setDatabaseName(path);
    QStringList params{QStringLiteral("user_name=") + user, QStringLiteral("password=") + password,
                       QStringLiteral("lc_ctype=WIN1254")};
    if (IsAdministratorAccount(user))
        params << QStringLiteral("sql_role_name=") + kAdministratorRole;
    c.setParams(params);
    c.open();
    // the embedded engine checks no password: the program's own check
    if (local && CheckAdminPassword(c, password) == AdminPasswordCheck::Differs) {
        c.close();
        throw DataError(QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!."));
    }
}

} // namespace tervona
