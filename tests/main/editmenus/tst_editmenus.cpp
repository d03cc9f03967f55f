/*
 * Checks the File and Edit commands of the main window together with their shortcuts, the toolbar
 * and the box of HTML templates. All tests share one program folder, but each gets a newly loaded
 * window, restored settings and an empty scratch folder for its files. Commands are run through
 * menu actions, handlers, key presses or buttons. Scripted dialogs, scripted boxes and a fake
 * clipboard take the place of the desktop, so a test can give answers in advance and read
 * afterwards what was asked. Sounds are checked through the player's last file name and its
 * command log.
 */
#include "tests/main/frmtestfixture.h"
#include "tests/support/htmltagtemplates.h"
#include "tests/support/testfiles.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/sounds/form6.h"
#include "main/tools/htmltagtemplates.h"
#include "main/tools/frmfind.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/rtf/richtextbox.h"
#ifdef HAVE_VEXWEB
#include "platform/web/webengine.h"
#endif

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace {

using vex::test::readAll;
using vex::test::writeBytes;

// Rich text in code page 936 with one bold word and Chinese characters written as hex escapes. The
// last paragraph mark ends the text without adding a line break, so it loads as two lines.
const char kRtf[] = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
                    "\\f0\\fs18 plain {\\b bold} \\'d6\\'d0\\'ce\\'c4\\par next\\par}";

// The last operation sound: which file the sound player opened last.
QString lastSound()
{
    // Gives the file name without its folder. It tells which sound was last but not how often it
    // played; tests that care about that clear the command log and count its Play entries.
    return QFileInfo(ProgramHost::current()->soundPlayers(true)->My2->FileName()).fileName();
}

} // namespace

class tst_EditMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m.setUp()); }
    void init()
    {
        // The program folder outlives each test, so changed settings have to be put back before
        // the next window loads.
        m.restoreSettings();
        // Assigning a new folder deletes the previous one with its files, so tests can reuse the
        // same file names.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m.unloadWindow(); }

    void saveWritesByTheNamesLastThreeLetters_data();
    void saveWritesByTheNamesLastThreeLetters();
    void plainSaveOfTextGbkCannotHoldFailsAndKeepsTheOldFile();
    void failedSaveIsReportedAndKeepsTheOldFile();
    void saveDialogsAskAsTheyShould();
    void cancelledDialogsChangeNothing();

    void openLoadsRichOrPlainText_data();
    void openLoadsRichOrPlainText();
    void openOfRichTextKeepsItsFormatting();
    void openFailureShowsTheErrorNumber_data();
    void openFailureShowsTheErrorNumber();
    void newLoadsTheTemplate();

    void clipboardCommandsActOnTheSelectionWithASound_data();
    void clipboardCommandsActOnTheSelectionWithASound();
    void copyAllSelectsAndCopiesEverything();
    void deleteAllAsksAndUndoBringsTheTextBackSelected();
    void windowShortcutsWorkWhileTheEditorHasFocus();

    void templateBoxListsThePlaceholderAndTheTemplates();
    void templateBoxInsertsAtTheCaret();
    void toolbarButtonsShowCaptionTipAndIcon_data();
    void toolbarButtonsShowCaptionTipAndIcon();
    void toolbarButtonsRunTheirCommands();

private:
    frmTest *load() { return m.loadWindow(); }
    // Only builds a path; nothing is created until a test or the program writes there.
    QString tempFile(const QString &name) const { return m_dir->filePath(name); }

    FrmTestFixture m;
    // Held by pointer because init() replaces it before every test and every data row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// ---- Save

void tst_EditMenus::saveWritesByTheNamesLastThreeLetters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("richText");
    QTest::addRow("x.rtf") << "x.rtf" << true;
    QTest::addRow("X.RTF") << "X.RTF" << true;
    QTest::addRow("x.Rtf") << "x.Rtf" << true;
    // The rule looks at the last three letters and not at an extension, so this name without a dot
    // is saved as rich text.
    QTest::addRow("myrtf without a dot") << "myrtf" << true;
    QTest::addRow("x.htm") << "x.htm" << false;
    QTest::addRow("x.txt") << "x.txt" << false;
    QTest::addRow("no extension") << "page" << false;
    // Only the end of the name counts; an "rtf" in the middle has no effect.
    QTest::addRow("x.rtf.htm") << "x.rtf.htm" << false;
}

