/*
 * Drives the materials tab of a loaded main window through its own controls and checks what the
 * user would see: list, captions, enabled state, message boxes, files on disk and the log of the
 * music player. init() builds a program folder copy and a window for each case or data row, and
 * cleanup() takes both down, so cases may delete or rename library files freely. The helpers at
 * the top choose a kind, select a file by name and squeeze the enabled state into one string.
 * Scripted boxes, their queued answers and modal runners have to be in place before the click that
 * needs them, because the handlers ask while the click is still being processed.
 */
#include "tests/main/loadedmainwindow.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/materials/browser2.h"
#include "main/window/materialstab.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// Both paths are relative to the program folder. Pass them through m.file() to get the absolute
// path inside the copy made for the current case.
const QString kMusic = QStringLiteral("song/音乐素材");
const QString kPictures = QStringLiteral("动画图片/用户自添图片");

// The enabled state of the tab's controls as one line, in the order
// Combo2 File3 试听 刷新 改名 删除 导入 导出: "1" on, "0" off.
QString tabState(const frmTest *w)
{
    // Example: "11010010" is the idle tab with nothing selected, where Combo2, File3, 刷新 and 导入
    // are on and the four buttons that need a file or a running audition are off. Qt also reports
    // a control as disabled when a parent is, so a locked frame would show as "0" too.
    QString s;
    for (const QWidget *c : std::initializer_list<const QWidget *>{frm::Combo2(w), frm::File3(w), frm::Command5(w), frm::Command6(w),
                                                                    frm::Command7(w), frm::Command8(w), frm::Command9(w), frm::Command10(w)})
        s += c->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QString selectedMaterial(const frmTest *w) { return w->materialsTab()->selectedMaterial(); }

// Index 0 is music and 1 is pictures. Qt emits activated() only for a choice made by the user, not
// for setCurrentIndex(), so the signal is sent by hand to reach a handler connected to it.
void chooseKind(frmTest *w, int index)
{
    frm::Combo2(w)->setCurrentIndex(index);
    Q_EMIT frm::Combo2(w)->activated(index);
}

// Compares whole names, case included, and returns the first match. The -1 for a missing name
// equals the ListIndex() of a list with no selection, so check the row before using it to select.
int rowOf(const vex::FileListBox *list, const QString &name)
{
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == name)
            return i;
    return -1;
}

void select(frmTest *w, const QString &name)
{
    const int row = rowOf(frm::File3(w), name);
    // A failed check here leaves only this helper. The calling case is marked as failed but runs
    // on with the old selection, so look at this message first when later checks fail as well.
    QVERIFY2(row >= 0, qPrintable(name));
    frm::File3(w)->setListIndex(row);
}

} // namespace

// Each private slot is a case that Qt Test finds by name, and a slot ending in _data feeds rows to
// the case of the same name.
class tst_Materials : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m.load()); }
    void cleanup()
    {
        // The viewer is reached through the tab, so it has to go before unload() deletes the
        // window. The guard covers a load() that failed before it set w; deleting a null viewer,
        // when no preview was opened, does nothing.
        if (m.w)
            delete m.w->materialsTab()->pictureViewer();
        m.unload();
    }

    void startsInMusicIdleWithTheMusicFolderListed();
    void choosingAKindListsItsFolderAndCaptionsTheButton_data();
    void choosingAKindListsItsFolderAndCaptionsTheButton();
    void choosingAKindWhoseFolderIsMissingWarns();
    void selectingFillsNameAndPathAndEnablesTheButtons();
    void auditionLocksTheTabAndStopUnlocksIt();
    void doubleClickAuditionsMusic();
    void previewShowsThePictureInTheViewer();
    void viewerThatCannotShowReportsIt();
    void refreshRereadsTheListWithNothingSelected();
    void musicRenameAddsMidOrRefusesBadNames_data();
    void musicRenameAddsMidOrRefusesBadNames();
    void pictureRenameOpensItsDialog();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteOfAFileAlreadyGoneWarns();
    void importAndExportOpenTheKindsDialog_data();
    void importAndExportOpenTheKindsDialog();

private:
    // One object serves the whole run, but load() and unload() renew its folder and window around
    // every case and every data row.
    LoadedMainWindow m;
};

