#pragma once

#include <QString>

namespace tervona {

class SheetCells;
class ZipArchive;

// Each reads the cells of the sheet with the given number (from 1) into
// cells, or throws SpreadsheetError with a message for the user.
void LoadXlsxSheet(ZipArchive& zip, int sheet, SheetCells& cells);
void LoadOdsSheet(ZipArchive& zip, int sheet, SheetCells& cells);
void LoadXlsSheet(const QString& path, int sheet, SheetCells& cells);

} // namespace tervona
