/*
 * Reads a process's own memory figures from Linux's /proc.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

/// A figure of /proc/self/status in MiB ("VmRSS:", "VmHWM:"); 0 when unknown.
inline double statusMiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(qsizetype(strlen(key)) + 1).trimmed().split(' ').value(0).toDouble() /
                   1024;
    }
    return 0;
}