void tst_Materials::startsInMusicIdleWithTheMusicFolderListed()
{
    frmTest *w = m.w;
    QCOMPARE(frm::Combo2(w)->currentText(), QStringLiteral("音乐素材"));
    QCOMPARE(frm::Dir3(w)->Path(), m.file(kMusic));
    QCOMPARE(frm::File3(w)->Path(), m.file(kMusic));
    // The three files come with the program folder copy. load() makes sure the folder exists but
    // puts nothing in it.
    QCOMPARE(frm::File3(w)->ListCount(), 3);
    QCOMPARE(frm::Command5(w)->text(), QStringLiteral("试听"));
    QCOMPARE(tabState(w), QStringLiteral("11010010"));
    QCOMPARE(frm::Command5(w)->toolTip(), QStringLiteral("将选中的项目打开，试听音乐时可能速度有点慢。"));
    QCOMPARE(frm::Command9(w)->toolTip(), QStringLiteral("从外部的导入"));
}

void tst_Materials::choosingAKindListsItsFolderAndCaptionsTheButton_data()
{
    // The counts are the files each folder holds in the program folder copy, so adding or removing
    // a sample file there means changing them here and in the cases that expect 3 or 5 files.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("count");
    QTest::addRow("pictures") << 1 << kPictures << "预览" << 4;
    QTest::addRow("music") << 0 << kMusic << "试听" << 3;
}

void tst_Materials::choosingAKindListsItsFolderAndCaptionsTheButton()
{
    QFETCH(int, index);
    QFETCH(QString, folder);
    QFETCH(QString, caption);
    QFETCH(int, count);
    frmTest *w = m.w;
    // Start from the other kind with a file selected.
    chooseKind(w, 1 - index);
    frm::File3(w)->setListIndex(0);
    // This is an absolute path in the other kind's folder. After the switch the tab still returns
    // it although the new list has no selection, so the enabled state of the buttons, not this
    // path, tells whether a file is selected.
    const QString before = selectedMaterial(w);
    QVERIFY(!before.isEmpty());
    m.operationSounds()->clearLog();

    chooseKind(w, index);
    QCOMPARE(frm::File3(w)->Path(), m.file(folder));
    QCOMPARE(frm::File3(w)->ListCount(), count);
    QCOMPARE(frm::Command5(w)->text(), caption);
    QCOMPARE(tabState(w), QStringLiteral("11010010"));
    QCOMPARE(frm::Frame1(w)->title(), QStringLiteral("      本类共收藏了%1个素材！").arg(count));
    QCOMPARE(selectedMaterial(w), before); // until the next selection
    QCOMPARE(m.operationSounds()->openedFile(), m.file(QStringLiteral("动画图片/ico/1/6.wav")));
}

void tst_Materials::choosingAKindWhoseFolderIsMissingWarns()
{
    // The removal has to follow load(), which creates this folder if it is missing.
    QVERIFY(QDir(m.file(kPictures)).removeRecursively());
    vex::ScriptedBoxes boxes;
    chooseKind(m.w, 1);
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].prompt, QStringLiteral("没有找到！"));
    QCOMPARE(boxes.boxes()[0].buttons, int(vex::vbOKOnly));
    QCOMPARE(boxes.boxes()[0].icon, int(vex::vbExclamation));
    // A refused switch leaves the list on the folder it showed before, so the files on view still
    // exist.
    QCOMPARE(frm::File3(m.w)->Path(), m.file(kMusic));
}

void tst_Materials::selectingFillsNameAndPathAndEnablesTheButtons()
{
    frmTest *w = m.w;
    m.operationSounds()->clearLog();
    // Selecting switches on the four buttons that were off, which turns "11010010" into
    // "11111111". The count in the frame title stays at 3, as it describes the folder and not the
    // selection.
    select(w, QStringLiteral("卡农.mid"));
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("卡农.mid"));
    QCOMPARE(selectedMaterial(w), m.file(kMusic + QStringLiteral("/卡农.mid")));
    QCOMPARE(tabState(w), QStringLiteral("11111111"));
    QCOMPARE(frm::Frame1(w)->title(), QStringLiteral("      本类共收藏了3个素材！"));
    QVERIFY(m.operationSounds()->commandLog().isEmpty()); // selecting plays nothing
}