void tst_EditMenus::saveWritesByTheNamesLastThreeLetters()
{
    QFETCH(QString, name);
    QFETCH(bool, richText);
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("<p>中文</p>\nline two"));
    const QString path = tempFile(name);

    // Save and Save As must follow the same rule, so both run with the same name.
    for (const bool saveAs : {false, true}) {
        // Without this the second round could pass on the file left by the first.
        QFile::remove(path);
        vex::ScriptedDialogs dialogs;
        vex::ScriptedBoxes boxes;
        dialogs.queueFile(path);
        if (saveAs)
            w->menuSaveAs_Click();
        else
            w->menuSave_Click();
        QVERIFY(boxes.boxes().isEmpty());
        const QByteArray bytes = readAll(path);
        if (richText) {
            QVERIFY2(bytes.startsWith("{\\rtf"), bytes.left(40).constData());
            // Loads the file into a separate control, which shows that it is complete rich text
            // and not merely one with the right first bytes.
            vex::RichTextBox check;
            QCOMPARE(check.LoadFileEx(path, vex::RtfFileType::RichText), vex::LoadResult::Ok);
            // The text was set with a bare LF and comes back with CR LF, in both kinds of file.
            QCOMPARE(check.Text(), QStringLiteral("<p>中文</p>\r\nline two"));
        } else {
            // Plain files are written in GBK, compared here byte for byte.
            QCOMPARE(bytes, vex::toGbk(QStringLiteral("<p>中文</p>\r\nline two")));
        }
    }
}

void tst_EditMenus::plainSaveOfTextGbkCannotHoldFailsAndKeepsTheOldFile()
{
    frmTest *w = load();
    const QString path = tempFile(QStringLiteral("old.htm"));
    QVERIFY(writeBytes(path, "old page\r\n"));
    // GBK has no Hangul, so this text cannot be saved as plain text without loss.
    frm::text1(w)->setText(QStringLiteral("안녕 <b>hello</b>"));

    vex::ScriptedDialogs dialogs;
    vex::ScriptedBoxes boxes;
    dialogs.queueFile(path);
    w->menuSave_Click();
    // The save must fail before it touches the file; a file cut short or filled with question
    // marks would be lost work.
    QCOMPARE(readAll(path), QByteArray("old page\r\n"));
    QCOMPARE(boxes.boxes().size(), 1);
    const vex::RecordedBox box = boxes.boxes().first();
    QCOMPARE(box.prompt, QStringLiteral("An error has occured. Error 5 "
                                        "文本中有 GBK 代码页无法保存的字符；要保留这些字符，请以 rtf 结尾的文件名保存"));
    QCOMPARE(box.buttons, int(vex::vbOKOnly));
    QCOMPARE(box.icon, 0);

    // Rich text holds any character.
    const QString rtf = tempFile(QStringLiteral("kept.rtf"));
    dialogs.queueFile(rtf);
    w->menuSaveAs_Click();
    // Still the one box from before, so the rich text save reported nothing.
    QCOMPARE(boxes.boxes().size(), 1);
    vex::RichTextBox check;
    QVERIFY(check.LoadFile(rtf, vex::RtfFileType::RichText));
    QCOMPARE(check.Text(), QStringLiteral("안녕 <b>hello</b>"));
}

void tst_EditMenus::failedSaveIsReportedAndKeepsTheOldFile()
{
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("text"));
    vex::ScriptedDialogs dialogs;
    vex::ScriptedBoxes boxes;

    // A folder that does not exist.
    dialogs.queueFile(tempFile(QStringLiteral("no such folder/x.htm")));
    w->menuSave_Click();
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().at(0).prompt, QStringLiteral("An error has occured. Error 76 路径未找到"));

    // A folder in the place of the file: nothing in it is touched.
    const QString folder = tempFile(QStringLiteral("page.rtf"));
    // Named like a rich text file, so the save gets as far as trying to replace it. The file
    // inside shows whether the folder was emptied or swapped.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeBytes(folder + QStringLiteral("/inside.txt"), "inside"));
    dialogs.queueFile(folder);
    w->menuSaveAs_Click();
    QCOMPARE(boxes.boxes().size(), 2);
    // A folder in the file's place is an access error, 75, and differs from the missing path
    // above.
    QCOMPARE(boxes.boxes().at(1).prompt, QStringLiteral("An error has occured. Error 75 路径/文件访问错误"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(readAll(folder + QStringLiteral("/inside.txt")), QByteArray("inside"));
}

void tst_EditMenus::saveDialogsAskAsTheyShould()
{
    frmTest *w = load();
    const QString page = tempFile(QStringLiteral("opened.htm"));
    QVERIFY(writeBytes(page, "<html></html>"));
    vex::ScriptedDialogs dialogs;
    vex::ScriptedBoxes boxes;

    // The order of the four calls matters, because each dialog's proposed name depends on what
    // earlier ones chose.
    dialogs.queueFile(page);
    w->meunOpen_Click();
    dialogs.queueFile(tempFile(QStringLiteral("saved.htm")));
    w->menuSave_Click();
    dialogs.queueFile(tempFile(QStringLiteral("other.txt")));
    w->menuSaveAs_Click();
    w->menuSave_Click(); // cancelled

    const QList<vex::FileDialogRequest> &r = dialogs.fileRequests();
    // The cancelled dialog is recorded as well, which makes four.
    QCOMPARE(r.size(), 4);
    QCOMPARE(r[0].kind, vex::FileDialogRequest::Open);
    QCOMPARE(r[0].title, QStringLiteral("打开"));
    QCOMPARE(r[0].initialDir, vex::AppPath());
    QCOMPARE(r[0].filter, QStringLiteral("网页 (*.htm *.html *.xml *.shtm);;脚本语言(*.js *.jsp *.asp *.php *.css);;"
                                         "文本文件(*.txt *.ini *.rtf *.log *.qmx);; Visual Basic (*.vbp *.frm *.bas *.cla);;"
                                         "所有格式 (*)"));
    // Save proposes what Open chose; Save As starts with no name in the
    // program folder; Save then proposes what Save last chose.
    QCOMPARE(r[1].kind, vex::FileDialogRequest::Save);
    QCOMPARE(r[1].title, QStringLiteral("保存"));
    QCOMPARE(r[1].filter, QStringLiteral("htm (*.htm);;html (*.html)"));
    QCOMPARE(r[1].fileName, page);
    // Save sets no folder of its own, since the proposed name already is a full path.
    QCOMPARE(r[1].initialDir, QString());
    QCOMPARE(r[2].title, QStringLiteral("另存为"));
    QCOMPARE(r[2].fileName, QString());
    QCOMPARE(r[2].initialDir, vex::AppPath());
    QCOMPARE(r[2].filter, QStringLiteral("网页格式 (*.htm);;网页格式 (*.html);;写字扳格式 (*.rtf);;纯文本格式 (*.txt)"));
    // Proposes "saved.htm" and not "other.txt", so the choice in Save As has not changed the name
    // Save works with.
    QCOMPARE(r[3].fileName, tempFile(QStringLiteral("saved.htm")));
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_EditMenus::cancelledDialogsChangeNothing()
{
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("kept"));
    // A remembered name is set in advance, so that a cancel which cleared or replaced it would be
    // noticed.
    w->dlgRTFDialogs.FileName = tempFile(QStringLiteral("before.htm"));
    const qsizetype steps = w->undoStacks().undoCount();
    vex::ScriptedDialogs dialogs; // every dialog cancels
    vex::ScriptedBoxes boxes;
    w->meunOpen_Click();
    w->menuSave_Click();
    w->menuSaveAs_Click();
    // Proves that all three dialogs were asked for; otherwise the unchanged state below would say
    // nothing.
    QCOMPARE(dialogs.fileRequests().size(), 3);
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("kept"));
    QCOMPARE(w->undoStacks().undoCount(), steps);
    QCOMPARE(w->dlgRTFDialogs.FileName, tempFile(QStringLiteral("before.htm")));
    // "before.htm" was only a name, so the scratch folder must still have no files at all.
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(boxes.boxes().isEmpty());
}

// ---- Open and New

