/*
 * Drives the text-to-page converter's window as a user would and checks the files, message boxes,
 * captions and progress that result. A test fills a temporary folder, opens it through Dir1, from
 * where the change reaches File1 and the caption with the file count, and then clicks the convert
 * button. ScriptedBoxes has to exist before a click that ends in a message box, since it records
 * the box instead of showing it. Pages are compared byte for byte against header() plus the
 * converted lines.
 */
#include "tests/utilities/parvent/parventtestfiles.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "utilities/parvent/form1.h"
#include "tests/support/desktopdoubles.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using parvent::Form1;

namespace {

// The window title tells the state of a run: kIdle at the start and again after a run with
// failures, kBusy while files are converted, kDone after a run without failures, even one over an
// empty list.
const QString kIdle = QStringLiteral("Vexaly---超文本");
const QString kBusy = QStringLiteral("文件正在转换，请等待。。。。");
const QString kDone = QStringLiteral("转化完成");

// The expected start of a page made with the untouched boxes: size 3, black text, white
// background. After it comes each line with <br> and CRLF, then the closing font tag; the text
// "x", CRLF, "y", CRLF thus ends as x<br>, y<br> and </font> on three lines.
QByteArray header(const QByteArray &title = "Vexaly")
{
    return "<Title>" + title
        + "</Title> <META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=gb2312'> "
          "<body bgcolor=#FFFFFF>  </body> <font color=#000000 Size=3 > \r\n";
}


// The name has to equal the control's object name and T its class; findChild returns null when
// either is wrong.
template <typename T>
T *child(Form1 &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name));
}

// The window pointed at a folder, as the user would by opening it in Dir1.
void openFolder(Form1 &form, const QString &folder)
{
    // A failed check here returns from this helper only. The failure is recorded, but the calling
    // test carries on with its next statement.
    QVERIFY(child<vex::DirListBox>(form, "Dir1")->setPath(folder));
}

// The click is delivered directly, so the whole run, message box included, is over when this
// returns, and tests can check files right after it. A disabled button would ignore the click.
void clickConvert(Form1 &form)
{
    QTest::mouseClick(child<QPushButton>(form, "Cmdt2h"), Qt::LeftButton);
}

} // namespace

class tst_parvent_form : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void startsAsDrawn();
    void listsTextFilesWithoutRegardToCase();
    void folderChangeRecountsTheFiles();
    void driveChangeMovesTheLists();
    void unreadableDriveSaysSoAndKeepsTheFolder();

    void convertsEveryListedFileAndSaysSo();
    void convertsWithTheBoxesAsTyped();
    void convertingAgainReplacesEveryPage();
    void windowShowsConvertingWhileItWorks();
    void progressCountsLinesOverTheWholeRun();
    void emptyListFinishesAtOnce();
    void fileNamesThatAreNotUtf8AreConverted();

    void failedFilesDoNotEndTheRunAndAreNamed();
    void titleGbkCannotHoldFailsEveryFileAndWritesNothing();

    void descriptionButtonExplainsTheToolAndExitClosesIt();
};

// Runs once before the other tests. The title set here is what the tests expect as the caption of
// the converter's message boxes.
void tst_parvent_form::initTestCase()
{
    vex::setProgramTitle(QStringLiteral("Vexaly"));
}

