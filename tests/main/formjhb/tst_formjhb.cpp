/*
 * Drives the simplified main window as a user would, through its lists, tabs and buttons, and
 * compares what it shows, writes, plays and launches with expected values. One MainProgram serves
 * the whole run, while each test gets a new copy of the program folder, so files can be deleted or
 * overwritten freely. Message boxes, clipboard and launches are caught by doubles that last as
 * long as the local objects standing for them, so a test creates them before the action it
 * watches. Page loads finish later, so those results are polled with waitUntil.
 */
#include "common/effectcategories.h"
#include "common/addresses.h"
#include "main/viewer/browser.h"
#include "main/window/curtbutton.h"
#include "main/window/decorationsteps.h"
#include "main/sounds/form6.h"
#include "main/simplified/formjhb.h"
#include "main/startup/mainprogram.h"
#include "main/window/frmtest.h"
#include "common/previewfile.h"
#include "platform/clipboard.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/launcher.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/testfiles.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWebEngineView>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace {

using vex::test::waitUntil;
using vex::test::readAll;
using vex::test::writeBytes;

// Saves text as an effect (a rich-text document) into a category folder.
bool writeEffect(const QString &path, const QString &code)
{
    // Plain HTML bytes would not do here: the window refuses a file that is not rich text, so the
    // markup has to go through a rich-text box to become a loadable effect.
    vex::RichTextBox box;
    box.setText(code);
    return box.SaveFile(path, vex::RtfFileType::RichText);
}

// Gives the path of the page the browser is at, in the form AppFile and PreviewFilePath return, so
// the two compare directly. An address that is not a file address gives an empty string.
QString shownFile(const vex::WebBrowser *web)
{
    return QUrl(web->LocationURL()).toLocalFile();
}

// Keeps the order of the list box; a caller comparing with a folder listing has to sort both sides
// first.
QStringList listed(const vex::FileListBox *list)
{
    QStringList names;
    for (int i = 0; i < list->ListCount(); ++i)
        names << list->List(i);
    return names;
}

// Counts entries that equal "Open" exactly; an entry that merely contains the word is not counted.
int opensIn(const QStringList &log)
{
    return int(log.count(QStringLiteral("Open")));
}

} // namespace

// Qt Test runs the private slots by name: initTestCase once, then init and cleanup around every
// test and every data row. A slot ending in _data fills the table for the test of the same name.
class tst_Formjhb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startShowsNewestEffectsUsageTextAndStartPage();
    void choosingACategoryListsItsFolder_data();
    void choosingACategoryListsItsFolder();
    void missingCategoryFolderIsReported();
    void choosingAnEffectLoadsItsCodeAndPreviewsIt();
    void choosingAnEffectOnThePreviewTabShowsThePageThere();
    void fileThatIsNotRichTextKeepsThePreviousEffect();
    void arrowKeysLoadEachEffectInTurn();
    void pageThatClosesTheBrowserEndsTheLocalPreview();
    void copyPutsTheWholeCodeOnTheClipboard();
    void externalPreviewWritesThePreviewFileAndAsksTheShell();
    void unwritablePreviewFileIsReportedAsSuch_data();
    void unwritablePreviewFileIsReportedAsSuch();
    void colourButtonStartsTheColourToolOrSaysItIsMissing_data();
    void colourButtonStartsTheColourToolOrSaysItIsMissing();
    void homePageGoesThroughTheShell();
    void viewerButtonsShowTheirPagesBesideTheWindow_data();
    void viewerButtonsShowTheirPagesBesideTheWindow();
    void browserStatusAndTitleReachTheWindow();
    void timeOfDayTextHasNoTimeZone_data();
    void timeOfDayTextHasNoTimeZone();
    void clockStartsEmptyAndTicks();
    void closingEndsTheProgramAndLeavesTheSettingsAlone();
    void closingBesideTheFullWindowKeepsTheProgram();
    void aLaterStartBringsTheOpenWindowForward();
    void curtButtonDrawsItsEdgeAndHoverColours();

