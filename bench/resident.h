// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The memory the benchmark's process holds now.

#include <QByteArray>
#include <QFile>
#include <QString>

// Resident bytes, from /proc; 0 where that cannot be read.
inline qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}
