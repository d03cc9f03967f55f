/*
 * Repeats the running test row in a child process and turns the child's exit status and output
 * into checks on the parent's row. The unprivileged variant prepares a shared folder and a step
 * that gives up root, then hands both to the general one.
 */
#include "tests/support/unprivileged.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex::test {

void runRowInChild(const char *testClass, const std::function<void()> &prepare, QProcessEnvironment env)
{
    QProcess child;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child between fork and exec, so the parent keeps its rights.
    child.setChildProcessModifier(prepare);
    const QString function = QString::fromUtf8(QTest::currentTestFunction());
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    const QString row = tag.isEmpty() ? function : function + u':' + tag;
    child.start(QCoreApplication::applicationFilePath(), {row});
    QVERIFY2(child.waitForFinished(120000), "the child running the row did not end within two minutes");
    const QString output = QString::fromUtf8(child.readAll());
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 125)
        QSKIP("the system refused to set up the child for this row");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    const QString passed = QStringLiteral("PASS   : ") + QString::fromUtf8(testClass) + QStringLiteral("::") + function
                           + (tag.isEmpty() ? QStringLiteral("()") : u'(' + tag + u')');
    // Exit code 0 is not enough: a row that skipped itself also ends with 0. The PASS line proves
    // that this very row ran.
    QVERIFY2(output.contains(passed), qPrintable(output));
}

void runRowUnprivileged(const char *testClass)
{
    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    // QTemporaryDir creates a folder only its owner can enter; the child, as another user, must be
    // able to write there.
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), shared.path());
    env.insert(QStringLiteral("HOME"), shared.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared.path());
    runRowInChild(
        testClass,
        [] {
            // The order matters: once setuid has succeeded, the process may no longer change its
            // groups.
            const gid_t nogroup = 65534;
            if (::setgroups(1, &nogroup) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 || ::getuid() == 0)
                ::_exit(126);
        },
        env);
}

} // namespace vex::test