void tst_EditMenus::openLoadsRichOrPlainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString page = QStringLiteral("<p>中文 ü</p>\r\n<br>");
    QTest::addRow("UTF-8 page") << page.toUtf8() << page;
    // The byte order mark may not show up in the editor; the expected text is that of the row
    // above.
    QTest::addRow("UTF-8 page with BOM") << (QByteArray("\xEF\xBB\xBF") + page.toUtf8()) << page;
    const QString gbkPage = QStringLiteral("<p>中文网页</p>\r\n<br>");
    // Has no mark that names its encoding, so the loader must tell GBK from UTF-8 by the bytes
    // themselves.
    QTest::addRow("GBK page") << vex::toGbk(gbkPage) << gbkPage;
    // Line breaks are turned into CR LF on loading.
    QTest::addRow("LF line breaks") << QByteArray("a\nb") << QStringLiteral("a\r\nb");
    QTest::addRow("rich text") << QByteArray(kRtf) << QStringLiteral("plain bold 中文\r\nnext");
    // Large files are read while the window goes on painting.
    QString large;
    QByteArray largeRtf("{\\rtf1\\ansi\\ansicpg936 ");
    QString largeRtfText;
    // Adds lines until the plain text has two million characters. The rich text and its expected
    // content grow in the same loop, so the line numbers agree.
    for (int n = 0; large.size() < 2'000'000; ++n) {
        large += QStringLiteral("<p>中文网页 %1</p>\r\n").arg(n);
        largeRtf += "<p>\\'d6\\'d0\\'ce\\'c4 " + QByteArray::number(n) + "</p>\\par ";
        largeRtfText += QStringLiteral("<p>中文 %1</p>\r\n").arg(n);
    }
    QTest::addRow("large GBK page") << vex::toGbk(large) << large;
    QTest::addRow("large rich text") << largeRtf + "end}" << largeRtfText + QStringLiteral("end");
}

void tst_EditMenus::openLoadsRichOrPlainText()
{
    QFETCH(QByteArray, bytes);
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("before"));
    // Taken after the text was set, so the difference below counts the load alone.
    const qsizetype steps = w->undoStacks().undoCount();
    // Every row uses the same .htm name, the rich text ones too, so the content and not the name
    // decides how the file is read.
    const QString path = tempFile(QStringLiteral("file.htm"));
    QVERIFY(writeBytes(path, bytes));
    vex::ScriptedDialogs dialogs;
    vex::ScriptedBoxes boxes;
    dialogs.queueFile(path);
    // Goes through the toolbar button, which covers its link to the Open command as well.
    frm::asPopup2(w)->click();
    QVERIFY(boxes.boxes().isEmpty());
    QTEST(frm::text1(w)->Text(), "text");
    // The opened path is remembered, and Save proposes it later.
    QCOMPARE(w->dlgRTFDialogs.FileName, path);
    // The load is one step of the history.
    QCOMPARE(w->undoStacks().undoCount(), steps + 1);
    w->Undo();
    // One Undo brings back the whole earlier text, however large the loaded file was.
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("before"));
}

void tst_EditMenus::openOfRichTextKeepsItsFormatting()
{
    frmTest *w = load();
    // Rich text under a .txt name, which still has to load with its formatting.
    const QString path = tempFile(QStringLiteral("styled.txt"));
    QVERIFY(writeBytes(path, kRtf));
    vex::ScriptedDialogs dialogs;
    dialogs.queueFile(path);
    w->meunOpen_Click();
    QTextCursor c(frm::text1(w)->document());
    // charFormat() describes the character before the position, so two letters into "bold" is
    // surely inside the word. The index from Text() fits the document here because no line break
    // comes before it; after one, CR LF counts as two in the text but as one in the document.
    c.setPosition(frm::text1(w)->Text().indexOf(QStringLiteral("bold")) + 2);
    QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
    // Inside "plain", which shows that the bold did not spread over the whole line.
    c.setPosition(2);
    QVERIFY(c.charFormat().fontWeight() < QFont::Bold);
}

void tst_EditMenus::openFailureShowsTheErrorNumber_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("message");
    QTest::addRow("missing file") << "missing.htm" << "An error has occured. Error 53 文件未找到";
    QTest::addRow("missing folder") << "gone/missing.htm" << "An error has occured. Error 76 路径未找到";
    // The dot leads to the scratch folder itself, which exists but cannot be read as a file.
    QTest::addRow("a folder") << "." << "An error has occured. Error 75 路径/文件访问错误";
}

void tst_EditMenus::openFailureShowsTheErrorNumber()
{
    QFETCH(QString, relative);
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("kept"));
    vex::ScriptedDialogs dialogs;
    vex::ScriptedBoxes boxes;
    // cleanPath removes the "/." at the end, so the dialog returns an ordinary folder path.
    dialogs.queueFile(QDir::cleanPath(tempFile(relative)));
    w->meunOpen_Click();
    QCOMPARE(boxes.boxes().size(), 1);
    const vex::RecordedBox box = boxes.boxes().first();
    QTEST(box.prompt, "message");
    QCOMPARE(box.buttons, int(vex::vbOKOnly));
    QCOMPARE(box.icon, 0);
    QCOMPARE(box.title, QStringLiteral("Vexaly"));
    // A failed load must not empty or half fill the editor.
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("kept"));
}

