/*
 * Tests the small program that opens the home page, in two ways. First its function runs inside
 * the test, with doubles recording launches and message boxes; then the built program runs on a
 * virtual display, with a script in place of the desktop's opener writing down what it is asked.
 * Both expect one request for the home page address and exit code 0.
 */
#include "common/addresses.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "tests/support/programfoldercopy.h"
#include "utilities/ostrel/homepage.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class tst_ostrel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensTheHomePageOnceAndLeavesNoWindow_data();
    void opensTheHomePageOnceAndLeavesNoWindow();
    void builtLauncherAsksTheDesktopOnceAndEnds();
};

void tst_ostrel::opensTheHomePageOnceAndLeavesNoWindow_data()
{
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::addRow("browser there") << true;
    // With no browser the expectations stay the same: exit code 0, one request and no message.
    QTest::addRow("no browser") << false;
}

void tst_ostrel::opensTheHomePageOnceAndLeavesNoWindow()
{
    QFETCH(bool, desktopOpensIt);
    // The run takes no arguments, so both doubles have to exist before it starts in order to catch
    // what it does.
    vex::RecordingLauncher launcher;
    launcher.shellSucceeds = desktopOpensIt;
    vex::ScriptedBoxes boxes;

    QCOMPARE(ostrel::RunHomePageLauncher(), 0);

    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::Shell);
    QCOMPARE(launcher.launches().first().program, vex::HomePageAddress());
    QVERIFY(launcher.launches().first().arguments.isEmpty());
    QVERIFY(boxes.boxes().isEmpty()); // nothing is reported, whatever the desktop said
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The real program, with a stand-in for the desktop's opener on PATH. The
// desktop's opener is only asked on a real display, so the program runs on
// a virtual one.
void tst_ostrel::builtLauncherAsksTheDesktopOnceAndEnds()
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        QSKIP("xvfb-run is not installed");
    const QString program = vex::test::ProgramFolderCopy::buildAppDir() + QStringLiteral("/system/ostrel");
    QVERIFY2(QFile::exists(program), qPrintable(program));

    QTemporaryDir bin;
    const QString log = bin.filePath(QStringLiteral("opened.log"));
    {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // Each call appends its arguments as one line, so a second request would show up as a
        // second line rather than overwrite the first.
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(log) + "'\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The script's folder goes in front so that its xdg-open is found first; the rest of PATH
    // stays for the tools xvfb-run needs.
    env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    // Replaces any platform set for the test itself, such as offscreen, so that the program uses
    // the virtual display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    env.remove(QStringLiteral("KDE_FULL_SESSION"));
    env.remove(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
    process.setProcessEnvironment(env);
    // The -a option lets xvfb-run pick a free display number, so runs side by side do not collide.
    process.start(xvfbRun, {QStringLiteral("-a"), program});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    // The opener runs detached and may finish after the program.
    const auto logged = [&] {
        QFile opened(log);
        return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(logged(), vex::HomePageAddress().toUtf8() + '\n', 30000);
    // Once: no second request follows the first.
    QTest::qWait(500);
    QCOMPARE(logged(), vex::HomePageAddress().toUtf8() + '\n');
}

QTEST_MAIN(tst_ostrel)
#include "tst_ostrel.moc"
