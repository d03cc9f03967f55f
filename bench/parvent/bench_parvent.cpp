// Converts a generated folder of text files (100 MB in all, CR LF lines with
// GBK Chinese and ASCII) into pages the way the converter's window does, and
// times `sed 's/$/<br>/'` over the same files in the same run for scale.
//
//   bench_parvent [total MB = 100] [files = 100]

#include "platform/files/folderlister.h"
#include "platform/files/wildcardmatcher.h"
#include "utilities/parvent/pagefile.h"
#include "utilities/parvent/textpage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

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
    QCoreApplication app(argc, argv);
    const qint64 totalMb = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    const int files = argc > 2 ? QByteArray(argv[2]).toInt() : 100;

    QTemporaryDir dir;
    if (!dir.isValid() || totalMb <= 0 || files <= 0) {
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
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QList<vex::FolderEntry> entries =
        vex::listFolderEntries(QFile::encodeName(dir.path()), vex::WildcardMatcher(QStringLiteral("*.txt")));
    const double mb = double(total) / (1024.0 * 1024.0);

    const std::optional<QByteArray> header = parvent::PageHeaderLine(
        {QStringLiteral("Vexaly"), QStringLiteral("3"), QStringLiteral("#000000"), QStringLiteral("#FFFFFF")});

    double best = 1e9, bestSed = 1e9;
    qint64 lines = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        lines = 0;
        for (const vex::FolderEntry &e : entries) {
            const parvent::PageFileResult r =
                parvent::ConvertTextFile(folder + e.raw, folder + parvent::PageNameFor(e.raw), *header);
            if (!r.ok()) {
                std::fprintf(stderr, "conversion failed: %s\n", qPrintable(r.detail));
                return 1;
            }
            lines += r.lines;
        }
        best = qMin(best, seconds(t));

        t.restart();
        QProcess sed;
        sed.setWorkingDirectory(dir.path());
        sed.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("for f in *.txt; do sed 's/$/<br>/' \"$f\" > \"${f%.txt}.sed\"; done")});
        if (!sed.waitForFinished(600000) || sed.exitCode() != 0) {
            std::fprintf(stderr, "sed failed\n");
            return 1;
        }
        bestSed = qMin(bestSed, seconds(t));
    }

    std::printf("%d files, %.1f MB, %lld lines (best of 3 rounds)\n", int(entries.size()), mb, lines);
    std::printf("converter: %.3f s  %.1f MB/s\n", best, mb / best);
    std::printf("sed      : %.3f s  %.1f MB/s\n", bestSed, mb / bestSed);
    std::printf("converter takes %.2fx the time of sed\n", best / bestSed);
    return 0;
}