void tst_EditMenus::newLoadsTheTemplate()
{
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("old text"));
    frm::meunKbwy(w)->trigger();
    QVERIFY(frm::text1(w)->Text().startsWith(QStringLiteral("<html>\r\n<head>")));
    QVERIFY(frm::text1(w)->Text().contains(QStringLiteral("<title>新建网页</title>")));
    // New also plays the sound of the edit commands.
    QCOMPARE(lastSound(), QStringLiteral("2.wav"));
    // Loading the template is a single step in the history.
    w->Undo();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("old text"));

    // Without its template New leaves the editor as it was.
    const QString templateFile = vex::AppFile(QStringLiteral("html\\000.txt"));
    // Kept in memory because the template belongs to the shared program folder and has to be put
    // back at the end for later tests.
    const QByteArray templateBytes = readAll(templateFile);
    QVERIFY(QFile::remove(templateFile));
    frm::text1(w)->setText(QStringLiteral("still here"));
    vex::ScriptedBoxes boxes;
    w->meunKbwy_Click();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("still here"));
    // The missing template is passed over without a message, unlike a failed Open.
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(writeBytes(templateFile, templateBytes));
}

// ---- Edit commands

void tst_EditMenus::clipboardCommandsActOnTheSelectionWithASound_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    // The editor holds "one two\r\nthree".
    QTest::addRow("copy") << "menucopy" << 4 << 3 << "x" << "one two\r\nthree" << "two";
    // Positions count CR LF as two characters: from 4, the six characters are "two", the two of
    // the break, and "t".
    QTest::addRow("copy across a line break") << "menucopy" << 4 << 6 << "x" << "one two\r\nthree" << "two\r\nt";
    // Differs from the usual habit of editors: copying without a selection clears the clipboard.
    QTest::addRow("copy of nothing empties the clipboard") << "menucopy" << 2 << 0 << "x" << "one two\r\nthree" << "";
    QTest::addRow("cut") << "menucut" << 0 << 4 << "x" << "two\r\nthree" << "one ";
    QTest::addRow("cut of nothing") << "menucut" << 3 << 0 << "x" << "one two\r\nthree" << "";
    QTest::addRow("paste at the caret") << "menuZhante" << 3 << 0 << "!" << "one! two\r\nthree" << "!";
    QTest::addRow("paste replaces the selection") << "menuZhante" << 4 << 3 << "2\r\n2" << "one 2\r\n2\r\nthree" << "2\r\n2";
    // With no text on the clipboard a paste still replaces the selection, here with nothing.
    QTest::addRow("paste of no text deletes the selection") << "menuZhante" << 4 << 3 << "" << "one \r\nthree" << "";
    // Removes " two", four characters from position 3, and leaves the clipboard alone.
    QTest::addRow("delete") << "meunDelelt" << 3 << 4 << "x" << "one\r\nthree" << "x";
}

void tst_EditMenus::clipboardCommandsActOnTheSelectionWithASound()
{
    QFETCH(QString, command);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, clipboardBefore);
    frmTest *w = load();
    // Has to exist before the command runs, and keeps the real clipboard of the desktop out of the
    // test.
    vex::FakeClipboard clipboard;
    clipboard.text = clipboardBefore;
    frm::text1(w)->setText(QStringLiteral("one two\r\nthree"));
    frm::text1(w)->setSelStart(selStart);
    frm::text1(w)->setSelLength(selLength);
    // Looks the action up by its object name, so the command column must hold names that exist in
    // the window.
    QAction *action = w->findChild<QAction *>(command);
    QVERIFY(action);
    // Clears what loading may have played, so that exactly one Play can be expected below.
    m.players()->My2->clearLog();
    action->trigger();
    QTEST(frm::text1(w)->Text(), "text");
    QTEST(clipboard.text, "clipboard");
    QCOMPARE(lastSound(), QStringLiteral("2.wav"));
    QCOMPARE(m.players()->My2->commandLog().count(QStringLiteral("Play")), 1);
}

