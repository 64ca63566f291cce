// Whether the embedded engine can work for this user, and what the user is
// told when it cannot.
#include "data/engine_access.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona;

TEST(EngineAccess, OnlyAClosedLockFolderStopsTheEngine)
{
    struct Case {
        const char* name;
        EngineLockFolder folder;
        bool refused;
    };
    const Case cases[] = {
        {"open to the user", {QStringLiteral("/tmp/firebird"), true, true}, false},
        {"not made yet: the engine makes it", {QStringLiteral("/tmp/firebird"), false, false}, false},
        {"there but closed", {QStringLiteral("/tmp/firebird"), true, false}, true},
    };
    for (const Case& c : cases) {
        const QString message = EngineAccessProblem(c.folder, QStringLiteral("ayse"));
        EXPECT_EQ(!message.isEmpty(), c.refused) << c.name;
        if (c.refused) {
            EXPECT_TRUE(message.contains(QStringLiteral("sudo adduser ayse firebird"))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("/tmp/firebird")));
            EXPECT_TRUE(message.contains(QStringLiteral("oturumu kapatıp yeniden açınız")));
        }
    }
}

TEST(EngineAccess, TheFolderComesFromTheEngineSetting)
{
    QTemporaryDir dir;
    const bool wasSet = qEnvironmentVariableIsSet("FIREBIRD_LOCK");
    const QByteArray saved = qgetenv("FIREBIRD_LOCK");
    qputenv("FIREBIRD_LOCK", dir.path().toLocal8Bit());
    const EngineLockFolder open = CurrentEngineLockFolder();
    EXPECT_EQ(open.path, dir.path());
    EXPECT_TRUE(open.exists);
    EXPECT_TRUE(open.usable);
    qputenv("FIREBIRD_LOCK", dir.filePath(QStringLiteral("yok")).toLocal8Bit());
    EXPECT_FALSE(CurrentEngineLockFolder().exists);
    if (wasSet)
        qputenv("FIREBIRD_LOCK", saved);
    else
        qunsetenv("FIREBIRD_LOCK");
    EXPECT_FALSE(CurrentUserName().isEmpty());
}
