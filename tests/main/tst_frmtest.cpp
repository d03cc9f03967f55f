/*
 * Follows the main window from construction through loading, editing and undo to closing, with one
 * fixture shared by the tests. Settings are restored before each test and the window is unloaded
 * after it. Loading reads the settings, so a test that needs a certain start stores its values
 * first and calls load() afterwards; tests of the plain construction take m.window() without
 * loading. Message boxes are replaced by scripted ones, whose answers must be queued before the
 * action that asks.
 */
#include "frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/viewer/browser.h"
#include "main/sounds/form6.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using vex::twipsRect;

namespace {

// The menu tree as text: one line per title, its items as name=caption
// [shortcut], separators as name=-.
QString menuTree(const frmTest *w)
{
    // Gives one string for the whole menu bar, so that a single comparison covers order, names,
    // captions and shortcuts. Only one level is walked: the items of a nested submenu would not
    // appear.
    QStringList lines;
    for (QAction *t : frm::MenuBar(w)->actions()) {
        QStringList items;
        // The menu is used without a null check, so each action on the bar must carry one.
        for (QAction *a : t->menu()->actions()) {
            QString s = a->objectName() + QLatin1Char('=') + (a->isSeparator() ? QStringLiteral("-") : a->text());
            // Items without a shortcut get no trailing blank. toString() uses Qt's portable form,
            // so "Ctrl+N" reads the same on each platform and in each language.
            if (!a->shortcut().isEmpty())
                s += QLatin1Char(' ') + a->shortcut().toString();
            items << s;
        }
        lines << t->objectName() + QLatin1Char('=') + t->text() + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class tst_frmTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m.setUp()); }
    void init() { m.restoreSettings(); }
    // Runs after a failed test too, so a test that returned early from a QVERIFY leaves no window
    // behind for the next.
    void cleanup() { m.unloadWindow(); }

    void everyControlIsThereByName_data();
    void everyControlIsThereByName();
    void controlsStandWhereDrawn_data();
    void controlsStandWhereDrawn();
    void menuTreeHoldsEveryItemWithItsShortcut();
    void everyMenuItemIsAlsoTheWindowsAction();

    void loadingShowsTheWindowAndGrantsTheSearchPermit();
    void loadingRunsSplashBeforeAndRecoveryAfterShowing();
    void loadingLeavesTheWebEngineAlone();
    void storedPlaceDocksOrHidesTheEffectBar_data();
    void storedPlaceDocksOrHidesTheEffectBar();
    void autoBackupItemIsTickedAsStored_data();
    void autoBackupItemIsTickedAsStored();
    void windowAnimationTimersRunOnlyWhenSwitchedOn_data();
    void windowAnimationTimersRunOnlyWhenSwitchedOn();
    void firstSongPlaysAtStartOnlyWhenWanted_data();
    void firstSongPlaysAtStartOnlyWhenWanted();
    void loadingCompletesWithValuesThatAreNoNumbers();
    void screensBelow768PixelsMaximiseTheWindow_data();
    void screensBelow768PixelsMaximiseTheWindow();

    void closingWithCancelChangesNothing();
    void cleanCloseWritesTheFlagsAndEnds();
    void exitMenuAsksToo();

    void undoAndRedoStartDisabled();
    void undoAndRedoRestoreTextAndSelectionOfEachChange_data();
    void undoAndRedoRestoreTextAndSelectionOfEachChange();
    void newChangeAfterUndoDisablesRedo();
    void undoAndRedoByTheirShortcutsWithTheMenuBarHidden();
    void ctrlOnlyKeysNeverReachTheEditor();
    void ctrlWithShiftStillReachesTheEditor();
    void rightClickOpensTheEditMenu();
    void typingSoundPlaysOnEveryChange();

private:
    // Loads the window and returns it. A second call in the same test yields the same window and
    // adds nothing to the undo stack.
    frmTest *load() { return m.loadWindow(); }
    FrmTestFixture m;
};

