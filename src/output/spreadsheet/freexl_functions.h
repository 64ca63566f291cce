#pragma once

#include <freexl.h>

namespace tervona {

// The FreeXL functions the .xls reader calls, from the library opened at the
// first .xls file rather than with the program.
struct FreeXlFunctions {
    decltype(&freexl_open) open = nullptr;
    decltype(&freexl_close) close = nullptr;
    decltype(&freexl_get_info) getInfo = nullptr;
    decltype(&freexl_select_active_worksheet) selectActiveWorksheet = nullptr;
    decltype(&freexl_worksheet_dimensions) worksheetDimensions = nullptr;
    decltype(&freexl_get_cell_value) getCellValue = nullptr;
};

// Throws SpreadsheetError when the library or one of its functions is
// missing.
const FreeXlFunctions& FreeXl();

} // namespace tervona
