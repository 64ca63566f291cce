#pragma once

#include "dataui/dataset_model.h"
#include "reference/lookup_search.h"

#include <vector>

namespace tervona {

// The grid of a search dialog: the dialog's column captions over the
// fields of its query they show.
std::vector<DataSetModel::Column> SearchGridColumns(const LookupDialogParameters& dialog);

} // namespace tervona
