#pragma once

#include <functional>

namespace tervona {

// The main program from start to end (see program_main.cpp). beforeEventLoop
// runs once everything is built, just before the message loop starts; the
// program itself passes nothing. Returns the process's exit status.
int RunTervona(int& argc, char** argv, const std::function<void()>& beforeEventLoop = {});

} // namespace tervona
