#pragma once

#include "common/db_error_kind.h"

#include <QString>

namespace tervona {

// What the process-wide error handler does with an error that reached it:
// which message to show and what to do to the session. Rows are tried in
// order; the first that matches wins.
//
// A row matches on the message fragment the older servers wrote, on the
// wording of the current server, or on the kind the database layer read
// from the status codes, whichever comes first.

enum class ErrorAction {
    None,
    // Show the message, then disconnect the main database and show the
    // connection settings form.
    ShowThenDisconnectAndOpenConnectionSettings,
    // Show the message, then drop the main connection without committing,
    // close its data sets and close the main window (the program ends).
    ShowThenDropConnectionAndCloseMainWindow,
    // Disconnect the main database first, then show the message and the
    // connection settings form.
    DisconnectThenShowAndOpenConnectionSettings,
};

struct ErrorContext {
    bool loginFormOpen = false;
    bool educationFormOpen = false;   // the education-level card
    QString storedServerName;         // ServerAdi read at the last client-mode login
    QString userFirstName;
    QString userLastName;
};

struct ErrorInput {
    QString message;                  // the exception's message, all its lines
    DbErrorFacts facts;
    ErrorContext context;
};

struct ErrorResponse {
    int row = 0;                      // 1..15
    QString text;                     // for the information box
    ErrorAction action = ErrorAction::None;
};

ErrorResponse LookUpErrorTable(const ErrorInput& input);

} // namespace tervona
