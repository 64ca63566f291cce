/*
 * Saves a merged layout: the file names in the merge dialog's boxes, written to a path the user
 * picks.
 */
#include "merge_layouts.h"

#include "designer_files.h"

#include "designer/layoutdoc/brp_file.h"

#include <QDir>

namespace tervona::designer {

QString saveMergedLayout(DesignerPrompts& prompts, const QString& mergedFolder, const QStringList& boxes)
{
    // Creates the merged folder if it is missing, so the save dialog can open in it.
    QDir().mkpath(mergedFolder);
    const QString path = prompts.saveFileName(mergedFolder, kMergedFilter, QStringLiteral("brp"));
    if (path.isEmpty())
        return {};
    QStringList names;
    for (const QString& box : boxes)
        names << box;
    if (!ld::writeMergedLayoutFile(path, names)) {
        prompts.warning(QStringLiteral("Dikkat"), kSaveFailedMessage);
        return {};
    }
    return path;
}

} // namespace tervona::designer
