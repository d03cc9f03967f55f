// Converts a generated folder of text files (100 MB in all, CR LF lines with
// GBK Chinese and ASCII) into pages with the converter's own window: the
// folder opened in its folder list, a click on 转换, its progress bar moving
// as in use, until the closing message. For scale the same run times one
// `sed -i 's/$/<br>/'` process over a copy of all the files, which likewise
// reads each file and writes each one anew.
//
//   bench_parvent [total MB = 100] [files = 100]
// Runs on the display when there is one, offscreen otherwise.

#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "utilities/parvent/form1.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

QByteArray makeText(qint64 size, quint32 seed)
{
    static const QByteArray words[] = {
        "\xD6\xD0\xCE\xC4", "\xCD\xF8\xD2\xB3", "\xCC\xD8\xD0\xA7", "<b>", "</b>", "&nbsp;", "hello", "world",
        "function()", "{ var x = 1; }", "\xA3\xAC", "\xA1\xA3", "  ", "\t",
    };
    QRandomGenerator rng(seed);
    QByteArray text;
    text.reserve(size + 256);
    while (text.size() < size) {
        const int n = int(rng.bounded(1, 24));
        for (int i = 0; i < n; ++i) {
            text += words[rng.bounded(int(std::size(words)))];
            text += ' ';
        }
        text += "\r\n";
    }
    text.truncate(size);
    return text;
}

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    const qint64 totalMb = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    const int files = argc > 2 ? QByteArray(argv[2]).toInt() : 100;

    QTemporaryDir dir, sedDir;
    if (!dir.isValid() || !sedDir.isValid() || totalMb <= 0 || files <= 0) {
        std::fprintf(stderr, "cannot set up\n");
        return 1;
    }
    const qint64 total = totalMb * 1024 * 1024;
    for (int i = 0; i < files; ++i) {
        QFile f(dir.filePath(QStringLiteral("text%1.txt").arg(i, 4, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::WriteOnly) || f.write(makeText(total / files, quint32(i + 1))) < 0) {
            std::fprintf(stderr, "cannot write the sources\n");
            return 1;
        }
    }
    const double mb = double(total) / (1024.0 * 1024.0);

    parvent::Form1 form;
    form.show();
    auto *folderList = form.findChild<vex::DirListBox *>(QStringLiteral("Dir1"));
    auto *fileList = form.findChild<vex::FileListBox *>(QStringLiteral("File1"));
    auto *convert = form.findChild<QPushButton *>(QStringLiteral("Cmdt2h"));
    if (!folderList || !fileList || !convert || !folderList->setPath(dir.path()) || fileList->ListCount() != files) {
        std::fprintf(stderr, "the window did not list the files\n");
        return 1;
    }
    QTest::qWait(200);
    vex::ScriptedBoxes boxes; // answers the closing message

    double best = 1e9, bestSed = 1e9;
    for (int round = 0; round < 3; ++round) {
        boxes.clear();
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(convert, Qt::LeftButton);
        best = qMin(best, seconds(t));
        const qint64 pageSize = QFileInfo(dir.filePath(QStringLiteral("text0000.html"))).size();
        if (boxes.prompts() != QStringList{QStringLiteral("转化完成!")} || pageSize < total / files) {
            std::fprintf(stderr, "conversion failed: %s\n", qPrintable(boxes.prompts().join(u'|')));
            return 1;
        }

        // A fresh copy each round, made before the clock starts.
        QDir(sedDir.path()).removeRecursively();
        QDir().mkpath(sedDir.path());
        for (const QString &name : QDir(dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(dir.filePath(name), QDir(sedDir.path()).filePath(name));
        t.restart();
        QProcess sed;
        sed.setWorkingDirectory(sedDir.path());
        // Bytes, not characters: sed at its fastest, and the sources are GBK.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        sed.setProcessEnvironment(env);
        sed.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec sed -i 's/$/<br>/' *.txt")});
        if (!sed.waitForFinished(600000) || sed.exitCode() != 0) {
            std::fprintf(stderr, "sed failed\n");
            return 1;
        }
        bestSed = qMin(bestSed, seconds(t));
    }

    std::printf("%d files, %.1f MB (best of 3 rounds, %s)\n", files, mb, qPrintable(QGuiApplication::platformName()));
    std::printf("converter window: %.3f s  %.1f MB/s\n", best, mb / best);
    std::printf("one sed process : %.3f s  %.1f MB/s\n", bestSed, mb / bestSed);
    std::printf("GOAL parvent converting %d files of %.0f MB through its window: %.3f s, %.2fx one sed process over all "
                "files (%.3f s) (goal none set; shown beside sed)\n",
                files, mb, best, best / bestSed, bestSed);
    return 0;
}
