#include "../frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/library/libraryfiles.h"
#include "main/window/listtab.h"
#include "common/previewfile.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/modal.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Gives a marker text for a file that cannot be opened, so that a missing file differs from an
// empty one, which gives an empty array, and can be recognised in the output of a failed
// comparison.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes the bytes exactly as given, replacing old content. Tests use it for what a rich text box
// would not produce: plain GBK or UTF-8 pages in the library and the small executable scripts of
// the search tests.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    // A failed check in this helper marks the test as failed but returns only from the helper; the
    // calling test goes on with its next line. The same holds for the other helpers that use
    // QVERIFY.
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// A library file as the program writes them: rich text whose plain text is
// the code.
void writeEffect(const QString &path, const QString &code)
{
    vex::RichTextBox box;
    box.setText(code);
    QVERIFY(box.SaveFile(path, vex::RtfFileType::RichText));
}

// Reads a library file back through the same rich text box class that writes it. A file that does
// not load as rich text gives the marker, so comparing with the expected code also proves the
// format.
QString plainTextOf(const QString &path)
{
    vex::RichTextBox box;
    return box.LoadFileEx(path, vex::RtfFileType::RichText) == vex::LoadResult::Ok ? box.Text()
                                                                                   : QStringLiteral("<not rich text>");
}

// Empties a library folder and fills it with the given effects.
void resetFolder(const QString &folder, const QStringList &effects = {})
{
    // The whole folder goes, not just the named files, so whatever an earlier test renamed, added
    // or left behind cannot change the counts of the next one.
    QDir dir(folder);
    if (dir.exists())
        QVERIFY(dir.removeRecursively());
    QVERIFY(QDir().mkpath(folder));
    // The content carries the file's own name, for example <p>a.htm</p> in a.htm, so a test can
    // tell from the editor text which file was loaded.
    for (const QString &name : effects)
        writeEffect(folder + QLatin1Char('/') + name, QStringLiteral("<p>") + name + QStringLiteral("</p>"));
}

// The one message both rename tables expect for any refused name, including a well-formed name
// that is already taken.
const QString kInvalidName = QStringLiteral("文件名称为空或不合法！（文件名中不能有“\\ / : ? “ < > |）");
// What Text5 shows in place of a file name once a refresh has cleared the selection.
const QString kThanks = QStringLiteral("谢谢使用Vexaly");

// Takes the permit the way the search program does, and notes what it found.
class PermitTakingLauncher : public vex::RecordingLauncher
{
public:
    // Reads the permit first and only then overwrites it with the refusing value. A later launch
    // therefore finds a granted permit only if the window wrote it again; with one grant for two
    // launches the second entry would be the refusing value.
    bool answerLaunch(const vex::LaunchRecord &record) override
    {
        permits << FrmTestFixture::get("自动备份", "pnod");
        FrmTestFixture::set("自动备份", "pnod", QString::number(kTassomyRefusing));
        return RecordingLauncher::answerLaunch(record);
    }
    // One entry for each launch, in launch order, with the value as it stood before this class
    // changed it.
    QStringList permits;
};

} // namespace

// Qt Test runs the private slots in the order of declaration and feeds a slot from the one with
// the same name plus _data. init and cleanup run around every data row, not just around every
// function, so each row starts with fresh folders and a fresh window.
class tst_Library : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails Qt Test runs none of the test functions, so the others may rely on a
    // valid folder and an application object.
    void initTestCase() { QVERIFY(m.setUp()); }
    void init();
    void cleanup();

    // Effects tab
    void startsWithTheFirstCategoryAndOnlyRefreshOn();
    void categorySwitchListsItsFolderAndCounts_data();
    void categorySwitchListsItsFolderAndCounts();
    void categoryFromCodeShowsItToo();
    void refreshPassesThroughTheNeighbourFolder();
    void clickLoadsTheEffectAsRichText();
    void clickOnAFileThatCannotLoadWarnsAndRefreshes_data();
    void clickOnAFileThatCannotLoadWarnsAndRefreshes();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteOfTheLastEffectKeepsTheOldCount();
    void saveOverTheSelectedEffectAsksThenWritesRichText_data();
    void saveOverTheSelectedEffectAsksThenWritesRichText();
    void saveAfterACategorySwitchWritesNothing();
    void effectRenameTakesAPlainNameAndRefusesOthers_data();
    void effectRenameTakesAPlainNameAndRefusesOthers();
    void searchGrantsThePermitAndStartsByBareName();
    void searchNeverStartsFromElsewhere();
    void moveOpensItsDialogOverTheWindow();

    // Favourites tab
    void favouritesSelectRichTextOrPlainText_data();
    void favouritesSelectRichTextOrPlainText();
    void favouriteThatVanishedKeepsTheEditor();
    void favouritesRefreshClearsTheSelection();
    void favouritesSaveWritesOnlyTheSelectedFavourite();
    void favouritesSaveTurnsAPlainPageIntoRichText();
    void favouriteRenameTakesAPlainNameAndRefusesOthers_data();
    void favouriteRenameTakesAPlainNameAndRefusesOthers();
    void favouriteDeleteAsksFirstAndUpdatesTheList_data();
    void favouriteDeleteAsksFirstAndUpdatesTheList();
    void importAndExportOpenTheirDialogsOverTheWindow();

    // Both lists
    void rightButtonOpensTheEditorTextOutside_data();
    void rightButtonOpensTheEditorTextOutside();
    void doubleClickPreviewsLocally_data();
    void doubleClickPreviewsLocally();