void tst_EditMenus::copyAllSelectsAndCopiesEverything()
{
    frmTest *w = load();
    vex::FakeClipboard clipboard;
    w->activateWindow();
    // Keyboard focus can only be checked in an active window.
    QVERIFY(QTest::qWaitForWindowActive(w));
    frm::Command1(w)->setFocus(); // the focus elsewhere, so the command must bring it back
    QVERIFY(QApplication::focusWidget() != frm::text1(w));
    frm::text1(w)->setText(QStringLiteral("all\r\nof it"));
    // A caret in the middle, so that the selection from 0 below is the work of the command.
    frm::text1(w)->setSelStart(2);
    m.players()->My2->clearLog();
    frm::menuwbyl(w)->trigger();
    QCOMPARE(clipboard.text, QStringLiteral("all\r\nof it"));
    QCOMPARE(frm::text1(w)->SelStart(), 0);
    QCOMPARE(frm::text1(w)->SelLength(), frm::text1(w)->TextLength());
    QCOMPARE(QApplication::focusWidget(), frm::text1(w));
    // Its own sound, then that of Select all, which cuts the first short.
    QCOMPARE(m.players()->My2->commandLog().count(QStringLiteral("Play")), 2);
}

void tst_EditMenus::deleteAllAsksAndUndoBringsTheTextBackSelected()
{
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("first\r\nsecond"));
    vex::ScriptedBoxes boxes;
    // The first round answers Cancel, and the text must stay.
    boxes.queueAnswer(vex::vbCancel);
    frm::menuallclear(w)->trigger();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("first\r\nsecond"));
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().at(0).prompt, QStringLiteral("你确定要删除编辑窗口中的所有文本吗？"));
    QCOMPARE(boxes.boxes().at(0).buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes.boxes().at(0).icon, int(vex::vbQuestion));

    boxes.queueAnswer(vex::vbOK);
    frm::menuallclear(w)->trigger();
    QCOMPARE(frm::text1(w)->Text(), QString());
    w->Undo();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("first\r\nsecond"));
    // Undo restores the text and selects all of it, not just a caret position.
    QCOMPARE(frm::text1(w)->SelStart(), 0);
    QCOMPARE(frm::text1(w)->SelLength(), frm::text1(w)->TextLength());
}

