#include "data/key_generation.h"

#include "data/data_error.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace tervona {

int GenerateKey(fb::Connection& connection, fb::Transaction& keyTransaction, int increment, const QString& generator)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(generator).hasMatch())
        throw DataError(QStringLiteral("Geçersiz sayaç adı: %1").arg(generator));
    const bool started = keyTransaction.ensureStarted();
    const auto finish = qScopeGuard([&] {
        if (!started)
            return;
        try {
            keyTransaction.commit();
        } catch (const fb::FbError&) {
            // the value was already taken from the generator; nothing to undo
            try {
                keyTransaction.rollback();
            } catch (const fb::FbError&) {
            }
        }
    });
    const QString sql = QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment);
    return qint32(fb::Statement::scalar(connection, keyTransaction, sql).toLongLong());
}

int GeneratorValueOrMinusOne(fb::Connection& connection, fb::Transaction& keyTransaction, const QString& generator)
{
    try {
        return GenerateKey(connection, keyTransaction, 0, generator);
    } catch (const fb::FbError&) {
        return -1;
    } catch (const DataError&) {
        return -1;
    }
}

} // namespace tervona
