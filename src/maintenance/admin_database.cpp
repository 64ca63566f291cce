#include "maintenance/admin_database.h"

#include "common/folders.h"
#include "data/admin_password.h"
#include "data/data_error.h"
#include "data/database_names.h"
#include "data/fb/fb_connection.h"

#include <QDir>
#include <QFileInfo>

namespace tervona {

void OpenAdminDatabase(const QString& database, const QString& user, const QString& password, fb::Connection& c)
{
    const QString path = database.isEmpty() ? serverDatabaseName(DataFolder(), kMainDatabaseFile) : database;
    const bool local = database.isEmpty() || QFileInfo(database).isAbsolute();
    if (local && !QFileInfo::exists(path))
        throw DataError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(path)));
    c.setDatabaseName(path);
    c.setParams({QStringLiteral("user_name=") + user, QStringLiteral("password=") + password,
                 QStringLiteral("lc_ctype=WIN1254")});
    c.open();
    // the embedded engine checks no password: the program's own check
    if (local && CheckAdminPassword(c, password) == AdminPasswordCheck::Differs) {
        c.close();
        throw DataError(QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!."));
    }
}

} // namespace tervona