private:
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    std::unique_ptr<MainProgram> m_program;
    // Number of lastMainWindowClosed signals since init; this is how the tests see that the
    // program would end.
    int m_ends = 0;
    // Folder the run was started in. cleanup goes back to it before the program folder copy is
    // removed.
    QString m_workingFolder;
};

void tst_Formjhb::initTestCase()
{
    // Static, so that the object lives on after this function returns and is still there for the
    // last test.
    static const vex::test::MutedPlayers muted;
    m_workingFolder = QDir::currentPath();
    m_program = std::make_unique<MainProgram>(MainProgram::Steps());
    // Connected once for the whole run, because the program object is shared; only the count is
    // reset between tests.
    connect(m_program.get(), &MainProgram::lastMainWindowClosed, this, [this] { ++m_ends; });
}

void tst_Formjhb::init()
{
    m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
    QVERIFY(m_folder->isValid());
    // Must come before a window is made: paths built with AppFile then lead into this test's copy,
    // where the tests look for their files.
    vex::setAppPath(m_folder->path());
    // The companion programs are found in the working folder, which the
    // program keeps at its program folder.
    QVERIFY(QDir::setCurrent(m_folder->path()));
    // A closing counted in an earlier test must not show up in this one.
    m_ends = 0;
}

void tst_Formjhb::cleanup()
{
    // With false the call only looks up a window and gives null when there is none, as after a
    // test that closed it; deleting null does nothing.
    delete m_program->simplifiedWindow(false); // and its viewer with it
    m_program->unloadSoundPlayers();
    // The order matters: window and sound players go first, then the working folder moves away,
    // and only then is the copy dropped, since a folder still in use cannot be removed on every
    // platform.
    QDir::setCurrent(m_workingFolder);
    m_folder.reset();
}

void tst_Formjhb::startShowsNewestEffectsUsageTextAndStartPage()
{
    // Set up before the window is shown, so that a box raised during the start is recorded too and
    // the check for no boxes covers it.
    vex::ScriptedBoxes boxes;
    Formjhb *w = m_program->showSimplifiedWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vexaly（简化版）"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));

    QStringList categories;
    for (int i = 0; i < w->Combo1->count(); ++i)
        categories << w->Combo1->itemText(i);
    QStringList expected;
    for (const vex::EffectCategory &c : vex::EffectCategories())
        expected << c.name;
    // Compares names and order, so the combo box has to follow the category table entry by entry.
    QCOMPARE(categories, expected);
    QVERIFY(!w->Combo1->isEditable());
    QCOMPARE(w->Combo1->currentText(), QStringLiteral("最新特效"));

    QCOMPARE(w->File2->Path(), vex::AppFile(QStringLiteral("html/最新/4.0")));
    QStringList onDisk = QDir(w->File2->Path()).entryList(QDir::Files);
    QStringList shown = listed(w->File2);
    // The list box and the directory may order names differently; sorting both leaves only the
    // question of whether the same files are there.
    onDisk.sort();
    shown.sort();
    QCOMPARE(shown, onDisk);
    // Two empty lists would have compared equal above, so the folder must also hold something.
    QVERIFY(!shown.isEmpty());

    QCOMPARE(w->SSTab1->count(), 2);
    QCOMPARE(w->SSTab1->tabText(0), QStringLiteral("代码"));
    QCOMPARE(w->SSTab1->tabText(1), QStringLiteral("预览"));
    QCOMPARE(w->SSTab1->currentIndex(), 0);
    QVERIFY(w->text1->Text().contains(QStringLiteral("使用说明")));
    QVERIFY(w->text1->Text().contains(QStringLiteral("<HEAD>")));
    QVERIFY(w->text1->isVisible());
    QTextCursor title(w->text1->document());
    // A cursor reports the format of the character before it, so position 1 reads the first
    // character of the text. Position 0 has no character before it.
    title.setPosition(1);
    QCOMPARE(title.charFormat().fontWeight(), int(QFont::Bold)); // a rich-text document

    QCOMPARE(shownFile(w->Web), vex::AppFile(QStringLiteral("system/1.html")));
    // The page's own title is put in front of the window's name once the page has loaded, so this
    // waits and checks just the end of the title.
    QVERIFY(waitUntil([&] { return w->windowTitle().endsWith(QStringLiteral("---Vexaly（简化版）")); }));
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(w->statusPanel(2)->text(), QStringLiteral("NUM"));
    QCOMPARE(w->statusPanel(3)->text(), QStringLiteral("Ins"));
    QCOMPARE(w->statusPanel(4)->text(), QStringLiteral("CAPS"));
}

