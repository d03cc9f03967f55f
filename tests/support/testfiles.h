#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTest>

namespace vex::test {

// The whole content of a file, or nothing when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a file's content with bytes; false when not all of them landed.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Waits until ready() holds or the time is up, running events all the
// while. Not QTest::qWaitFor: between its single passes over the events it
// sleeps 10 ms without running any, and a page load in the web engine, which
// lives on a stream of small events, then takes five to ten times as long.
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
