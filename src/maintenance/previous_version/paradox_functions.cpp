/*
 * Loads pxlib on the first call to Px and resolves its functions once. The static locals keep the
 * library and the result for the whole process, so a failed load is remembered and every later
 * call throws again with the library's error text.
 */
#include "maintenance/previous_version/paradox_functions.h"

#include "common/on_demand_library.h"
#include "maintenance/previous_version/paradox_table.h"

#include <optional>

namespace tervona::paradox {

const PxFunctions& Px()
{
    static OnDemandLibrary library(QStringLiteral("px"), 0);
    static const std::optional<PxFunctions> functions = []() -> std::optional<PxFunctions> {
        PxFunctions f;
        if (library.resolve("PX_boot", f.boot) && library.resolve("PX_new", f.create)
            && library.resolve("PX_delete", f.destroy) && library.resolve("PX_get_data_short", f.getShort)
            && library.resolve("PX_get_data_long", f.getLong) && library.resolve("PX_get_data_double", f.getDouble)
            && library.resolve("PX_get_data_byte", f.getByte)) {
            // PX_boot runs only once, and only when all seven functions were found.
            f.boot();
            return f;
        }
        return std::nullopt;
    }();
    if (!functions)
        throw TableError(QStringLiteral("pxlib kitaplığı yüklenemedi (%1)").arg(library.errorString()));
    return *functions;
}

} // namespace tervona::paradox
