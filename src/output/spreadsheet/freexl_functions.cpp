#include "output/spreadsheet/freexl_functions.h"

#include "common/on_demand_library.h"
#include "output/spreadsheet/spreadsheet_error.h"

#include <optional>

namespace tervona {

// Loads the FreeXL library on first use and resolves the six functions the .xls reader needs. The
// library and the resolved table are both function-local statics, so resolving is attempted only
// once. If any function is missing, every later call throws the error again instead of retrying.
const FreeXlFunctions& FreeXl()
{
    static OnDemandLibrary library(QStringLiteral("freexl"), 1);
    static const std::optional<FreeXlFunctions> functions = []() -> std::optional<FreeXlFunctions> {
        FreeXlFunctions f;
        if (library.resolve("freexl_open", f.open) && library.resolve("freexl_close", f.close)
            && library.resolve("freexl_get_info", f.getInfo)
            && library.resolve("freexl_select_active_worksheet", f.selectActiveWorksheet)
            && library.resolve("freexl_worksheet_dimensions", f.worksheetDimensions)
            && library.resolve("freexl_get_cell_value", f.getCellValue))
            return f;
        return std::nullopt;
    }();
    if (!functions)
        throw SpreadsheetError(QStringLiteral("Excel 97-2003 dosyaları okunamıyor: FreeXL kitaplığı yüklenemedi (%1).")
                                   .arg(library.errorString()));
    return *functions;
}

} // namespace tervona