void tst_parvent_form::startsAsDrawn()
{
    Form1 form;
    QCOMPARE(form.windowTitle(), kIdle);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(child<QLineEdit>(form, "Txtitle")->text(), QStringLiteral("Vexaly"));
    QCOMPARE(child<QLineEdit>(form, "Txtfont")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(form, "Txtcolor")->text(), QStringLiteral("#000000"));
    QCOMPARE(child<QLineEdit>(form, "Txtback")->text(), QStringLiteral("#FFFFFF"));
    QCOMPARE(child<QGroupBox>(form, "Frame2")->title(), QStringLiteral("转换后的文本属性"));
    // Blue frame captions; the controls inside keep the ordinary text colour.
    QCOMPARE(child<QGroupBox>(form, "Frame1")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(child<QGroupBox>(form, "Frame2")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(child<QLabel>(form, "Lbltitle")->palette().color(QPalette::WindowText),
             form.palette().color(QPalette::WindowText));
    QCOMPARE(child<QLabel>(form, "Lbltitle")->text(), QStringLiteral("窗口标题"));
    QCOMPARE(child<QPushButton>(form, "Cmdt2h")->text(), QStringLiteral("转换(&C)"));
    QCOMPARE(child<vex::FileListBox>(form, "File1")->Pattern(), QStringLiteral("*.txt"));
    QCOMPARE(child<vex::DirListBox>(form, "Dir1")->Path(), QDir::currentPath());
    QVERIFY(child<QPushButton>(form, "Cmdt2h")->isEnabled());
    auto *bar = child<QProgressBar>(form, "ProgressBar1");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 1000);
    QCOMPARE(bar->value(), 0);
    // The window starts in the current folder, whose contents depend on where the test is run, so
    // the expected caption is built from the list's own count instead of a fixed number.
    const int count = child<vex::FileListBox>(form, "File1")->ListCount();
    QCOMPARE(child<QGroupBox>(form, "Frame1")->title(), QStringLiteral("共有%1个文件需要转换").arg(count));
}

void tst_parvent_form::listsTextFilesWithoutRegardToCase()
{
    QTemporaryDir dir;
    // Three of the seven names match *.txt. The others miss it narrowly: another extension, .txt
    // not at the end, no dot, and an extension one letter short.
    for (const char *name : {"a.txt", "B.TXT", "c.Txt", "d.html", "e.txt.bak", "ftxt", "g.tx"})
        QVERIFY(writeBytes(dir.filePath(name), "x"));
    // A folder whose name matches the pattern must not be listed as a file.
    QVERIFY(QDir(dir.path()).mkdir("folder.txt"));

    Form1 form;
    openFolder(form, dir.path());
    auto *files = child<vex::FileListBox>(form, "File1");
    QCOMPARE(files->ListCount(), 3);
    // The order ignores case as well: sorted by character code, B.TXT would come before a.txt.
    QCOMPARE((QStringList{files->List(0), files->List(1), files->List(2)}),
             (QStringList{"a.txt", "B.TXT", "c.Txt"}));
    QCOMPARE(child<QGroupBox>(form, "Frame1")->title(), QStringLiteral("共有3个文件需要转换"));
}

void tst_parvent_form::folderChangeRecountsTheFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("one"));
    QVERIFY(QDir(dir.path()).mkpath("none"));
    QVERIFY(writeBytes(dir.filePath("one/a.txt"), "x"));

    Form1 form;
    openFolder(form, dir.filePath("one"));
    QCOMPARE(child<vex::FileListBox>(form, "File1")->Path(), dir.filePath("one"));
    QCOMPARE(child<QGroupBox>(form, "Frame1")->title(), QStringLiteral("共有1个文件需要转换"));
    // Going from one file to none shows that the caption is rebuilt on every move and that a zero
    // count is written out like any other.
    openFolder(form, dir.filePath("none"));
    QCOMPARE(child<vex::FileListBox>(form, "File1")->Path(), dir.filePath("none"));
    QCOMPARE(child<QGroupBox>(form, "Frame1")->title(), QStringLiteral("共有0个文件需要转换"));
}

