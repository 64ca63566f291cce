#pragma once

#include <QString>

namespace tervona {

namespace fb {
class Connection;
}

// The embedded engine accepts any password, so in server mode the program
// checks the administrator's itself against a salted hash kept in the
// main database (table YONETICIPAROLA).
enum class AdminPasswordCheck { Matches, Differs, NotSet };

AdminPasswordCheck CheckAdminPassword(fb::Connection& connection, const QString& password);
// Stores the hash of a new password, creating the table when an older
// database lacks it; committed at once.
void SetAdminPassword(fb::Connection& connection, const QString& password);

} // namespace tervona
