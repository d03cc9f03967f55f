// Prints what the effect tab costs on a large library (goal: each under 200 ms):
// - showing a category folder of 10,000 effects (the category pick), and
//   re-reading it (刷新);
// - clicking an effect of about 200 KB until its code stands in the editor
//   (rich-text load, the editor's change handling with its undo snapshot,
//   and the repaint).
#include "main/startup/mainprogram.h"
#include "main/window/frmtest.h"
#include "platform/files/filelistbox.h"
#include "platform/fonts.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webengine.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Holds one elapsed time in milliseconds per run, in the order the runs were made.
struct Times
{
    QList<double> ms;
    void add(const QElapsedTimer &t) { ms << t.nsecsElapsed() / 1e6; }
    // Sorts a copy, so the samples stay in run order. With 7 runs it takes index 3, the true
    // middle; an even count would give the upper of the two middle values.
    double median() const
    {
        QList<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.isEmpty() ? 0 : s.at(s.size() / 2);
    }
    // The empty check matters because max_element returns end() for an empty list, which must not
    // be dereferenced.
    double worst() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// The verdict rests on the worst run, not the median: six runs at 50 ms and one at 210 ms print
// OVER.
void report(const char *what, const Times &t)
{
    std::printf("%-52s median %7.2f ms, worst %7.2f ms over %lld runs (goal < 200 ms) %s\n", what, t.median(),
                t.worst(), qlonglong(t.ms.size()), t.worst() < 200 ? "OK" : "OVER");
    std::printf("GOAL library %s %.2f ms worst of %lld (goal < 200 ms)\n", what, t.worst(), qlonglong(t.ms.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // Work happens in a temporary copy because a category folder is emptied and refilled below.
    // Declared first, it is destroyed last, after the window and the application.
    QTemporaryDir folder;
    if (!folder.isValid() || !vex::test::copyTree(QStringLiteral(VEX_BENCH_APP_DIR), folder.path())) {
        std::fprintf(stderr, "cannot copy the program folder from %s\n", VEX_BENCH_APP_DIR);
        return 1;
    }

    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    vex::setAppPath(folder.path());
    vex::InstallFontSubstitutions();
    // Static, so it outlives every local of main, the application included.
    static const vex::test::MutedPlayers muted;
    vex::ScriptedBoxes boxes; // a box would stop the bench; none is expected

    // 10,000 small effects in one category.
    const QString many = vex::AppFile(QStringLiteral("html/最新/娱乐"));
    // Whatever the category held is removed first, so that exactly 10,000 entries can be expected
    // at the end.
    QDir(many).removeRecursively();
    QDir().mkpath(many);
    vex::RichTextBox writer;
    writer.setText(QStringLiteral("<script>document.write('特效');</script>"));
    const QByteArray smallRtf = writer.TextRTF().toLatin1();
    for (int i = 0; i < 10000; ++i) {
        // Five digits with leading zeros: 特效00000.htm to 特效09999.htm.
        QFile f(many + QStringLiteral("/特效%1.htm").arg(i, 5, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(smallRtf) != smallRtf.size()) {
            std::fprintf(stderr, "cannot write the effects\n");
            return 1;
        }
    }

    // One effect of about 200 KB: page code with Chinese comments.
    const QString big = vex::AppFile(QStringLiteral("html/最新/图片/大特效.htm"));
    QString code;
    // size() counts UTF-16 units, not bytes, and the loop ends with the first whole line that
    // reaches 150,000. The size on disk is therefore read back after saving.
    for (int n = 0; code.size() < 150000; ++n)
        code += QStringLiteral("<div id=\"e%1\" onmouseover=\"this.style.color='red'\">// 图片特效第%1行 picture effect line</div>\r\n").arg(n);
    writer.setText(code);
    if (!writer.SaveFile(big, vex::RtfFileType::RichText)) {
        std::fprintf(stderr, "cannot write the large effect\n");
        return 1;
    }
    const qint64 bigSize = QFileInfo(big).size();

    MainProgram program{MainProgram::Steps()};

    frmTest *w = program.showFullWindow();
    QComboBox *categories = frm::Combo1(w);
    vex::FileListBox *effects = frm::File2(w);
    const int manyIndex = categories->findText(QStringLiteral("娱乐特效"));
    const int bigIndex = categories->findText(QStringLiteral("图片特效"));
    const int otherIndex = categories->findText(QStringLiteral("最新特效"));

    Times pick, refresh, click;
    int listed = 0;
    for (int run = 0; run < 7; ++run) {
        // Moves away before the clock starts: a combo box signals no change when set to its
        // current index, so later runs would otherwise time nothing.
        categories->setCurrentIndex(otherIndex);
        QElapsedTimer t;
        t.start();
        categories->setCurrentIndex(manyIndex);
        // repaint() draws at once, where update() would only queue the drawing until after the
        // clock is read.
        effects->repaint();
        pick.add(t);
        listed = effects->ListCount();

        // Starts again from zero, so the refresh doesn't include the category pick.
        t.restart();
        w->Command12_Click();
        effects->repaint();
        refresh.add(t);
    }

    categories->setCurrentIndex(bigIndex);
    for (int run = 0; run < 7; ++run) {
        // Emptied outside the timing, so text left from an earlier run can't pass the comparison
        // after the loop.
        w->editorBox()->setText(QString());
        QElapsedTimer t;
        t.start();
        effects->setFileName(QStringLiteral("大特效.htm"));
        w->editorBox()->repaint();
        click.add(t);
    }
    // Compares the whole text, line ends included, as the last run left it.
    const bool shown = w->editorBox()->Text() == code;

    std::printf("category of %d effects listed; effect of %lld bytes (%lld characters of code), shown %s; boxes %lld\n",
                listed, qlonglong(bigSize), qlonglong(code.size()), shown ? "exactly" : "WRONG",
                qlonglong(boxes.boxes().size()));
    report("category pick, 10,000 effects listed:", pick);
    report("refresh (刷新) through the neighbour folder:", refresh);
    report("click on the 200 KB effect until its code shows:", click);
    delete w;
    // The exit code reports wrong content only; a time over the goal still returns 0.
    return shown && listed == 10000 ? 0 : 1;
}
