/*
 * Finds where a layout file named in a list, on a button or in a merged file lives on disk, and
 * recognises merged layouts. resolveLayoutPath first turns backslashes into slashes, then uses
 * inFolder to join a name to a folder, and returns native separators. findFileIgnoringCase is a
 * separate step that callers run on a resolved path to match a file whose name differs only in
 * case.
 */
#include "layout_paths.h"

#include <QDir>
#include <QFileInfo>

namespace tervona::layoutdoc {

namespace {

const QString kProgramFolderMark = QStringLiteral("[pf]");

QString inFolder(const QString& folder, QString name)
{
    // Leading slashes are dropped so the name always lands inside the folder: "/a.rap" joined to
    // "C:\L" gives "C:/L/a.rap".
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    QString base = QDir::fromNativeSeparators(folder);
    // An empty folder adds no separator, so the result is just the name.
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + name;
}

} // namespace

bool hasFolderPart(const QString& path)
{
    return path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\'));
}

QString resolveLayoutPath(const QString& path, const QString& layoutsFolder, const QString& mergedFileFolder)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The mark may appear anywhere and everything before it is dropped: "x\[pf]\sub\a.rap" becomes
    // "[pf]/sub/a.rap" here and then layoutsFolder plus "sub/a.rap".
    const qsizetype mark = p.indexOf(kProgramFolderMark);
    if (mark >= 0)
        return QDir::toNativeSeparators(inFolder(layoutsFolder, p.mid(mark + kProgramFolderMark.size())));
    if (!hasFolderPart(p))
        p = inFolder(mergedFileFolder.isEmpty() ? layoutsFolder : mergedFileFolder, p);
    return QDir::toNativeSeparators(p);
}

bool isMergedLayoutPath(const QString& path)
{
    return path.toLower().endsWith(QLatin1String(".brp"));
}

QString findFileIgnoringCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir folder = info.dir();
    // Includes hidden files. The first name in the listing that matches without regard to case is
    // returned.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return QDir::toNativeSeparators(folder.filePath(name));
    return path;
}

} // namespace tervona::layoutdoc
