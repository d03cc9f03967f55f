// Prints what the main window costs:
// - the memory that 1,000 single-character edits of a 1 MB text add, undo
//   history included (goal: under 20 MB);
// - the time of one undo and one redo on that text (goal: under 10 ms each);
// - the time from the start of the process to the main window shown, the web
//   engine not started (goal: under 1 s).
#include "main/frmtest.h"
#include "platform/fonts.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/programfoldercopy.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <cstdio>

namespace {

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

long residentKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : 0;
}

void startApplication(const QString &folder)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    vex::setAppPath(folder);
    vex::InstallFontSubstitutions();
    vex::MciPlayer::setMuted(true);
}

int startupChild(int argc, char **argv, const QString &folder)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    startApplication(folder);
    frmTest *w = frmTest::Load();
    std::printf("shown %d web-engine-started %d\n", int(w->isVisible()), int(w->Web->hasView()));
    std::fflush(stdout);
    // With a number of seconds after the folder, the window stays up that
    // long, for a look at it.
    if (argc > 3) {
        w->setProgramEndHook({});
        // exit(), not quit(): quit() would close the window, which asks first.
        QTimer::singleShot(QString::fromLocal8Bit(argv[3]).toInt() * 1000, &app, [] { QCoreApplication::exit(0); });
        return app.exec();
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--startup") == 0)
        return startupChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    QTemporaryDir folder;
    if (!folder.isValid() || !vex::test::copyTree(QStringLiteral(VEX_BENCH_APP_DIR), folder.path())) {
        std::fprintf(stderr, "cannot copy the program folder from %s\n", VEX_BENCH_APP_DIR);
        return 1;
    }

    // Start-up: a fresh process until the window is shown (best of three).
    qint64 bestStart = -1;
    QString childLine;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess child;
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--startup"), folder.path()});
        if (!child.waitForStarted() || !child.waitForReadyRead(30000))
            break;
        const qint64 ms = t.elapsed();
        childLine = QString::fromLocal8Bit(child.readLine()).trimmed();
        child.waitForFinished(30000);
        if (bestStart < 0 || ms < bestStart)
            bestStart = ms;
    }

    vex::prepareWebEngine();
    QApplication app(argc, argv);
    startApplication(folder.path());
    frmTest *w = frmTest::Load();

    QString text;
    text.reserve(1 << 20);
    const QString line = QStringLiteral("<div class=\"effect\">一段网页特效代码 some page code here, line ");
    for (int n = 0; text.size() < (1 << 20) - 100; ++n)
        text += line + QString::number(n) + QStringLiteral("</div>\r\n");
    w->text1->setText(text);
    const qsizetype length = w->text1->TextLength();

    malloc_trim(0);
    const size_t heapBefore = heapInUse();
    const long rssBefore = residentKiB();
    QElapsedTimer edits;
    edits.start();
    for (int i = 0; i < 1000; ++i) {
        w->text1->setSelStart(int(length / 1000 * i));
        w->text1->setSelText(QStringLiteral("x"));
    }
    const qint64 editMs = edits.elapsed();
    malloc_trim(0);
    const size_t heapAfter = heapInUse();
    const long rssAfter = residentKiB();

    QElapsedTimer t;
    t.start();
    w->Undo();
    const double undoMs = t.nsecsElapsed() / 1e6;
    t.restart();
    w->Redo();
    const double redoMs = t.nsecsElapsed() / 1e6;

    std::printf("text length: %lld characters, %lld undo snapshots\n", qlonglong(length),
                qlonglong(w->undoStacks().undoCount()));
    std::printf("1000 single-character edits: heap +%.2f MB, resident +%.2f MB (goal < 20 MB), %lld ms in all\n",
                (double(heapAfter) - double(heapBefore)) / (1024.0 * 1024.0),
                (rssAfter - rssBefore) / 1024.0, qlonglong(editMs));
    std::printf("undo: %.2f ms, redo: %.2f ms (goal < 10 ms each)\n", undoMs, redoMs);
    std::printf("process start to main window shown: %lld ms (goal < 1000 ms) [%s]\n", qlonglong(bestStart),
                qPrintable(childLine));

    w->setProgramEndHook({});
    delete w;
    return 0;
}
