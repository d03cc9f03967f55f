// Generates a category of effect files (one name in ten holds 背景, one in a
// hundred lies in a subfolder) and times, for a few keywords:
// - the bare walk of both passes (names compared, nothing shown);
// - the search window's whole search, from the click on 搜索 until both
//   passes are shown: the walk on its own thread, the status panels and the
//   hit list filled in slices while the window's event loop runs, with the
//   window shown.
//
//   bench_tassomy [files = 20000] [runs = 3] [keyword,keyword,...]
// Runs on the display when there is one; QT_QPA_PLATFORM=offscreen is set
// when there is neither a display nor a platform named.

#include "search/Tassomy/findfile.h"
#include "search/Tassomy/form1.h"
#include "search/Tassomy/hitlist.h"
#include "tests/support/desktopdoubles.h"

#include "platform/msgbox.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

bool makeCategory(const QString &root, int files)
{
    static const QByteArray effect = "{\\rtf1\\ansi\\ansicpg936 <p>effect</p>\\par}";
    for (int i = 0; i < files; ++i) {
        QString name = (i % 10 == 0) ? QStringLiteral("背景特效%1.htm") : QStringLiteral("特效%1.htm");
        name = name.arg(i, 5, 10, QLatin1Char('0'));
        const QString folder = (i % 100 == 1) ? root + QStringLiteral("/子目录%1").arg(i % 7) : root;
        if (!QDir().mkpath(folder))
            return false;
        QFile f(folder + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(effect) != effect.size())
            return false;
    }
    return true;
}

bool writePermit(const QString &ini)
{
    QFile f(ini);
    return f.open(QIODevice::WriteOnly) && f.write("[\xD7\xD4\xB6\xAF\xB1\xB8\xB7\xDD]\r\npnod=1\r\n") > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 3;

    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/html/最新/4.0");
    if (!dir.isValid() || files <= 0 || runs <= 0 || !QDir().mkpath(dir.path() + QStringLiteral("/system"))
        || !makeCategory(root, files)) {
        std::fprintf(stderr, "cannot set up\n");
        return 1;
    }
    vex::setAppPath(dir.path());
    vex::setProgramTitle(QStringLiteral("Tassomy"));
    vex::ScriptedBoxes boxes; // a failed search must not wait for a click
    std::printf("category of %d files (%d in subfolders)\n", files, (files + 98) / 100);

    QStringList keywords = {QStringLiteral("背景"), QStringLiteral("htm"), QStringLiteral("#"), QStringLiteral("zzz")};
    if (argc > 3)
        keywords = QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','));
    for (const QString &keyword : keywords) {
        const tassomy::SearchPatterns patterns = tassomy::BuildSearchPatterns(keyword);
        double bestWalk = 1e9;
        int walkHits = 0;
        for (int r = 0; r < runs; ++r) {
            tassomy::FileFinder finder;
            int hits = 0;
            finder.onHit = [&](const QString &, const QString &) { ++hits; };
            QElapsedTimer t;
            t.start();
            finder.findfile(root, patterns.extension);
            finder.findfile(root, patterns.name);
            bestWalk = std::min(bestWalk, seconds(t));
            walkHits = hits;
        }

        double bestWindow = 1e9;
        QString panel3;
        int listed = 0;
        int failures = 0;
        for (int r = 0; r < runs; ++r) {
            if (!writePermit(vex::IniPath()))
                return 1;
            tassomy::Form1 form;
            if (!form.Form_Load())
                return 1;
            if (qEnvironmentVariableIsEmpty("BENCH_HIDDEN"))
                form.show();
            QCoreApplication::processEvents();
            form.Text1->setText(keyword);
            boxes.clear();
            QElapsedTimer t;
            t.start();
            form.CmdSearch->click();
            bestWindow = std::min(bestWindow, seconds(t));
            panel3 = form.Panels(3)->text();
            // BENCH_GRAB=<file.png>: a picture of the window after the search.
            if (!qEnvironmentVariableIsEmpty("BENCH_GRAB"))
                form.grab().save(qEnvironmentVariable("BENCH_GRAB"));
            listed = form.ListView1->rowCount();
            failures = int(boxes.boxes().size());
        }
        std::printf("keyword %-6s  walk %7.3f s (%d hits)   window %7.3f s (%d listed, \"%s\"%s)\n",
                    qPrintable(keyword), bestWalk, walkHits, bestWindow, listed, qPrintable(panel3),
                    failures ? ", ended with 无法搜索！" : "");
        std::printf("GOAL Tassomy search for %s over %d files with its window: %.3f s, %.2fx the bare walk (goal <= 2x)\n",
                    qPrintable(keyword), files, bestWindow, bestWindow / bestWalk);
    }
    return 0;
}
