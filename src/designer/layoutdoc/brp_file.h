#pragma once

#include <QString>
#include <QStringList>

namespace tervona::layoutdoc {

// The .brp merged layout file: four lines, each ended by CR LF, holding the
// file names (no folder) of up to four layouts printed one after another.
// An unused slot is an empty line.

inline constexpr int kMergedSlots = 4;

// Writes the file names of the given layouts (their folders dropped); a
// missing or empty entry is an unused slot, entries past four are ignored.
bool writeMergedLayoutFile(const QString& path, const QStringList& layoutPaths);

struct MergedLayoutReadResult {
    bool ok = false;
    QString error;
    QStringList names;  // the used slots among the first four lines, in order
};

MergedLayoutReadResult readMergedLayoutFile(const QString& path);

// The used slots of a merged file resolved to paths: bare names next to the
// merged file, "[pf]" in the layouts folder (see resolveLayoutPath).
QStringList mergedLayoutPaths(const MergedLayoutReadResult& merged, const QString& mergedFilePath,
                              const QString& layoutsFolder);

} // namespace tervona::layoutdoc
