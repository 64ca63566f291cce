#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace tervona {

// tervona-admin layout, for administrators who print without the
// program's windows:
//   layout dump FILE
//       prints a .rap layout (every header, band and item field) or a .brp
//       merged layout as JSON
//   layout render FILE --table NAME=SQL ... --pdf OUT
//                 (--program-folder DIR | --database PATH) --password PW [--user NAME]
//       builds the layout's reports over the given queries of the main
//       database and writes them to a PDF file. Each --table names a data
//       table of the layout and the SELECT that stands for it; "Genel
//       Bilgiler" is the settings row unless given. The queries only read:
//       their transaction is rolled back.
// Returns 0 when done, 2 on bad arguments, unreadable files, a refused
// connection or a layout that cannot be built (with a message on err).
int RunLayoutCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The application object of tervona-admin: rendering layouts draws text,
// which needs a GUI application, on the off-screen platform unless another
// is chosen; the other commands need the core application only.
std::unique_ptr<QCoreApplication> CreateAdminApplication(int& argc, char** argv);

} // namespace tervona