void tst_Formjhb::choosingACategoryListsItsFolder_data()
{
    // Each row pairs a combo box entry with the folder it must open, relative to the program
    // folder. The rows leave out the category selected at the start, so a choice really changes
    // the folder.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("folder");
    QTest::addRow("entertainment") << "娱乐特效" << "html/最新/娱乐";
    QTest::addRow("others") << "其它特效" << "html/最新/其它";
    QTest::addRow("menus") << "菜单链接" << "html/最新/菜单";
}

void tst_Formjhb::choosingACategoryListsItsFolder()
{
    QFETCH(QString, category);
    QFETCH(QString, folder);
    vex::ScriptedBoxes boxes;
    Formjhb *w = m_program->showSimplifiedWindow();
    const QString title = w->Frame1->title();
    m_program->soundPlayers(true)->My2->clearLog();

    const int row = w->Combo1->findText(category);
    // findText gives -1 for an unknown name, which would otherwise clear the selection in the next
    // step.
    QVERIFY(row >= 0);
    w->Combo1->setCurrentIndex(row);
    // Qt raises activated for a user's choice only, not for setCurrentIndex, so the test sends it
    // by hand after moving the row.
    emit w->Combo1->activated(row);

    QCOMPARE(w->Dir2->Path(), vex::AppFile(folder));
    QCOMPARE(w->File2->Path(), vex::AppFile(folder));
    QCOMPARE(w->File2->ListCount(), int(QDir(vex::AppFile(folder)).entryList(QDir::Files).size()));
    // The choice of a category has its own sound, 6.wav; loading an effect plays 3.wav and the
    // preview and viewer buttons 5.wav.
    QVERIFY(m_program->soundPlayers(true)->My2->openedFile().endsWith(QStringLiteral("/6.wav")));
    // No count of effects in this window.
    QCOMPARE(w->Frame1->title(), title);
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Formjhb::missingCategoryFolderIsReported()
{
    // Removed from the copy before the window opens. The start is not disturbed, because it lists
    // the 4.0 folder.
    QVERIFY(QDir(vex::AppFile(QStringLiteral("html/最新/娱乐"))).removeRecursively());
    vex::ScriptedBoxes boxes;
    Formjhb *w = m_program->showSimplifiedWindow();
    const QString before = w->File2->Path();
    const int row = w->Combo1->findText(QStringLiteral("娱乐特效"));
    w->Combo1->setCurrentIndex(row);
    emit w->Combo1->activated(row);

    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().prompt, QStringLiteral("没有找到！"));
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    // After the message the file list still stands on the folder it had, so the user can go on
    // with the old category.
    QCOMPARE(w->File2->Path(), before);
}

