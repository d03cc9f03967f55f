// Every kind of start runs a real child: a small script that leaves a marker
// file saying which copy of it ran and with what. Programs are taken from
// the working folder; a same-named program that only lies along PATH is
// never the one started.
#include "common/previewfile.h"
#include "main/tools/externaleditors.h"
#include "main/tools/pictureeditors.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/desktopdoubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A script that writes "<where> <its arguments>" into marker.
bool writeScript(const QString &path, const QString &where, const QString &marker)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(u"#!/bin/sh\necho \"%1 $*\" > '%2.tmp' && mv '%2.tmp' '%2'\n"_s.arg(where, marker).toUtf8());
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QString readMarker(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

} // namespace

class tst_Launching : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsTheWorkingFolderProgram_data();
    void startsTheWorkingFolderProgram();
    void programOnlyOnPathIsNotStarted_data();
    void programOnlyOnPathIsNotStarted();
    void externalPreviewSaysSoWhenNothingOpensThePage_data();
    void externalPreviewSaysSoWhenNothingOpensThePage();
    void browserEndingLaterWithAnErrorIsNoFailureToOpen();

private:
    bool start(const QString &kind, const QString &name, const QString &argument);

    QTemporaryDir m_work;   // the working folder, also the program folder
    QTemporaryDir m_onPath; // a folder put in front of PATH
    QString m_marker;
    QString m_oldCurrent;
    QByteArray m_oldPath;
};

void tst_Launching::init()
{
    QVERIFY(m_work.isValid() && m_onPath.isValid());
    m_marker = m_work.filePath(u"marker"_s);
    QFile::remove(m_marker);
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work.path()));
    vex::setAppPath(m_work.path());
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_onPath.path()) + ':' + m_oldPath);
    // The desktop's opener, so that a shell open has a child to watch.
    QVERIFY(writeScript(m_onPath.filePath(u"xdg-open"_s), u"opener"_s, m_marker));
}

void tst_Launching::cleanup()
{
    qputenv("PATH", m_oldPath);
    QDir::setCurrent(m_oldCurrent);
    for (QTemporaryDir *d : {&m_work, &m_onPath})
        for (const QString &name : QDir(d->path()).entryList(QDir::Files))
            QFile::remove(d->filePath(name));
}

bool tst_Launching::start(const QString &kind, const QString &name, const QString &argument)
{
    if (kind == u"by name")
        return vex::StartProgramByName(name);
    if (kind == u"external editor")
        return StartEditorCommand(name + u' ', argument); // stored with its blank
    if (kind == u"picture editor") {
        if (!vex::writeGbkFile(vex::IniPath(), u"[%1]\r\nFLASH=%2 \r\n"_s.arg(u"图片编辑器"_s, name)))
            return false;
        return StartPictureEditor(*findPictureEditor(u"Option2"_s), argument);
    }
    return vex::ShellOpen(name);
}

void tst_Launching::startsTheWorkingFolderProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected"); // %1: the working folder
    QTest::newRow("companion program by bare name") << u"by name"_s << QString() << u"work"_s;
    QTest::newRow("external editor") << u"external editor"_s << u"/tmp/页 1.htm"_s << u"work /tmp/页 1.htm"_s;
    QTest::newRow("picture editor") << u"picture editor"_s << u"/tmp/图 1.gif"_s << u"work /tmp/图 1.gif"_s;
    QTest::newRow("shell open of a file") << u"shell open"_s << QString() << u"opener %1/tool"_s;
}

void tst_Launching::startsTheWorkingFolderProgram()
{
    QFETCH(QString, kind);
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QVERIFY(writeScript(m_work.filePath(u"tool"_s), u"work"_s, m_marker));
    QVERIFY(writeScript(m_onPath.filePath(u"tool"_s), u"path"_s, m_marker));

    QVERIFY(start(kind, u"tool"_s, argument));
    QTRY_COMPARE_WITH_TIMEOUT(readMarker(m_marker), expected.arg(m_work.path()), 10000);
}

void tst_Launching::programOnlyOnPathIsNotStarted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("companion program by bare name") << u"by name"_s;
    QTest::newRow("external editor") << u"external editor"_s;
    QTest::newRow("picture editor") << u"picture editor"_s;
}

void tst_Launching::programOnlyOnPathIsNotStarted()
{
    QFETCH(QString, kind);
    QVERIFY(writeScript(m_onPath.filePath(u"tool"_s), u"path"_s, m_marker));
    QVERIFY(!start(kind, u"tool"_s, u"/tmp/x"_s));
    QTest::qWait(300); // long enough for a wrongly started script to write
    QVERIFY(!QFile::exists(m_marker));
}

void tst_Launching::externalPreviewSaysSoWhenNothingOpensThePage_data()
{
    QTest::addColumn<bool>("openerOnPath");
    QTest::newRow("the desktop's opener fails") << true;
    QTest::newRow("no opener at all") << false;
}

void tst_Launching::externalPreviewSaysSoWhenNothingOpensThePage()
{
    QFETCH(bool, openerOnPath);
    const QString opener = m_onPath.filePath(u"xdg-open"_s);
    QFile::remove(opener);
    if (openerOnPath) {
        // As xdg-open ends when it finds no program for the page.
        QFile f(opener);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(u"#!/bin/sh\necho \"$*\" > '%1.tmp' && mv '%1.tmp' '%1'\nexit 3\n"_s.arg(m_marker).toUtf8());
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    } else {
        qputenv("PATH", QFile::encodeName(m_onPath.path()));
    }
    QVERIFY(QDir(m_work.path()).mkpath(u"system"_s));
    vex::ScriptedBoxes boxes;

    OpenPreviewInDefaultBrowser(u"<p>x</p>"_s);

    QVERIFY2(QTest::qWaitFor([&] { return !boxes.boxes().isEmpty(); }, 20000),
             "no box said that nothing could open the page");
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().prompt,
             u"没有找到可以打开这个网页或地址的程序：\n"_s + QDir::toNativeSeparators(PreviewFilePath()));
    QVERIFY(boxes.boxes().first().prompt.contains(QDir::toNativeSeparators(PreviewFilePath())));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    if (openerOnPath)
        QCOMPARE(readMarker(m_marker), PreviewFilePath());
}

void tst_Launching::browserEndingLaterWithAnErrorIsNoFailureToOpen()
{
    // The opener becomes the browser, which the user closes a while later
    // and which then ends with an error code of its own.
    const QString opener = m_onPath.filePath(u"xdg-open"_s);
    const QString ended = m_marker + u".ended"_s;
    QFile::remove(opener);
    QFile::remove(ended);
    QFile f(opener);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(u"#!/bin/sh\necho \"$*\" > '%1.tmp' && mv '%1.tmp' '%1'\nsleep 1\ntouch '%2'\nexit 1\n"_s
                .arg(m_marker, ended)
                .toUtf8());
    f.close();
    QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    vex::test::TakeOver shortVerdict(vex::seams().openerVerdictMs, qint64(300));
    QVERIFY(QDir(m_work.path()).mkpath(u"system"_s));
    vex::ScriptedBoxes boxes;

    OpenPreviewInDefaultBrowser(u"<p>x</p>"_s);

    QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(ended); }, 20000), "the browser never ended");
    QTest::qWait(1000); // its end is reported through the event loop
    QCOMPARE(boxes.boxes().size(), 0);
    QCOMPARE(readMarker(m_marker), PreviewFilePath());
}

QTEST_MAIN(tst_Launching)
#include "tst_launching.moc"
