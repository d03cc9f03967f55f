// Prints what the main window costs:
// - one typed character in a 1 MB text: the key press at the focused editor
//   (goal: at most 1 ms, the box's layout included),
//   with the change handler (its undo snapshot, the buttons' update and the
//   typing sound check) timed on its own (goal: at most 2 ms), median over
//   1,000 keystrokes;
// - the memory those 1,000 edits add, undo history included (goal: under
//   20 MB);
// - undo and redo of those edits, medians over 100 of each (goal: under 10 ms
//   each), checked to give back the exact texts;
// - a real start of `brolvex` from a copy of the program folder until the
//   chooser window is mapped, login off (goal: under 1 s), median of five.
//   With a display this is watched on the X server; without one the figure
//   falls back to an offscreen child process of this program until its main
//   window is shown;
// - opening a 20 MB page (plain GBK) and a 20 MB rich-text file into the
//   editor the way File > Open does, each in a child process of its own: the
//   time until the editor holds it (goal: at most 2 s), the longest the event
//   loop stood still meanwhile (the window repaints only between its turns),
//   the peak memory the load added against the file's size (goal: at most
//   10 times), and then one typed character, median of 50 (goal: 20 ms).
#include "bench/procstatus.h"
#include "main/window/editorpart.h"
#include "main/startup/mainprogram.h"
#include "main/window/frmtest.h"
#include "platform/fonts.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/programfoldercopy.h"
#include "bench/rtfsample.h"
#include "platform/gbk.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

double median(QList<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double msSince(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

void startApplication(const QString &folder)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    vex::setAppPath(folder);
    vex::InstallFontSubstitutions();
    static const vex::test::MutedPlayers muted;
}

int startupChild(int argc, char **argv, const QString &folder)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    startApplication(folder);
    MainProgram program{MainProgram::Steps()};
    frmTest *w = program.showFullWindow();
    std::printf("shown %d\n", int(w->isVisible()));
    std::fflush(stdout);
    return 0;
}

// Whether a viewable window with this title is on the screen: the top-level
// windows and, under a window manager, the clients inside its frames.
class MappedWindowWatch
{
public:
    MappedWindowWatch()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~MappedWindowWatch() { xcb_disconnect(m_c); }
    bool isValid() const { return m_root != 0; }

    bool isMapped(const QByteArray &title) { return search(m_root, title, 2); }

private:
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(qstrlen(name)), name), nullptr), &std::free);
        return r ? r->atom : 0;
    }

    bool search(xcb_window_t parent, const QByteArray &title, int depth)
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(m_c, xcb_query_tree(m_c, parent), nullptr), &std::free);
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const int n = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < n; ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr),
                &std::free);
            if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> p(
                xcb_get_property_reply(
                    m_c, xcb_get_property(m_c, 0, children[i], m_netWmName, m_utf8, 0, 256), nullptr),
                &std::free);
            if (p && QByteArray(static_cast<const char *>(xcb_get_property_value(p.get())),
                                xcb_get_property_value_length(p.get()))
                         == title)
                return true;
            if (depth > 1 && search(children[i], title, depth - 1))
                return true;
        }
        return false;
    }

    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = 0;
    xcb_atom_t m_utf8 = 0;
};

// A real start of the built program from a fresh copy of its folder, with its
// own HOME and TMPDIR, until the chooser is mapped; -1 when it never is.
double programStartMs(MappedWindowWatch &watch)
{
    QTemporaryDir folder, home;
    if (!folder.isValid() || !home.isValid() || !vex::test::copyTree(QStringLiteral(VEX_BENCH_APP_DIR), folder.path()))
        return -1;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QByteArray chooser = QStringLiteral("请选择").toUtf8();
    QElapsedTimer t;
    t.start();
    program.start(folder.path() + QStringLiteral("/brolvex"), {});
    double ms = -1;
    while (program.state() != QProcess::NotRunning && t.elapsed() < 30000) {
        if (watch.isMapped(chooser)) {
            ms = msSince(t);
            break;
        }
        QThread::usleep(1000);
    }
    program.kill();
    program.waitForFinished(10000);
    return ms;
}

QString startFigure(char *self)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        MappedWindowWatch watch;
        if (watch.isValid()) {
            QList<double> starts;
            for (int i = 0; i < 5; ++i) {
                const double ms = programStartMs(watch);
                if (ms < 0)
                    return QStringLiteral("no chooser window came up");
                starts << ms;
            }
            return QStringLiteral("%1 ms (xcb, median of %2)").arg(median(starts), 0, 'f', 0).arg(starts.size());
        }
    }
    QTemporaryDir folder;
    if (!folder.isValid() || !vex::test::copyTree(QStringLiteral(VEX_BENCH_APP_DIR), folder.path()))
        return QStringLiteral("cannot copy the program folder");
    QList<double> starts;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {QStringLiteral("--startup"), folder.path()});
        if (!child.waitForStarted() || !child.waitForReadyRead(30000))
            return QStringLiteral("the window did not come up");
        starts << msSince(t);
        child.waitForFinished(30000);
    }
    return QStringLiteral("%1 ms (offscreen, no display: main window shown, median of %2)")
        .arg(median(starts), 0, 'f', 0)
        .arg(starts.size());
}

void typeKey(QWidget *to, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QApplication::sendEvent(to, &release);
}

// Child: opens the file into a fresh main window's editor as File > Open
// does and prints "load <ms> stall <ms> peak <MB> key <ms> chars <n>".
int loadChild(int argc, char **argv, const QString &folder, const QString &file)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    startApplication(folder);
    MainProgram program{MainProgram::Steps()};
    frmTest *w = program.showFullWindow();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents();

    // A tick every 10 ms tells how long the event loop stood still.
    QElapsedTimer sinceTick;
    double stall = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        stall = std::max(stall, msSince(sinceTick));
        sinceTick.start();
    });
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5"); // the peak starts again from here
    clearRefs.close();
    const qint64 rssBefore = vex::bench::statusKb("VmRSS");
    ticker.start();
    sinceTick.start();
    QElapsedTimer t;
    t.start();
    vex::LoadResult result = w->editorBox()->LoadFileEx(file, vex::RtfFileType::RichText);
    if (result == vex::LoadResult::NotRichText)
        result = w->editorBox()->LoadFileEx(file, vex::RtfFileType::PlainText);
    const double loadMs = msSince(t);
    stall = std::max(stall, msSince(sinceTick));
    ticker.stop();
    const qint64 peakKb = vex::bench::statusKb("VmHWM") - rssBefore;
    if (result != vex::LoadResult::Ok)
        return 1;

    QTest::mouseClick(w->editorBox()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    w->editorBox()->setSelStart(w->editorBox()->TextLength() / 2);
    QCoreApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    QList<double> keystroke;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer k;
        k.start();
        typeKey(focus, Qt::Key_X, QStringLiteral("x"));
        keystroke << msSince(k);
        QCoreApplication::processEvents();
    }
    std::printf("load %.0f stall %.0f peak %.1f key %.2f chars %d\n", loadMs, stall, peakKb / 1024.0, median(keystroke),
                w->editorBox()->TextLength());
    std::fflush(stdout);
    std::_Exit(0); // the figures are out; tearing down a 20 MB text proves nothing
}

// The File > Open figures for one generated file, as a GOAL line.
QString loadFigure(char *self, const QString &folder, const QString &what, const QString &file)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--load"), folder, file});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return QStringLiteral("GOAL opening %1 into the editor: failed").arg(what);
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    const double fileMb = QFileInfo(file).size() / (1024.0 * 1024.0);
    const double peak = f.value(5).toDouble();
    return QStringLiteral("GOAL opening %1 (%2 MB) into the editor: %3 ms (goal <= 2000 ms); event loop stood still "
                          "at most %4 ms; peak memory added %5 MB = %6x the file (goal <= 10x); then a key press "
                          "%7 ms median of 50 (goal <= 20 ms)")
        .arg(what)
        .arg(fileMb, 0, 'f', 1)
        .arg(QString::fromLatin1(f.value(1)), QString::fromLatin1(f.value(3)))
        .arg(peak, 0, 'f', 0)
        .arg(peak / fileMb, 0, 'f', 1)
        .arg(QString::fromLatin1(f.value(7)));
}

