/*
 * Reads this process's memory figures from /proc/self/status, so it works only where that Linux
 * file exists.
 */
#pragma once

#include <QFile>
#include <QString>

// Resident and peak resident memory of this process, in kilobytes.
inline long memoryField(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

inline long residentKb() { return memoryField("VmRSS:"); }
inline long peakResidentKb() { return memoryField("VmHWM:"); }
