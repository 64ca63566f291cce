/*
 * Starts the administrators' tool. It settles the runtime folder, creates the application and
 * prepares the embedded engine. It then runs the arguments after the program name and returns that
 * command's status as the exit code.
 */
#include "maintenance/admin_commands.h"
#include "maintenance/layout_commands.h"
#include "data/fb/shared_engine.h"
#include "startup/runtime_folder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    tervona::SettleRuntimeFolder();
    const auto app = tervona::CreateAdminApplication(argc, argv);
    tervona::fb::PrepareSharedEmbeddedEngine();
    tervona::fb::DetachStandardInputFromEngine();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tervona::RunAdminCommand(app->arguments().mid(1), out, err);
}
