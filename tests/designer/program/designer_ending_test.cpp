// The designer program as a desktop logout, "systemctl stop" or Ctrl+C meet
// it: whether it shows a layout or waits at a message over it, each ending
// signal ends it within seconds, by itself with status 0, the layout file
// left as it was.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether process pid has a handler of its own for signal: then the
// program is far enough to end by itself.
bool catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

class DesignerEnding : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TERVONA_PROGRAM_DIR"), folder.path());
        program.setProcessEnvironment(environment);
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    // Starts the designer on layout, sends signal once it handles it and a
    // moment has passed, and expects it gone within five seconds.
    void endOn(const QString& layout, int signal)
    {
        program.start(QStringLiteral(TERVONA_DESIGNER_PATH), {layout});
        ASSERT_TRUE(program.waitForStarted(10000));
        QDeadlineTimer started(60000);
        while (!catches(program.processId(), signal) && !started.hasExpired()
               && program.state() == QProcess::Running)
            QThread::msleep(50);
        ASSERT_TRUE(catches(program.processId(), signal)) << program.readAllStandardError().toStdString();
        QThread::msleep(1500);
        ASSERT_EQ(program.state(), QProcess::Running);

        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(5000)) << "still running five seconds after the signal";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by itself, not by the signal";
        EXPECT_EQ(program.exitCode(), 0);
    }
    QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QProcess program;
};

} // namespace

// A file that is no layout leaves the designer at its warning, in the
// message's own event loop.
TEST_P(DesignerEnding, EndsAtAMessage)
{
    const QString broken = folder.filePath(QStringLiteral("bozuk.rap"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("bu bir rapor dosyası değil");
    file.close();
    endOn(broken, GetParam());
    EXPECT_EQ(bytesOf(broken), QByteArray("bu bir rapor dosyası değil"));
}

TEST_P(DesignerEnding, EndsOverAnOpenLayout)
{
    const QString layout = folder.filePath(QStringLiteral("UYELER.RAP"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/UYELER.RAP"), layout));
    const QByteArray before = bytesOf(layout);
    endOn(layout, GetParam());
    EXPECT_EQ(bytesOf(layout), before);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(errors.contains(QStringLiteral("kaydedilmedi"))) << "nothing was changed, nothing is said";
}

INSTANTIATE_TEST_SUITE_P(Signals, DesignerEnding, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });
