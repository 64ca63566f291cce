#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// "tervona-admin import-previous FOLDER --head-office CODE
//  [--program-folder DIR] --password PW [--append]": the import from the
// previous version's tables without a window, on the databases of the
// program folder. Progress goes to err, the rows saved per table to out.
// A database that already has members is left alone unless --append is
// given. Returns 0 only when the whole import was committed.
int RunImportPreviousCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tervona