void tst_Materials::auditionLocksTheTabAndStopUnlocksIt()
{
    frmTest *w = m.w;
    select(w, QStringLiteral("小步舞曲.mid"));
    const QString path = m.file(kMusic + QStringLiteral("/小步舞曲.mid"));

    QTest::mouseClick(frm::Command5(w), Qt::LeftButton);
    // The whole log can be compared because load() cleared it after the start sounds. Close comes
    // first even though no audition ran before in this case.
    QCOMPARE(m.music()->commandLog(), QStringList({"Close", "Open", "Play"}));
    QCOMPARE(m.music()->openedFile(), path);
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    QCOMPARE(frm::Command5(w)->text(), QStringLiteral("停止"));
    QCOMPARE(frm::Command5(w)->toolTip(), QStringLiteral("停止正在试听的音乐"));
    // While the music plays only Command5 stays on, now as the stop button. The user can't rename,
    // delete or switch away from the file until it is stopped.
    QCOMPARE(tabState(w), QStringLiteral("00100000"));
    QCOMPARE(selectedMaterial(w), path);

    QTest::mouseClick(frm::Command5(w), Qt::LeftButton);
    QCOMPARE(m.music()->commandLog().last(), QStringLiteral("Stop"));
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Stopped);
    QCOMPARE(m.music()->openedFile(), path); // stays open in the player
    QCOMPARE(frm::Command5(w)->text(), QStringLiteral("试听"));
    QCOMPARE(frm::Command5(w)->toolTip(), QStringLiteral("试听的音乐"));
    // All eight are on again, not just the four of the idle state, because the selection outlives
    // the audition.
    QCOMPARE(tabState(w), QStringLiteral("11111111"));
}

void tst_Materials::doubleClickAuditionsMusic()
{
    frmTest *w = m.w;
    const int row = rowOf(frm::File3(w), QStringLiteral("伦敦桥.mid"));
    QVERIFY(row >= 0);
    // The viewport receives the mouse events of an item view and visualItemRect() gives viewport
    // coordinates, so the click must go there and not to the list widget itself.
    const QPoint at = frm::File3(w)->visualItemRect(frm::File3(w)->item(row)).center();
    // No select() comes first: the double click alone has to lead to the audition of the row under
    // the pointer.
    QTest::mouseDClick(frm::File3(w)->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m.music()->openedFile(), m.file(kMusic + QStringLiteral("/伦敦桥.mid")));
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    QCOMPARE(frm::Command5(w)->text(), QStringLiteral("停止"));
}

void tst_Materials::previewShowsThePictureInTheViewer()
{
    frmTest *w = m.w;
    chooseKind(w, 1);
    const int row = rowOf(frm::File3(w), QStringLiteral("日落.bmp"));
    QVERIFY(row >= 0);
    const QPoint at = frm::File3(w)->visualItemRect(frm::File3(w)->item(row)).center();
    vex::ScriptedBoxes boxes;
    QTest::mouseDClick(frm::File3(w)->viewport(), Qt::LeftButton, {}, at);

    QVERIFY(w->materialsTab()->pictureViewer());
    // The page loads asynchronously, so this keeps the event loop running until the address
    // matches or the wait times out. A plain QCOMPARE could look too early.
    QTRY_COMPARE(w->materialsTab()->pictureViewer()->Web->LocationURL(),
                 QUrl::fromLocalFile(m.file(kPictures + QStringLiteral("/日落.bmp"))).toString());
    QCOMPARE(frm::Command5(w)->text(), QStringLiteral("预览"));
    // Unlike an audition, a preview locks nothing: the caption stays and every control remains
    // usable while the viewer is open.
    QCOMPARE(tabState(w), QStringLiteral("11111111"));
    QCOMPARE(m.music()->commandLog(), QStringList()); // the music is left alone
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_Materials::viewerThatCannotShowReportsIt()
{
    frmTest *w = m.w;
    // A page among the pictures that ends the viewer's browser.
    QVERIFY(LoadedMainWindow::write(m.file(kPictures + QStringLiteral("/再见.html")),
                                    "<script>setTimeout(function(){ window.close(); }, 10);</script>"));
    chooseKind(w, 1);
    {
        // These boxes cover the first preview alone, which must report nothing. The block ends
        // them before the second set starts, so the count of 1 below belongs to the second
        // preview.
        vex::ScriptedBoxes quiet;
        select(w, QStringLiteral("再见.html"));
        QTest::mouseClick(frm::Command5(w), Qt::LeftButton);
        QVERIFY(w->materialsTab()->pictureViewer());
        // Waiting here is essential. Without it the second preview could reach the browser before
        // it has closed, and no message would appear.
        QTRY_VERIFY(w->materialsTab()->pictureViewer()->Web->isClosed());
        QVERIFY(quiet.boxes().isEmpty());
    }
    select(w, QStringLiteral("小花.gif"));
    vex::ScriptedBoxes boxes;
    QTest::mouseClick(frm::Command5(w), Qt::LeftButton);
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].prompt, QStringLiteral("这个格式的音乐无法试听！"));
    QCOMPARE(boxes.boxes()[0].buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes.boxes()[0].icon, int(vex::vbCritical));
}

