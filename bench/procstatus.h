#pragma once

#include <QByteArray>
#include <QFile>

namespace vex::bench {

// A kB figure of /proc/self/status ("VmHWM", "VmRSS"); -1 when unreadable.
inline qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace vex::bench
