#pragma once

// A tervona-admin command run in the test process: its exit status and
// what it wrote to standard output and standard error.

#include "maintenance/admin_commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tervona::test {

struct AdminResult {
    int status;
    QString out;
    QString err;
};

inline AdminResult runAdmin(const QStringList& args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = RunAdminCommand(args, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}

} // namespace tervona::test