void tst_Materials::refreshRereadsTheListWithNothingSelected()
{
    frmTest *w = m.w;
    chooseKind(w, 1);
    select(w, QStringLiteral("小花.gif"));
    // Written after chooseKind() listed the four pictures, so the count of 5 below shows that the
    // folder was read again.
    QVERIFY(LoadedMainWindow::write(m.file(kPictures + QStringLiteral("/新图.gif")), "GIF89a"));
    // Choosing the kind played a sound too. Clearing the log here lets the last check count
    // exactly one Play for the refresh itself.
    m.operationSounds()->clearLog();

    QTest::mouseClick(frm::Command6(w), Qt::LeftButton);
    QCOMPARE(frm::File3(w)->ListCount(), 5);
    QVERIFY(rowOf(frm::File3(w), QStringLiteral("新图.gif")) >= 0);
    QCOMPARE(frm::File3(w)->ListIndex(), -1);
    QCOMPARE(frm::File3(w)->Path(), m.file(kPictures));
    QCOMPARE(frm::Command5(w)->text(), QStringLiteral("预览"));
    QCOMPARE(tabState(w), QStringLiteral("11010010"));
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("谢谢使用Vexaly"));
    QCOMPARE(m.operationSounds()->commandLog().count(QStringLiteral("Play")), 1);
}

void tst_Materials::musicRenameAddsMidOrRefusesBadNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("renamedTo"); // empty: the file keeps its name
    QTest::addColumn<QString>("message");   // empty: no message

    const QString invalid = QStringLiteral("音乐名称为空或不合法！（文件名中不能有“\\ / : ? “ < > |）");
    // The extension is always appended to what was typed, never compared with what is there: 新歌
    // gives 新歌.mid, and the unchanged 伦敦桥.mid gives 伦敦桥.mid.mid.
    QTest::addRow("typed name gets .mid") << "伦敦桥.mid" << false << "新歌" << "新歌.mid" << "";
    QTest::addRow("prefilled name unchanged") << "伦敦桥.mid" << false << "伦敦桥.mid" << "伦敦桥.mid.mid" << "";
    // Only the name changes. The case compares the bytes afterwards, so the content is expected to
    // stay as it was, whatever the old extension.
    QTest::addRow("avi becomes mid") << "片头.avi" << false << "片头" << "片头.mid" << "";
    QTest::addRow("blanks kept") << "卡农.mid" << false << " 卡 农 " << " 卡 农 .mid" << "";
    QTest::addRow("empty") << "卡农.mid" << false << "" << "" << "文件名不能为空";
    QTest::addRow("cancelled") << "卡农.mid" << true << "" << "" << "文件名不能为空";
    // 卡农 becomes 卡农.mid, which is already in the folder. The rename must be refused rather than
    // replace that file.
    QTest::addRow("existing name") << "伦敦桥.mid" << false << "卡农" << "" << invalid;
    QTest::addRow("hidden by a leading dot") << "卡农.mid" << false << ".x" << "" << invalid;
    // From song/音乐素材 two steps up is the program folder itself, so this name would put 逃出.mid
    // there. The top-level listing taken by the case exists to catch that.
    QTest::addRow("climbing out") << "伦敦桥.mid" << false << "../../逃出" << "" << invalid;
    QTest::addRow("into a subfolder") << "伦敦桥.mid" << false << "子/歌" << "" << invalid;
    QTest::addRow("backslash") << "伦敦桥.mid" << false << "a\\b" << "" << invalid;
    QTest::addRow("question mark") << "伦敦桥.mid" << false << "谁?" << "" << invalid;
    QTest::addRow("control character") << "伦敦桥.mid" << false << "a\nb" << "" << invalid;
}

