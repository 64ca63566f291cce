#pragma once

#include <QStringList>

namespace tervona::schema {

// Statements that create the tables, keys and generators of an empty
// main database, in order.
QStringList mainDatabase();
// The same for the documents database.
QStringList documentsDatabase();
// A main database as installations had it before the upgrade steps:
// for proving that one administrator login brings it up to date.
QStringList legacyMainDatabase();

// The table that keeps the administrator password's salted hash for
// server mode, where the embedded engine checks no password itself.
QStringList adminPasswordTable();

} // namespace tervona::schema
