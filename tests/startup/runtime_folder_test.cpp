// The session's runtime folder a program settles on before Qt looks at it.
#include "startup/runtime_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tervona;

namespace {

// Returns the permission bits together with the setuid, setgid and sticky bits. A failed stat
// leaves st zeroed, which gives 0.
unsigned modeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// TMPDIR and XDG_RUNTIME_DIR for one case, as they were afterwards.
class RuntimeFolder : public ::testing::Test {
protected:
    // Both variables are recorded before any case touches them, whether they were set or not.
    // TMPDIR is pointed at the case's own temporary folder, so the fallback is made there.
    void SetUp() override
    {
        for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR"})
            saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv("TMPDIR", temp.path().toLocal8Bit());
    }
    // Puts back each variable that was set and unsets each one that was not.
    void TearDown() override
    {
        for (const Saved& s : saved) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    // The folder the cases expect as the fallback: "runtime-" followed by the login name, under
    // the temporary folder that TMPDIR names.
    QString fallback() const
    {
        return QDir(temp.path()).filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name));
    }

    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> saved;
    QTemporaryDir temp;
};

} // namespace

TEST_F(RuntimeFolder, APrivateFolderOfTheUserIsKept)
{
    // A folder the user made with mode 0700 is kept: both the result and the variable stay as
    // given.
    const QString own = temp.filePath(QStringLiteral("oturum"));
    ASSERT_EQ(::mkdir(QFile::encodeName(own).constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own));
    EXPECT_EQ(SettleRuntimeFolder(), own);
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), own);
}

TEST_F(RuntimeFolder, WithoutOneTheFolderQtWouldTakeIsMadePrivate)
{
    struct Case {
        const char* name;
        const char* given;         // nullptr: not set; a name under the temporary folder otherwise
        unsigned givenMode;        // 0: not made
        unsigned fallbackMode;     // 0: not there yet
    };
    // Each case leaves XDG_RUNTIME_DIR unusable: unset, naming nothing, or naming a folder with
    // mode 0755. The fallback is missing, 0755 or 0700, and every case must end at the fallback
    // with mode 0700.
    const Case cases[] = {
        {"not set", nullptr, 0, 0},
        {"names no folder", "yok", 0, 0},
        {"open to others", "acik", 0755, 0},
        {"the fallback is there, open to others", nullptr, 0, 0755},
        {"the fallback is there and private", nullptr, 0, 0700},
    };
    for (const Case& c : cases) {
        // Removing the fallback first keeps the folder of one case from carrying over into the
        // next.
        QDir(fallback()).removeRecursively();
        if (c.fallbackMode)
            ASSERT_EQ(::mkdir(QFile::encodeName(fallback()).constData(), c.fallbackMode), 0) << c.name;
        if (c.given) {
            const QString given = temp.filePath(QLatin1String(c.given));
            if (c.givenMode)
                ::mkdir(QFile::encodeName(given).constData(), c.givenMode);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(given));
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        EXPECT_EQ(SettleRuntimeFolder(), fallback()) << c.name;
        EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), fallback()) << c.name;
        EXPECT_EQ(modeOf(fallback()), 0700u) << c.name;
        // The given folder keeps the mode it was made with.
        if (c.givenMode)
            EXPECT_EQ(modeOf(temp.filePath(QLatin1String(c.given))), c.givenMode) << "a given folder is not changed";
    }
}

TEST_F(RuntimeFolder, NoFolderToBeHadLeavesTheVariableAlone)
{
    // A plain file at the fallback path blocks the folder. SettleRuntimeFolder then returns an
    // empty path and leaves XDG_RUNTIME_DIR unset.
    QFile blocker(fallback());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(SettleRuntimeFolder().isEmpty());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
}
