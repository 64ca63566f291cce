#pragma once

#include "shell/login/login_error_report.h"

#include <utility>

namespace tervona::login {

// Runs what a button or a typed key asked for; an error it raises is shown
// by the error handler instead of leaving through the toolkit. A silent
// abort shows nothing. False when it did not finish.
template <typename Action>
bool Guarded(Action&& action)
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        ReportCurrentError();
        return false;
    }
}

} // namespace tervona::login
