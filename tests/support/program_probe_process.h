#pragma once

// The whole program in a process of its own (tests/shell/mainwindow/
// program_probe.cpp), on the off-screen platform, logging in as Yetkili:
// the tests send it commands and wait for what it prints. Killed when the
// object goes, should it still run. With TERVONA_SCREENSHOT_DIR set, every
// window coming up is saved there as a picture.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <signal.h>

#include <string>

namespace tervona::test {

class ProgramProbe {
public:
    ProgramProbe(const QString& probePath, const QString& programFolder, const QString& lockFolder,
                 const QString& yetkiliPassword)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TERVONA_LOCK_DIR"), lockFolder);
        environment.insert(QStringLiteral("TERVONA_PROBE_USER"), QStringLiteral("Yetkili"));
        environment.insert(QStringLiteral("TERVONA_PROBE_PASSWORD"), yetkiliPassword);
        const QString shots = qEnvironmentVariable("TERVONA_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            environment.insert(QStringLiteral("TERVONA_PROBE_SHOTS"), shots);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(probePath, {QStringLiteral("--program-folder"), programFolder, QStringLiteral("-sp")});
    }
    ~ProgramProbe()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    ProgramProbe(const ProgramProbe&) = delete;
    ProgramProbe& operator=(const ProgramProbe&) = delete;

    void send(const QString& command) { process_.write((command + QLatin1Char('\n')).toUtf8()); }

    // The first line starting with the text; empty after the time is up or
    // when the program ended without printing it.
    QString waitForLine(const QString& start, int milliseconds = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                said_ << line;
                if (line.startsWith(start))
                    return line;
            }
            if (process_.state() == QProcess::NotRunning && !process_.canReadLine())
                return QString();
            process_.waitForReadyRead(200);
        }
        return QString();
    }
    bool waitFor(const QString& start, int milliseconds = 60000) { return !waitForLine(start, milliseconds).isEmpty(); }

    // True when the process ended within the time; what it said meanwhile
    // is kept. When it does not end, its visible windows are asked for.
    bool ends(int milliseconds = 30000)
    {
        if (process_.waitForFinished(milliseconds)) {
            collect();
            return true;
        }
        send(QStringLiteral("windows"));
        waitFor(QStringLiteral("windows:"), 5000);
        return false;
    }

    void signal(int number) { ::kill(pid_t(process_.processId()), number); }

    const QStringList& said() const { return said_; }
    std::string transcript() const { return said_.join(QLatin1Char('\n')).toStdString(); }
    int exitCode() const { return process_.exitCode(); }
    bool crashed() const { return process_.exitStatus() != QProcess::NormalExit; }

private:
    void collect()
    {
        for (const QByteArray& line : process_.readAllStandardOutput().split('\n')) {
            if (!line.trimmed().isEmpty())
                said_ << QString::fromUtf8(line).trimmed();
        }
    }

    QProcess process_;
    QStringList said_;
};

} // namespace tervona::test