void tst_parvent_form::driveChangeMovesTheLists()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("c"));
    QVERIFY(QDir(dir.path()).mkpath("d"));
    QVERIFY(writeBytes(dir.filePath("d/a.txt"), "x"));
    QVERIFY(writeBytes(dir.filePath("d/b.txt"), "x"));

    Form1 form;
    auto *drives = child<vex::DriveListBox>(form, "Drive1");
    // Two plain folders play the drives. The lists start in the first one, so that choosing index
    // 1 is a real change.
    drives->setDrives({{dir.filePath("c"), "C"}, {dir.filePath("d"), "D"}});
    openFolder(form, dir.filePath("c"));

    vex::ScriptedBoxes boxes;
    drives->setListIndex(1);
    QVERIFY(boxes.boxes().isEmpty());
    // One choice has to travel the whole way: from the drive box to the folder list, on to the
    // file list, and into the caption with the two files of d.
    QCOMPARE(child<vex::DirListBox>(form, "Dir1")->Path(), dir.filePath("d"));
    QCOMPARE(child<vex::FileListBox>(form, "File1")->Path(), dir.filePath("d"));
    QCOMPARE(child<QGroupBox>(form, "Frame1")->title(), QStringLiteral("共有2个文件需要转换"));
}

void tst_parvent_form::unreadableDriveSaysSoAndKeepsTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("ready"));
    QVERIFY(writeBytes(dir.filePath("ready/a.txt"), "x"));

    Form1 form;
    auto *drives = child<vex::DriveListBox>(form, "Drive1");
    // The floppy folder is never created, which makes this drive unreadable on any machine.
    drives->setDrives({{dir.filePath("ready"), QString()}, {dir.filePath("floppy"), "A"}});
    openFolder(form, dir.filePath("ready"));

    vex::ScriptedBoxes boxes;
    drives->setListIndex(1);
    QCOMPARE(boxes.boxes().size(), 1);
    const vex::RecordedBox box = boxes.boxes().first();
    QCOMPARE(box.prompt, QStringLiteral("无法访问：") + dir.filePath("floppy") + QStringLiteral(" [A]\\。\r设备没有准备好！"));
    QCOMPARE(box.title, QStringLiteral("错误"));
    QCOMPARE(box.icon, int(vex::vbCritical));
    QCOMPARE(box.buttons, int(vex::vbOKOnly));
    // The drive box stays on the drive that failed, while the folder list, file list and caption
    // still describe the last readable folder.
    QCOMPARE(drives->Drive(), dir.filePath("floppy") + QStringLiteral(" [A]"));
    QCOMPARE(child<vex::DirListBox>(form, "Dir1")->Path(), dir.filePath("ready"));
    QCOMPARE(child<vex::FileListBox>(form, "File1")->ListCount(), 1);
    QCOMPARE(child<QGroupBox>(form, "Frame1")->title(), QStringLiteral("共有1个文件需要转换"));
}

void tst_parvent_form::convertsEveryListedFileAndSaysSo()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "x\r\ny\r\n"));
    // An empty text still gets a page, made of the header and the closing tag with no line between
    // them.
    QVERIFY(writeBytes(dir.filePath("B.TXT"), ""));
    QVERIFY(writeBytes(dir.filePath("notes.md"), "left alone"));

    Form1 form;
    openFolder(form, dir.path());
    auto *files = child<vex::FileListBox>(form, "File1");
    files->setListIndex(0); // a selection does not narrow the run

    vex::ScriptedBoxes boxes;
    clickConvert(form);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("转化完成!")});
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Vexaly"));
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(readAll(dir.filePath("a.html")), header() + "x<br>\r\ny<br>\r\n</font>\r\n");
    QCOMPARE(readAll(dir.filePath("B.html")), header() + "</font>\r\n");
    // The source text must come through the run unchanged.
    QCOMPARE(readAll(dir.filePath("a.txt")), QByteArray("x\r\ny\r\n"));
    // Listing the whole folder, hidden files included, also catches temporary files left behind
    // and a page made for notes.md. Names sort by character code here, so capitals come first.
    // B.TXT turns into B.html: the extension is replaced, whatever its case.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"B.TXT", "B.html", "a.html", "a.txt", "notes.md"}));
    QCOMPARE(form.windowTitle(), kDone);
    QVERIFY(child<QPushButton>(form, "Cmdt2h")->isEnabled());
    QCOMPARE(child<QProgressBar>(form, "ProgressBar1")->value(), 1000);
    QVERIFY(form.lastFailures().isEmpty());
}

