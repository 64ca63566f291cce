#pragma once

#include "data/dataset.h"

#include <QString>

namespace tervona {

// What the clerk is told when a save finds the row changed by another
// workstation since the card read it: both values of every column both
// changed, and the question whether to keep one's own (Evet: written over
// the other's) or take the saved ones (Hayır, preselected). A row deleted
// meanwhile is only told.
QString UpdateConflictText(const UpdateConflict& conflict);
UpdateConflictChoice AskAboutUpdateConflict(DataSet& ds, const UpdateConflict& conflict);

} // namespace tervona