private:
    // Takes the folder name on disk, which is not the category name in the combo box: 娱乐特效 is
    // listed from 娱乐, and 最新特效 from 4.0.
    QString effects(const QString &folder) const { return m.path() + QStringLiteral("/html/最新/") + folder; }
    QString favourites() const { return m.path() + QStringLiteral("/html/用户自添加"); }
    void showCategory(const QString &name);
    void clickEffect(const QString &name);
    void clickFavourite(const QString &name);
    // The frame's title is where the window reports how many files the current list holds.
    QString title() const { return frm::Frame1(w)->title(); }

    // Lives as long as the test object, so files put outside the two folders that init refills
    // stay for the following tests unless removed.
    FrmTestFixture m;
    // Not owned here: the window belongs to the fixture's application object. It is valid from
    // init to cleanup, which sets it back to null after the window is deleted.
    frmTest *w = nullptr;
    std::unique_ptr<vex::ScriptedBoxes> boxes;
    // Empty unless a test expects a dialog; such a test puts a runner in place before the click
    // that opens it.
    std::optional<vex::test::ModalRunner> modal;
    QString savedCwd;
};

void tst_Library::init()
{
    // Settings and folders must be ready before loadWindow, because the window reads them while
    // loading. The box script also comes first, so a box shown during loading is caught, and the
    // final clear drops it: prompts() then holds only what the test itself causes.
    m.restoreSettings();
    savedCwd = QDir::currentPath();
    boxes = std::make_unique<vex::ScriptedBoxes>();
    resetFolder(effects(QStringLiteral("娱乐")), {QStringLiteral("a.htm"), QStringLiteral("b.htm"), QStringLiteral("c.js")});
    resetFolder(favourites(), {QStringLiteral("收藏一.htm"), QStringLiteral("收藏二.txt")});
    w = m.loadWindow();
    QVERIFY(w);
    boxes->clear();
}

void tst_Library::cleanup()
{
    // The window is deleted while the box script still exists, so closing it cannot bring up a
    // real message box.
    m.unloadWindow();
    w = nullptr;
    boxes.reset();
    modal.reset();
    // Some tests make a temporary folder the working folder. Going back here, and not in the test,
    // also covers a test that stopped at a failed check.
    QDir::setCurrent(savedCwd);
}

void tst_Library::showCategory(const QString &name)
{
    // findText gives -1 for an unknown name, which leaves no current entry, so the comparison
    // below stops a misspelt category from passing as a switch.
    frm::Combo1(w)->setCurrentIndex(frm::Combo1(w)->findText(name));
    QCOMPARE(frm::Combo1(w)->currentText(), name);
}

void tst_Library::clickEffect(const QString &name)
{
    // Selects by name among the entries listed earlier, without looking at the disk. That is why a
    // file deleted after the listing can still be clicked. The tab page is not changed.
    QVERIFY2(frm::File2(w)->setFileName(name), qPrintable(name));
}

void tst_Library::clickFavourite(const QString &name)
{
    // Page 2 holds the favourites and page 1 the effects.
    frm::SSTab1(w)->setCurrentIndex(2);
    QVERIFY2(frm::File1(w)->setFileName(name), qPrintable(name));
}

// ---- Effects tab

void tst_Library::startsWithTheFirstCategoryAndOnlyRefreshOn()
{
    QCOMPARE(frm::Combo1(w)->currentText(), QStringLiteral("最新特效"));
    QCOMPARE(frm::Dir2(w)->Path(), effects(QStringLiteral("4.0")));
    QCOMPARE(frm::File2(w)->Path(), effects(QStringLiteral("4.0")));
    // Refresh needs no selected file and is on from the start, while the five other buttons of
    // each tab act on a selection and wait for one.
    QVERIFY(frm::Command12(w)->isEnabled());
    for (QPushButton *b : {frm::Command22(w), frm::Command23(w), frm::Command24(w), frm::Command25(w), frm::Command26(w)})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(frm::Command16(w)->isEnabled());
    for (QPushButton *b : {frm::Command15(w), frm::Command17(w), frm::Command18(w), frm::Command19(w), frm::Command20(w)})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QCOMPARE(frm::File1(w)->Path(), favourites());
}

void tst_Library::categorySwitchListsItsFolderAndCounts_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    // The three are the files init puts into 娱乐; the second row is emptied by the test itself,
    // whatever the program folder ships there.
    QTest::addRow("three effects") << QStringLiteral("娱乐特效") << QStringLiteral("娱乐") << 3;
    QTest::addRow("empty category") << QStringLiteral("时间特效") << QStringLiteral("时间") << 0;
}

void tst_Library::categorySwitchListsItsFolderAndCounts()
{
    QFETCH(QString, category);
    QFETCH(QString, folder);
    QFETCH(int, count);
    // Has to come before the switch, since the list is read when the category changes.
    if (count == 0)
        resetFolder(effects(folder));
    showCategory(category);
    QCOMPARE(frm::Dir2(w)->Path(), effects(folder));
    QCOMPARE(frm::File2(w)->Path(), effects(folder));
    QCOMPARE(frm::File2(w)->ListCount(), count);
    // The sentence is spelled out here, so the wording itself is checked; for three files it ends
    // in 本类共收藏了3个特效！. Other tests take it from LibraryCountText and check only the number.
    QCOMPARE(title(), QStringLiteral("      本类共收藏了") + QString::number(count) + QStringLiteral("个特效！"));
    QVERIFY(boxes->boxes().isEmpty());
}

void tst_Library::categoryFromCodeShowsItToo()
{
    // The move and new-effect dialogs follow their target by setting the text.
    frm::Combo1(w)->setCurrentText(QStringLiteral("娱乐特效"));
    QCOMPARE(frm::File2(w)->Path(), effects(QStringLiteral("娱乐")));
    QCOMPARE(title(), LibraryCountText(3));
}

void tst_Library::refreshPassesThroughTheNeighbourFolder()
{
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("a.htm"));
    QVERIFY(frm::Command23(w)->isEnabled());
    // Written after the folder was listed, so the list still shows three entries and only a real
    // re-read can bring the fourth.
    writeEffect(effects(QStringLiteral("娱乐")) + QStringLiteral("/d.htm"), QStringLiteral("new"));
    const QString countBefore = title();

    QStringList visited;
    connect(frm::Dir2(w), &vex::DirListBox::Change, this, [&] { visited << frm::Dir2(w)->Path(); });
    QTest::mouseClick(frm::Command12(w), Qt::LeftButton);

    // The refresh moves the folder box to another folder and back, which gives two Change signals,
    // and the second one makes the file list read the folder again.
    QCOMPARE(visited, (QStringList{effects(QStringLiteral("页面")), effects(QStringLiteral("娱乐"))}));
    QCOMPARE(frm::File2(w)->ListCount(), 4);
    QCOMPARE(frm::File2(w)->ListIndex(), -1);
    QCOMPARE(frm::Text5(w)->text(), kThanks);
    // The list now has four entries but the title still says three: a refresh does not recount,
    // only a category switch or a click on a file does.
    QCOMPARE(title(), countBefore);
    for (QPushButton *b : {frm::Command22(w), frm::Command23(w), frm::Command24(w), frm::Command25(w), frm::Command26(w)})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(boxes->boxes().isEmpty());
}

void tst_Library::clickLoadsTheEffectAsRichText()
{
    showCategory(QStringLiteral("娱乐特效"));
    const QString path = effects(QStringLiteral("娱乐")) + QStringLiteral("/b.htm");
    // Replaces the file behind an entry that is already listed. The text holds line breaks and
    // Chinese characters, both of which must come back unchanged from the rich text.
    writeEffect(path, QStringLiteral("<script>\r\nalert('你好');\r\n</script>"));
    const qsizetype snapshots = w->undoStacks().undoCount();

    clickEffect(QStringLiteral("b.htm"));

    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("<script>\r\nalert('你好');\r\n</script>"));
    QCOMPARE(w->effectsTab().selectedPath(), path);
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("b.htm"));
    QCOMPARE(title(), LibraryCountText(3));
    // Loading an effect adds exactly one undo step, so the text that was in the editor before can
    // be brought back.
    QCOMPARE(w->undoStacks().undoCount(), snapshots + 1);
    for (QPushButton *b : {frm::Command22(w), frm::Command23(w), frm::Command24(w), frm::Command25(w), frm::Command26(w)})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(boxes->boxes().isEmpty());
}

void tst_Library::clickOnAFileThatCannotLoadWarnsAndRefreshes_data()
{
    QTest::addColumn<bool>("vanish");
    // Two different causes, one message: the effects tab accepts rich text only, so a plain page
    // fails just like a missing file. The favourites tab does open plain pages.
    QTest::addRow("file vanished after listing") << true;
    QTest::addRow("plain text file") << false;
}

void tst_Library::clickOnAFileThatCannotLoadWarnsAndRefreshes()
{
    QFETCH(bool, vanish);
    showCategory(QStringLiteral("娱乐特效"));
    const QString path = effects(QStringLiteral("娱乐")) + QStringLiteral("/b.htm");
    // Must follow showCategory; a file removed earlier would not be in the list and could not be
    // clicked.
    if (vanish)
        QVERIFY(QFile::remove(path));
    else
        writeBytes(path, vex::toGbk(QStringLiteral("<b>不是富文本</b>"), nullptr));
    frm::text1(w)->setText(QStringLiteral("before"));

    clickEffect(QStringLiteral("b.htm"));

    QCOMPARE(boxes->prompts(), QStringList{QStringLiteral("出现错误！可能文件已丢失，或者已经转移。“Vexaly”正在试图尝试刷新！")});
    QCOMPARE(boxes->boxes().first().icon, int(vex::vbExclamation));
    QCOMPARE(boxes->boxes().first().buttons, int(vex::vbOKOnly));
    // The failed load must not empty or half fill the editor.
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("before"));
    // The automatic refresh drops the vanished file, 3 - 1 = 2, but keeps the plain one, which is
    // still on disk.
    QCOMPARE(frm::File2(w)->ListCount(), vanish ? 2 : 3);
    QCOMPARE(frm::Text5(w)->text(), kThanks);
    QVERIFY(!frm::Command23(w)->isEnabled());
    QVERIFY(!frm::Command24(w)->isEnabled());
}

void tst_Library::deleteAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addRow("OK") << int(vex::vbOK);
    QTest::addRow("Cancel") << int(vex::vbCancel);
}

void tst_Library::deleteAsksFirst()
{
    QFETCH(int, answer);
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("b.htm"));
    // Taken before the click, because the refresh after a delete clears the selection.
    const QString path = w->effectsTab().selectedPath();
    // Queued first: the question appears and is answered inside the mouse click below.
    boxes->queueAnswer(answer);

    QTest::mouseClick(frm::Command23(w), Qt::LeftButton);

    QCOMPARE(boxes->prompts(), QStringList{QStringLiteral("你真的要删除【b.htm】吗？")});
    QCOMPARE(boxes->boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes->boxes().first().icon, int(vex::vbQuestion));
    if (answer == vex::vbOK) {
        QVERIFY(!QFile::exists(path));
        QCOMPARE(frm::File2(w)->ListCount(), 2);
        QCOMPARE(frm::Text5(w)->text(), kThanks);
        QVERIFY(!frm::Command23(w)->isEnabled());
    } else {
        // Cancel leaves everything as it was, including the selection, so the same effect can be
        // deleted or saved right away.
        QVERIFY(QFile::exists(path));
        QCOMPARE(frm::File2(w)->ListCount(), 3);
        QCOMPARE(frm::Text5(w)->text(), QStringLiteral("b.htm"));
        QVERIFY(frm::Command23(w)->isEnabled());
    }
}

