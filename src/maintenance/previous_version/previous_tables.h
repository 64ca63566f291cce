#pragma once

#include "data/dataset.h"

#include <vector>

namespace tervona {

class D_Genel;

// One old column and the column of the current table it goes to.
struct ColumnMapping {
    const char* source;
    const char* target;
};

// One table of the previous version and where its rows go: the file, in
// the data folder (branches) or in the head office's folder (the rest),
// the data set whose rules save the rows, the progress text, and the old
// columns that name a record in a message.
struct PreviousTable {
    const char* file;
    bool inDataFolder;
    const char* target;
    DataSet D_Genel::*dataSet;
    const char* progressText;
    // the record key and the generator it is drawn from
    const char* keyColumn;
    const char* generator;
    std::vector<const char*> namingColumns;
    std::vector<ColumnMapping> columns;
};

// The six tables in the order they are imported: members, branches,
// institutions, workplaces, workplace types, titles.
const std::vector<PreviousTable>& PreviousTables();

} // namespace tervona
