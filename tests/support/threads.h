#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

namespace vex::test {

// The threads of this process that carry the name, as the kernel lists them.
inline int threadsNamed(const QByteArray &name)
{
    int count = 0;
    const QString tasks = QStringLiteral("/proc/self/task/");
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

// True once no thread carries the name. A joined thread may stay listed for
// a moment while the kernel finishes its exit, more so on a loaded machine.
inline bool noThreadNamedLeft(const QByteArray &name)
{
    return QTest::qWaitFor([&] { return threadsNamed(name) == 0; }, 5000);
}

} // namespace vex::test
