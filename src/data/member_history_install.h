#pragma once

#include <QString>

namespace tervona {

namespace fb {
class Connection;
class Transaction;
}

// The member history in a main database (schema/member_history_schema.h).
//
// InstallMemberHistory adds the table when it is missing and writes the
// procedure and triggers with their grants when the database has none or
// an older revision of them; each part is committed (retaining) in `t`.
// A failure raises the server's error; what was committed stays, and the
// next call goes on from there.
void InstallMemberHistory(fb::Connection& c, fb::Transaction& t);

// True when the table exists and the triggers are of this revision.
bool MemberHistoryInstalled(fb::Connection& c, fb::Transaction& t);

// Reading the history follows the right to read UYE; nobody but the
// routines writes it. Gives SELECT on the history to every account that
// may read UYE and takes INSERT, UPDATE and DELETE on it from every
// account (a users window of an older version grants every right on
// every table). Runs in `t`, committed retaining; returns how many
// statements changed something.
int MendMemberHistoryRights(fb::Connection& c, fb::Transaction& t);

// Names the program's user of this session for the history: on the
// embedded engine every session works as SYSDBA.
void DeclareHistoryUser(fb::Connection& c, fb::Transaction& t, const QString& userName);

} // namespace tervona
