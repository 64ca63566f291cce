#pragma once

#include "data/fb/fb_row.h"

#include <QByteArray>

namespace tervona::fb {

class Connection;
class Transaction;

QByteArray readBlob(Connection& connection, Transaction& transaction, BlobId id);
BlobId writeBlob(Connection& connection, Transaction& transaction, const QByteArray& bytes);

} // namespace tervona::fb
