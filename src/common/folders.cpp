/*
 * Builds every program folder path from one root. ProgramFolder picks the setProgramFolder
 * override, then the environment variable, then the executable's folder, and each helper appends
 * its sub-folder and normalises the result with withTrailingSeparator. The override is the only
 * shared state and is guarded by a mutex. InstalledFile and InstalledFolder also search beside the
 * executable and match names without regard to case.
 */
#include "common/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace tervona {
namespace {

QMutex overrideMutex;
QString overrideFolder;

QString executableFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    // Without a QCoreApplication the path comes from /proc/self/exe; section keeps everything
    // before the last '/', so /opt/app/bin/tervona gives /opt/app/bin.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString withTrailingSeparator(const QString& folder)
{
    // Converting to '/' first lets QDir resolve a relative or native-separated path against the
    // working directory before cleanPath folds '..' and doubled separators.
    const QString absolute = QDir(QDir::fromNativeSeparators(folder)).absolutePath();
    QString native = QDir::toNativeSeparators(QDir::cleanPath(absolute));
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

// A sub-folder of the program folder; relative uses '/' between its parts.
QString programSubFolder(const QString& relative)
{
    return withTrailingSeparator(QDir::fromNativeSeparators(ProgramFolder()) + relative);
}

// The entry of folder named name, whatever its case; empty when none.
QString fileInFolder(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

} // namespace

void setProgramFolder(const QString& folder)
{
    QMutexLocker lock(&overrideMutex);
    overrideFolder = folder;
}

QString ProgramFolder()
{
    {
        // The lock is released before the environment and the file system are read, so only the
        // read of the override is serialised.
        QMutexLocker lock(&overrideMutex);
        if (!overrideFolder.isEmpty())
            return withTrailingSeparator(overrideFolder);
    }
    const QString fromEnvironment = qEnvironmentVariable("TERVONA_PROGRAM_DIR");
    if (!fromEnvironment.isEmpty())
        return withTrailingSeparator(fromEnvironment);
    return withTrailingSeparator(executableFolder());
}

QString DataFolder()           { return programSubFolder(QStringLiteral("Data")); }
QString ReportsFolder()        { return programSubFolder(QStringLiteral("Raporlar")); }
QString DefaultLayoutsFolder()
{
    // A program folder kept apart from the programs (TERVONA_PROGRAM_DIR)
    // has no shipped layouts of its own; they stay beside the programs.
    const QString own = programSubFolder(QStringLiteral("Defdizayn"));
    if (QFileInfo(own).isDir())
        return own;
    const QString beside = withTrailingSeparator(executableFolder() + QStringLiteral("/Defdizayn"));
    return QFileInfo(beside).isDir() ? beside : own;
}
QString SmsFolder()            { return programSubFolder(QStringLiteral("SMS")); }
QString SmsReportFolder()      { return programSubFolder(QStringLiteral("SMSRapor")); }
QString TempFolder()           { return programSubFolder(QStringLiteral("TEMP")); }
QString NotesFolder()          { return programSubFolder(QStringLiteral("Data/Notlar")); }

QString InstalledFile(const QString& name)
{
    // The folders are scanned in order, so a copy in the program folder wins over one beside the
    // executable.
    for (const QString& folder : {ProgramFolder(), withTrailingSeparator(executableFolder())}) {
        const QString found = fileInFolder(folder, name);
        if (!found.isEmpty())
            return QDir::toNativeSeparators(found);
    }
    return ProgramFolder() + name;
}

QString InstalledFolder(const QString& name)
{
    for (const QString& folder : {ProgramFolder(), withTrailingSeparator(executableFolder())}) {
        const QDir dir(folder);
        for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return withTrailingSeparator(dir.filePath(entry));
        }
    }
    return programSubFolder(name);
}

QString IniFolder()
{
    const QString folder = programSubFolder(QStringLiteral("Data/Ini"));
    // The folder is created on each call so that a caller can write into it at once; a failed
    // creation is not reported here.
    EnsureFolder(folder);
    return folder;
}

bool EnsureFolder(const QString& folder)
{
    return QDir().mkpath(QDir::fromNativeSeparators(folder));
}

} // namespace tervona
