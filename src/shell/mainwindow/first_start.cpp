/*
 * Decides at a workstation's first start whether to make the two empty databases, and makes them.
 * Only a workstation stored in server mode with neither database file in its data folder gets the
 * question. A clerk who answers No gets the connection settings, and the stored mode is read again
 * afterwards, so choosing client mode there ends it.
 */
#include "shell/mainwindow/first_start.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "common/workstation_settings.h"
#include "data/database_creation.h"
#include "data/database_names.h"
#include "data/engine_access.h"

#include <QDir>
#include <QFileInfo>

namespace tervona {

QString FirstStartQuestion()
{
    return QStringLiteral("Bu bilgisayarda veritabanı bulunmuyor.\r\n\r\n"
                          "Veriler bu bilgisayarda mı saklanacak?\r\n\r\n"
                          "Evet : Veriler bu bilgisayarda tutulsun (Server).\r\n"
                          "Hayır : Veriler başka bir bilgisayardaki veritabanı sunucusunda; "
                          "bağlantı ayarlarını açar (Client).");
}

bool PrepareFirstStart(const QString& firstPassword, const std::function<void()>& openConnectionSettings)
{
    if (!LoadWorkstationSettings().serverMode)
        return false;
    const QString data = DataFolder();
    if (QFileInfo::exists(serverDatabaseName(data, kMainDatabaseFile))
        || QFileInfo::exists(serverDatabaseName(data, kDocumentsDatabaseFile)))
        return false;
    if (AskYesNo(FirstStartQuestion()) == DialogAnswer::No) {
        if (openConnectionSettings)
            openConnectionSettings();
        // Read afresh because the settings window may have stored client mode; if server mode is
        // still stored, the databases are made just as after Yes.
        if (!LoadWorkstationSettings().serverMode)
            return false;
    }
    // The engine closed to this user makes nothing; the caller says why.
    if (!EngineAccessProblem(CurrentEngineLockFolder(), CurrentUserName()).isEmpty())
        return false;
    // The info box below is reached only when the creation reports success.
    if (!CreateDatabasesIfMissing(data, firstPassword))
        return false;
    InfoBox(QStringLiteral("Boş veritabanları oluşturuldu:\r\n%1\r\nYetkili parolası: %2")
                .arg(QDir::toNativeSeparators(data), firstPassword));
    return true;
}

} // namespace tervona
