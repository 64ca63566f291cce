/*
 * Draws generator values with GEN_ID in a read-only transaction that the object keeps between
 * draws. The transaction is ended by release() after a server error and again on destruction.
 */
#include "data/key_generation.h"

#include "data/data_error.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"

#include <QRegularExpression>

namespace tervona {

KeyGenerator::KeyGenerator(fb::Connection& connection)
    : connection_(connection), transaction_(connection, fb::Transaction::Access::ReadOnly)
{
}

KeyGenerator::~KeyGenerator()
{
    release();
}

int KeyGenerator::next(int increment, const QString& generator)
{
    // The name is pasted into the SQL text, so it must match a plain identifier first. "UYE_GEN"
    // passes, while "A;B" or an empty name raises DataError before any statement runs.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(generator).hasMatch())
        throw DataError(QStringLiteral("Geçersiz sayaç adı: %1").arg(generator));
    try {
        fb::Statement statement(connection_, transaction_);
        statement.prepare(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment));
        statement.execute();
        return qint32(statement.value(0).toLongLong());
    } catch (const fb::FbError&) {
        // The connection may be gone with the error: start clean next time.
        release();
        throw;
    }
}

int KeyGenerator::currentOrMinusOne(const QString& generator)
{
    // Both the server's error and the name check's DataError become -1; any other exception still
    // passes through.
    try {
        return next(0, generator);
    } catch (const fb::FbError&) {
        return -1;
    } catch (const DataError&) {
        return -1;
    }
}

void KeyGenerator::release()
{
    try {
        // Commit is tried first, then rollback, and a failing rollback is swallowed, so release()
        // raises no FbError and can run in the destructor.
        transaction_.commit();
    } catch (const fb::FbError&) {
        try {
            transaction_.rollback();
        } catch (const fb::FbError&) {
            // the server already ended it with the connection
        }
    }
}

} // namespace tervona
