#pragma once

#include "common/error_table.h"

#include <exception>
#include <optional>

namespace tervona {

// What the process-wide handler does with an exception that reached the
// event loop: a silent abort is dropped (nullopt); anything else is
// appended to the error log and answered by the error table.
std::optional<ErrorResponse> ReportException(std::exception_ptr error, const ErrorContext& context);

} // namespace tervona
