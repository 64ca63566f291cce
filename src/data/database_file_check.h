#pragma once

#include <QString>
#include <functional>

namespace tervona {

// Older installations kept their databases as *.GDB. Before a server-mode
// login the files in the data folder are renamed to *.FDB. MustEnd means
// a file could not be renamed: its name is in Data/Ini/FDBMessage.Ini,
// the user has been told and the program has to end at once.
enum class DatabaseFileCheck { Ok, MustEnd };

DatabaseFileCheck CheckDatabaseFiles(const QString& dataFolder,
                                     const std::function<void(const QString& file)>& openFile);

} // namespace tervona
