/*
 * Keeps the server-mode administrator password as a PBKDF2-SHA256 digest with a random 16-byte
 * salt. Both are hex-encoded in row BLKODU 1 of YONETICIPAROLA. SetAdminPassword creates the table
 * when it is missing and replaces the row. CheckAdminPassword reads the row back and recomputes
 * the digest with the stored salt.
 */
#include "data/admin_password.h"

#include "common/pbkdf2.h"
#include "data/fb/fb_connection.h"
#include "data/fb/fb_error.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "data/schema/schema.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace tervona {

namespace {

constexpr int kIterations = 20000;
// Stored with the row to name how OZET was made.
const QString kMethod = QStringLiteral("pbkdf2-sha256-20000");

QByteArray digest(const QString& password, const QByteArray& salt)
{
    return Pbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, kIterations, 32);
}

bool tableExists(fb::Connection& c, fb::Transaction& t)
{
    return fb::Statement::scalar(c, t,
                                 "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'YONETICIPAROLA'")
               .toInt() > 0;
}

} // namespace

AdminPasswordCheck CheckAdminPassword(fb::Connection& connection, const QString& password)
{
    fb::Transaction t(connection);
    if (!tableExists(connection, t))
        return AdminPasswordCheck::NotSet;
    fb::Statement st(connection, t);
    st.prepare("SELECT TUZ, OZET FROM YONETICIPAROLA WHERE BLKODU = 1");
    st.execute();
    const QString salt = st.value(0).toString();
    const QString hash = st.value(1).toString();
    t.commit();
    // An empty salt or hash counts as unset, the same as a missing table.
    if (salt.isEmpty() || hash.isEmpty())
        return AdminPasswordCheck::NotSet;
    const QByteArray expected = QByteArray::fromHex(hash.toLatin1());
    const QByteArray got = digest(password, QByteArray::fromHex(salt.toLatin1()));
    // compare every byte, whatever the first difference
    unsigned char diff = expected.size() == got.size() ? 0 : 1;
    // A length mismatch starts diff at 1, so a stored hash that is only a prefix of the computed
    // one can never match.
    for (int i = 0; i < std::min(expected.size(), got.size()); ++i)
        diff |= static_cast<unsigned char>(expected[i] ^ got[i]);
    return diff == 0 ? AdminPasswordCheck::Matches : AdminPasswordCheck::Differs;
}

void SetAdminPassword(fb::Connection& connection, const QString& password)
{
    {
        fb::Transaction t(connection);
        // The table is created and committed in a transaction of its own, before the row is
        // written in the second one.
        if (!tableExists(connection, t)) {
            for (const QString& sql : schema::adminPasswordTable())
                fb::Statement::run(connection, t, sql);
        }
        t.commit();
    }
    QByteArray salt(16, '\0');
    // Four 32-bit random words fill the 16 salt bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    fb::Transaction t(connection);
    // Deleting first leaves exactly one row, the one CheckAdminPassword reads.
    fb::Statement::run(connection, t, "DELETE FROM YONETICIPAROLA");
    fb::Statement::run(connection, t,
                       "INSERT INTO YONETICIPAROLA (BLKODU, KULLANICI, TUZ, OZET, YONTEM) VALUES (1, ?, ?, ?, ?)",
                       {QStringLiteral("SYSDBA"), QString::fromLatin1(salt.toHex()),
                        QString::fromLatin1(digest(password, salt).toHex()), kMethod});
    t.commit();
}

} // namespace tervona
