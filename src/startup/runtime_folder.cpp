/*
 * Makes sure XDG_RUNTIME_DIR names a directory owned by this user with mode exactly 0700. When the
 * given one fails that check, a fallback under the temporary folder is created or its mode
 * corrected.
 */
#include "startup/runtime_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tervona {

namespace {

QString userName(uid_t uid)
{
    if (const passwd* pw = ::getpwuid(uid))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(uid);
}

} // namespace

bool IsPrivateRuntimeFolder(const QString& folder, unsigned uid)
{
    struct stat st {};
    // lstat does not follow links, so a symlink fails the directory test.
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    // The 07777 mask keeps the setuid, setgid and sticky bits, so a mode of 01700 is rejected too.
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 07777) == 0700;
}

QString SettleRuntimeFolder()
{
    const uid_t uid = ::getuid();
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateRuntimeFolder(given, uid))
        return given;

    const QString folder = QDir::tempPath() + QStringLiteral("/runtime-") + userName(uid);
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    // Missing: created as 0700. An own directory with another mode: set to 0700. Anything else is
    // left as it is and fails the check below.
    if (::lstat(path.constData(), &st) != 0) {
        if (::mkdir(path.constData(), 0700) != 0)
            return {};
    } else if (S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 07777) != 0700) {
        ::chmod(path.constData(), 0700);
    }
    if (!IsPrivateRuntimeFolder(folder, uid))
        return {};
    qputenv("XDG_RUNTIME_DIR", path);
    return folder;
}

} // namespace tervona
