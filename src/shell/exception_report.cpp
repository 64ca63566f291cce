/*
 * Turns an exception into a response from the error table. It rethrows the exception to learn its
 * type and takes the message, plus the facts for fb::FbError. The message is appended to the error
 * log and then looked up.
 */
#include "shell/exception_report.h"

#include "common/error_log.h"
#include "common/silent_abort.h"
#include "data/data_error.h"
#include "data/fb/fb_error.h"

namespace tervona {

std::optional<ErrorResponse> ReportException(std::exception_ptr error, const ErrorContext& context)
{
    ErrorInput input;
    input.context = context;
    // Handlers are tried in order. A SilentAbort gives no response and writes no log entry, and an
    // exception of unknown type gets a fixed message.
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return std::nullopt;
    } catch (const fb::FbError& e) {
        input.message = e.message();
        input.facts = e.facts();
    } catch (const DataError& e) {
        input.message = e.message();
    } catch (const std::exception& e) {
        input.message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        input.message = QStringLiteral("Bilinmeyen hata");
    }
    AppendErrorLog(input.message);
    return LookUpErrorTable(input);
}

} // namespace tervona
