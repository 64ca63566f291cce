#pragma once

#include <QByteArray>
#include <QCryptographicHash>

namespace tervona {

// PBKDF2 (RFC 8018) over Qt's HMAC: the key of `length` bytes derived from
// the password and salt in `iterations` rounds; the same bytes as Qt
// Network's password digestor gives, without bringing Qt Network and the
// libraries it needs into every start of the program.
QByteArray Pbkdf2(QCryptographicHash::Algorithm algorithm, const QByteArray& password, const QByteArray& salt,
                  int iterations, int length);

} // namespace tervona
