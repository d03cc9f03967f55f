#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTest>

namespace vex::test {

// The whole content of a file, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a file's content with bytes; false when not all of them landed.
inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Waits in short slices: the web engine keeps processEvents() busy, so one
// long wait would overshoot by seconds.
template<typename Predicate>
bool waitUntil(Predicate ready, int timeout = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!ready()) {
        if (timer.elapsed() > timeout)
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace vex::test
