// Takes the program's single-instance lock like the program does, says
// "locked" or "busy" on its output, and holds the lock until its input
// ends (or it is killed).
#include "shell/mainwindow/single_instance.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tervona::SingleInstanceGuard guard;
    if (!guard.acquire()) {
        std::puts("busy");
        std::fflush(stdout);
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