void tst_Library::deleteOfTheLastEffectKeepsTheOldCount()
{
    resetFolder(effects(QStringLiteral("娱乐")), {QStringLiteral("only.htm")});
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("only.htm"));
    boxes->queueAnswer(vex::vbOK);
    // The title was set to one when the file was clicked, and the refresh after the delete does
    // not recount, so it stays at one over an empty list. The single box is the question; an empty
    // list is not an error.
    w->Command23_Click();
    QCOMPARE(frm::File2(w)->ListCount(), 0);
    QCOMPARE(title(), LibraryCountText(1));
    QCOMPARE(boxes->boxes().size(), 1);
}

void tst_Library::saveOverTheSelectedEffectAsksThenWritesRichText_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addRow("OK") << int(vex::vbOK) << QStringLiteral("<marquee>新的代码</marquee>\r\n第二行");
    // The emoji is outside GBK and takes two UTF-16 units, so this row fails if the save goes
    // through the code page or splits the pair.
    QTest::addRow("OK, beyond GBK") << int(vex::vbOK) << QStringLiteral("<p>a\U0001F600b €</p>");
    QTest::addRow("Cancel") << int(vex::vbCancel) << QStringLiteral("never written");
}

void tst_Library::saveOverTheSelectedEffectAsksThenWritesRichText()
{
    QFETCH(int, answer);
    QFETCH(QString, text);
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("c.js"));
    const QString path = w->effectsTab().selectedPath();
    // Kept for the Cancel row, where the file must stay the same byte for byte and not just hold
    // the same text.
    const QByteArray before = fileBytes(path);
    frm::text1(w)->setText(text);
    boxes->queueAnswer(answer);

    QTest::mouseClick(frm::Command24(w), Qt::LeftButton);

    QCOMPARE(boxes->prompts(),
             QStringList{QStringLiteral("你真的要把窗体中的文本内容保存到【c.js】吗？警告：保存后的内容将替代原来的内容！")});
    QCOMPARE(boxes->boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes->boxes().first().icon, int(vex::vbQuestion));
    if (answer == vex::vbOK) {
        // The signature shows that rich text was written even for a .js file; the extension does
        // not choose the format.
        QVERIFY(fileBytes(path).startsWith("{\\rtf"));
        QCOMPARE(plainTextOf(path), text);
    } else {
        QCOMPARE(fileBytes(path), before);
    }
    QVERIFY(QDir(effects(QStringLiteral("娱乐"))).entryList(QDir::Files).size() == 3); // no scratch file left
}

void tst_Library::saveAfterACategorySwitchWritesNothing()
{
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("a.htm"));
    const QString path = w->effectsTab().selectedPath();
    const QByteArray before = fileBytes(path);
    showCategory(QStringLiteral("页面特效"));
    // Switching the category leaves the save button on although no file of the new list is
    // selected. The test depends on this state: the question then names nothing, and a.htm must
    // stay untouched even after OK.
    QVERIFY(frm::Command24(w)->isEnabled());
    frm::text1(w)->setText(QStringLiteral("other text"));
    boxes->queueAnswer(vex::vbOK);
    boxes->queueAnswer(vex::vbOK);

    // Save runs before delete, and the expected prompts follow that order: the question with an
    // empty name, then the error, for each of the two.
    w->Command24_Click();
    w->Command23_Click();

    QCOMPARE(fileBytes(path), before);
    QCOMPARE(boxes->prompts(), (QStringList{
        QStringLiteral("你真的要把窗体中的文本内容保存到【】吗？警告：保存后的内容将替代原来的内容！"),
        QStringLiteral("出现未知错误！"),
        QStringLiteral("你真的要删除【】吗？"),
        QStringLiteral("出现错误！")}));
    QVERIFY(!frm::Command24(w)->isEnabled());
}

void tst_Library::effectRenameTakesAPlainNameAndRefusesOthers_data()
{
    // No value stands for a cancelled input box, an empty string for OK with nothing typed. Both
    // get the same message on this tab.
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("files");
    // In name order, because the test compares it with a listing sorted by name.
    const QStringList untouched{QStringLiteral("a.htm"), QStringLiteral("b.htm"), QStringLiteral("c.js")};
    // The name is taken as typed: no extension is added, although the old file had .htm.
    QTest::addRow("plain name") << std::optional<QString>(QStringLiteral("新名字"))
                                << QString() << QStringList{QStringLiteral("a.htm"), QStringLiteral("c.js"), QStringLiteral("新名字")};
    QTest::addRow("cancel") << std::optional<QString>() << QStringLiteral("文件名不能为空") << untouched;
    QTest::addRow("empty") << std::optional<QString>(QString()) << QStringLiteral("文件名不能为空") << untouched;
    QTest::addRow("existing name") << std::optional<QString>(QStringLiteral("a.htm")) << kInvalidName << untouched;
    // Would leave the folder and land in the one beside it, which the test also searches for
    // x.htm.
    QTest::addRow("into the neighbour") << std::optional<QString>(QStringLiteral("../页面/x.htm")) << kInvalidName << untouched;
    // Names the same file as a.htm but is a different string, so comparing the typed text with the
    // listed names would not catch it.
    QTest::addRow("over another by path") << std::optional<QString>(QStringLiteral("./a.htm")) << kInvalidName << untouched;
    QTest::addRow("dot dot") << std::optional<QString>(QStringLiteral("..")) << kInvalidName << untouched;
    QTest::addRow("question mark") << std::optional<QString>(QStringLiteral("x?.htm")) << kInvalidName << untouched;
    // A file with a leading dot is hidden in a normal listing on Unix systems and would drop out
    // of the list after the rename.
    QTest::addRow("hidden by a leading dot") << std::optional<QString>(QStringLiteral(".x")) << kInvalidName << untouched;
}

