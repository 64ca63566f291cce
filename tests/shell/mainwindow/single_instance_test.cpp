// The single-instance guard between real processes.
#include "shell/mainwindow/single_instance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>

using namespace tervona;

namespace {

// TERVONA_LOCK_DIR is set to a temporary folder in two places: in the environment given to probes
// and in this process. Probes and guards made here therefore use the same folder.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lockDir.isValid());
        environment.insert("TERVONA_LOCK_DIR", lockDir.path());
        qputenv("TERVONA_LOCK_DIR", lockDir.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("TERVONA_LOCK_DIR"); }

    // Starts a probe and returns what it said: "locked" or "busy".
    QString start(QProcess& probe)
    {
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(TERVONA_SINGLE_INSTANCE_PROBE), {});
        // Waits up to ten seconds for the start and again for the first line. A probe that says
        // nothing gives "no answer", which matches neither expected word.
        if (!probe.waitForStarted(10000) || !probe.waitForReadyRead(10000))
            return QStringLiteral("no answer");
        return QString::fromLatin1(probe.readLine()).trimmed();
    }
    void finish(QProcess& probe)
    {
        // Closing the probe's input ends its getline loop, so it exits normally and gives up the
        // lock.
        probe.closeWriteChannel();
        probe.waitForFinished(10000);
    }

    QTemporaryDir lockDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(SingleInstanceTest, SecondProcessIsRefusedWhileTheFirstRuns)
{
    QProcess first;
    ASSERT_EQ(start(first), "locked");
    QProcess second;
    EXPECT_EQ(start(second), "busy");
    second.waitForFinished(10000);
    EXPECT_EQ(second.exitCode(), 1);

    // A guard in this process is refused too, so the lock holds between this test and the probes,
    // not only between probes.
    SingleInstanceGuard inThisProcess;
    EXPECT_FALSE(inThisProcess.acquire());

    finish(first);
    QProcess third;
    EXPECT_EQ(start(third), "locked") << "released when the first exits";
    finish(third);
}

TEST_F(SingleInstanceTest, LockOfACrashedProcessIsTakenOver)
{
    QProcess crashed;
    ASSERT_EQ(start(crashed), "locked");
    ::kill(pid_t(crashed.processId()), SIGKILL);
    crashed.waitForFinished(10000);
    ASSERT_TRUE(QFileInfo::exists(lockDir.filePath("TERVONA.lock"))) << "a killed process leaves its lock file";

    QProcess next;
    EXPECT_EQ(start(next), "locked");
    finish(next);
}

TEST_F(SingleInstanceTest, InOneProcessTheGuardReleasesOnDestruction)
{
    {
        SingleInstanceGuard guard;
        ASSERT_TRUE(guard.acquire());
        EXPECT_EQ(guard.lockFilePath(), lockDir.filePath("TERVONA.lock"));
        QProcess other;
        EXPECT_EQ(start(other), "busy");
        other.waitForFinished(10000);
    }
    QProcess after;
    EXPECT_EQ(start(after), "locked");
    finish(after);
}