void tst_Formjhb::choosingAnEffectLoadsItsCodeAndPreviewsIt()
{
    const QString folder = vex::AppFile(QStringLiteral("html/最新/4.0"));
    // Written before the window is shown, so the name is in the list when the folder is read and
    // setFileName can find it.
    QVERIFY(writeEffect(folder + QStringLiteral("/标题测试.htm"),
                        QStringLiteral("<html><head><title>代码页</title></head>\r\n<body>你好</body></html>")));
    vex::ScriptedBoxes boxes;
    Formjhb *w = m_program->showSimplifiedWindow();
    m_program->soundPlayers(true)->My2->clearLog();

    QVERIFY(w->File2->setFileName(QStringLiteral("标题测试.htm"))); // raises Click
    QCOMPARE(w->Frame1->title(), QStringLiteral("标题测试.htm"));
    QCOMPARE(w->Text4->text(), folder + QStringLiteral("/标题测试.htm"));
    // The text comes back with its \r\n line end intact; the round trip through rich text must not
    // reduce it to \n.
    QCOMPARE(w->text1->Text(), QStringLiteral("<html><head><title>代码页</title></head>\r\n<body>你好</body></html>"));
    QCOMPARE(readAll(PreviewFilePath()), PreviewFileContent(w->text1->Text()));
    // The code reads line by line, with nothing of the usage text's layout.
    for (QTextBlock b = w->text1->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().bottomMargin(), 0.0);
    QVERIFY(m_program->soundPlayers(true)->My2->openedFile().endsWith(QStringLiteral("/3.wav")));
    // Choosing an effect does not switch tabs: the code stays in front while the browser behind it
    // already goes to the preview file.
    QCOMPARE(w->SSTab1->currentIndex(), 0);
    QCOMPARE(shownFile(w->Web), PreviewFilePath());
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("代码页---Vexaly（简化版）"); }));
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Formjhb::choosingAnEffectOnThePreviewTabShowsThePageThere()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    // The tab is changed before the choice, so the page has to load into a browser that is already
    // in view.
    w->SSTab1->setCurrentIndex(1);
    QVERIFY(w->File2->ListCount() > 1);
    w->File2->selectRow(1, true);
    QCOMPARE(w->SSTab1->currentIndex(), 1);
    QVERIFY(w->Web->isVisible());
    // view() is tested for null before it is used, since the condition is polled from the first
    // moment on. The last two terms make sure that loading has ended and that the page is the
    // preview, not the start page.
    QVERIFY(waitUntil([&] { return w->Web->view() && w->Web->view()->isVisible() && !w->Web->Busy()
                                   && shownFile(w->Web) == PreviewFilePath(); }));
    QVERIFY(w->text1->Text().contains(QStringLiteral("<html>"), Qt::CaseInsensitive));
}

void tst_Formjhb::fileThatIsNotRichTextKeepsThePreviousEffect()
{
    const QString folder = vex::AppFile(QStringLiteral("html/最新/4.0"));
    // Raw HTML without a rich-text header, which the loader has to reject.
    QVERIFY(writeBytes(folder + QStringLiteral("/纯文本.htm"), "<html><body>plain</body></html>\r\n"));
    vex::ScriptedBoxes boxes;
    Formjhb *w = m_program->showSimplifiedWindow();
    // Text and preview file are read before the choice; the checks below need them as the state
    // that must survive it.
    const QString usage = w->text1->Text();
    const QByteArray preview = readAll(PreviewFilePath());

    QVERIFY(w->File2->setFileName(QStringLiteral("纯文本.htm")));
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().prompt, QStringLiteral("出现错误！可能文件已丢失，或者已经转移。"));
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QCOMPARE(w->text1->Text(), usage);
    QCOMPARE(readAll(PreviewFilePath()), preview); // no preview
    // The frame title and the path field do move on to the rejected file, while the code and the
    // preview stay with what was there before.
    QCOMPARE(w->Frame1->title(), QStringLiteral("纯文本.htm"));
    QCOMPARE(w->Text4->text(), folder + QStringLiteral("/纯文本.htm"));
}

void tst_Formjhb::arrowKeysLoadEachEffectInTurn()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    QVERIFY(w->File2->ListCount() >= 2);
    w->File2->selectRow(0, true);
    vex::MciPlayer *sound = m_program->soundPlayers(true)->My2;
    // Cleared after row 0 was chosen, so that its sound is left out and the log holds just what
    // the two keys cause.
    sound->clearLog();

    w->File2->setFocus();
    QTest::keyClick(w->File2, Qt::Key_Down);
    QCOMPARE(w->File2->ListIndex(), 1);
    QCOMPARE(w->Frame1->title(), w->File2->List(1));
    // Kept for the way back: after Key_Up the text must differ from it, which shows that the first
    // effect was loaded again and not only its name.
    const QString second = w->text1->Text();
    QCOMPARE(readAll(PreviewFilePath()), PreviewFileContent(second));

    QTest::keyClick(w->File2, Qt::Key_Up);
    QCOMPARE(w->Frame1->title(), w->File2->List(0));
    QVERIFY(w->text1->Text() != second);
    QCOMPARE(readAll(PreviewFilePath()), PreviewFileContent(w->text1->Text()));
    // Down to row 1 and up to row 0 make two loads, so two Open commands.
    QCOMPARE(opensIn(sound->commandLog()), 2); // the open sound each time
}

