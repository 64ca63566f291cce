/*
 * Checks whether the embedded engine's lock folder lets this process in and, when it does not,
 * builds the text telling the user how to join the group. CurrentEngineLockFolder and
 * CurrentUserName gather the inputs that EngineAccessProblem turns into that message.
 */
#include "data/engine_access.h"

#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace tervona {

EngineLockFolder CurrentEngineLockFolder()
{
    EngineLockFolder folder;
    // An unset or empty FIREBIRD_LOCK falls back to /tmp/firebird.
    folder.path = qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") ? QStringLiteral("/tmp/firebird")
                                                              : qEnvironmentVariable("FIREBIRD_LOCK");
    folder.exists = QFileInfo(folder.path).isDir();
    // access() checks the write and search rights against the process's real user and group ids.
    folder.usable = folder.exists && ::access(QFile::encodeName(folder.path).constData(), W_OK | X_OK) == 0;
    return folder;
}

QString EngineAccessProblem(const EngineLockFolder& folder, const QString& userName)
{
    // A missing folder is made by the engine itself.
    if (!folder.exists || folder.usable)
        return {};
    return QStringLiteral("Veritabanı dosyaları açılamıyor: %1 kullanıcısı veritabanı motorunun %2 klasörünü "
                          "kullanamıyor, çünkü firebird grubunda değil.\r\n\r\n"
                          "Kullanıcıyı gruba eklemek için bir terminalde şu komutu çalıştırınız:\r\n\r\n"
                          "    sudo adduser %1 firebird\r\n\r\n"
                          "Ardından oturumu kapatıp yeniden açınız ve programı tekrar başlatınız.")
        .arg(userName, folder.path);
}

QString CurrentUserName()
{
    // Falls back to the USER variable when the password database has no entry for the user id.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace tervona
