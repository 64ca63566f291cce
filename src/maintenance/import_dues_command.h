#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// tervona-admin import-dues FILE --year Y --month M --key tc|uyeno|subeuyeno
//     --key-column C --amount-column C [--sheet N] [--no-header]
//     [--overwrite] [--dry-run] [--branch KOD] --program-folder DIR --password PW
// The window "Kesinti Listesi Aktar" without it: one line per list line on
// out (row, identity, member, amount, the month's amount before, state,
// tab-separated), the summary on err. --branch imports as a branch user of
// that branch would. Returns 0 when every line was written (or would be)
// or held the same amount already, 1 when some lines were skipped, 2 when
// nothing could be done.
int RunImportDuesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tervona
