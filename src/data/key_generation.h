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
// Any error, and a generator name that is not a plain identifier, gives -1.
int GenerateKey(fb::Connection& connection, fb::Transaction& keyTransaction, int increment, const QString& generator);

} // namespace tervona
