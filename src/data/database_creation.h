#pragma once

#include <QString>

namespace tervona {

enum class MainDatabaseKind { Current, BeforeUpgrades };

// Creates an empty database file with the program's tables. A failure
// drops what was created, so no half-made file is left behind; an
// existing file is never overwritten.
void CreateMainDatabase(const QString& path, const QString& password,
                        MainDatabaseKind kind = MainDatabaseKind::Current);
void CreateDocumentsDatabase(const QString& path, const QString& password);

// Creates both databases in a data folder when neither exists, with the
// administrator password set; true when it created them.
bool CreateDatabasesIfMissing(const QString& dataFolder, const QString& password);

} // namespace tervona
