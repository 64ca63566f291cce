#pragma once

#include <QString>

namespace tervona {

namespace fb {
class Connection;
class Transaction;
}

// Advances a generator by increment and returns its new value, read as a
// 32-bit integer; increment 0 reads the current value. Runs in its own
// transaction, which it starts when needed and then commits (also after
// an error), so a generated key is never rolled back with an edit.
// A failure raises the database's error (fb::FbError), a generator name
// that is not a plain identifier a DataError: a key that could not be
// drawn must never reach a row.
int GenerateKey(fb::Connection& connection, fb::Transaction& keyTransaction, int increment, const QString& generator);

// The same for a value that is only shown: -1 when it cannot be read
// (a branch without its counter shows "-1").
int GeneratorValueOrMinusOne(fb::Connection& connection, fb::Transaction& keyTransaction, const QString& generator);

} // namespace tervona