void tst_Library::effectRenameTakesAPlainNameAndRefusesOthers()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, files);
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("b.htm"));
    // Both contents are noted: a.htm must survive each row, and the bytes of b.htm must turn up
    // under the new name or stay where they are.
    const QByteArray aBytes = fileBytes(effects(QStringLiteral("娱乐")) + QStringLiteral("/a.htm"));
    const QByteArray bBytes = fileBytes(effects(QStringLiteral("娱乐")) + QStringLiteral("/b.htm"));
    boxes->queueInput(typed);

    QTest::mouseClick(frm::Command25(w), Qt::LeftButton);

    QCOMPARE(boxes->boxes().first().kind, vex::RecordedBox::Input);
    QCOMPARE(boxes->boxes().first().prompt, QStringLiteral("请输入新名称："));
    // The input box starts with the current name, so pressing OK without typing would ask for the
    // name the file already has.
    QCOMPARE(boxes->boxes().first().defaultText, QStringLiteral("b.htm"));
    QDir folder(effects(QStringLiteral("娱乐")));
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("a.htm"))), aBytes);
    QVERIFY(QDir(effects(QStringLiteral("页面"))).entryList({QStringLiteral("x.htm")}).isEmpty());
    // An empty message marks the accepted row. There the input box is the only box and the list is
    // refreshed; in the others a warning follows and no file changes.
    if (message.isEmpty()) {
        QCOMPARE(boxes->boxes().size(), 1);
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("新名字"))), bBytes);
        QCOMPARE(frm::File2(w)->ListCount(), 3);
        QVERIFY(frm::File2(w)->findItems(QStringLiteral("新名字"), Qt::MatchExactly).size() == 1);
        QCOMPARE(frm::Text5(w)->text(), kThanks);
        QVERIFY(!frm::Command25(w)->isEnabled());
    } else {
        QCOMPARE(boxes->boxes().size(), 2);
        QCOMPARE(boxes->boxes().at(1).prompt, message);
        QCOMPARE(boxes->boxes().at(1).icon, int(vex::vbExclamation));
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("b.htm"))), bBytes);
    }
}

void tst_Library::searchGrantsThePermitAndStartsByBareName()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The file only has to exist and be executable, since the launcher double records the start.
    writeBytes(work.filePath(QStringLiteral("Tassomy")), "#!/bin/sh\n");
    QVERIFY(QFile::setPermissions(work.filePath(QStringLiteral("Tassomy")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir::setCurrent(work.path()));
    // Starts from the refusing value, so a permit of 1 seen at launch can only come from the
    // click.
    m.set("自动备份", "pnod", QString::number(kTassomyRefusing));
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("a.htm")); // 查找 is on from an effect's click
    PermitTakingLauncher launcher;

    QTest::mouseClick(frm::Command22(w), Qt::LeftButton);
    // The launcher has set the permit back to refusing by now, so the second click has to grant it
    // once more.
    QTest::mouseClick(frm::Command22(w), Qt::LeftButton);

    QCOMPARE(launcher.launches().size(), 2);
    for (const vex::LaunchRecord &r : launcher.launches()) {
        QCOMPARE(r.kind, vex::LaunchRecord::ByName);
        // The bare name is resolved against the working folder and handed over as an absolute
        // path, without arguments.
        QCOMPARE(r.program, QDir(work.path()).absoluteFilePath(QStringLiteral("Tassomy")));
        QVERIFY(r.arguments.isEmpty());
    }
    QCOMPARE(launcher.permits, (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    QVERIFY(boxes->boxes().isEmpty());
}

void tst_Library::searchNeverStartsFromElsewhere()
{
    // One beside the program folder's settings and one on PATH, none in the
    // working folder: the start fails.
    QTemporaryDir work, onPath;
    for (const QString &folder : {m.path(), onPath.path()}) {
        writeBytes(folder + QStringLiteral("/Tassomy"), "#!/bin/sh\n");
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("/Tassomy"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    // Put in front of the old PATH, so a search along PATH would find this copy before any other.
    qputenv("PATH", QFile::encodeName(onPath.path()) + ':' + path);
    QVERIFY(QDir::setCurrent(work.path()));
    vex::RecordingLauncher launcher;

    // Called directly because the button is off until an effect has been clicked, which this test
    // does not do.
    w->Command22_Click();
    // Undone before the checks: a failed check returns at once, and the changed PATH and the extra
    // file would then reach the tests that follow.
    qputenv("PATH", path);
    QFile::remove(m.path() + QStringLiteral("/Tassomy"));

    QCOMPARE(launcher.launches().size(), 1);
    // The attempt is recorded although it fails, and its path still points into the working
    // folder, not to either of the two existing copies.
    QCOMPARE(launcher.launches().first().program, QDir(work.path()).absoluteFilePath(QStringLiteral("Tassomy")));
    QCOMPARE(boxes->prompts(), QStringList{QStringLiteral("没有找到:Tassomy")});
    QCOMPARE(boxes->boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes->boxes().first().icon, int(vex::vbCritical));
    // The permit still reads 1 after the failed start; unlike the launcher in the test before,
    // this one does not set it back.
    QCOMPARE(m.get("自动备份", "pnod"), QStringLiteral("1"));
}

void tst_Library::moveOpensItsDialogOverTheWindow()
{
    showCategory(QStringLiteral("娱乐特效"));
    clickEffect(QStringLiteral("a.htm"));
    QString seen;
    // The runner must be in place before the click, since a modal dialog keeps the click from
    // returning until it is closed. If no dialog opened, seen would stay empty and the last
    // comparison would fail.
    modal.emplace([&](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("Formzy"));
        QCOMPARE(d->parentWidget(), static_cast<QWidget *>(w));
        seen = w->effectsTab().selectedPath();
    });
    QTest::mouseClick(frm::Command26(w), Qt::LeftButton);
    QVERIFY(boxes->boxes().isEmpty());
    QCOMPARE(seen, effects(QStringLiteral("娱乐")) + QStringLiteral("/a.htm"));
}

// ---- Favourites tab

void tst_Library::favouritesSelectRichTextOrPlainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addRow("plain page in GBK") << vex::toGbk(QStringLiteral("<html>\r\n<body>网页</body>\r\n</html>"), nullptr)
                                       << QStringLiteral("<html>\r\n<body>网页</body>\r\n</html>");
    QTest::addRow("plain text in UTF-8") << QStringLiteral("文本 text").toUtf8() << QStringLiteral("文本 text");
    // Empty bytes mean that the test keeps the rich text file written by init, whose text is its
    // own name. With the other rows this shows that the content, not the .txt extension, decides
    // how a favourite is read.
    QTest::addRow("rich text") << QByteArray() << QStringLiteral("<p>收藏二.txt</p>");
}

void tst_Library::favouritesSelectRichTextOrPlainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    if (!bytes.isEmpty())
        writeBytes(favourites() + QStringLiteral("/收藏二.txt"), bytes);
    // False on a fresh window, so the true further down comes from the click.
    QVERIFY(!w->favouritesTab().favouriteSelected());

    clickFavourite(QStringLiteral("收藏二.txt"));

    QVERIFY(boxes->boxes().isEmpty());
    QCOMPARE(frm::text1(w)->Text(), text);
    QCOMPARE(w->favouritesTab().selectedPath(), favourites() + QStringLiteral("/收藏二.txt"));
    QVERIFY(w->favouritesTab().favouriteSelected());
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("收藏二.txt"));
    QCOMPARE(title(), LibraryCountText(2));
    for (QPushButton *b : {frm::Command15(w), frm::Command17(w), frm::Command18(w), frm::Command19(w), frm::Command20(w)})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
}