void tst_parvent_form::convertsWithTheBoxesAsTyped()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "<p>&\r\n"));

    Form1 form;
    openFolder(form, dir.path());
    // The values go into the page just as typed: the title keeps its trailing space, the
    // background its leading one, and the emptied size box leaves "Size=" with nothing after it.
    child<QLineEdit>(form, "Txtitle")->setText(QStringLiteral("我的 页面 "));
    child<QLineEdit>(form, "Txtfont")->clear();
    child<QLineEdit>(form, "Txtcolor")->setText(QStringLiteral("red"));
    child<QLineEdit>(form, "Txtback")->setText(QStringLiteral(" #00FF00"));

    vex::ScriptedBoxes boxes;
    clickConvert(form);
    // The four Chinese characters of the title take two GBK bytes each, starting with CE D2 for
    // the first. Markup in the text, here <p>&, is passed through as it is.
    QCOMPARE(readAll(dir.filePath("a.html")),
             QByteArray("<Title>\xCE\xD2\xB5\xC4 \xD2\xB3\xC3\xE6 </Title> <META HTTP-EQUIV='Content-Type' "
                        "CONTENT='text/html; charset=gb2312'> <body bgcolor= #00FF00>  </body> "
                        "<font color=red Size= > \r\n<p>&<br>\r\n</font>\r\n"));
}

void tst_parvent_form::convertingAgainReplacesEveryPage()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "one\r\ntwo\r\nthree\r\n"));

    Form1 form;
    openFolder(form, dir.path());
    vex::ScriptedBoxes boxes;
    clickConvert(form);
    // The new text is shorter than the old one, so bytes left from the first page would show up in
    // the comparison. It also lacks a line end, and its last line still gets a <br>.
    QVERIFY(writeBytes(dir.filePath("a.txt"), "1"));
    clickConvert(form);
    QCOMPARE(readAll(dir.filePath("a.html")), header() + "1<br>\r\n</font>\r\n");
    QCOMPARE(boxes.prompts(), (QStringList{QStringLiteral("转化完成!"), QStringLiteral("转化完成!")}));
}

void tst_parvent_form::windowShowsConvertingWhileItWorks()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "x\r\n"));
    QVERIFY(writeBytes(dir.filePath("b.txt"), "y\r\n"));

    Form1 form;
    openFolder(form, dir.path());
    auto *convert = child<QPushButton>(form, "Cmdt2h");
    QStringList seen;
    // Each change of the bar notes the title and the button state at that very moment, which shows
    // the order of the steps inside the run and not just the final state.
    connect(child<QProgressBar>(form, "ProgressBar1"), &QProgressBar::valueChanged, &form, [&](int value) {
        seen << QStringLiteral("%1 %2 %3").arg(value).arg(form.windowTitle()).arg(convert->isEnabled() ? "on" : "off");
    });
    vex::ScriptedBoxes boxes;
    boxes.onBox = [&](const vex::RecordedBox &) {
        seen << QStringLiteral("box %1 %2").arg(form.windowTitle()).arg(convert->isEnabled() ? "on" : "off");
    };
    clickConvert(form);
    // The bar is at 0 already, so resetting it emits nothing. The two one-line files give 1 and 2
    // while the button is off. At the end the title and the button change before the bar jumps to
    // 1000, and the box comes last, when the window is ready again.
    QCOMPARE(seen, (QStringList{
        "1 " + kBusy + " off",
        "2 " + kBusy + " off",
        "1000 " + kDone + " on",
        "box " + kDone + " on",
    }));
}