void tst_frmTest::everyControlIsThereByName_data()
{
    QTest::addColumn<QString>("name");
    const char *names[] = {
        "Frame1", "Command31", "Command2", "Command4", "Command1", "Command21", "Command3", "Text5",
        "Picture7", "Picture3", "Picture1", "Picture9", "ProgressBar1", "Timer1",
        "Frame6", "Command30", "PicCloseTab", "SSTab1", "Frame2", "Frame4", "Frame5",
        "Combo1", "File2", "Command25", "Command12", "Command24", "Command23", "Command26", "Command22",
        "File1", "Command15", "Command16", "Command18", "Command17", "Command19", "Command20",
        "Combo2", "File3", "Command5", "Command6", "Command7", "Command8", "Command9", "Command10",
        "Image1", "Image2", "Image3", "Image4", "Label2", "Label1",
        "Toolbar1", "asPopup2", "asPopup3", "asPopup10", "cmdUndo", "cmdRedo", "asPopup4", "asPopup5",
        "asPopup6", "asPopup7", "asPopup8", "asPopup11", "asPopup12", "Frame3", "Combo3",
        "Frame8", "Command14", "Command11", "Command13", "Combo4", "Command27", "Command29", "Command28",
        "text1", "Web", "Dir2", "Dir1", "Dir3",
        "PicCaption", "PicBorder", "Timer2", "Timer3",
    };
    // Each name becomes a row of its own, so one missing control is reported by name and the
    // others are still checked.
    for (const char *n : names)
        QTest::newRow(n) << QString::fromLatin1(n);
}

void tst_frmTest::everyControlIsThereByName()
{
    QFETCH(QString, name);
    // Searches for QObject and not QWidget because the list also holds timers; findChild looks
    // through all levels, so the nesting of the frames does not matter.
    QVERIFY(m.window()->findChild<QObject *>(name));
}

void tst_frmTest::controlsStandWhereDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    // Places are in twips, 1440 to the inch, and relative to each control's parent. Command22 and
    // Command10 share the rectangle 840, 4920, 615, 375, which by itself does not mean that they
    // overlap.
    QTest::addRow("operation bar") << "Frame1" << twipsRect(0, 7080, 11895, 735) << "";
    QTest::addRow("本地预览") << "Command4" << twipsRect(2520, 240, 1095, 375) << "本地预览";
    QTest::addRow("HTML代码") << "Command2" << twipsRect(1320, 240, 1095, 375) << "HTML代码";
    QTest::addRow("外部预览") << "Command1" << twipsRect(3720, 240, 1095, 375) << "外部预览";
    QTest::addRow("全屏预览") << "Command21" << twipsRect(4920, 240, 1095, 375) << "全屏预览";
    QTest::addRow("effect bar") << "Frame6" << twipsRect(0, 0, 1650, 7815) << "";
    QTest::addRow("toolbar") << "Toolbar1" << twipsRect(1680, -120, 10215, 705) << "";
    QTest::addRow("undo button") << "cmdUndo" << twipsRect(1680, 120, 495, 555) << "撤消";
    QTest::addRow("help button") << "asPopup12" << twipsRect(6480, 120, 495, 555) << "帮助";
    QTest::addRow("editor") << "text1" << twipsRect(1680, 600, 10215, 6495) << "";
    QTest::addRow("browser") << "Web" << twipsRect(1680, 600, 10185, 6495) << "";
    QTest::addRow("effect list") << "File2" << twipsRect(0, 600, 1605, 3150) << "";
    QTest::addRow("查找") << "Command22" << twipsRect(840, 4920, 615, 375) << "查找";
    QTest::addRow("favourites list") << "File1" << twipsRect(0, 240, 1605, 3510) << "";
    QTest::addRow("导出") << "Command10" << twipsRect(840, 4920, 615, 375) << "导出";
}

void tst_frmTest::controlsStandWhereDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    auto *w = m.window()->findChild<QWidget *>(name);
    QVERIFY(w);
    // Measured before loading, as loading moves the bars and the editor to suit the stored place
    // of the effect bar.
    QCOMPARE(w->geometry(), place);
    // The caption counts only for buttons; other widgets are judged by their place alone.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(b->text(), caption);
}

