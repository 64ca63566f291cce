#pragma once

#include <QString>
#include <QStringList>

namespace tervona {

class D_Genel;

namespace fb {
class Connection;
class Transaction;
}

// Firebird 3 lets an account take a value from a generator only with the
// USAGE privilege on it. Users who may add or change records draw keys and
// numbers (member keys, member numbers, branch counters, lookup keys), so
// they hold USAGE on every generator of the database but the users'
// one (users never write PERSONEL) and the member history's.
//
// Every statement runs in the transaction given; nothing is committed here.

QString GrantUsageStatement(const QString& generator, const QString& userName);
QString RevokeUsageStatement(const QString& generator, const QString& userName);

// The database's own generators, sorted, without PERSONEL_GEN and the
// member history's, which only its triggers draw from.
QStringList UserGenerators(fb::Connection& c, fb::Transaction& t);

// The accounts that may write `table` (hold INSERT or UPDATE on it), other
// than SYSDBA, PUBLIC, the database owner and the account of the connection.
QStringList TableWriters(fb::Connection& c, fb::Transaction& t, const QString& table);

// Gives every writer of `table` (only `onlyUser` when that is given) USAGE
// on every generator of UserGenerators() it lacks; returns how many grants
// were made.
int GrantMissingGeneratorUsage(fb::Connection& c, fb::Transaction& t, const QString& table,
                               const QString& onlyUser = {});

// Gives the writers of UYE USAGE on one new generator (a branch counter
// just created in the same transaction).
void GrantGeneratorToMemberWriters(fb::Connection& c, fb::Transaction& t, const QString& generator);

// The administrator login's catch-up: users saved by an older version hold
// no USAGE at all. Covers the main database (writers of UYE) and the
// documents database (writers of DOSYA), each committed retaining.
int GrantMissingGeneratorUsage(D_Genel& genel);

} // namespace tervona
