#include "maintenance/admin_commands.h"
#include "maintenance/layout_commands.h"
#include "startup/runtime_folder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    tervona::SettleRuntimeFolder();
    const auto app = tervona::CreateAdminApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tervona::RunAdminCommand(app->arguments().mid(1), out, err);
}
