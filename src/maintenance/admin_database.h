#pragma once

#include <QString>

namespace tervona {

namespace fb {
class Connection;
}

// Opens the main database for the administrators' tools: the program
// folder's own file when database is empty, else the path or server
// address given. A local file must exist, and on the embedded engine the
// administrator password is checked as the program checks it. Failures
// are DataError or FbError with a message for the user.
void OpenAdminDatabase(const QString& database, const QString& user, const QString& password, fb::Connection& c);

} // namespace tervona
