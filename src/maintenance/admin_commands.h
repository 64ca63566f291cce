#pragma once

#include <QStringList>
#include <QTextStream>

namespace tervona {

// The administrators' command-line companion:
//   init     --program-folder DIR --password PW
//   upgrade  --program-folder DIR --password PW
//   info     --program-folder DIR --password PW
//   password --program-folder DIR --password PW --new NEWPW
// --database PATH|HOST:PATH and --user NAME reach a main database other
// than the program folder's (for info and upgrade over a server).
// Returns the exit status: 0 done, 2 bad arguments, missing files or a
// refused connection (with a message on err).
int RunAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tervona