void tst_Materials::musicRenameAddsMidOrRefusesBadNames()
{
    QFETCH(QString, source);
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, renamedTo);
    QFETCH(QString, message);
    frmTest *w = m.w;
    const QString folder = m.file(kMusic);
    // The avi of one row is not in the folder copy, so it is written here. The click on 刷新 brings
    // it into the list, where select() can find it.
    if (!QFile::exists(folder + QLatin1Char('/') + source)) {
        QVERIFY(LoadedMainWindow::write(folder + QLatin1Char('/') + source, "RIFF avi"));
        QTest::mouseClick(frm::Command6(w), Qt::LeftButton);
    }
    // Taken after the extra file is written, so that the file counts as present before the rename.
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
    QMap<QString, QByteArray> bytes;
    for (const QString &f : before)
        bytes[f] = LoadedMainWindow::contents(folder + QLatin1Char('/') + f);
    const QStringList appBefore = QDir(m.file(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Has to come after the refresh above, which drops the selection.
    select(w, source);

    vex::ScriptedBoxes boxes;
    // No value means that the input box was cancelled, while an empty string is a confirmed empty
    // answer. The "cancelled" and "empty" rows expect the same message for both.
    if (cancel)
        boxes.queueInput(std::nullopt);
    else
        boxes.queueInput(typed);
    QTest::mouseClick(frm::Command7(w), Qt::LeftButton);

    QVERIFY(!boxes.boxes().isEmpty());
    QCOMPARE(boxes.boxes()[0].kind, vex::RecordedBox::Input);
    QCOMPARE(boxes.boxes()[0].prompt, QStringLiteral("请输入新名称："));
    QCOMPARE(boxes.boxes()[0].defaultText, source);
    const QStringList after = QDir(folder).entryList(QDir::Files, QDir::Name);
    if (renamedTo.isEmpty()) {
        // The first box is the input itself and the second is the refusal. A silent refusal or a
        // second question would change the count.
        QCOMPARE(boxes.boxes().size(), 2);
        QCOMPARE(boxes.boxes()[1].prompt, message);
        if (message == QStringLiteral("文件名不能为空")) {
            QCOMPARE(boxes.boxes()[1].buttons | boxes.boxes()[1].icon, int(vex::vbOKOnly | vex::vbExclamation));
        } else {
            QCOMPARE(boxes.boxes()[1].buttons | boxes.boxes()[1].icon, int(vex::vbOKCancel | vex::vbCritical));
        }
        // Names alone would not reveal an overwritten file, so the bytes of every file are
        // compared as well. This matters most for the "existing name" row.
        QCOMPARE(after, before);
        for (const QString &f : before)
            QCOMPARE(LoadedMainWindow::contents(folder + QLatin1Char('/') + f), bytes[f]);
        QCOMPARE(QDir(m.file(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), appBefore);
        QCOMPARE(frm::File3(w)->ListIndex(), rowOf(frm::File3(w), source)); // nothing refreshed
    } else {
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY(!after.contains(source));
        QVERIFY(after.contains(renamedTo));
        // An equal count shows that the rename neither left a copy behind nor swallowed another
        // file.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(LoadedMainWindow::contents(folder + QLatin1Char('/') + renamedTo), bytes[source]);
        QVERIFY(rowOf(frm::File3(w), renamedTo) >= 0); // the list was re-read
        QCOMPARE(frm::File3(w)->ListIndex(), -1);
        QCOMPARE(frm::Text5(w)->text(), QStringLiteral("谢谢使用Vexaly"));
        QCOMPARE(tabState(w), QStringLiteral("11010010"));
    }
}

void tst_Materials::pictureRenameOpensItsDialog()
{
    frmTest *w = m.w;
    int shown = 0;
    std::optional<vex::test::ModalRunner> runner;
    // The runner is handed each modal dialog that opens, and only Form5 is counted. The counter is
    // captured by reference and declared first, so it outlives the runner.
    runner.emplace([&shown](QDialog *d) {
        if (d->objectName() == QStringLiteral("Form5"))
            ++shown;
    });
    chooseKind(w, 1);
    select(w, QStringLiteral("小花.gif"));
    vex::ScriptedBoxes boxes;
    QTest::mouseClick(frm::Command7(w), Qt::LeftButton);
    runner.reset();
    QCOMPARE(shown, 1);
    QVERIFY(boxes.boxes().isEmpty()); // no input box of the music rename
    // The callback only looks at the dialog and enters no new name, so the file must still be
    // there.
    QVERIFY(QFile::exists(m.file(kPictures + QStringLiteral("/小花.gif"))));
}

void tst_Materials::deleteAsksFirst_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addRow("music, OK") << 0 << "卡农.mid" << int(vex::vbOK);
    QTest::addRow("music, Cancel") << 0 << "卡农.mid" << int(vex::vbCancel);
    QTest::addRow("picture, OK") << 1 << "蓝天白云.jpg" << int(vex::vbOK);
    QTest::addRow("picture, Cancel") << 1 << "蓝天白云.jpg" << int(vex::vbCancel);
}

void tst_Materials::deleteAsksFirst()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, answer);
    frmTest *w = m.w;
    chooseKind(w, kind);
    const int count = frm::File3(w)->ListCount();
    select(w, name);
    // Read before the click, because the deletion clears the selection and the path is needed
    // afterwards to check the disk.
    const QString path = selectedMaterial(w);
    // Selecting put the file name into this field. A marker text makes sure the thank-you line
    // expected below was written by the delete handler, for OK and Cancel alike.
    frm::Text5(w)->setText(QStringLiteral("banner"));

    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(answer);
    QTest::mouseClick(frm::Command8(w), Qt::LeftButton);

    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].prompt, QStringLiteral("你真的要删除【%1】吗？").arg(name));
    QCOMPARE(boxes.boxes()[0].buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes.boxes()[0].icon, int(vex::vbQuestion));
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("谢谢使用Vexaly"));
    // OK removes the file, shortens the list by one and returns the tab to its idle state. Cancel
    // must leave the file, the list and the selection untouched.
    if (answer == vex::vbOK) {
        QVERIFY(!QFile::exists(path));
        QCOMPARE(frm::File3(w)->ListCount(), count - 1);
        QCOMPARE(frm::File3(w)->ListIndex(), -1);
        QCOMPARE(tabState(w), QStringLiteral("11010010"));
    } else {
        QVERIFY(QFile::exists(path));
        QCOMPARE(frm::File3(w)->ListCount(), count);
        QCOMPARE(frm::File3(w)->ListIndex(), rowOf(frm::File3(w), name));
        QCOMPARE(tabState(w), QStringLiteral("11111111"));
    }
}

