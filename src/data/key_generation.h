#pragma once

#include "data/fb/fb_transaction.h"

#include <QString>

namespace tervona {

namespace fb {
class Connection;
}

// Draws values from a database's generators for one connection.
//
// The values are drawn in a read-only transaction of its own that stays open
// between draws: a draw costs no transaction start or end, and so no disk
// write of its own. Generators are outside transaction control, so a value
// drawn is never given twice, whichever workstation draws next, and never
// rolled back with an edit; the generator's page reaches the disk with the
// next commit of the connection, that is with the row that uses the value.
// Such a transaction holds back no garbage collection. The statement is
// prepared for every draw, so a generator dropped meanwhile (a branch
// deleted on another workstation) fails the draw instead of being read.
class KeyGenerator {
public:
    explicit KeyGenerator(fb::Connection& connection);
    ~KeyGenerator();
    KeyGenerator(const KeyGenerator&) = delete;
    KeyGenerator& operator=(const KeyGenerator&) = delete;

    // Advances the generator by increment and returns its new value, read as
    // a 32-bit integer; increment 0 reads the current value. A failure raises
    // the database's error (fb::FbError), a generator name that is not a
    // plain identifier a DataError: a key that could not be drawn must never
    // reach a row.
    int next(int increment, const QString& generator);

    // The same for a value that is only shown: -1 when it cannot be read
    // (a branch without its counter shows "-1").
    int currentOrMinusOne(const QString& generator);

    // Ends the transaction; called before the connection closes. The next
    // draw starts another.
    void release();

private:
    fb::Connection& connection_;
    fb::Transaction transaction_;
};

} // namespace tervona
