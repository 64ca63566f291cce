/*
 * Builds a per-user Firebird configuration folder so that several processes can open the same
 * database files with the embedded engine. PrepareSharedEmbeddedEngine finds an installation,
 * writes the folder under the generic cache location, and only then sets FIREBIRD. It must run
 * before the client library is first used. Each file is rewritten only when it differs, so
 * repeated starts mostly just read.
 */
#include "data/fb/shared_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace tervona::fb {

namespace {

QString installationRoot()
{
    QStringList candidates;
    // Each subfolder of /usr/lib is tried as <sub>/firebird/3.0 before the two fixed paths; the
    // first that holds the engine plugin wins.
    for (const QFileInfo& lib : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        candidates << lib.filePath() + QStringLiteral("/firebird/3.0");
    candidates << QStringLiteral("/usr/lib/firebird/3.0") << QStringLiteral("/opt/firebird");
    for (const QString& c : candidates)
        if (QFileInfo::exists(c + QStringLiteral("/plugins/libEngine12.so")))
            return c;
    return {};
}

bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    // Identical content returns true without writing, so the modification time is left alone;
    // otherwise QSaveFile replaces the file only on commit.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

bool copyIfChanged(const QString& from, const QString& to)
{
    // A copy of the same size made after the installed file was is taken as
    // current, so that a start reads no megabyte of character sets.
    const QFileInfo source(from);
    const QFileInfo copy(to);
    if (source.exists() && copy.exists() && copy.size() == source.size()
        && copy.lastModified() >= source.lastModified())
        return true;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return !QFileInfo::exists(from);  // an optional file the installation lacks
    return writeIfChanged(to, in.readAll());
}

} // namespace

bool WriteSharedEngineConfiguration(const QString& root, const QString& folder)
{
    if (!QDir().mkpath(folder + QStringLiteral("/intl")))
        return false;
    QByteArray conf;
    QFile installed(root + QStringLiteral("/firebird.conf"));
    if (installed.open(QIODevice::ReadOnly)) {
        // Every ServerMode line is dropped, in any case and with any leading spaces, so only the
        // appended setting applies; "#ServerMode" starts with "#" and is kept.
        for (const QByteArray& line : installed.readAll().split('\n'))
            if (!line.trimmed().toLower().startsWith("servermode"))
                conf += line + '\n';
    }
    conf += "# Written by Tervona: the program and its tools share the database files.\n"
            "ServerMode = SuperClassic\n";
    bool ok = writeIfChanged(folder + QStringLiteral("/firebird.conf"), conf);
    // The character sets are looked up under $(root)/intl and recognised by
    // their real path, so they are copied rather than linked.
    for (const char* name : {"databases.conf", "plugins.conf", "fbtrace.conf", "firebird.msg", "intl/fbintl.conf",
                             "intl/libfbintl.so"})
        ok = copyIfChanged(root + u'/' + QLatin1String(name), folder + u'/' + QLatin1String(name)) && ok;
    return ok;
}

void DetachStandardInputFromEngine()
{
    // When /dev/null cannot be opened, stdin is closed instead.
    if (!std::freopen("/dev/null", "r", stdin))
        std::fclose(stdin);
}

QString PrepareSharedEmbeddedEngine()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD"))
        return {};
    const QString root = installationRoot();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (root.isEmpty() || cache.isEmpty())
        return {};
    const QString folder = cache + QStringLiteral("/tervona/firebird");
    if (!WriteSharedEngineConfiguration(root, folder))
        return {};
    qputenv("FIREBIRD", QFile::encodeName(folder));
    return folder;
}

} // namespace tervona::fb
