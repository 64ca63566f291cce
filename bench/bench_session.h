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

    QTemporaryDir work;
    ScriptedDialogs dialogs;
    D_Dosya dosya;
    D_Genel genel{dosya};

private:
    ScopedUserDialogs scopedDialogs_{dialogs};
};

} // namespace tervona::bench