void tst_frmTest::menuTreeHoldsEveryItemWithItsShortcut()
{
    // Compared character by character, separators and their names included, so adding, moving or
    // renaming an item means changing this text too.
    const QString expected = QStringLiteral(
        "dsfsd=文件(&F): meunKbwy=新建 Ctrl+N, meunOpen=打开 Ctrl+O, menuSave=保存 Ctrl+S, menuSaveAs=另存为 Ctrl+G, "
        "menuF1=-, menuSctx=生成新特效 ..., meundrzdbf=导入自动备份的文本, menuwj2=-, menuExit=退出 Ctrl+B\n"
        "meunBanji=编辑(&E): mnuUndo=撤消 Ctrl+Z, mnuRedo=恢复 Ctrl+Y, munbj6=-, menucut=剪切 Ctrl+E, "
        "menucopy=复制 Ctrl+C, menuZhante=粘贴 Ctrl+V, meunDelelt=删除 Ctrl+D, meunB1=-, menuall=全部选定 Ctrl+A, "
        "menuwbyl=全部复制 Ctrl+T, menuallclear=全部删除 Ctrl+W, menuB2=-, menuFind=编辑 ... Ctrl+F, menuhuatu=粘贴控制板 Ctrl+I\n"
        "menuChakan=查看(&C): menuTXl=特效栏 Ctrl+F12, menuCaozuolan=操作栏 Ctrl+F9, menuCK1=-, "
        "menuIEwbyl=外部预览（IE） Ctrl+F8, menuAllqpyl=全屏预览 Ctrl+F7\n"
        "munYinyue=音乐(&M): munyy1=背景音乐1, munyy2=背景音乐2, munyy3=背景音乐3, munyy4=背景音乐4, munyy5=背景音乐5, "
        "munyy6=背景音乐6, munyy7=背景音乐7, munyy8=背景音乐8, menM3=-, menuZxuan=自选歌曲, munyyStop=背景音乐停止 F8\n"
        "meunSetsystem=设置(&S): menuchuangtidonghaun=窗体动画, menuZDBF=自动备份, menuZDBF1=-, menuSet=设置选项 ... F7, "
        "menuGrzl=个人资料 ... F11\n"
        "menuTjwbtx=工具(&T): meunSsxzs=搜索助手 ..., menuT2=-, menussss=颜色配制 ... F9, menuJSQ=屏幕取色 ..., menuT1=-, "
        "menuXQ=Moravine, menuWjsb=文本转换器\n"
        "menuHelp=帮助(&H): menuIeyulan=特效教程 F5, menuHelpZX=帮助中心 F12, menuh2=-, menuAbout=关于 F1");
    QCOMPARE(menuTree(m.window()), expected);
}

void tst_frmTest::everyMenuItemIsAlsoTheWindowsAction()
{
    frmTest *w = m.window();
    for (QAction *t : frm::MenuBar(w)->actions())
        for (QAction *a : t->menu()->actions())
            if (!a->isSeparator())
                QVERIFY2(w->actions().contains(a), qPrintable(a->objectName()));
}

