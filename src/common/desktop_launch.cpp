/*
 * Finds and runs the program the desktop would use to open or print a file, following the
 * freedesktop MIME association lists. DesktopOpenCommand walks the file's MIME type, then its
 * aliases, then its ancestors; for each it collects candidate desktop ids and takes the first
 * whose desktop file yields a runnable command. RunAndWait runs that command with this process's
 * streams and waits in a local event loop.
 */
#include "common/desktop_launch.h"

#include "common/desktop_entry.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace tervona {

namespace {

// Association and desktop files are small; more than this is not one.
constexpr qint64 kMaxDesktopFile = 1024 * 1024;

QByteArray readSmallFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An unreadable file gives empty bytes, and only the first kMaxDesktopFile bytes are read, so
    // a larger file is parsed truncated.
    return f.read(kMaxDesktopFile);
}

QString environmentOr(const char* name, const QString& fallback)
{
    const QString v = qEnvironmentVariable(name);
    // A variable that is unset and one set to empty both take the fallback.
    return v.isEmpty() ? fallback : v;
}

QStringList environmentListOr(const char* name, const QString& fallback)
{
    QStringList out;
    for (const QString& d : environmentOr(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        out << d;
    return out;
}

QStringList dataDirs()
{
    // The user's data folder comes first, then the system ones; this order decides which
    // applications folder wins.
    QStringList out{environmentOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    out << environmentListOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    return out;
}

// The association files, most important first.
QStringList associationFiles()
{
    QStringList configDirs{environmentOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))};
    configDirs << environmentListOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    QStringList desktops;
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << d.toLower();
    QStringList out;
    // For each folder the lowercased desktop-specific lists come before mimeapps.list: with
    // XDG_CURRENT_DESKTOP=GNOME:Unity, /etc/xdg gives gnome-mimeapps.list, unity-mimeapps.list,
    // then mimeapps.list.
    auto addDir = [&](const QString& dir) {
        for (const QString& d : desktops)
            out << dir + QLatin1Char('/') + d + QStringLiteral("-mimeapps.list");
        out << dir + QStringLiteral("/mimeapps.list");
    };
    for (const QString& dir : configDirs)
        addDir(dir);
    for (const QString& dir : dataDirs())
        addDir(dir + QStringLiteral("/applications"));
    return out;
}

// The file of a desktop id, as the first applications folder holds it.
QString desktopFileOf(const QString& id)
{
    // An id with a slash or a leading dot gets no file, so it cannot point outside the
    // applications folder.
    if (id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.')))
        return {};
    for (const QString& dir : dataDirs()) {
        const QString apps = dir + QStringLiteral("/applications/");
        if (QFileInfo::exists(apps + id))
            return apps + id;
        // "vendor-app.desktop" may stand for "vendor/app.desktop".
        QString nested = id;
        // Each step turns one more dash into a slash, left to right: a-b-c.desktop tries
        // a/b-c.desktop, then a/b/c.desktop.
        for (qsizetype at = nested.indexOf(QLatin1Char('-')); at > 0; at = nested.indexOf(QLatin1Char('-'), at + 1)) {
            nested[at] = QLatin1Char('/');
            if (QFileInfo::exists(apps + nested))
                return apps + nested;
        }
    }
    return {};
}

bool programExists(const QString& program)
{
    // A name with a slash is checked as a path; any other name is searched for on PATH.
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

std::optional<LaunchCommand> commandOf(const QString& id, const QString& file)
{
    const QString path = desktopFileOf(id);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<DesktopEntry> entry = ParseDesktopEntry(readSmallFile(path));
    // A hidden, terminal or non-Application entry gives no command, so the caller moves on to the
    // next candidate.
    if (!entry || entry->hidden || entry->terminal || entry->type != QLatin1String("Application"))
        return std::nullopt;
    if (!entry->tryExec.isEmpty() && !programExists(entry->tryExec))
        return std::nullopt;
    const std::optional<QStringList> words = ExecCommandForFile(*entry, path, file);
    if (!words || !programExists(words->first()))
        return std::nullopt;
    return LaunchCommand{words->first(), words->mid(1)};
}

// Every desktop id that opens the type, in order of preference.
QStringList candidatesFor(const QString& type)
{
    QStringList defaults, added, removed;
    for (const QString& list : associationFiles()) {
        const QByteArray bytes = readSmallFile(list);
        if (bytes.isEmpty())
            continue;
        // Lists are joined in importance order, so defaults from earlier files come first; a
        // removal in any file applies to every candidate.
        defaults << ParseAssociationGroup(bytes, QStringLiteral("Default Applications")).value(type);
        added << ParseAssociationGroup(bytes, QStringLiteral("Added Associations")).value(type);
        removed << ParseAssociationGroup(bytes, QStringLiteral("Removed Associations")).value(type);
    }
    QStringList others;
    for (const QString& dir : dataDirs()) {
        const QString apps = dir + QStringLiteral("/applications");
        const QByteArray cache = readSmallFile(apps + QStringLiteral("/mimeinfo.cache"));
        if (!cache.isEmpty()) {
            // A folder with a mimeinfo.cache is taken from the cache alone, and its desktop files
            // are not read.
            others << ParseAssociationGroup(cache, QStringLiteral("MIME Cache")).value(type);
            continue;
        }
        // A folder without its cache (a user's own) is looked through.
        const QStringList files = QDir(apps).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            const std::optional<DesktopEntry> e = ParseDesktopEntry(readSmallFile(apps + QLatin1Char('/') + f));
            if (e && e->mimeTypes.contains(type))
                others << f;
        }
    }
    QStringList out;
    // The order is defaults, then added ids, then cached or scanned ids. The first occurrence of
    // an id wins, and a removed id is dropped even when it is a default.
    for (const QString& id : defaults + added + others)
        if (!out.contains(id) && !removed.contains(id))
            out << id;
    return out;
}

} // namespace

std::optional<LaunchCommand> DesktopOpenCommand(const QString& file)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(file);
    // The exact type is tried before its aliases and ancestors, so a text/plain handler serves a
    // more specific text type only when no candidate for that type yields a command.
    QStringList types{mime.name()};
    types << mime.aliases() << mime.allAncestors();
    for (const QString& type : types)
        for (const QString& id : candidatesFor(type))
            if (std::optional<LaunchCommand> c = commandOf(id, file))
                return c;
    return std::nullopt;
}

