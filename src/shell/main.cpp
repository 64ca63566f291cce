// Tervona, the main program.
#include "shell/program_main.h"

int main(int argc, char** argv)
{
    return tervona::RunTervona(argc, argv);
}
