// Tervona, the main program.
#include "data/fb/shared_engine.h"
#include "shell/program_main.h"

int main(int argc, char** argv)
{
    // Before the first call into the database client library.
    tervona::fb::PrepareSharedEmbeddedEngine();
    tervona::fb::DetachStandardInputFromEngine();
    return tervona::RunTervona(argc, argv);
}
