// The program itself, as a desktop logout, "systemctl stop" or Ctrl+C meet
// it: started in a new program folder it waits at its first message, and
// each ending signal ends it within seconds, by itself with status 0 and
// its single-instance lock released.
#include "temp_program_folder.h"

#include "shell/mainwindow/single_instance.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

class EndingProcess : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TERVONA_PROGRAM_DIR"), folder.path());
        environment.insert(QStringLiteral("TERVONA_LOCK_DIR"), lockDir.path());
        // as root from a console: no session runtime folder
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), tempDir.path());
        qputenv("TERVONA_LOCK_DIR", lockDir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("TERVONA_LOCK_DIR");
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    TempProgramFolder folder;
    QTemporaryDir lockDir;
    QTemporaryDir tempDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess program;
};

} // namespace

TEST_P(EndingProcess, EndsAtItsFirstMessageWithinSeconds)
{
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TERVONA_PROGRAM_PATH), {QStringLiteral("-sp")});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The lock is taken as the program starts; a moment later it waits at
    // its first message (on a new folder: the databases it made).
    const QString lock = lockDir.filePath(QStringLiteral("TERVONA.lock"));
    QDeadlineTimer started(60000);
    while (!QFileInfo::exists(lock) && !started.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(100);
    ASSERT_TRUE(QFileInfo::exists(lock)) << program.readAllStandardError().toStdString();
    QThread::msleep(3000);
    ASSERT_EQ(program.state(), QProcess::Running) << "waits at its message";
    {
        tervona::SingleInstanceGuard second;
        EXPECT_FALSE(second.acquire()) << "the running program holds the lock";
    }

    ::kill(pid_t(program.processId()), GetParam());
    ASSERT_TRUE(program.waitForFinished(5000)) << "still running five seconds after the signal";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by itself, not by the signal";
    EXPECT_EQ(program.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(errors.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << errors.toStdString();

    tervona::SingleInstanceGuard next;
    EXPECT_TRUE(next.acquire()) << "the lock was released";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingProcess, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });
