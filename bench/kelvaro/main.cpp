// Searches a generated tree of 200,000 files in 20,000 folders through the
// search window, shown on the screen (xcb when DISPLAY is set, offscreen only
// without one), list, status and event loop included, and times
// `find DIR -iname PATTERN` on the same tree in the same run.
//
//   bench_kelvaro [pattern...]     (default: "*.gif" and "*.zzz")

#include "search/Kelvaro/form1.h"

#include "platform/files/classiclistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/web/webengine.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// KELVARO_BENCH_TOP makes a smaller tree for a quick look.
const int kTopFolders = qEnvironmentVariableIsSet("KELVARO_BENCH_TOP") ? qEnvironmentVariableIntValue("KELVARO_BENCH_TOP") : 125;
constexpr int kSubfoldersEach = 159; // 125 + 125 * 159 = 20,000 folders
constexpr int kFilesEach = 10;       // 200,000 files

const char *const kExtensions[kFilesEach] = {"htm", "html", "gif", "jpg", "txt", "GIF", "Htm", "png", "css", "js"};

bool makeFiles(const QByteArray &folder, int &serial)
{
    if (::mkdir(folder.constData(), 0755) != 0)
        return false;
    for (int i = 0; i < kFilesEach; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/File%06d.%s", serial++, kExtensions[i]);
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

bool makeTree(const QByteArray &root)
{
    int serial = 0;
    for (int t = 0; t < kTopFolders; ++t) {
        const QByteArray top = root + "/Top" + QByteArray::number(t);
        if (!makeFiles(top, serial))
            return false;
        for (int s = 0; s < kSubfoldersEach; ++s) {
            if (!makeFiles(top + "/sub" + QByteArray::number(s), serial))
                return false;
        }
    }
    return true;
}

struct Run
{
    double ms = 0;
    qsizetype hits = 0;
};

Run runFind(const QString &root, const QString &pattern)
{
    QElapsedTimer timer;
    timer.start();
    QProcess find;
    find.start(QStringLiteral("find"), {root, QStringLiteral("-iname"), pattern});
    find.waitForFinished(-1);
    const QByteArray out = find.readAllStandardOutput();
    Run run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.hits = out.count('\n');
    return run;
}

QStringList shownHits(const kelvaro::Form1 &form)
{
    QStringList out;
    for (int i = 0; i < form.List1->count(); ++i)
        out << form.List1->item(i)->text();
    return out;
}

Run runSearch(kelvaro::Form1 &form, const QString &pattern)
{
    form.Combo1->setEditText(pattern);
    QElapsedTimer timer;
    timer.start();
    form.Command6->click();
    // What the search drew is part of its time.
    QCoreApplication::processEvents();
    Run run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.hits = form.List1->count();
    return run;
}

// The walk alone, nothing shown: to tell the window's share from the file
// system's. readers 0 reads every folder in turn on this thread.
Run runBareWalk(const QString &root, const QString &pattern, int readers, QStringList *found = nullptr)
{
    kelvaro::FolderSearch walk;
    walk.setReaders(readers);
    qsizetype hits = 0;
    walk.onHit = [&](const QString &path, const QByteArray &) {
        ++hits;
        if (found)
            found->append(path);
    };
    QElapsedTimer timer;
    timer.start();
    walk.run(QFile::encodeName(root), pattern);
    Run run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.hits = hits;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // A window on a real display costs what it costs a user: xcb whenever
    // there is a display, offscreen only without one.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    vex::prepareWebEngine();
    QApplication app(argc, argv);

    QStringList patterns = app.arguments().mid(1);
    if (patterns.isEmpty())
        patterns = {QStringLiteral("*.gif"), QStringLiteral("*.zzz")};

    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/tree");
    QElapsedTimer build;
    build.start();
    if (!dir.isValid() || ::mkdir(QFile::encodeName(root).constData(), 0755) != 0
        || !makeTree(QFile::encodeName(root))) {
        std::fprintf(stderr, "could not build the tree under %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("tree: %d folders, %d files under %s (built in %.1f s)\n",

                kTopFolders * (1 + kSubfoldersEach), kTopFolders * (1 + kSubfoldersEach) * kFilesEach,
                qPrintable(root), double(build.elapsed()) / 1000);

    std::printf("platform: %s, %d reading threads\n", qPrintable(QGuiApplication::platformName()),
                kelvaro::searchReaders());
    kelvaro::Form1 form;
    form.show();
    for (QElapsedTimer wait; !form.windowHandle() || !form.windowHandle()->isExposed();) {
        if (!wait.isValid())
            wait.start();
        if (wait.elapsed() > 5000)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    form.Drive1->setDrives({{root, QString()}});
    form.Drive1->setListIndex(0);
    runFind(root, patterns.first()); // warm the caches for both

    constexpr int kRounds = 5;
    for (const QString &pattern : patterns) {
        std::vector<double> ours, theirs, bare, bareOneThread;
        qsizetype ourHits = 0, theirHits = 0;
        for (int round = 0; round < kRounds; ++round) {
            const Run f = runFind(root, pattern);
            const Run k = runSearch(form, pattern);
            bare.push_back(runBareWalk(root, pattern, kelvaro::searchReaders()).ms);
            bareOneThread.push_back(runBareWalk(root, pattern, 0).ms);
            theirs.push_back(f.ms);
            ours.push_back(k.ms);
            theirHits = f.hits;
            ourHits = k.hits;
        }
        // The window must show the hits in the order of a walk that reads
        // one folder after the other.
        QStringList inTurn;
        runBareWalk(root, pattern, 0, &inTurn);
        const bool sameOrder = shownHits(form) == inTurn;
        const double k = median(ours);
        const double f = median(theirs);
        std::printf("pattern %-8s  Kelvaro %8.1f ms (%lld hits)   find -iname %8.1f ms (%lld hits)   ratio %.2f\n",
                    qPrintable(pattern), k, static_cast<long long>(ourHits), f, static_cast<long long>(theirHits),
                    k / f);
        std::printf("                  (walk alone, no window: %.1f ms, ratio %.2f; one thread: %.1f ms, ratio %.2f)\n",
                    median(bare), median(bare) / f, median(bareOneThread), median(bareOneThread) / f);
        std::printf("                  (hits in the order of a walk folder by folder: %s)\n", sameOrder ? "yes" : "NO");
        std::printf("GOAL Kelvaro %s with window vs find -iname: %.2fx (goal <= 1.0x)\n", qPrintable(pattern), k / f);
        std::fflush(stdout);
    }
    return 0;
}
