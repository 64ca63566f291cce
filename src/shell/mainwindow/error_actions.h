#pragma once

#include "common/error_table.h"

#include <functional>

namespace tervona {

// What the process-wide error handler does to the session around the
// message the error table chose.
struct ErrorActionSteps {
    std::function<void()> hideWaitForm;
    std::function<void()> disconnectMainDatabase;
    // Drops the main connection without committing, closing its data sets.
    std::function<void()> dropMainConnection;
    std::function<void()> showConnectionSettings;
    std::function<void()> closeMainWindow;
};

// After the error was logged, before its message.
void BeforeErrorMessage(ErrorAction action, const ErrorActionSteps& steps);
// After the message.
void AfterErrorMessage(ErrorAction action, const ErrorActionSteps& steps);

} // namespace tervona