void tst_frmTest::loadingShowsTheWindowAndGrantsTheSearchPermit()
{
    // Set up before loading, so that a box raised on the way would be recorded; the test later
    // demands that there was none.
    vex::ScriptedBoxes boxes;
    frmTest *w = load();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vexaly 7.26"));
    QVERIFY(frm::menuTXl(w)->isChecked());
    QVERIFY(frm::menuCaozuolan(w)->isChecked());
    QVERIFY(frm::Command3(w)->isEnabled());
    QCOMPARE(frm::Combo1(w)->currentText(), QStringLiteral("最新特效"));
    QCOMPARE(frm::Combo2(w)->currentText(), QStringLiteral("音乐素材"));
    QCOMPARE(frm::Combo3(w)->currentText(), QStringLiteral("插入HTML标记"));
    QCOMPARE(frm::Dir2(w)->Path(), vex::AppFile(QStringLiteral("html/最新/4.0")));
    QCOMPARE(frm::File2(w)->Path(), frm::Dir2(w)->Path());
    QCOMPARE(frm::File1(w)->Path(), vex::AppFile(QStringLiteral("html/用户自添加")));
    QVERIFY(frm::File1(w)->ListCount() > 0);
    QCOMPARE(frm::Text5(w)->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(frm::Timer3(w)->interval() == 60000);
    // The one entry is the baseline. Undo needs a second entry to step back from, so a count of 1
    // means that there is nothing to undo.
    QCOMPARE(w->undoStacks().undoCount(), 1);
    QVERIFY(w->RecordUndo());
    // Loading stores the permitting value; a confirmed close replaces it with the refusing one, as
    // cleanCloseWritesTheFlagsAndEnds shows.
    QCOMPARE(m.get("自动备份", "pnod"), QString::number(kTassomyPermitting));
    QVERIFY(boxes.boxes().isEmpty());
    // A second call only brings the window forward.
    QCOMPARE(m.loadWindow(), w);
    // Still one entry: loading again must not record a second baseline, which would make undo
    // possible with no change to take back.
    QCOMPARE(w->undoStacks().undoCount(), 1);
}

void tst_frmTest::loadingRunsSplashBeforeAndRecoveryAfterShowing()
{
    QStringList order;
    frmTest *w = m.window();
    // Both signals fire during loading, so they are connected to the window before load() is
    // called. Each handler notes whether the window was visible at that moment, and so the list
    // proves order and visibility together.
    connect(w, &frmTest::loadingStarted, this,
            [&] { order << (m.window()->isVisible() ? "splash-shown" : "splash"); });
    connect(w, &frmTest::firstShown, this, [&] {
        order << (w->isVisible() ? "recovery-shown" : "recovery");
        // The title at this point differs from the "Vexaly 7.26" found after loading, so the final
        // title must be set after firstShown.
        QCOMPARE(w->windowTitle(), QStringLiteral("Vexaly5.88"));
    });
    load();
    QCOMPARE(order, QStringList({"splash", "recovery-shown"}));
}

void tst_frmTest::loadingLeavesTheWebEngineAlone()
{
    frmTest *w = load();
    QVERIFY(!frm::Web(w)->isVisible());
    // A hidden browser is not enough: its view must not exist yet either, so that starting the
    // program does not bring up the web engine.
    QVERIFY(!frm::Web(w)->hasView());
}

void tst_frmTest::storedPlaceDocksOrHidesTheEffectBar_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<int>("barLeft");
    QTest::addColumn<QRect>("editor");
    QTest::addColumn<int>("toolbarLeft");
    QTest::addColumn<int>("toolbarWidth");
    // Numbers are in twips. Docked left, the editor starts at 1680, just behind the bar of 1650,
    // and ends at 1680 + 10215 = 11895. Docked right, editor and toolbar start at 0 and the bar
    // stands at 10250. Hidden, the toolbar takes the full 11895, and the bar is still expected at
    // 0 although nobody sees it.
    QTest::addRow("docked left") << "0" << true << 0 << twipsRect(1680, 600, 10215, 6495) << 1680 << 10215;
    QTest::addRow("docked right") << "1" << true << 10250 << twipsRect(0, 600, 10260, 6495) << 0 << 10215;
    QTest::addRow("hidden") << "2" << false << 0 << twipsRect(0, 600, 11805, 6495) << 0 << 11895;
}

void tst_frmTest::storedPlaceDocksOrHidesTheEffectBar()
{
    QFETCH(QString, value);
    QFETCH(bool, barShown);
    m.set("窗体位置", "特效栏位置", value);
    frmTest *w = load();
    QCOMPARE(frm::Frame6(w)->isVisible(), barShown);
    // The tick in the menu must agree with what is on screen, whichever way the stored value sent
    // the bar.
    QCOMPARE(frm::menuTXl(w)->isChecked(), barShown);
    QFETCH(int, barLeft);
    QCOMPARE(frm::Frame6(w)->x(), vex::twips(barLeft));
    QTEST(frm::text1(w)->geometry(), "editor");
    QFETCH(int, toolbarLeft);
    QFETCH(int, toolbarWidth);
    QCOMPARE(frm::Toolbar1(w)->x(), vex::twips(toolbarLeft));
    QCOMPARE(frm::Toolbar1(w)->width(), vex::twips(toolbarWidth));
}

void tst_frmTest::autoBackupItemIsTickedAsStored_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ticked");
    QTest::addRow("on") << "1" << true;
    QTest::addRow("off") << "0" << false;
}

void tst_frmTest::autoBackupItemIsTickedAsStored()
{
    QFETCH(QString, value);
    m.set("自动备份", "自动备份", value);
    frmTest *w = load();
    QTEST(frm::menuZDBF(w)->isChecked(), "ticked");
    // The interval, in milliseconds, is one minute whether the item is ticked or not; it says
    // nothing about the timer running.
    QVERIFY(frm::Timer3(w)->interval() == 60000);
}

void tst_frmTest::windowAnimationTimersRunOnlyWhenSwitchedOn_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");
    QTest::addRow("on") << "1" << true;
    QTest::addRow("off") << "0" << false;
}