// A 20 MB page of GBK text and a 20 MB rich-text file in the folder.
QStringList writeLargeFiles(const QString &dir)
{
    const qsizetype target = 20 * 1024 * 1024;
    QString page;
    page.reserve(target);
    const QString line = QStringLiteral("<div class=\"effect\">一段网页特效代码 some page code here, line ");
    for (int n = 0; page.size() * 1.1 < target; ++n)
        page += line + QString::number(n) + QStringLiteral("</div>\r\n");
    const QString pagePath = dir + QStringLiteral("/page.htm");
    const QString rtfPath = dir + QStringLiteral("/page.rtf");
    QFile pageFile(pagePath), rtfFile(rtfPath);
    if (!pageFile.open(QIODevice::WriteOnly) || !rtfFile.open(QIODevice::WriteOnly))
        return {};
    pageFile.write(vex::toGbk(page));
    rtfFile.write(vex::bench::generateRtfDocument(target));
    return {pagePath, rtfPath};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--startup") == 0)
        return startupChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && qstrcmp(argv[1], "--load") == 0)
        return loadChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    const QString start = startFigure(argv[0]);

    vex::test::ProgramFolderCopy folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot copy the program folder\n");
        return 1;
    }
    QTemporaryDir largeFiles;
    const QStringList large = writeLargeFiles(largeFiles.path());
    const QString openPage = large.isEmpty() ? QStringLiteral("GOAL opening a 20 MB page: cannot write it")
                                             : loadFigure(argv[0], folder.path(), QStringLiteral("a page of GBK text"),
                                                          large.at(0));
    const QString openRtf = large.isEmpty() ? QStringLiteral("GOAL opening a 20 MB rich-text file: cannot write it")
                                            : loadFigure(argv[0], folder.path(), QStringLiteral("a rich-text file"),
                                                         large.at(1));

    vex::prepareWebEngine();
    QApplication app(argc, argv);
    startApplication(folder.path());
    MainProgram program{MainProgram::Steps()};
    frmTest *w = program.showFullWindow();

    QString text;
    text.reserve(1 << 20);
    const QString line = QStringLiteral("<div class=\"effect\">一段网页特效代码 some page code here, line ");
    for (int n = 0; text.size() < (1 << 20) - 100; ++n)
        text += line + QString::number(n) + QStringLiteral("</div>\r\n");
    w->editorBox()->setText(text);
    const int length = w->editorBox()->TextLength();

    // The handler runs as the slot of the editor's change signal, as always;
    // only a stopwatch is put around it.
    double handlerMs = 0;
    EditorPart *editor = w->findChild<EditorPart *>();
    QObject::disconnect(w->editorBox(), &vex::RichTextBox::textChanged, editor, &EditorPart::text1_Change);
    QObject::connect(w->editorBox(), &vex::RichTextBox::textChanged, editor, [&] {
        QElapsedTimer t;
        t.start();
        editor->text1_Change();
        handlerMs += msSince(t);
    });

    // A click in the editor, then keys to whatever has the focus, the way
    // typing reaches it; the caret in the middle of the text.
    QTest::mouseClick(w->editorBox()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    w->editorBox()->setSelStart(length / 2);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();

    malloc_trim(0);
    const size_t heapBefore = heapInUse();
    QList<double> keystroke, handler;
    const int keys = 1000;
    for (int i = 0; i < keys; ++i) {
        handlerMs = 0;
        QElapsedTimer t;
        t.start();
        typeKey(focus, Qt::Key_X, QStringLiteral("x"));
        keystroke << msSince(t);
        handler << handlerMs;
        QCoreApplication::processEvents(); // the repaint, as between real keys
    }
    malloc_trim(0);
    const size_t heapAfter = heapInUse();
    const QString typed = w->editorBox()->Text();
    const bool typedAll = typed.size() == length + keys;

    // Undo and redo the last 100 keystrokes, one at a time.
    const int steps = 100;
    QList<double> undo, redo;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer t;
        t.start();
        w->Undo();
        undo << msSince(t);
    }
    const bool undoExact = w->editorBox()->Text() == QString(typed).remove(length / 2 + keys - steps, steps);
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer t;
        t.start();
        w->Redo();
        redo << msSince(t);
    }
    const bool redoExact = w->editorBox()->Text() == typed;

    std::printf("text of %d characters, %lld undo snapshots; keys typed %s, undo %s, redo %s\n", length,
                qlonglong(w->undoStacks().undoCount()), typedAll ? "all" : "NOT ALL", undoExact ? "exact" : "NOT EXACT",
                redoExact ? "exact" : "NOT EXACT");
    std::printf("per keystroke: %.3f ms (median of %d; change handler with undo snapshot, buttons and typing sound "
                "check)\n",
                median(handler), keys);
    std::printf("GOAL per keystroke in a 1 MB text, change handler with undo snapshot, buttons and typing sound check: "
                "%.3f ms median of %d (goal <= 2 ms)\n",
                median(handler), keys);
    std::printf("GOAL per keystroke in a 1 MB text, the whole key press with the text box's own layout: %.3f ms median "
                "of %d (goal <= 1 ms)\n",
                median(keystroke), keys);
    std::printf("GOAL undo in a 1 MB text: %.3f ms median of %d%s (goal < 10 ms)\n", median(undo), steps,
                undoExact ? "" : ", NOT EXACT");
    std::printf("GOAL redo in a 1 MB text: %.3f ms median of %d%s (goal < 10 ms)\n", median(redo), steps,
                redoExact ? "" : ", NOT EXACT");
    std::printf("GOAL memory for 1000 edits of a 1 MB text: %.2f MB (goal < 20 MB)\n",
                (double(heapAfter) - double(heapBefore)) / (1024.0 * 1024.0));
    std::printf("GOAL start of brolvex to the chooser window, login off: %s (goal < 1000 ms)\n", qPrintable(start));
    std::printf("%s\n%s\n", qPrintable(openPage), qPrintable(openRtf));
    delete w;
    return 0;
}