void tst_Formjhb::pageThatClosesTheBrowserEndsTheLocalPreview()
{
    const QString folder = vex::AppFile(QStringLiteral("html/最新/4.0"));
    // The page closes itself 50 ms after loading, so the choice goes through normally and the
    // browser is closed only afterwards.
    QVERIFY(writeEffect(folder + QStringLiteral("/关闭.htm"),
                        QStringLiteral("<html><body><script>setTimeout(function(){window.close();}, 50);</script></body></html>")));
    vex::ScriptedBoxes boxes;
    Formjhb *w = m_program->showSimplifiedWindow();
    QVERIFY(w->File2->setFileName(QStringLiteral("关闭.htm")));
    QVERIFY(waitUntil([&] { return w->Web->isClosed(); }));
    // The closing itself is silent. The message comes with the next choice, when the window finds
    // that its browser is closed.
    QVERIFY(boxes.boxes().isEmpty());

    w->File2->selectRow(0, true);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().prompt.startsWith(QStringLiteral("由于刚才执行了含有关闭窗体的的html代码，“本地预览”已经关闭。")));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    // The code still comes, and the outside preview still works.
    QCOMPARE(w->Frame1->title(), w->File2->List(0));
    vex::RecordingLauncher launcher;
    // The outside preview goes through the launcher and not through the closed browser, so it
    // still makes one launch.
    w->Command12->click();
    QCOMPARE(launcher.launches().size(), 1);
}

void tst_Formjhb::copyPutsTheWholeCodeOnTheClipboard()
{
    // Takes the place of the system clipboard. The old text shows that the click replaces the
    // content.
    vex::FakeClipboard clipboard;
    clipboard.text = QStringLiteral("old");
    Formjhb *w = m_program->showSimplifiedWindow();

    // Before any effect: the usage text.
    w->Command25->click();
    QCOMPARE(clipboard.text, w->text1->Text());
    QCOMPARE(w->text1->SelStart(), 0);
    // A start of 0 and a length equal to the text length mean that the whole text is left selected
    // after copying.
    QCOMPARE(w->text1->SelLength(), w->text1->TextLength());
    // Checked straight after the click without a wait, because a page title arriving from the
    // browser also writes the window title.
    QCOMPARE(w->windowTitle(), QStringLiteral("代码复制完成！可以粘贴了！"));

    w->File2->selectRow(0, true);
    w->Command25->click();
    QCOMPARE(clipboard.text, w->text1->Text());
    QVERIFY(clipboard.text.contains(QStringLiteral("\r\n")));
}

void tst_Formjhb::externalPreviewWritesThePreviewFileAndAsksTheShell()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    w->File2->selectRow(0, true);
    // The choice of row 0 has already written the right content, so the file is spoiled first;
    // only a fresh write by the button can make the comparison below succeed.
    QVERIFY(writeBytes(PreviewFilePath(), "someone else's preview"));
    vex::RecordingLauncher launcher;
    m_program->soundPlayers(true)->My2->clearLog();

    w->Command12->click();
    QCOMPARE(launcher.launches().size(), 1);
    // Shell means that the file is handed over to be opened by whatever handles it; a program
    // started by its own path is recorded as ByName.
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::Shell);
    QCOMPARE(launcher.launches().first().program, PreviewFilePath());
    QCOMPARE(readAll(PreviewFilePath()), PreviewFileContent(w->text1->Text()));
    QVERIFY(m_program->soundPlayers(true)->My2->openedFile().endsWith(QStringLiteral("/5.wav")));
}

