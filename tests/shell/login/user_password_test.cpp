// Hashes of user passwords, and the passwords older installations stored
// as typed.
#include "shell/login/user_password.h"

#include <gtest/gtest.h>

using namespace tervona;

TEST(UserPassword, HashMatchesOnlyItsPasswordAndFitsTheColumn)
{
    const QString hash = HashUserPassword(QStringLiteral("sifre1"));
    EXPECT_TRUE(IsUserPasswordHash(hash));
    EXPECT_LE(hash.size(), kUserPasswordColumnWidth);
    EXPECT_FALSE(hash.contains(QStringLiteral("sifre1")));
    EXPECT_TRUE(UserPasswordMatches(hash, QStringLiteral("sifre1")));
    EXPECT_FALSE(UserPasswordMatches(hash, QStringLiteral("sifre2")));
    EXPECT_FALSE(UserPasswordMatches(hash, QString()));
    // Salted: the same password never gives the same stored value twice.
    EXPECT_NE(HashUserPassword(QStringLiteral("sifre1")), hash);
}

TEST(UserPassword, OtherStoredValuesAreComparedAsTyped)
{
    const QString hash = HashUserPassword(QStringLiteral("abc"));
    QString damaged = hash;
    damaged.chop(2);  // a digest one byte short is no hash
    struct Case {
        QString stored;
        QString typed;
        bool matches;
    } cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc"), true},
        {QStringLiteral("abc"), QStringLiteral("abd"), false},
        {QStringLiteral("abc"), QStringLiteral("ab"), false},
        {QString(), QString(), false},
        {damaged, damaged, true},
        {damaged, QStringLiteral("abc"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " / " + c.typed.toStdString());
        EXPECT_FALSE(IsUserPasswordHash(c.stored));
        EXPECT_EQ(UserPasswordMatches(c.stored, c.typed), c.matches);
    }
}
