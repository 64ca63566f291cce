#pragma once

// A clerk's session on a benchmark database as the window benchmarks set it
// up: the program folder in a temporary folder, the program's messages
// answered from a script, D_Dosya and D_Genel opened on the database and the
// settings read. The database is disconnected when the session ends.

#include "common/scripted_dialogs.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"

#include <QString>
#include <QTemporaryDir>

namespace tervona::bench {

class BenchSession {
public:
    explicit BenchSession(const QString& database);
    ~BenchSession();
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // Declared in the order they are made: the program folder and the
    // scripted messages are in place before the data modules exist.
    QTemporaryDir work;

private:
    struct ProgramFolderIn {
        explicit ProgramFolderIn(const QTemporaryDir& dir);
    } programFolder_{work};

public:
    ScriptedDialogs dialogs;

private:
    ScopedUserDialogs scopedDialogs_{dialogs};

public:
    D_Dosya dosya;
    D_Genel genel{dosya};
};

} // namespace tervona::bench
