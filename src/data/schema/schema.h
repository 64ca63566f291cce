#pragma once

#include <QStringList>
#include <vector>

namespace tervona::schema {

// Statements that create the tables, keys and generators of an empty
// main database, in order.
QStringList mainDatabase();
// The same for the documents database.
QStringList documentsDatabase();
// A main database as installations had it before the upgrade steps:
// for proving that one administrator login brings it up to date.
QStringList legacyMainDatabase();

// Indexes of the program's own that the searches of the member rules
// need (name, statement); new databases have them, and an administrator
// login adds those an older database lacks.
struct ProgramIndex {
    const char* name;
    const char* statement;
};
const std::vector<ProgramIndex>& programIndexes();

// The table that keeps the administrator password's salted hash for
// server mode, where the embedded engine checks no password itself.
QStringList adminPasswordTable();

} // namespace tervona::schema