void tst_Formjhb::unwritablePreviewFileIsReportedAsSuch_data()
{
    // The preview file is written on two paths, by choosing an effect and by the external preview
    // button. Both must report a failure in the same way.
    QTest::addColumn<bool>("external");
    QTest::addRow("choosing an effect") << false;
    QTest::addRow("external preview") << true;
}

void tst_Formjhb::unwritablePreviewFileIsReportedAsSuch()
{
    QFETCH(bool, external);
    Formjhb *w = m_program->showSimplifiedWindow();
    // For the button, an effect is loaded while the file can still be written, so that the click
    // alone meets the obstacle.
    if (external)
        w->File2->selectRow(0, true);
    // A folder in the preview file's place cannot be written over.
    QFile::remove(PreviewFilePath());
    QVERIFY(QDir().mkdir(PreviewFilePath()));
    // Created after the preparing choice, so that just the failing action is recorded.
    vex::ScriptedBoxes boxes;
    vex::RecordingLauncher launcher;
    if (external)
        QTest::mouseClick(w->Command12, Qt::LeftButton);
    else
        w->File2->selectRow(0, true);
    // Taken away before the checks, because a failing QCOMPARE leaves the function at once and the
    // folder would stay behind.
    QDir().rmdir(PreviewFilePath());

    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().prompt.startsWith(QStringLiteral("无法写入预览文件：")),
             qPrintable(boxes.boxes().first().prompt));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    // When the write fails the shell must not be asked, or it would open something other than the
    // current code.
    QVERIFY(launcher.launches().isEmpty());
    // The code still comes, and the browser is not taken for closed.
    QCOMPARE(w->Frame1->title(), w->File2->List(0));
    QVERIFY(!w->Web->isClosed());
}

void tst_Formjhb::colourButtonStartsTheColourToolOrSaysItIsMissing_data()
{
    QTest::addColumn<bool>("present");
    QTest::addRow("beside the program") << true;
    QTest::addRow("missing") << false;
}

void tst_Formjhb::colourButtonStartsTheColourToolOrSaysItIsMissing()
{
    QFETCH(bool, present);
    const QString program = QDir::current().absoluteFilePath(QStringLiteral("color"));
    QFile::remove(program);
    if (present) {
        QVERIFY(writeBytes(program, "#!/bin/sh\nexit 0\n"));
        // A newly written file has no execute permission on Unix, so without this step the tool
        // would be present but could not be started.
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
    }
    vex::ScriptedBoxes boxes;
    vex::RecordingLauncher launcher;
    Formjhb *w = m_program->showSimplifiedWindow();
    // Boxes are counted from here, so that one raised while the window opened does not disturb the
    // result.
    const qsizetype before = boxes.boxes().size();

    w->CurtButton2->click();
    // The launch is attempted in both rows; the box follows from its failure, not from a check
    // made beforehand.
    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::ByName);
    QCOMPARE(launcher.launches().first().program, program);
    QVERIFY(launcher.launches().first().arguments.isEmpty());
    if (present) {
        QCOMPARE(boxes.boxes().size(), before);
    } else {
        QCOMPARE(boxes.boxes().size(), before + 1);
        const vex::RecordedBox &box = boxes.boxes().last();
        QCOMPARE(box.prompt, QStringLiteral("没有找到:color"));
        QCOMPARE(box.buttons, int(vex::vbOKCancel));
        QCOMPARE(box.icon, int(vex::vbCritical));
    }
}

void tst_Formjhb::homePageGoesThroughTheShell()
{
    vex::RecordingLauncher launcher;
    vex::ScriptedBoxes boxes;
    Formjhb *w = m_program->showSimplifiedWindow();
    w->CurtButton3->click();
    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::Shell);
    QCOMPARE(launcher.launches().first().program, vex::HomePageAddress());
    QVERIFY(boxes.boxes().isEmpty());

    // From here on the double reports failure for shell launches.
    launcher.shellSucceeds = false;
    w->CurtButton3->click();
    // Compares the full list of prompts, so the failed click must add exactly one message and
    // nothing else.
    QCOMPARE(boxes.prompts(), QStringList{vex::NoOpenerMessage(vex::HomePageAddress())});
}