void tst_EditMenus::windowShortcutsWorkWhileTheEditorHasFocus()
{
    frmTest *w = load();
    vex::FakeClipboard clipboard;
    w->activateWindow();
    frm::text1(w)->setFocus();
    // Shortcuts reach their actions only while the window is active, so the key presses have to
    // wait for that.
    QVERIFY(QTest::qWaitForWindowActive(w));
    frm::text1(w)->setText(QStringLiteral("abc def"));
    frm::text1(w)->setSelStart(4);
    frm::text1(w)->setSelLength(3);

    QTest::keyClick(frm::text1(w), Qt::Key_C, Qt::ControlModifier); // copy
    QCOMPARE(clipboard.text, QStringLiteral("def"));
    // The selected "def" goes and the caret is left after "abc ", which is where the two pastes
    // below put their text.
    QTest::keyClick(frm::text1(w), Qt::Key_D, Qt::ControlModifier); // delete
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("abc "));
    QTest::keyClick(frm::text1(w), Qt::Key_V, Qt::ControlModifier); // paste
    QTest::keyClick(frm::text1(w), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("abc defdef"));
    QTest::keyClick(frm::text1(w), Qt::Key_A, Qt::ControlModifier); // select all
    // "abc " has four characters and the two pastes add three each, 4 + 6 = 10.
    QCOMPARE(frm::text1(w)->SelLength(), 10);
    QTest::keyClick(frm::text1(w), Qt::Key_E, Qt::ControlModifier); // cut
    QCOMPARE(frm::text1(w)->Text(), QString());
    QCOMPARE(clipboard.text, QStringLiteral("abc defdef"));
    frm::text1(w)->setText(QStringLiteral("xyz"));
    // Emptied first, so the text found afterwards can only come from Copy all.
    clipboard.text.clear();
    QTest::keyClick(frm::text1(w), Qt::Key_T, Qt::ControlModifier); // copy all
    QCOMPARE(clipboard.text, QStringLiteral("xyz"));
    // No answer is queued for Delete all, so this rests on the double's own reply, which has to
    // let the deletion go ahead.
    vex::ScriptedBoxes boxes;
    QTest::keyClick(frm::text1(w), Qt::Key_W, Qt::ControlModifier); // delete all, asks first
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(frm::text1(w)->Text(), QString());

    // Nothing is queued, so all three dialogs cancel, and only their order and titles are of
    // interest.
    vex::ScriptedDialogs dialogs;
    QTest::keyClick(frm::text1(w), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(frm::text1(w), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(frm::text1(w), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(dialogs.fileRequests().size(), 3);
    QCOMPARE(dialogs.fileRequests().at(0).title, QStringLiteral("打开"));
    QCOMPARE(dialogs.fileRequests().at(1).title, QStringLiteral("保存"));
    QCOMPARE(dialogs.fileRequests().at(2).title, QStringLiteral("另存为"));
    QTest::keyClick(frm::text1(w), Qt::Key_N, Qt::ControlModifier);
    // Shows that Ctrl+N took effect, since the editor was empty before.
    QVERIFY(frm::text1(w)->Text().startsWith(QStringLiteral("<html>")));
}

// ---- Template box

void tst_EditMenus::templateBoxListsThePlaceholderAndTheTemplates()
{
    frmTest *w = load();
    // One placeholder and 108 templates.
    QCOMPARE(frm::Combo3(w)->count(), 109);
    QVERIFY(!frm::Combo3(w)->isEditable());
    QCOMPARE(frm::Combo3(w)->itemText(0), QStringLiteral("插入HTML标记"));
    QCOMPARE(frm::Combo3(w)->currentText(), QStringLiteral("插入HTML标记"));
    QStringList templates;
    // Starts at 1 to leave out the placeholder, so template n stands at n + 1 in the box.
    for (int i = 1; i < frm::Combo3(w)->count(); ++i)
        templates << frm::Combo3(w)->itemText(i);
    // This entry has a check of its own and is blanked afterwards, so that the comparison of the
    // whole list skips its content but still checks its place.
    QVERIFY2(vex::test::isMailLinkTemplate(templates.value(60)), qPrintable(templates.value(60)));
    templates[60] = QString();
    QCOMPARE(templates, vex::test::expectedHtmlTagTemplates());
}

void tst_EditMenus::templateBoxInsertsAtTheCaret()
{
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("<p>word</p>"));
    frm::text1(w)->setSelStart(3);
    // Selects "word", which the template has to replace.
    frm::text1(w)->setSelLength(4);
    const int bold = frm::Combo3(w)->findText(QStringLiteral("<b></b>"));
    // Fixes the place in the list and also catches the -1 that findText gives for a missing entry.
    QCOMPARE(bold, 9);
    m.players()->My2->clearLog();
    frm::Combo3(w)->setCurrentIndex(bold);
    // setCurrentIndex does not emit activated, which comes only from a user's choice, so the test
    // sends it.
    emit frm::Combo3(w)->activated(bold);
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("<p><b></b></p>"));
    // The template starts at 3 and has seven characters, so the caret stands behind it at 10, and
    // the next template goes in there.
    QCOMPARE(frm::text1(w)->SelStart(), 10);
    QCOMPARE(frm::Combo3(w)->currentText(), QStringLiteral("<b></b>"));
    QCOMPARE(lastSound(), QStringLiteral("6.wav"));

    // The marquee keeps its doubled blanks.
    const int marquee = frm::Combo3(w)->findText(QStringLiteral("<marquee  direction=left  behaviour= slide >text</marquee>"));
    // findText compares the whole text, so a template with its blanks merged would not be found.
    QCOMPARE(marquee, 63);
    frm::Combo3(w)->setCurrentIndex(marquee);
    emit frm::Combo3(w)->activated(marquee);
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("<p><b></b><marquee  direction=left  behaviour= slide >text</marquee></p>"));

    // The placeholder inserts nothing but still sounds.
    const QString before = frm::text1(w)->Text();
    m.players()->My2->clearLog();
    frm::Combo3(w)->setCurrentIndex(0);
    emit frm::Combo3(w)->activated(0);
    QCOMPARE(frm::text1(w)->Text(), before);
    QCOMPARE(lastSound(), QStringLiteral("6.wav"));
    // Choosing the placeholder plays the sound once, just as a real template does.
    QCOMPARE(m.players()->My2->commandLog().count(QStringLiteral("Play")), 1);
}

// ---- Toolbar

void tst_EditMenus::toolbarButtonsShowCaptionTipAndIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addRow("asPopup2") << "asPopup2" << "打开" << "打开一外部网页";
    QTest::addRow("asPopup3") << "asPopup3" << "另存" << "将编辑窗口中的文本保存在外部";
    QTest::addRow("asPopup10") << "asPopup10" << "编辑" << "导入网页编辑器";
    QTest::addRow("cmdUndo") << "cmdUndo" << "撤消" << "撤消操作";
    QTest::addRow("cmdRedo") << "cmdRedo" << "恢复" << "恢复操作";
    QTest::addRow("asPopup4") << "asPopup4" << "剪切" << "剪切";
    QTest::addRow("asPopup5") << "asPopup5" << "复制" << "复制";
    QTest::addRow("asPopup6") << "asPopup6" << "粘贴" << "粘贴";
    QTest::addRow("asPopup7") << "asPopup7" << "删除" << "删除";
    QTest::addRow("asPopup8") << "asPopup8" << "用户" << "用户的个人资料";
    QTest::addRow("asPopup11") << "asPopup11" << "设置" << "本程序的设置中心";
    QTest::addRow("asPopup12") << "asPopup12" << "帮助" << "关于本软件的详细说明";
}