void tst_Library::favouriteThatVanishedKeepsTheEditor()
{
    frm::text1(w)->setText(QStringLiteral("kept"));
    QVERIFY(QFile::remove(favourites() + QStringLiteral("/收藏一.htm")));
    clickFavourite(QStringLiteral("收藏一.htm"));
    // Unlike the effects tab, this one does not refresh after a failed load: the path, the
    // selection and the delete button all stay as if the file were there.
    QCOMPARE(boxes->prompts(), QStringList{QStringLiteral("出现未知错误！")});
    QCOMPARE(boxes->boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes->boxes().first().icon, int(vex::vbCritical));
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("kept"));
    QCOMPARE(w->favouritesTab().selectedPath(), favourites() + QStringLiteral("/收藏一.htm"));
    QVERIFY(w->favouritesTab().favouriteSelected());
    QVERIFY(frm::Command17(w)->isEnabled());
}

void tst_Library::favouritesRefreshClearsTheSelection()
{
    clickFavourite(QStringLiteral("收藏一.htm"));
    writeEffect(favourites() + QStringLiteral("/新收藏"), QStringLiteral("x"));
    QStringList visited;
    connect(frm::Dir1(w), &vex::DirListBox::Change, this, [&] { visited << frm::Dir1(w)->Path(); });

    QTest::mouseClick(frm::Command16(w), Qt::LeftButton);

    // The way round goes through the program's system folder, again so that two Change signals
    // make the list read the folder anew.
    QCOMPARE(visited, (QStringList{m.path() + QStringLiteral("/system"), favourites()}));
    QCOMPARE(frm::File1(w)->ListCount(), 3);
    QCOMPARE(frm::File1(w)->ListIndex(), -1);
    QVERIFY(!w->favouritesTab().favouriteSelected());
    QCOMPARE(frm::Text5(w)->text(), kThanks);
    // The path outlives the selection, so a path that is not empty does not mean a favourite is
    // selected; favouriteSelected tells that.
    QCOMPARE(w->favouritesTab().selectedPath(), favourites() + QStringLiteral("/收藏一.htm"));
    for (QPushButton *b : {frm::Command15(w), frm::Command17(w), frm::Command18(w), frm::Command19(w), frm::Command20(w)})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(frm::Command16(w)->isEnabled());
}