void tst_Formjhb::viewerButtonsShowTheirPagesBesideTheWindow_data()
{
    // The button is given by object name and looked up in the window, which lets one test body
    // serve both buttons.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addRow("tutorial") << "CurtButton1" << "system/转载/jstur.htm";
    QTest::addRow("help") << "CurtButton4" << "help/help.htm";
}

void tst_Formjhb::viewerButtonsShowTheirPagesBesideTheWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    Formjhb *w = m_program->showSimplifiedWindow();
    auto *b = w->findChild<CurtButton *>(button);
    // findChild gives null when no button has that name.
    QVERIFY(b);
    b->click();
    // The viewer belongs to the window it was opened from, so it is looked up through that window.
    QVERIFY(Browser::of(w));
    Browser *viewer = Browser::of(w);
    QVERIFY(viewer->isVisible());
    QCOMPARE(shownFile(viewer->Web), vex::AppFile(page));
    // Waits until the label has text and the browser is idle, so the test does not end in the
    // middle of a load.
    QVERIFY(waitUntil([&] { return !viewer->Label2->text().isEmpty() && !viewer->Web->Busy(); }));
    QVERIFY(w->isVisible()); // not modal, the window stays
    QVERIFY(m_program->soundPlayers(true)->My2->openedFile().endsWith(QStringLiteral("/5.wav")));
}

void tst_Formjhb::browserStatusAndTitleReachTheWindow()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    // The browser's signals are raised by hand, which tests the connection to the status panel and
    // the title without depending on a page's timing.
    emit w->Web->StatusTextChange(QStringLiteral("正在打开网页"));
    QCOMPARE(w->statusPanel(1)->text(), QStringLiteral("正在打开网页"));
    emit w->Web->TitleChange(QStringLiteral("页"));
    QCOMPARE(w->windowTitle(), QStringLiteral("页---Vexaly（简化版）"));
}

void tst_Formjhb::timeOfDayTextHasNoTimeZone_data()
{
    // One time, 14:03:05, in four locales. en_US turns hour 14 into 2 with PM, and ja_JP writes a
    // sign after each part. Qt's long time formats would also name the time zone, which must not
    // appear.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addRow("zh_CN") << "zh_CN" << "14:03:05";
    QTest::addRow("de_DE") << "de_DE" << "14:03:05";
    QTest::addRow("en_US") << "en_US" << "2:03:05 PM";
    QTest::addRow("ja_JP") << "ja_JP" << "14時03分05秒";
}

void tst_Formjhb::timeOfDayTextHasNoTimeZone()
{
    QFETCH(QString, locale);
    QTEST(TimeOfDayText(QTime(14, 3, 5), QLocale(locale)), "expected");
}

void tst_Formjhb::clockStartsEmptyAndTicks()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    // Holds only right after showing: the label stays empty until the timer first fires, one
    // interval of 1000 ms later.
    QVERIFY(w->Label2->text().isEmpty());
    QCOMPARE(w->Timer1->interval(), 1000);
    // 3000 ms leaves room for three intervals, so a slow machine still gets its first tick in
    // time.
    QVERIFY(waitUntil([&] { return !w->Label2->text().isEmpty(); }, 3000));
    // The abbreviation can be empty, and every string contains the empty string, so the check is
    // made only when there is a zone name to look for.
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    if (!zone.isEmpty())
        QVERIFY2(!w->Label2->text().contains(zone), qPrintable(w->Label2->text()));
    // Two digits, any one character, two digits. This fits minutes and seconds in different
    // locales: 03:05 in 2:03:05 PM as well as 03分05 in the Japanese form.
    QVERIFY(w->Label2->text().contains(QRegularExpression(QStringLiteral("\\d\\d.\\d\\d"))));
}

