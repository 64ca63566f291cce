/*
 * Turns user passwords into salted PBKDF2-SHA256 hashes and checks typed passwords against them.
 * HashUserPassword draws 16 random bytes of salt and derives a 32-byte digest over 20000
 * iterations, then writes prefix, iterations, salt and digest separated by '$'.
 * UserPasswordMatches splits a stored value back into those parts with parse and recomputes the
 * digest with the stored salt and count. A value that does not parse is compared as plain text.
 */
#include "shell/login/user_password.h"

#include "common/pbkdf2.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

namespace tervona {

namespace {

constexpr int kIterations = 20000;
constexpr int kDigestBytes = 32;
constexpr int kSaltBytes = 16;
const QString kPrefix = QStringLiteral("$pbkdf2-sha256$");

QByteArray digest(const QString& password, const QByteArray& salt, int iterations)
{
    return Pbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kDigestBytes);
}

struct ParsedHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

// parse rejects a value that lacks the prefix or does not split into exactly three parts. It also
// rejects a count below 1 or one that is not a number, an empty salt, and a digest that is not 32
// bytes long. For example, "$pbkdf2-sha256$20000$ab$" fails on its empty digest.
bool parse(const QString& stored, ParsedHash& out)
{
    if (!stored.startsWith(kPrefix))
        return false;
    const QStringList parts = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    out.iterations = parts[0].toInt(&ok);
    if (!ok || out.iterations < 1)
        return false;
    out.salt = QByteArray::fromHex(parts[1].toLatin1());
    out.digest = QByteArray::fromHex(parts[2].toLatin1());
    return !out.salt.isEmpty() && out.digest.size() == kDigestBytes;
}

// Compares every byte, whatever the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // A length mismatch sets diff to 1 up front, so the loop still runs over the shorter length
    // and the result is false.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString HashUserPassword(const QString& password)
{
    QByteArray salt(kSaltBytes, '\0');
    // fillRange writes 32-bit words, so the 16 salt bytes are filled as 4 words. kSaltBytes must
    // stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    return kPrefix + QString::number(kIterations) + QLatin1Char('$') + QString::fromLatin1(salt.toHex())
        + QLatin1Char('$') + QString::fromLatin1(digest(password, salt, kIterations).toHex());
}

bool IsUserPasswordHash(const QString& stored)
{
    ParsedHash parsed;
    return parse(stored, parsed);
}

bool UserPasswordMatches(const QString& stored, const QString& typed)
{
    if (stored.isEmpty())
        return false;
    ParsedHash parsed;
    if (parse(stored, parsed))
        return sameBytes(digest(typed, parsed.salt, parsed.iterations), parsed.digest);
    return sameBytes(stored.toUtf8(), typed.toUtf8());
}

} // namespace tervona
