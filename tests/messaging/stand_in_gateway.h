#pragma once

// A stand-in for the SMS gateway: the script "smarvex" in a program
// folder, which records one line per start (its arguments) in
// gateway.log and, for "TOPLUSMS <file>", a copy of the request file as
// it found it in SMS/, under seen/. The log line is written last, so a
// start that is in the log has its copy in place.

#include "file_bytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

namespace tervona::test {

class StandInGateway {
public:
    explicit StandInGateway(const QString& programFolder) : folder_(programFolder)
    {
        QDir(folder_).mkpath(QStringLiteral("seen"));
        const QString script = folder_ + QStringLiteral("/smarvex");
        writeBytes(script,
                   "#!/bin/sh\n"
                   "d=$(dirname \"$0\")\n"
                   "if [ \"$1\" = TOPLUSMS ]; then cp \"$d/SMS/$2\" \"$d/seen/$2\"; fi\n"
                   "printf '%s\\n' \"$*\" >> \"$d/gateway.log\"\n");
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeUser);
    }

    // The starts recorded so far, after waiting for count of them (the
    // gateway runs on its own).
    QStringList starts(int count = 1, int waitMs = 10000) const
    {
        QDeadlineTimer deadline(waitMs);
        QStringList lines;
        do {
            lines = read();
            if (lines.size() >= count)
                break;
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return lines;
    }
    // What a short wait shows when no start is expected.
    QStringList startsWithin(int ms) const
    {
        QThread::msleep(ms);
        return read();
    }
    QByteArray seen(const QString& fileName) const { return readBytes(folder_ + QStringLiteral("/seen/") + fileName); }
    void remove() const { QFile::remove(folder_ + QStringLiteral("/smarvex")); }

private:
    QStringList read() const
    {
        return QString::fromUtf8(readBytes(folder_ + QStringLiteral("/gateway.log")))
            .split(u'\n', Qt::SkipEmptyParts);
    }
    QString folder_;
};

} // namespace tervona::test
