#pragma once

#include <QString>

namespace tervona {

// What a database error is about, read from the server's status codes.
// The message table works on these first and on the message text second,
// so that newer servers whose wording differs still reach the right row.
enum class DbErrorKind {
    None,
    NetworkUnreachable,  // no server at that address, host unknown
    LoginFailed,         // wrong user name or password
    ConnectionLost,      // the server went away under an open connection
    FileIo,              // the database file cannot be opened
    UpdateConflict,      // another workstation holds the row (nowait)
    NoPermissionSelect,
    NoPermissionInsert,
    NoPermissionUpdate,
    NoPermissionDelete,
    UniqueKey,           // primary or unique key, or unique index
    AccountExists,       // database account name already in use
};

struct DbErrorFacts {
    DbErrorKind kind = DbErrorKind::None;
    QString table;       // unique key and permission errors: the table named
    QString constraint;  // unique key errors: the constraint or index named
    // Network errors: the computer was found, but nothing answers on the
    // port (no database server running there, or another port).
    bool serverNotAnswering = false;
};

} // namespace tervona