bool IsDirectlyPrintable(const QString& file)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(file);
    return mime.inherits(QStringLiteral("application/pdf")) || mime.inherits(QStringLiteral("text/plain"))
           || mime.name().startsWith(QLatin1String("image/"));
}

std::optional<LaunchCommand> DesktopPrintCommand(const QString& file)
{
    if (IsDirectlyPrintable(file)) {
        // lp is used only when it is found on PATH; "--" keeps a file name starting with a dash
        // from being read as an option.
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        if (!lp.isEmpty())
            return LaunchCommand{lp, {QStringLiteral("--"), file}};
    }
    return DesktopOpenCommand(file);
}

bool RunAndWait(const LaunchCommand& command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failed start or a crash quits the loop here; other errors leave the wait to finished.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed)
            loop.quit();
    });
    process.start();
    // waitForStarted(-1) waits with no timeout, and a failed start returns false before the loop
    // runs.
    if (!process.waitForStarted(-1))
        return false;
    // A process that has already ended by this check skips the loop, which nothing would quit
    // otherwise.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    // True means the program ran, whatever its exit code.
    return true;
}

bool RunDesktopCommandAndWait(const QString& file, DesktopVerb verb)
{
    const std::optional<LaunchCommand> command =
        verb == DesktopVerb::Print ? DesktopPrintCommand(file) : DesktopOpenCommand(file);
    // False when no command was found or it failed to start.
    return command && RunAndWait(*command);
}

} // namespace tervona
