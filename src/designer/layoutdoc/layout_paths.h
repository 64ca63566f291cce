#pragma once

#include <QString>

namespace tervona::layoutdoc {

// Where a layout named in a layout list, on a button or in a merged file
// lives:
//  1. "[pf]" stands for the layouts folder: the text after it is taken
//     from that folder.
//  2. A name without any folder lies in the merged file's folder when it
//     is read from a merged layout, otherwise in the layouts folder.
// Backslashes of paths written on Windows count as separators. Folders end
// with a separator or not, either works.
QString resolveLayoutPath(const QString& path, const QString& layoutsFolder,
                          const QString& mergedFileFolder = QString());

bool hasFolderPart(const QString& path);

// A merged layout is known by its extension ".brp", in any case.
bool isMergedLayoutPath(const QString& path);

// File names are compared without regard to case: when path does not exist
// but its folder holds a file whose name differs only in case, that file;
// otherwise path unchanged.
QString findFileIgnoringCase(const QString& path);

} // namespace tervona::layoutdoc
