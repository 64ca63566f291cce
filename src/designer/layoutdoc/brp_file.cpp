/*
 * Reads and writes .brp merged layout files. Writing encodes each layout's bare file name in code
 * page 1254 and writes it through QSaveFile, so a failed write discards the new bytes instead of
 * replacing the old file. Reading looks at no more than four lines, accepts LF or CR LF endings
 * and drops blank slots. mergedLayoutPaths then turns the names into paths through
 * resolveLayoutPath.
 */
#include "brp_file.h"

#include "layout_paths.h"
#include "layout_text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tervona::layoutdoc {

namespace {

// Four names need a few hundred bytes; nothing past this is looked at.
constexpr qint64 kMaxBytesRead = 64 * 1024;

QString fileNameOnly(const QString& path)
{
    QString p = path;
    // Both separators count: "dir\\sub/name" gives "name", and a path with neither comes back
    // whole because lastIndexOf gives -1.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

bool writeMergedLayoutFile(const QString& path, const QStringList& layoutPaths)
{
    QByteArray bytes;
    for (int slot = 0; slot < kMergedSlots; ++slot) {
        if (slot < layoutPaths.size())
            bytes += encodeCp1254(fileNameOnly(layoutPaths.at(slot)));
        // Always four lines: two paths give "a\r\nb\r\n\r\n\r\n".
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // A short write counts as a failure; cancelWriting drops the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

MergedLayoutReadResult readMergedLayoutFile(const QString& path)
{
    MergedLayoutReadResult result;
    QFile file(path);
    // Folders and missing paths are rejected before the open.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Birleşik rapor dosyası açılamadı: %1").arg(path);
        return result;
    }
    const QByteArray bytes = file.read(kMaxBytesRead);
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < kMergedSlots && i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank slots are dropped, so later names move up: "a\r\n\r\nb\r\n" reads as ["a", "b"].
        // ok is set even when no name is found.
        const QString name = decodeCp1254(line).trimmed();
        if (!name.isEmpty())
            result.names << name;
    }
    result.ok = true;
    return result;
}

QStringList mergedLayoutPaths(const MergedLayoutReadResult& merged, const QString& mergedFilePath,
                              const QString& layoutsFolder)
{
    // The merged file's own folder is the folder that bare names are resolved against.
    const QString folder = QFileInfo(mergedFilePath).absolutePath();
    QStringList paths;
    for (const QString& name : merged.names)
        paths << resolveLayoutPath(name, layoutsFolder, folder);
    return paths;
}

} // namespace tervona::layoutdoc
