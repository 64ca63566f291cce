#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// tervona-admin import-members FILE --program-folder DIR --password PW
//     [--sheet N] [--mapping INI] [--no-header] [--dry-run]
// The member import of the window "Excelden Veri Transferi" without it:
// the mapping as the window saves it (Data/Ini/ExcelTransfer0.Ini unless
// --mapping names another), progress and messages on err, the error
// lines on out. --dry-run checks every row and saves nothing. Returns 0
// when every row was taken without an error line, 1 when some rows were
// imported (or checked) with error lines or the import stopped at a
// refused row, 2 when nothing could be imported.
int RunImportMembersCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tervona