void tst_frmTest::windowAnimationTimersRunOnlyWhenSwitchedOn()
{
    QFETCH(QString, value);
    QFETCH(bool, on);
    m.set("窗体动画", "窗体动画", value);
    frmTest *w = load();
    QCOMPARE(frm::menuchuangtidonghaun(w)->isChecked(), on);
    QCOMPARE(frm::Timer1(w)->isActive(), on);
    QCOMPARE(frm::Timer2(w)->isActive(), on);
    // Both intervals are set in either case, one second and ten seconds; the setting decides only
    // whether the timers are started.
    QCOMPARE(frm::Timer1(w)->interval(), 1000);
    QCOMPARE(frm::Timer2(w)->interval(), 10000);
}

void tst_frmTest::firstSongPlaysAtStartOnlyWhenWanted_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("plays");
    // Here "0" means yes and "1" means no, the reverse of the automatic backup and window
    // animation settings.
    QTest::addRow("wanted") << "0" << true;
    QTest::addRow("not wanted") << "1" << false;
}

void tst_frmTest::firstSongPlaysAtStartOnlyWhenWanted()
{
    QFETCH(QString, value);
    QFETCH(bool, plays);
    m.set("背景音乐", "背景音乐1", value);
    // Dropping the players first makes the log read below begin with this load, which matters
    // because its first three commands are compared.
    m.unloadPlayers();
    load();
    const QStringList log = m.players()->MM1->commandLog();
    if (plays) {
        QCOMPARE(log.mid(0, 3), QStringList({"Close", "Open", "Play"}));
        QCOMPARE(m.players()->MM1->FileName(), vex::AppFile(QStringLiteral("song/y2.mid")));
    } else {
        // Only playing is ruled out; other commands in the log are allowed when the song is not
        // wanted.
        QVERIFY(!log.contains(QStringLiteral("Play")));
    }
}

void tst_frmTest::loadingCompletesWithValuesThatAreNoNumbers()
{
    vex::ScriptedBoxes boxes;
    // Each value that is no number must act like "0": "left" docks the bar at the left, the empty
    // backup value leaves the item unticked and "yes" does not start the animation. The title
    // shows that loading got to its end, as it is set only after the window is first shown.
    m.set("窗体位置", "特效栏位置", QStringLiteral("left"));
    m.set("自动备份", "自动备份", QString());
    m.set("窗体动画", "窗体动画", QStringLiteral("yes"));
    frmTest *w = load();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vexaly 7.26"));
    QCOMPARE(frm::Frame6(w)->x(), 0);
    QVERIFY(frm::Frame6(w)->isVisible());
    QVERIFY(!frm::menuZDBF(w)->isChecked());
    QVERIFY(!frm::Timer1(w)->isActive());
}

void tst_frmTest::screensBelow768PixelsMaximiseTheWindow_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<bool>("maximised");
    QTest::addRow("600 pixels") << 600 << true;
    QTest::addRow("700 pixels") << 700 << true;
    // The limit itself counts as high enough: 768 gives a normal window, lower values a maximised
    // one.
    QTest::addRow("768 pixels") << 768 << false;
}

void tst_frmTest::screensBelow768PixelsMaximiseTheWindow()
{
    QFETCH(int, screenHeight);
    QFETCH(bool, maximised);
    frmTest *w = load();
    // Starting maximised makes the 768 row show that the function takes the state away again
    // before size and place are checked.
    w->setWindowState(Qt::WindowMaximized);
    FitMainWindowToScreen(w, screenHeight);
    QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), maximised);
    if (!maximised) {
        // The window may be up to 10 pixels larger than drawn in each direction, but not smaller,
        // or the bars at its edges would be cut off.
        QVERIFY(w->width() >= vex::twips(12150) && w->width() <= vex::twips(12150) + 10);
        QVERIFY(w->height() >= vex::twips(8670) && w->height() <= vex::twips(8670) + 10);
        QCOMPARE(w->pos(), vex::twipsPoint(1275, 945));
        // The skinned caption and borders take their share of the window;
        // the bars drawn at the bottom and the right must still be whole.
        const QRect client = w->centralWidget()->rect();
        QVERIFY2(client.contains(frm::Frame1(w)->geometry()),
                 qPrintable(QStringLiteral("client %1x%2").arg(client.width()).arg(client.height())));
        QVERIFY(client.contains(frm::Frame6(w)->geometry()));
    }
}

