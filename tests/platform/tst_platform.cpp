/*
 * Checks the platform helpers one at a time: boxes, GBK text and files, paths under the program
 * folder, twips, program starts and the media player. Test doubles stand in for the desktop, so
 * boxes get queued answers and starts are noted in a list that the checks read afterwards. The
 * program title, program folder and working folder are state of the whole process, so a test that
 * changes one affects what runs after it unless it puts the old value back.
 */
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "tests/support/desktopdoubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_Platform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Static, so the muting object outlives this slot and lasts until the process ends.
    void initTestCase() { static const vex::test::MutedPlayers muted; }

    void boxWithoutTitleShowsProgramTitle()
    {
        vex::ScriptedBoxes boxes;
        vex::setProgramTitle(QStringLiteral("Vexaly"));
        // The first box uses up this one answer. The later Abort/Retry/Ignore box finds the queue
        // empty and falls back to Abort.
        boxes.queueAnswer(vex::vbCancel);
        QCOMPARE(vex::MsgBox(QStringLiteral("删除?"), vex::vbOKCancel | vex::vbQuestion), int(vex::vbCancel));
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("Vexaly"));
        // Buttons and icon go in as one combined value and are recorded apart.
        QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKCancel));
        QCOMPARE(boxes.boxes().first().icon, int(vex::vbQuestion));
        // Unscripted boxes take their first button; unscripted inputs cancel.
        QCOMPARE(vex::MsgBox(QStringLiteral("x"), vex::vbAbortRetryIgnore), int(vex::vbAbort));
        QVERIFY(!vex::InputBox(QStringLiteral("名字")).has_value());
    }

    void gbkRoundTripsAndRefusesWhatItCannotHold()
    {
        bool ok = false;
        const QByteArray b = vex::toGbk(QStringLiteral("特效"), &ok);
        QVERIFY(ok);
        QCOMPARE(b, QByteArray("\xcc\xd8\xd0\xa7"));
        QCOMPARE(vex::fromGbk(b), QStringLiteral("特效"));
        // The emoji lies outside what GBK can hold, so the flag has to turn from true to false.
        vex::toGbk(QStringLiteral("emoji \U0001F600"), &ok);
        QVERIFY(!ok);
    }

    void textDecodesAsUtf8OrGbkByItsBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("utf8") << QByteArray("\xe7\x89\xb9\xe6\x95\x88") << QStringLiteral("特效");
        // The literal is split because "a" is a hex digit and would otherwise be read as part of
        // the last escape. The mark itself must not appear in the text.
        QTest::addRow("utf8 bom") << QByteArray("\xEF\xBB\xBF" "a") << QStringLiteral("a");
        QTest::addRow("gbk") << QByteArray("\xcc\xd8\xd0\xa7") << QStringLiteral("特效");
        QTest::addRow("ascii") << QByteArray("<html>") << QStringLiteral("<html>");
    }
    void textDecodesAsUtf8OrGbkByItsBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(vex::decodeTextAuto(bytes), text);
    }

    // The second write fails while encoding, so the first content must still be there in full
    // afterwards.
    void failedAtomicWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(vex::writeGbkFile(p, QStringLiteral("旧")));
        QString err;
        QVERIFY(!vex::writeGbkFile(p, QStringLiteral("新\U0001F600"), &err));
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(vex::fromGbk(f.readAll()), QStringLiteral("旧"));
        // A folder in the file's place cannot be written over.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d")));
        QVERIFY(!vex::writeFileAtomically(dir.filePath(QStringLiteral("d")), "x", &err));
    }

    void everyLineEndBecomesCrLf()
    {
        // The pair already present stays one line end and is not doubled, while a lone \n and a
        // lone \r each grow into a pair.
        QCOMPARE(vex::toCrLf(QStringLiteral("a\nb\r\nc\rd")), QStringLiteral("a\r\nb\r\nc\r\nd"));
    }

    void fixedPathsHangFromTheProgramFolder_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected"); // after the program folder
        QTest::addRow("preview file") << "system\\心情.html" << "/system/心情.html";
        QTest::addRow("already with slashes") << "动画图片/ico/7/2.wav" << "/动画图片/ico/7/2.wav";
        QTest::addRow("leading backslash") << "\\html\\用户自添加" << "/html/用户自添加";
    }
    void fixedPathsHangFromTheProgramFolder()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        const QString before = vex::AppPath();
        // The guard restores the folder even when a comparison below returns early.
        const auto restore = qScopeGuard([&] { vex::setAppPath(before); });
        vex::setAppPath(QStringLiteral("/opt/程序"));
        QCOMPARE(vex::AppFile(relative), QStringLiteral("/opt/程序") + expected);
        QCOMPARE(vex::IniPath(), QStringLiteral("/opt/程序/system.ini"));
    }

    void twipsConvertOnce()
    {
        // There are 15 twips to a pixel here: 12150 / 15 = 810, and the rectangle's 1275, 945,
        // 150, 30 become 85, 63, 10, 2.
        QCOMPARE(vex::twips(12150), 810);
        QCOMPARE(vex::twipsRect(1275, 945, 150, 30), QRect(85, 63, 10, 2));
    }

    void bareNameResolvesInWorkingFolderOnly()
    {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        vex::RecordingLauncher rec;
        // "sh" is on PATH, but not in the working folder: not started.
        QVERIFY(!vex::StartProgramByName(QStringLiteral("sh")));
        QFile exe(dir.filePath(QStringLiteral("color")));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\n");
        exe.close();
        exe.setPermissions(exe.permissions() | QFileDevice::ExeOwner);
        QVERIFY(vex::StartProgramByName(QStringLiteral("color")));
        // The refused "sh" is recorded too, so the successful start is the second entry, at index
        // 1.
        QCOMPARE(rec.launches().size(), 2);
        QCOMPARE(rec.launches().at(1).program, dir.filePath(QStringLiteral("color")));
        QVERIFY(rec.launches().at(1).arguments.isEmpty());
        QDir::setCurrent(old);
    }

    void playerObeysTheMciCommandsAndIgnoresOthers()
    {
        QTemporaryDir dir;
        vex::MciPlayer p;
        p.setFileName(dir.filePath(QStringLiteral("missing.wav")));
        p.setCommand(QStringLiteral("Open"));
        p.setCommand(QStringLiteral("Play"));
        QCOMPARE(p.mode(), vex::MciPlayer::NotOpen); // silently nothing
        QFile f(dir.filePath(QStringLiteral("a.wav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four bytes are no playable sound, yet the mode still goes to Playing: it follows the
        // commands once the file exists.
        f.write("RIFF");
        f.close();
        p.setFileName(f.fileName());
        p.setCommand(QStringLiteral("Open"));
        p.setCommand(QStringLiteral("Play"));
        QCOMPARE(p.mode(), vex::MciPlayer::Playing);
        p.setCommand(QStringLiteral("Pause"));
        QCOMPARE(p.mode(), vex::MciPlayer::Paused);
        p.setCommand(QStringLiteral("Pause")); // resumes
        QCOMPARE(p.mode(), vex::MciPlayer::Playing);
        p.setCommand(QStringLiteral("Close"));
        QCOMPARE(p.mode(), vex::MciPlayer::NotOpen);
        p.setCommand(QStringLiteral("Bogus"));
    }
};

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