void tst_EditMenus::toolbarButtonsShowCaptionTipAndIcon()
{
    QFETCH(QString, name);
    frmTest *w = load();
    // Searched inside the toolbar only, so a button of the same name elsewhere would not count.
    auto *b = frm::Toolbar1(w)->findChild<QToolButton *>(name);
    QVERIFY(b);
    QTEST(b->text(), "caption");
    QTEST(b->toolTip(), "tip");
    // Confirms that an icon was loaded, not which picture it shows.
    QVERIFY(!b->icon().isNull());
    QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void tst_EditMenus::toolbarButtonsRunTheirCommands()
{
    frmTest *w = load();
    vex::FakeClipboard clipboard;
    vex::ScriptedBoxes boxes;
    frm::text1(w)->setText(QStringLiteral("abc"));
    frm::text1(w)->setSelStart(1);
    frm::text1(w)->setSelLength(1);
    // Works through "abc" with "b" selected: copy takes "b", cut leaves "ac", two pastes give
    // "abbc", and deleting the first two characters leaves "bc".
    frm::asPopup5(w)->click();
    QCOMPARE(clipboard.text, QStringLiteral("b"));
    frm::asPopup4(w)->click();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("ac"));
    frm::asPopup6(w)->click();
    frm::asPopup6(w)->click();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("abbc"));
    frm::text1(w)->setSelStart(0);
    frm::text1(w)->setSelLength(2);
    frm::asPopup7(w)->click();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("bc"));

    // Save As from the toolbar.
    vex::ScriptedDialogs dialogs;
    dialogs.queueFile(tempFile(QStringLiteral("bar.txt")));
    frm::asPopup3(w)->click();
    // The two characters left in the editor are all that the file may hold.
    QCOMPARE(readAll(tempFile(QStringLiteral("bar.txt"))), QByteArray("bc"));
    QCOMPARE(dialogs.fileRequests().at(0).title, QStringLiteral("另存为"));

    // 编辑 opens the edit tool window with the window sound.
    frm::asPopup10(w)->click();
    QCOMPARE(lastSound(), QStringLiteral("5.wav"));
    QVERIFY(Frmfind::loaded());
    QVERIFY(Frmfind::loaded()->isVisible());
    // Closed here, so that it is not open during the checks of the other windows below.
    Frmfind::loaded()->close();

    // 用户, 设置 and 帮助 run the menu commands of the Settings and Help menus.
    QSignalSpy profile(frm::menuGrzl(w), &QAction::triggered);
    QSignalSpy settings(frm::menuSet(w), &QAction::triggered);
    QSignalSpy help(frm::menuHelpZX(w), &QAction::triggered);
    // The commands behind them open windows of their own; only that they
    // run matters here, so their windows are closed again at once.
    auto closeNewWindows = [before = QApplication::topLevelWidgets()] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (!before.contains(top) && top->isVisible())
                top->close();
    };
    // Set up before the click, because a command that opens a modal window does not return until
    // it is closed. The timer then fires inside that window's loop.
    QTimer::singleShot(0, closeNewWindows);
    frm::asPopup8(w)->click();
    QTimer::singleShot(0, closeNewWindows);
    frm::asPopup11(w)->click();
    QTimer::singleShot(0, closeNewWindows);
    frm::asPopup12(w)->click();
    // Takes care of windows without a loop of their own, which can still be open after the clicks.
    closeNewWindows();
    QCOMPARE(profile.count(), 1);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(help.count(), 1);
}

int main(int argc, char **argv)
{
#ifdef HAVE_VEXWEB
    // Must come before the QApplication is made, as Qt WebEngine requires, and is built in only
    // where the web part is available.
    vex::prepareWebEngine(); // the help viewer that 帮助 opens
#endif
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Message boxes carry this title, which the test of failed opening compares.
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_EditMenus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editmenus.moc"
