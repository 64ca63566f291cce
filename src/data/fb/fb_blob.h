#pragma once

#include "data/fb/fb_row.h"

#include <QByteArray>

namespace Firebird {
class IBlob;
}

namespace tervona::fb {

class Connection;
class Transaction;

QByteArray readBlob(Connection& connection, Transaction& transaction, BlobId id);
BlobId writeBlob(Connection& connection, Transaction& transaction, const QByteArray& bytes);

// A new blob written piece by piece in segments; finish() closes it and
// gives its id, which a row of the same transaction may then take. One
// dropped before finish() is cancelled.
class BlobWriter {
public:
    BlobWriter(Connection& connection, Transaction& transaction);
    ~BlobWriter();
    BlobWriter(const BlobWriter&) = delete;
    BlobWriter& operator=(const BlobWriter&) = delete;

    void write(const char* data, qsizetype size);
    BlobId finish();
    qint64 written() const { return written_; }

private:
    Firebird::IBlob* blob_ = nullptr;
    BlobId id_;
    qint64 written_ = 0;
};

// A stored blob read piece by piece.
class BlobReader {
public:
    BlobReader(Connection& connection, Transaction& transaction, BlobId id);
    ~BlobReader();
    BlobReader(const BlobReader&) = delete;
    BlobReader& operator=(const BlobReader&) = delete;

    // Up to max bytes into data; 0 at the end of the blob.
    qsizetype read(char* data, qsizetype max);

private:
    Firebird::IBlob* blob_ = nullptr;
};

} // namespace tervona::fb