void tst_Library::favouritesSaveWritesOnlyTheSelectedFavourite()
{
    const QString path = favourites() + QStringLiteral("/收藏一.htm");
    clickFavourite(QStringLiteral("收藏一.htm"));
    frm::text1(w)->setText(QStringLiteral("<b>改过的</b>"));
    boxes->queueAnswer(vex::vbOK);
    QTest::mouseClick(frm::Command18(w), Qt::LeftButton);
    QCOMPARE(boxes->prompts(),
             QStringList{QStringLiteral("你真的要把窗体中的文本内容保存到【收藏一.htm】吗？警告：保存后的内容将替代原来的内容！")});
    QCOMPARE(boxes->boxes().first().icon, int(vex::vbQuestion));
    QVERIFY(fileBytes(path).startsWith("{\\rtf"));
    QCOMPARE(plainTextOf(path), QStringLiteral("<b>改过的</b>"));

    // After a refresh the tab still keeps its path, but the question names nothing;
    // leaving a preview turns 保存 on again.
    w->Command16_Click();
    // The refresh turned the button off, and a mouse click on a disabled button does nothing.
    frm::Command18(w)->setEnabled(true);
    frm::text1(w)->setText(QStringLiteral("must not land anywhere"));
    boxes->clear();
    boxes->queueAnswer(vex::vbOK);
    QTest::mouseClick(frm::Command18(w), Qt::LeftButton);
    QCOMPARE(boxes->prompts(), (QStringList{
        QStringLiteral("你真的要把窗体中的文本内容保存到【】吗？警告：保存后的内容将替代原来的内容！"),
        QStringLiteral("出现求知错误！")}));
    // Still the text of the first save: without a selected favourite nothing is written, even
    // though the tab keeps the path and the answer is OK.
    QCOMPARE(plainTextOf(path), QStringLiteral("<b>改过的</b>"));
}

void tst_Library::favouritesSaveTurnsAPlainPageIntoRichText()
{
    const QString path = favourites() + QStringLiteral("/收藏二.txt");
    writeBytes(path, vex::toGbk(QStringLiteral("<p>网页</p>"), nullptr));
    clickFavourite(QStringLiteral("收藏二.txt"));
    boxes->queueAnswer(vex::vbCancel);
    w->Command18_Click();
    // After Cancel the page is still plain GBK, byte for byte; only a confirmed save changes the
    // format.
    QCOMPARE(fileBytes(path), vex::toGbk(QStringLiteral("<p>网页</p>"), nullptr));
    boxes->queueAnswer(vex::vbOK);
    w->Command18_Click();
    QVERIFY(fileBytes(path).startsWith("{\\rtf"));
    QCOMPARE(plainTextOf(path), QStringLiteral("<p>网页</p>"));
    // Still two files, so the save left no scratch file and no second copy.
    QCOMPARE(QDir(favourites()).entryList(QDir::Files).size(), 2);
}

void tst_Library::favouriteRenameTakesAPlainNameAndRefusesOthers_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("files");
    const QStringList untouched{QStringLiteral("收藏一.htm"), QStringLiteral("收藏二.txt")};
    QTest::addRow("name without extension") << std::optional<QString>(QStringLiteral("无扩展名"))
                                            << QString() << QStringList{QStringLiteral("收藏二.txt"), QStringLiteral("无扩展名")};
    QTest::addRow("cancel") << std::optional<QString>() << QStringLiteral("文件名不能为空!") << untouched;
    QTest::addRow("existing name") << std::optional<QString>(QStringLiteral("收藏二.txt")) << kInvalidName << untouched;
    // From html/用户自添加 this leads into html/最新, the root of the effect folders.
    QTest::addRow("out of the folder") << std::optional<QString>(QStringLiteral("../最新/x")) << kInvalidName << untouched;
    QTest::addRow("pipe") << std::optional<QString>(QStringLiteral("a|b")) << kInvalidName << untouched;
    QTest::addRow("hidden by a leading dot") << std::optional<QString>(QStringLiteral(".x")) << kInvalidName << untouched;
}

void tst_Library::favouriteRenameTakesAPlainNameAndRefusesOthers()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, files);
    clickFavourite(QStringLiteral("收藏一.htm"));
    const QByteArray oneBytes = fileBytes(favourites() + QStringLiteral("/收藏一.htm"));
    const QByteArray twoBytes = fileBytes(favourites() + QStringLiteral("/收藏二.txt"));
    boxes->queueInput(typed);

    QTest::mouseClick(frm::Command15(w), Qt::LeftButton);

    QCOMPARE(boxes->boxes().first().defaultText, QStringLiteral("收藏一.htm"));
    QDir folder(favourites());
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("收藏二.txt"))), twoBytes);
    if (message.isEmpty()) {
        QCOMPARE(boxes->boxes().size(), 1);
        // Reading typed needs a value; the cancel row has none, but it expects a message and so
        // takes the other branch.
        QCOMPARE(fileBytes(folder.filePath(*typed)), oneBytes);
        QCOMPARE(frm::File1(w)->ListCount(), 2);
        QVERIFY(!w->favouritesTab().favouriteSelected());
        QCOMPARE(frm::Text5(w)->text(), kThanks);
    } else {
        QCOMPARE(boxes->boxes().size(), 2);
        QCOMPARE(boxes->boxes().at(1).prompt, message);
        QCOMPARE(boxes->boxes().at(1).icon, int(vex::vbExclamation));
        QCOMPARE(boxes->boxes().at(1).buttons, int(vex::vbOKOnly));
        QVERIFY(w->favouritesTab().favouriteSelected()); // no refresh
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("收藏一.htm"))), oneBytes);
    }
}

void tst_Library::favouriteDeleteAsksFirstAndUpdatesTheList_data()
{
    QTest::addColumn<int>("answer");
    QTest::addRow("OK") << int(vex::vbOK);
    QTest::addRow("Cancel") << int(vex::vbCancel);
}

