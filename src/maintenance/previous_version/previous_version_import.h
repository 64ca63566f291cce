#pragma once

#include "maintenance/previous_version/paradox_table.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tervona {

class D_Genel;

// Where the old installation keeps its tables: the data folder (with
// "SUBE.DB") and the branch code of its head office, whose folder under
// the data folder holds the other five.
struct PreviousVersionSource {
    QString dataFolder;
    QString headOfficeCode;
};

// The six old tables, opened and read through before anything is written.
struct PreviousVersionTables {
    std::vector<paradox::Table> tables;  // in the order of PreviousTables()
    std::vector<QString> files;          // the file each was read from
};

struct ImportProgress {
    // A table begins: its progress text and its number of records.
    std::function<void(const QString& text, int records)> tableStarted;
    // done records of the current table are saved.
    std::function<void(int done)> recordSaved;
};

struct ImportResult {
    bool committed = false;
    // "Aktarım işlemi tamamlandı..." or where and why it stopped.
    QString message;
    // Rows saved per target table (UYE, SUBE, ...), when committed.
    std::vector<std::pair<QString, int>> rows;
};

// The question asked before the import; it says how many members the
// database holds when it holds any.
QString ImportQuestion(D_Genel& genel);

// Opens the six tables, branches from the data folder and the rest from
// the head office's folder, folders and files found whatever the case of
// their names. Empty, with the message to show in *message, when a folder
// or a table is missing or cannot be read.
std::optional<PreviousVersionTables> OpenPreviousVersionTables(const PreviousVersionSource& source, QString* message);

// Copies the tables into the database through the data sets of members,
// branches and lookups in their import mode, all in the session's main
// transaction: committed when every table went through, rolled back as a
// whole when a record fails, the message naming the table and the record.
ImportResult RunPreviousVersionImport(D_Genel& genel, const PreviousVersionTables& tables,
                                      const ImportProgress& progress);

} // namespace tervona
