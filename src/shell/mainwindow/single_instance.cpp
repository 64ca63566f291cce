#include "shell/mainwindow/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QFileInfo>

namespace tervona {

QString SingleInstanceGuard::lockFolder()
{
    const QString overridden = qEnvironmentVariable("TERVONA_LOCK_DIR");
    if (!overridden.isEmpty())
        return overridden;
    // The session's runtime folder as the desktop names it; asking
    // QStandardPaths instead would make one, with a warning, when it is not set.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
}

SingleInstanceGuard::SingleInstanceGuard(const QString& key)
    : path_(QDir(lockFolder()).filePath(key + QStringLiteral(".lock"))), lock_(std::make_unique<QLockFile>(path_))
{
    // The lock is held as long as the program runs, however long that is:
    // it goes stale only when its process is gone, never by age.
    lock_->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::acquire()
{
    QDir().mkpath(lockFolder());
    return lock_->tryLock(0);
}

void SingleInstanceGuard::release()
{
    if (lock_->isLocked())
        lock_->unlock();
}

} // namespace tervona