void tst_Library::favouriteDeleteAsksFirstAndUpdatesTheList()
{
    QFETCH(int, answer);
    clickFavourite(QStringLiteral("收藏二.txt"));
    const QString path = w->favouritesTab().selectedPath();
    boxes->queueAnswer(answer);

    QTest::mouseClick(frm::Command17(w), Qt::LeftButton);

    QCOMPARE(boxes->prompts(), QStringList{QStringLiteral("你真的要删除【收藏二.txt】吗？")});
    QCOMPARE(boxes->boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes->boxes().first().icon, int(vex::vbQuestion));
    // Holds for both answers. Cancel also resets the shown name here, although the favourite stays
    // selected, whereas the effects tab keeps the name.
    QCOMPARE(frm::Text5(w)->text(), kThanks);
    QCOMPARE(QFile::exists(path), answer != vex::vbOK);
    QCOMPARE(frm::File1(w)->ListCount(), answer == vex::vbOK ? 1 : 2);
    QCOMPARE(frm::Command17(w)->isEnabled(), answer != vex::vbOK);
    QCOMPARE(w->favouritesTab().favouriteSelected(), answer != vex::vbOK);

    if (answer == vex::vbOK) {
        // The same file once more (still the path the tab keeps): the delete fails.
        boxes->clear();
        boxes->queueAnswer(vex::vbOK);
        // Called directly, since the button is off after the successful delete.
        w->Command17_Click();
        QCOMPARE(boxes->prompts(), (QStringList{QStringLiteral("你真的要删除【】吗？"), QStringLiteral("出现求知错误！")}));
        QCOMPARE(boxes->boxes().at(1).icon, int(vex::vbCritical));
    }
}

void tst_Library::importAndExportOpenTheirDialogsOverTheWindow()
{
    clickFavourite(QStringLiteral("收藏一.htm"));
    QStringList opened;
    modal.emplace([&](QDialog *d) {
        QCOMPARE(d->parentWidget(), static_cast<QWidget *>(w));
        // For Form4 the selected path is noted while the dialog is open, which shows that the
        // selection is still there for it; for Form7 the name is enough. The order of the entries
        // follows the two clicks.
        opened << (d->objectName() == QStringLiteral("Form4") ? QStringLiteral("Form4:") + w->favouritesTab().selectedPath()
                                                             : d->objectName());
    });
    QTest::mouseClick(frm::Command19(w), Qt::LeftButton);
    QTest::mouseClick(frm::Command20(w), Qt::LeftButton);
    QCOMPARE(opened, (QStringList{QStringLiteral("Form7"), QStringLiteral("Form4:") + favourites() + QStringLiteral("/收藏一.htm")}));
    QVERIFY(boxes->boxes().isEmpty());
}

// ---- Both lists

void tst_Library::rightButtonOpensTheEditorTextOutside_data()
{
    QTest::addColumn<bool>("favourites");
    QTest::addRow("effects") << false;
    QTest::addRow("favourites") << true;
}

void tst_Library::rightButtonOpensTheEditorTextOutside()
{
    QFETCH(bool, favourites);
    // The page is shown first, because the click position is worked out from the height of the
    // list's viewport.
    frm::SSTab1(w)->setCurrentIndex(favourites ? 2 : 1);
    vex::FileListBox *list = favourites ? frm::File1(w) : frm::File2(w);
    frm::text1(w)->setText(QStringLiteral("<p>外部</p>"));
    vex::RecordingLauncher launcher;

    // Below the last entry: no item under the mouse, and nothing is selected.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(5, list->viewport()->height() - 3));
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, QPoint(5, list->viewport()->height() - 3));

    // Press and release together must start one launch, not two.
    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::Shell);
    QCOMPARE(launcher.launches().first().program, PreviewFilePath());
    // The outside program gets the preview file, so the file must hold the current editor text,
    // not that of a library file.
    QCOMPARE(fileBytes(PreviewFilePath()), PreviewFileContent(QStringLiteral("<p>外部</p>")));
    QCOMPARE(list->ListIndex(), -1);
    QVERIFY(boxes->boxes().isEmpty());

    // With the launcher now reporting failure, the same click has to name the file that nothing
    // could open.
    launcher.shellSucceeds = false;
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(5, list->viewport()->height() - 3));
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, QPoint(5, list->viewport()->height() - 3));
    QCOMPARE(boxes->prompts(), QStringList{vex::NoOpenerMessage(PreviewFilePath())});
}

void tst_Library::doubleClickPreviewsLocally_data()
{
    QTest::addColumn<bool>("favourites");
    QTest::addRow("effects") << false;
    QTest::addRow("favourites") << true;
}

void tst_Library::doubleClickPreviewsLocally()
{
    QFETCH(bool, favourites);
    // The effects need a category whose files the test knows; the favourites folder was already
    // filled by init.
    if (!favourites)
        showCategory(QStringLiteral("娱乐特效"));
    frm::SSTab1(w)->setCurrentIndex(favourites ? 2 : 1);
    vex::FileListBox *list = favourites ? frm::File1(w) : frm::File2(w);
    // Measured after the page change, so the rectangle belongs to the list as it is shown. The
    // first entry is a.htm or 收藏一.htm.
    const QPoint at = list->visualItemRect(list->item(0)).center();

    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);

    const QString expected = favourites ? QStringLiteral("<p>收藏一.htm</p>") : QStringLiteral("<p>a.htm</p>");
    QCOMPARE(frm::text1(w)->Text(), expected);
    QCOMPARE(fileBytes(PreviewFilePath()), PreviewFileContent(expected));
    // Visibility is asked relative to the main window, so it does not depend on whether the window
    // itself is on screen. The preview takes the editor's place and locks the list it came from.
    QVERIFY(!frm::text1(w)->isVisibleTo(w));
    QVERIFY(frm::Web(w)->isVisibleTo(w));
    QVERIFY(!list->isEnabled());
}

int main(int argc, char **argv)
{
    // Comes before the application object, because Qt WebEngine needs its setup done before one
    // exists.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    // A fixed style keeps control sizes, and so the click positions, from depending on the
    // desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    // Declared after app and therefore destroyed before it, so the windows and the application
    // object held by the fixture are gone while Qt still runs.
    tst_Library test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_library.moc"