void tst_frmTest::closingWithCancelChangesNothing()
{
    frmTest *w = load();
    QFile ini(vex::IniPath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The whole file is kept as bytes, so even a flag rewritten with another value would show. It
    // is closed before the question is asked and opened again afterwards to read the state left by
    // the cancelled close.
    const QByteArray before = ini.readAll();
    ini.close();

    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(vex::vbCancel);
    // QWidget::close() returns false when the window refuses the close event, which is what the
    // queued cancel must lead to.
    QVERIFY(!w->close());
    QCOMPARE(boxes.boxes().size(), 1);
    const vex::RecordedBox box = boxes.boxes().first();
    QCOMPARE(box.prompt, QStringLiteral("你真的要退出吗？注意保存哟！"));
    QCOMPARE(box.buttons, int(vex::vbOKCancel));
    QCOMPARE(box.icon, int(vex::vbQuestion));
    QCOMPARE(box.title, vex::programTitle());
    QVERIFY(w->isVisible());
    QVERIFY(m.windowOpen());
    QCOMPARE(m.programEnds, 0);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), before);
}

void tst_frmTest::cleanCloseWritesTheFlagsAndEnds()
{
    frmTest *w = load();
    // Stored after loading, so that the "1" expected below can only come from the close.
    m.set("自动备份", "ff", QStringLiteral("0"));
    // An open browser window and loaded players give the close something to take down; players()
    // is called just for its loading.
    Browser::open(w)->show();
    m.players();
    // Turns null by itself when the window is deleted, which a raw pointer could not show.
    QPointer<frmTest> guard(w);

    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(vex::vbOK);
    QVERIFY(w->close());
    QCOMPARE(m.get("自动备份", "ff"), QStringLiteral("1"));
    QCOMPARE(m.get("自动备份", "pnod"), QString::number(kTassomyRefusing));
    QVERIFY(!Browser::of(w));
    QVERIFY(!m.playersLoaded());
    QVERIFY(!m.windowOpen());
    QCOMPARE(m.programEnds, 1);
    // Deletion may wait for the event loop, so this polls instead of checking once.
    QTRY_VERIFY(guard.isNull());
}

void tst_frmTest::exitMenuAsksToo()
{
    frmTest *w = load();
    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(vex::vbCancel);
    // The menu item must lead to the same question as closing the window; answering cancel keeps
    // the window and shows that the item does not end the program on its own.
    frm::menuExit(w)->trigger();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(w->isVisible());
}

void tst_frmTest::undoAndRedoStartDisabled()
{
    frmTest *w = load();
    for (QObject *o : std::initializer_list<QObject *>{frm::cmdUndo(w), frm::cmdRedo(w)})
        QVERIFY(!static_cast<QWidget *>(o)->isEnabled());
    QVERIFY(!frm::mnuUndo(w)->isEnabled());
    QVERIFY(!frm::mnuRedo(w)->isEnabled());
    // Called directly, because a disabled button would swallow a click. The handler itself must
    // refuse to take the baseline off the stack.
    w->cmdUndo_Click();
    QCOMPARE(w->undoStacks().undoCount(), 1);
}

namespace {
// The ways in which a row changes the text: through keys, through the selected text, or by
// replacing everything.
enum class Act { Type, Paste, Delete, Backspace, SetText };
}
// Makes the enum usable as a test data column; the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Act)