void tst_parvent_form::progressCountsLinesOverTheWholeRun()
{
    QTemporaryDir dir;
    QByteArray thousand, fiveHundred;
    for (int i = 0; i < 1000; ++i)
        thousand += "a\r\n";
    // A lone CR ends a line too, so this file counts as 500 lines.
    for (int i = 0; i < 500; ++i)
        fiveHundred += "b\r";
    QVERIFY(writeBytes(dir.filePath("1.txt"), thousand));
    QVERIFY(writeBytes(dir.filePath("2.txt"), fiveHundred));

    Form1 form;
    openFolder(form, dir.path());
    auto *bar = child<QProgressBar>(form, "ProgressBar1");
    bar->setValue(321); // left from an earlier run: a run starts at 0
    // Created after the bar was set to 321, so the first value it sees is the run's own reset to
    // 0.
    QSignalSpy spy(bar, &QProgressBar::valueChanged);
    vex::ScriptedBoxes boxes;
    clickConvert(form);
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.first().toInt();
    // Full after the first 1000 lines, back to 990 and up to 994 after 500 more,
    // full at the end.
    QCOMPARE(values, (QList<int>{0, 1000, 994, 1000}));
}

void tst_parvent_form::emptyListFinishesAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.doc"), "x"));

    Form1 form;
    openFolder(form, dir.path());
    vex::ScriptedBoxes boxes;
    clickConvert(form);
    // No matching file is not an error: the run reports success, fills the bar and creates
    // nothing.
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("转化完成!")});
    QCOMPARE(form.windowTitle(), kDone);
    QCOMPARE(child<QProgressBar>(form, "ProgressBar1")->value(), 1000);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.doc"});
}

void tst_parvent_form::fileNamesThatAreNotUtf8AreConverted()
{
    QTemporaryDir dir;
    // The file is made with POSIX calls on raw bytes, because a QString name would be encoded on
    // its way to the disk and could not produce these bytes.
    const QByteArray folder = QFile::encodeName(dir.path());
    // "中文.txt" in GBK, as a file copied from an old disk is named.
    const int fd = ::open((folder + "/\xD6\xD0\xCE\xC4.txt").constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "x", 1), ssize_t(1));
    ::close(fd);

    Form1 form;
    openFolder(form, dir.path());
    QCOMPARE(child<vex::FileListBox>(form, "File1")->ListCount(), 1);
    vex::ScriptedBoxes boxes;
    clickConvert(form);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("转化完成!")});
    // The result is kept and checked only after the clean-up. A failed check returns at once and
    // would leave both files, and with them the temporary folder, behind.
    const bool pageThere = ::access((folder + "/\xD6\xD0\xCE\xC4.html").constData(), F_OK) == 0;
    // QTemporaryDir cannot remove names it cannot decode.
    ::unlink((folder + "/\xD6\xD0\xCE\xC4.html").constData());
    ::unlink((folder + "/\xD6\xD0\xCE\xC4.txt").constData());
    QVERIFY(pageThere);
}