void tst_Materials::deleteOfAFileAlreadyGoneWarns()
{
    frmTest *w = m.w;
    select(w, QStringLiteral("卡农.mid"));
    // The list still shows the name although the file is gone. The handler therefore asks its
    // question as usual and fails only when it deletes, which gives two boxes.
    QVERIFY(QFile::remove(selectedMaterial(w)));
    frm::Text5(w)->setText(QStringLiteral("banner"));
    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(vex::vbOK);
    QTest::mouseClick(frm::Command8(w), Qt::LeftButton);
    QCOMPARE(boxes.boxes().size(), 2);
    QCOMPARE(boxes.boxes()[1].prompt, QStringLiteral("无法删除"));
    QCOMPARE(boxes.boxes()[1].buttons | boxes.boxes()[1].icon, int(vex::vbOKOnly | vex::vbExclamation));
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("banner")); // the handler ended there
}

void tst_Materials::importAndExportOpenTheKindsDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("dialog");
    // Each pairing of kind and direction has a dialog of its own, named here by its object name.
    QTest::addRow("import music") << 0 << true << "Form12";
    QTest::addRow("import pictures") << 1 << true << "Form10";
    QTest::addRow("export music") << 0 << false << "Form3";
    QTest::addRow("export a picture") << 1 << false << "Form8";
}

void tst_Materials::importAndExportOpenTheKindsDialog()
{
    QFETCH(int, kind);
    QFETCH(bool, import);
    QFETCH(QString, dialog);
    frmTest *w = m.w;
    QStringList shown;
    // The window sound comes first, then the dialog.
    std::optional<vex::test::ModalRunner> runner;
    // Runs while the dialog is open and notes which sound file was opened last, for example
    // "Form12:5.wav". One string thus proves both the right dialog and that its sound came before
    // it.
    runner.emplace([&shown, this](QDialog *d) {
        shown << d->objectName() + QLatin1Char(':') + QFileInfo(m.operationSounds()->openedFile()).fileName();
    });
    chooseKind(w, kind);
    // 导出 is off until a file is selected, and a click on a disabled button does nothing. 导入 would
    // work without this.
    frm::File3(w)->setListIndex(0);
    QTest::mouseClick(import ? frm::Command9(w) : frm::Command10(w), Qt::LeftButton);
    runner.reset();
    QCOMPARE(shown, QStringList{dialog + QStringLiteral(":5.wav")});
}

// A main of its own is needed because Qt WebEngine has to be set up before the application object
// exists. The fixed style keeps the widgets alike on every desktop, and the test object is
// declared after the application so that it is destroyed first.
int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_Materials test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_materials.moc"
