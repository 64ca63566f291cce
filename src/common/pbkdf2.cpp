/*
 * Derives a key with PBKDF2: each output block is the XOR of the chained HMAC results for that
 * block, and blocks are joined until the length is reached.
 */
#include "common/pbkdf2.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace tervona {

QByteArray Pbkdf2(QCryptographicHash::Algorithm algorithm, const QByteArray& password, const QByteArray& salt,
                  int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    QMessageAuthenticationCode hmac(algorithm, password);
    QByteArray key;
    // With SHA-256 (32 bytes) and length 40, two blocks are made and the 64 bytes are cut to 40.
    for (quint32 block = 1; key.size() < length; ++block) {
        char index[4];
        // The block number follows the salt as four big-endian bytes, counting from 1.
        qToBigEndian(block, index);
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(index, sizeof index);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int round = 1; round < iterations; ++round) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype i = 0; i < t.size(); ++i)
                t[i] = char(t[i] ^ u[i]);
        }
        key += t;
    }
    key.truncate(length);
    return key;
}

} // namespace tervona