void tst_frmTest::undoAndRedoRestoreTextAndSelectionOfEachChange_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<Act>("act");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("undoSelStart");
    QTest::addColumn<int>("undoSelLength");
    QTest::addColumn<int>("redoSelStart");
    QTest::addColumn<int>("redoSelLength");

    // One rule fits all rows. Text brought back or put in again is selected if it is a longer run,
    // while a single character or a line break leaves the caret behind it; if nothing comes in,
    // the caret stands at the place of the change. Here undo removes "x" and leaves 1, redo
    // inserts it and leaves 2.
    QTest::addRow("one character typed") << "abc" << 1 << 0 << Act::Type << "x" << "axbc" << 1 << 0 << 2 << 0;
    // The texts "ab" and "abb" alone do not tell which "b" is new; the expected positions 2 and 3
    // place it at the end, where it was typed.
    QTest::addRow("typed behind the same letter") << "ab" << 2 << 0 << Act::Type << "b" << "abb" << 2 << 0 << 3 << 0;
    QTest::addRow("run pasted") << "abc" << 3 << 0 << Act::Paste << "xyz" << "abcxyz" << 3 << 0 << 3 << 3;
    QTest::addRow("run deleted") << "abcdef" << 1 << 3 << Act::Delete << "" << "aef" << 1 << 3 << 1 << 0;
    QTest::addRow("one character backspaced") << "abc" << 2 << 0 << Act::Backspace << "" << "ac" << 2 << 0 << 1 << 0;
    // A line break counts as two positions but as one character for the caret rule: undo puts it
    // back at 2 and leaves the caret at 4, with nothing selected.
    QTest::addRow("line break deleted") << "ab\r\ncd" << 2 << 0 << Act::Delete << "" << "abcd" << 4 << 0 << 2 << 0;
    QTest::addRow("line break typed") << "abcd" << 2 << 0 << Act::Paste << "\r\n" << "ab\r\ncd" << 2 << 0 << 4 << 0;
    // A change that replaced a selection comes back whole.
    QTest::addRow("selection typed over, same length") << "abc" << 1 << 1 << Act::Type << "x" << "axc" << 2 << 0 << 2 << 0;
    // Undo brings back "bc", two characters, and selects them from 1; redo brings in the single
    // "x" and leaves the caret behind it at 2.
    QTest::addRow("selection replaced by shorter text") << "abcd" << 1 << 2 << Act::Type << "x" << "axd" << 1 << 2 << 2 << 0;
    QTest::addRow("selection replaced by longer text") << "abcd" << 1 << 1 << Act::Paste << "xyz" << "axyzcd" << 2 << 0 << 1 << 3;
    // The length of 12 is 5 + 2 + 5, with the line break counted as two.
    QTest::addRow("whole text deleted") << "hello\r\nworld" << 0 << 0 << Act::SetText << "" << "" << 0 << 12 << 0 << 0;
    QTest::addRow("other file loaded, same length") << "abc" << 0 << 0 << Act::SetText << "xyz" << "xyz" << 0 << 3 << 0 << 3;
}

void tst_frmTest::undoAndRedoRestoreTextAndSelectionOfEachChange()
{
    QFETCH(QString, initial);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(Act, act);
    QFETCH(QString, input);
    QFETCH(QString, changed);

    frmTest *w = load();
    vex::RichTextBox *t = frm::text1(w);
    t->setFocus();
    // This is a recorded change as well, so the stack holds the baseline and the initial text
    // before the act adds its own entry.
    t->setText(initial);
    t->setSelStart(selStart);
    t->setSelLength(selLength);
    switch (act) {
    case Act::Type: QTest::keyClicks(t, input); break;
    // Replaces the selection directly, so the clipboard is neither needed nor changed.
    case Act::Paste: t->setSelText(input); break;
    case Act::Delete: QTest::keyClick(t, Qt::Key_Delete); break;
    case Act::Backspace: QTest::keyClick(t, Qt::Key_Backspace); break;
    case Act::SetText: t->setText(input); break;
    }
    QCOMPARE(t->Text(), changed);
    const qsizetype steps = w->undoStacks().undoCount();

    frm::cmdUndo(w)->click();
    QCOMPARE(t->Text(), initial);
    QTEST(t->SelStart(), "undoSelStart");
    QTEST(t->SelLength(), "undoSelLength");
    QCOMPARE(w->undoStacks().undoCount(), steps - 1);
    QVERIFY(frm::cmdRedo(w)->isEnabled());
    QVERIFY(frm::mnuRedo(w)->isEnabled());

    frm::cmdRedo(w)->click();
    QCOMPARE(t->Text(), changed);
    QTEST(t->SelStart(), "redoSelStart");
    QTEST(t->SelLength(), "redoSelLength");
    QCOMPARE(w->undoStacks().undoCount(), steps);
    QVERIFY(!frm::cmdRedo(w)->isEnabled());

    // All the way back to the baseline, each step exact.
    frm::cmdUndo(w)->click();
    // The first click takes back the act again, the second the initial text, which leads to the
    // empty text of the baseline. That two clicks suffice also shows that the act was stored as
    // one step, even where it replaced a selection.
    frm::cmdUndo(w)->click();
    QCOMPARE(t->Text(), QString());
    QVERIFY(!frm::cmdUndo(w)->isEnabled());
    QVERIFY(!frm::mnuUndo(w)->isEnabled());
}

