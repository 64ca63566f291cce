#pragma once

#include "designer_prompts.h"

#include <QString>
#include <QStringList>

namespace tervona::designer {

inline const QString kMergedFilter = QStringLiteral("Birleştirilmiş Rapor Dosyası (*.brp)");
inline const QString kMergeSourceFilter = QStringLiteral("Rapor Dosyaları (*.rap)");

// "Kaydet" of the merge dialog: asks where to save (starting in the merged
// layouts folder) and writes the file names of the four boxes. Returns the
// path written, empty when cancelled or the writing failed.
QString saveMergedLayout(DesignerPrompts& prompts, const QString& mergedFolder, const QStringList& boxes);

} // namespace tervona::designer
