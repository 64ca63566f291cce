#include "data/key_generation.h"

#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QRegularExpression>

namespace tervona {

int GenerateKey(fb::Connection& connection, fb::Transaction& keyTransaction, int increment, const QString& generator)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(generator).hasMatch())
        return -1;
    bool started = false;
    int result = -1;
    try {
        started = keyTransaction.ensureStarted();
        const QString sql = QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment);
        result = qint32(fb::Statement::scalar(connection, keyTransaction, sql).toLongLong());
    } catch (const fb::FbError&) {
        result = -1;
    }
    if (started) {
        try {
            keyTransaction.commit();
        } catch (const fb::FbError&) {
            // the value was already taken from the generator; nothing to undo
            try {
                keyTransaction.rollback();
            } catch (const fb::FbError&) {
            }
        }
    }
    return result;
}

} // namespace tervona
