// PBKDF2 gives the published keys and the same bytes as Qt Network's
// password digestor, which stored hashes were made with.
#include "common/pbkdf2.h"

#include <QPasswordDigestor>
#include <QString>

#include <gtest/gtest.h>

using namespace tervona;

TEST(Pbkdf2, GivesThePublishedKeys)
{
    struct Case {
        int iterations;
        const char* key;
    };
    // RFC 6070, "password" and "salt", 20 bytes of HMAC-SHA1.
    for (const Case& c : {Case{1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
                          Case{2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
                          Case{4096, "4b007901b765489abead49d926f721d065a429c1"}})
        EXPECT_EQ(Pbkdf2(QCryptographicHash::Sha1, "password", "salt", c.iterations, 20).toHex(), c.key)
            << c.iterations;
}

TEST(Pbkdf2, MatchesQtsDigestorForTheProgramsHashes)
{
    struct Case {
        QByteArray password;
        QByteArray salt;
        int iterations;
        int length;
    };
    const Case cases[] = {
        {"masterkey", QByteArray::fromHex("00112233445566778899aabbccddeeff"), 20000, 32},
        {QString::fromUtf8("şifre ĞÜİ").toUtf8(), "kısa", 3, 32},
        {"", "salt", 1, 32},
        {"p", "", 2, 70},  // more than one block
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pbkdf2(QCryptographicHash::Sha256, c.password, c.salt, c.iterations, c.length),
                  QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, c.password, c.salt, c.iterations,
                                                     quint64(c.length)))
            << c.password.constData() << " " << c.iterations;
    EXPECT_TRUE(Pbkdf2(QCryptographicHash::Sha256, "p", "s", 0, 32).isEmpty());
}