void tst_frmTest::newChangeAfterUndoDisablesRedo()
{
    frmTest *w = load();
    frm::text1(w)->setText(QStringLiteral("one"));
    frm::text1(w)->setSelStart(3);
    frm::text1(w)->setSelText(QStringLiteral(" two"));
    w->Undo();
    QVERIFY(frm::cmdRedo(w)->isEnabled());
    // Typed onto the restored "one", this starts a new line of history; keeping " two" for redo
    // would apply it to a text it was not recorded for.
    frm::text1(w)->setSelText(QStringLiteral("!"));
    QVERIFY(!frm::cmdRedo(w)->isEnabled());
    QVERIFY(!frm::mnuRedo(w)->isEnabled());
    QCOMPARE(w->undoStacks().redoCount(), 0);
}

void tst_frmTest::undoAndRedoByTheirShortcutsWithTheMenuBarHidden()
{
    frmTest *w = load();
    frm::MenuBar(w)->hide();
    w->activateWindow();
    frm::text1(w)->setFocus();
    // Shortcuts work only in the active window, so the keys have to wait for the activation asked
    // for above.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClicks(frm::text1(w), QStringLiteral("ab"));
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("ab"));
    QTest::keyClick(frm::text1(w), Qt::Key_Z, Qt::ControlModifier);
    // Each typed character is a step of its own, so one undo turns "ab" into "a" and not into an
    // empty text.
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("a"));
    QTest::keyClick(frm::text1(w), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("ab"));
}

void tst_frmTest::ctrlOnlyKeysNeverReachTheEditor()
{
    frmTest *w = load();
    w->activateWindow();
    frm::text1(w)->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(w));
    frm::text1(w)->setText(QStringLiteral("line one\r\nline two"));
    // With the caret inside the first word, deleting a word to either side would change the text
    // and Ctrl+End would move the caret, so a key that got through is noticed.
    frm::text1(w)->setSelStart(3);
    const qsizetype steps = w->undoStacks().undoCount();
    // Delete word, the box's own undo, and keys that are no menu shortcut
    // at all (Ctrl+A is the window's select all).
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_K, Qt::Key_End, Qt::Key_L, Qt::Key_R, Qt::Key_J})
        QTest::keyClick(frm::text1(w), k, Qt::ControlModifier);
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("line one\r\nline two"));
    QCOMPARE(frm::text1(w)->SelStart(), 3);
    QCOMPARE(frm::text1(w)->SelLength(), 0);
    QCOMPARE(w->undoStacks().undoCount(), steps);
}

void tst_frmTest::ctrlWithShiftStillReachesTheEditor()
{
    frmTest *w = load();
    w->activateWindow();
    frm::text1(w)->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(w));
    frm::text1(w)->setText(QStringLiteral("abc def"));
    frm::text1(w)->setSelStart(0);
    // Only Ctrl on its own is held back. With Shift added, the editor extends the selection from 0
    // to the end, the 7 characters of "abc def".
    QTest::keyClick(frm::text1(w), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(frm::text1(w)->SelLength(), 7);
}

void tst_frmTest::rightClickOpensTheEditMenu()
{
    frmTest *w = load();
    // Sent to the viewport, because a scrolling text box receives mouse events there and not on
    // its frame.
    QTest::mouseClick(frm::text1(w)->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QTRY_VERIFY(frm::meunBanji(w)->isVisible());
    QCOMPARE(frm::meunBanji(w)->actions().first(), frm::mnuUndo(w));
    // An open popup holds mouse and keyboard, so it is closed before the next test needs them.
    frm::meunBanji(w)->close();
}

void tst_frmTest::typingSoundPlaysOnEveryChange()
{
    m.set("打字", "打字1", QStringLiteral("0"));
    frmTest *w = load();
    vex::MciPlayer *typing = m.players()->MM3;
    // Clears what loading may have played, so that only changes made from here on are counted.
    typing->clearLog();
    frm::text1(w)->setText(QStringLiteral("file"));
    // Kept as a starting count and not checked for an exact number, since setting a text may
    // report more than one change; the undo then has to add at least one more.
    const int afterLoad = typing->commandLog().count(QStringLiteral("Play"));
    QVERIFY(afterLoad >= 1);
    w->Undo();
    QVERIFY(typing->commandLog().count(QStringLiteral("Play")) > afterLoad);
}

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    // A fixed style makes sizes and drawing independent of the desktop's own theme, which the
    // geometry tests need.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Set before the tests run, as the box asking about the exit is expected to carry the program
    // title.
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_frmTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmtest.moc"