void tst_parvent_form::failedFilesDoNotEndTheRunAndAreNamed()
{
    QTemporaryDir dir;
    // Two good files surround two bad ones: a and d have to be converted, b has no place for its
    // page, and c has no text to read. That d comes last proves that the run goes on after
    // failures.
    QVERIFY(writeBytes(dir.filePath("a.txt"), "a\r\n"));
    QVERIFY(writeBytes(dir.filePath("b.txt"), "b\r\n"));
    QVERIFY(writeBytes(dir.filePath("c.txt"), "c\r\n"));
    QVERIFY(writeBytes(dir.filePath("d.txt"), "d\r\n"));
    QVERIFY(QDir(dir.path()).mkdir("b.html")); // a folder where b's page should go
    QVERIFY(writeBytes(dir.filePath("c.html"), "c's old page"));

    Form1 form;
    openFolder(form, dir.path());
    QVERIFY(QFile::remove(dir.filePath("c.txt"))); // gone after it was listed

    vex::ScriptedBoxes boxes;
    clickConvert(form);
    QCOMPARE(boxes.boxes().size(), 1);
    const vex::RecordedBox box = boxes.boxes().first();
    // One box names all failures in list order, each with its own reason, so a failure to write
    // can be told from a failure to read.
    QCOMPARE(box.prompt, QStringLiteral("以下文件没有转换成功：\n"
                                        "b.txt：无法写入网页文件\n"
                                        "c.txt：无法读取文本文件"));
    QCOMPARE(box.icon, int(vex::vbExclamation));
    QCOMPARE(box.title, QStringLiteral("Vexaly"));
    QCOMPARE(form.lastFailures(), (QStringList{"b.txt", "c.txt"}));

    QCOMPARE(readAll(dir.filePath("a.html")), header() + "a<br>\r\n</font>\r\n");
    QCOMPARE(readAll(dir.filePath("d.html")), header() + "d<br>\r\n</font>\r\n");
    QVERIFY(QFileInfo(dir.filePath("b.html")).isDir());
    // A text that cannot be read must not cost the user the page from an earlier run.
    QCOMPARE(readAll(dir.filePath("c.html")), QByteArray("c's old page"));
    // Hidden entries are listed as well, so a half-written page or temporary file from b or c
    // would be noticed. c.txt is absent because the test removed it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"a.html", "a.txt", "b.html", "b.txt", "c.html", "d.html", "d.txt"}));

    // With failures the title goes back to idle instead of done, yet the button works again and
    // the bar is full, as the run did get to its end.
    QCOMPARE(form.windowTitle(), kIdle);
    QVERIFY(child<QPushButton>(form, "Cmdt2h")->isEnabled());
    QCOMPARE(child<QProgressBar>(form, "ProgressBar1")->value(), 1000);

    // Once the obstacle is gone the next run succeeds and says so.
    QVERIFY(QDir(dir.path()).rmdir("b.html"));
    QVERIFY(QFile::remove(dir.filePath("c.html")));
    // The list still holds c.txt from before it was removed; without a fresh reading the second
    // run would fail on it again.
    child<vex::FileListBox>(form, "File1")->Refresh();
    // Drops the box of the first run, so that the prompts below belong to the second run alone.
    boxes.clear();
    clickConvert(form);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("转化完成!")});
    QCOMPARE(form.windowTitle(), kDone);
    // The list of failures describes the latest run and does not pile up over several.
    QVERIFY(form.lastFailures().isEmpty());
}

void tst_parvent_form::titleGbkCannotHoldFailsEveryFileAndWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("a.txt"), "a"));
    QVERIFY(writeBytes(dir.filePath("b.txt"), "b"));
    QVERIFY(writeBytes(dir.filePath("a.html"), "old"));

    Form1 form;
    openFolder(form, dir.path());
    // An emoji has no GBK code. The title is part of every page, so this one box makes each file
    // fail, whatever its text.
    child<QLineEdit>(form, "Txtitle")->setText(QStringLiteral("\U0001F600"));
    vex::ScriptedBoxes boxes;
    clickConvert(form);
    QCOMPARE(form.lastFailures(), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().prompt.startsWith(QStringLiteral("以下文件没有转换成功：")));
    // The old page survives and no new one appears, so the title has to be found unusable before
    // any page is replaced.
    QCOMPARE(readAll(dir.filePath("a.html")), QByteArray("old"));
    QVERIFY(!QFile::exists(dir.filePath("b.html")));
    QCOMPARE(form.windowTitle(), kIdle);
    QVERIFY(child<QPushButton>(form, "Cmdt2h")->isEnabled());
}

void tst_parvent_form::descriptionButtonExplainsTheToolAndExitClosesIt()
{
    Form1 form;
    // The other tests leave the form hidden. Here it has to be on screen, as the checks below tell
    // an open window from a closed one by its visibility.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    vex::ScriptedBoxes boxes;
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("本工具可以方便的把纯文本格式转换为超文本格式！")});
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Vexaly"));
    // The description must leave the window open; the exit button then closes it.
    QVERIFY(form.isVisible());
    QTest::mouseClick(child<QPushButton>(form, "Cmdexit"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(tst_parvent_form)
#include "tst_parvent_form.moc"
