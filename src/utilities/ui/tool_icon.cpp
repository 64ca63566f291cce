/*
 * Finds icons for the tools menu. ProgramFileIcon scans the .desktop files in the standard
 * application folders and returns the first usable icon of an entry whose Exec program resolves to
 * the same canonical file as the one asked for. BuiltInToolIcon maps three image indexes to icon
 * theme names. Both functions return an empty QIcon when nothing matches.
 */
#include "utilities/ui/tool_icon.h"

#include "common/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tervona {

namespace {

// A bare name is looked up on the executable search path, while a name containing '/' is taken as
// given. The result is canonical, so a symlink and its target compare equal; a missing file yields
// an empty string.
QString canonical(const QString& program)
{
    if (program.isEmpty())
        return QString();
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

QIcon iconNamed(const QString& icon)
{
    if (icon.isEmpty())
        return QIcon();
    // An absolute icon path is used only if the file exists. Any other value is treated as an icon
    // theme name.
    if (QDir::isAbsolutePath(icon))
        return QFile::exists(icon) ? QIcon(icon) : QIcon();
    return QIcon::fromTheme(icon);
}

} // namespace

QIcon ProgramFileIcon(const QString& programFile)
{
    const QString wanted = QFileInfo(programFile).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, and a directory is also refused, so only an
    // existing regular file is searched for.
    if (wanted.isEmpty() || !QFileInfo(programFile).isFile())
        return QIcon();
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QFileInfo& file : entries) {
            QFile f(file.filePath());
            // Entries larger than 256 KiB, and entries that cannot be opened, are skipped without
            // being read.
            if (f.size() > 256 * 1024 || !f.open(QIODevice::ReadOnly))
                continue;
            const std::optional<DesktopEntry> entry = ParseDesktopEntry(f.readAll());
            if (!entry || entry->icon.isEmpty())
                continue;
            const std::optional<QStringList> words = SplitExecLine(entry->exec);
            // Only the first word of the Exec line is compared. An entry whose Exec line cannot be
            // split, or is empty, never matches.
            if (!words || words->isEmpty() || canonical(words->first()) != wanted)
                continue;
            const QIcon icon = iconNamed(entry->icon);
            // When a matching entry's icon cannot be found, the search goes on with later entries
            // and folders, in the order standardLocations returns them.
            if (!icon.isNull())
                return icon;
        }
    }
    return QIcon();
}

QIcon BuiltInToolIcon(int imageIndex)
{
    switch (imageIndex) {
    case 15:
        return QIcon::fromTheme(QStringLiteral("x-office-calendar"));
    case 16:
        return QIcon::fromTheme(QStringLiteral("preferences-system-time"));
    case 17:
        return QIcon::fromTheme(QStringLiteral("accessories-calculator"));
    default:
        return QIcon();
    }
}

} // namespace tervona