void tst_Formjhb::closingEndsTheProgramAndLeavesTheSettingsAlone()
{
    // A run of the full window that is going on (or ended badly) and a
    // refused search: the simplified window must change neither.
    QByteArray ini = readAll(vex::IniPath());
    ini.replace("ff=1", "ff=0");
    QVERIFY(writeBytes(vex::IniPath(), ini));
    // Remembered instead of assumed, because the folder copy may or may not come with a backup;
    // closing must neither create nor remove it.
    const bool backupExisted = QFile::exists(vex::AppFile(QStringLiteral("system/自动备份.rtf")));
    vex::RecordingLauncher launcher;
    Formjhb *w = m_program->showSimplifiedWindow();
    w->File2->selectRow(0, true);
    w->Command12->click();
    w->CurtButton4->click();
    // Sound players and viewer must exist before closing, or finding them gone afterwards would
    // prove nothing.
    QVERIFY(m_program->soundPlayers(false));
    QVERIFY(Browser::of(w));

    QVERIFY(w->close());
    // With no other main window open, closing this one raises the end signal once.
    QCOMPARE(m_ends, 1);
    QVERIFY(!m_program->simplifiedWindow(false));
    QVERIFY(!m_program->soundPlayers(false));
    QVERIFY(!Browser::of(w));
    // The file is compared byte for byte, so even rewriting the same settings in another layout
    // would fail.
    QCOMPARE(readAll(vex::IniPath()), ini);
    QCOMPARE(QFile::exists(vex::AppFile(QStringLiteral("system/自动备份.rtf"))), backupExisted);
}

void tst_Formjhb::closingBesideTheFullWindowKeepsTheProgram()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    // With true the call creates the full window. That it exists is enough to count as a second
    // main window; it is not shown here.
    frmTest *full = m_program->fullWindow(true);
    QVERIFY(w->close());
    QCOMPARE(m_ends, 0);
    // Deleted by hand, since cleanup takes down only the simplified window and the shared program
    // would carry this one into the next test.
    delete full;
}

void tst_Formjhb::aLaterStartBringsTheOpenWindowForward()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    // Minimized first, so that the call has something to undo.
    w->showMinimized();
    QVERIFY(w->isMinimized());
    m_program->bringMainWindowForward();
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
}

void tst_Formjhb::curtButtonDrawsItsEdgeAndHoverColours()
{
    Formjhb *w = m_program->showSimplifiedWindow();
    CurtButton *b = w->Command25;
    QCOMPARE(b->Caption(), QStringLiteral("复制代码"));
    QCOMPARE(b->ToolTipText(), QStringLiteral("将特效代码复制"));
    QCOMPARE(b->ForeColor(), QColor(255, 0, 0));
    QCOMPARE(b->HoverColor(), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(b->Appearance(), 3);
    QCOMPARE(b->font().pointSize(), 9);
    QCOMPARE(b->size(), QSize(73, 25));

    const QImage plain = b->grab().toImage();
    // The middle of the top row lies on the edge line. The position is taken from the image's
    // width, so it also holds when the screen is scaled and the image is larger than 73 by 25.
    QCOMPARE(plain.pixelColor(plain.width() / 2, 0), b->EdgeColor());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
    // The event is sent directly and handled before the call returns, so hovering does not depend
    // on where the real pointer is.
    QApplication::sendEvent(b, &enter);
    QVERIFY(b->isHovered());
    const QImage hovered = b->grab().toImage();
    const QColor face = hovered.pixelColor(4, hovered.height() / 2);
    // The hover colour is 255, 192, 192. The tolerances accept red from 247 and green and blue
    // from 180 to 204, which allows for slight shading of the face.
    QVERIFY2(qAbs(face.red() - 0xFF) <= 8 && qAbs(face.green() - 0xC0) <= 12 && qAbs(face.blue() - 0xC0) <= 12,
             qPrintable(face.name()));

    // The click below really copies the code, so the system clipboard has to be replaced first.
    vex::FakeClipboard clipboard;
    QSignalSpy clicks(b, &CurtButton::clicked);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
}

int main(int argc, char **argv)
{
    // The web engine needs its setup before the application object exists, which is why this main
    // is written out instead of using QTEST_MAIN.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed before it, and the program object it
    // holds goes while Qt is still running.
    tst_Formjhb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formjhb.moc"
