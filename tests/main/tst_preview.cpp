/*
 * Drives the local, external and full-screen previews of the main window and checks the preview
 * file, the widgets and the messages that result. Tests that need a window load their own from the
 * shared fixture after the settings have been restored, and it is unloaded when the test ends. A
 * click or menu action starts a preview; page titles, load progress and closing pages arrive later
 * through the event loop, so those checks wait. Message boxes and shell launches are caught by
 * doubles that live only as long as the test function.
 */
#include "frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/viewer/browser.h"
#include "main/window/listtab.h"
#include "common/previewfile.h"
#include "platform/files/filelistbox.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/testfiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using vex::test::waitUntil;
using vex::test::readAll;

// The page closes its own window 50 ms after its script runs, so the tests have to wait for
// isClosed() after starting the preview.
const QString kClosingPage = QStringLiteral("<html><head><title>bye</title></head><body>"
                                            "<script>setTimeout(function(){window.close();}, 50);</script></body></html>");

} // namespace

class tst_Preview : public QObject
{
    Q_OBJECT

private slots:
    // If setUp() fails here, QtTest runs none of the tests.
    void initTestCase() { QVERIFY(m.setUp()); }
    // Runs before each test and each data row, so a setting changed by one test, such as the
    // effect bar position, does not reach the next.
    void init() { m.restoreSettings(); }
    void cleanup() { m.unloadWindow(); }

    void previewFileHoldsTheEditorTextInGbk_data();
    void previewFileHoldsTheEditorTextInGbk();
    void localPreviewShowsThePageAndItsTitle();
    void returnToTheCodeKeepsUnselectedFavouriteButtonsOff();
    void returnToTheCodeLeavesAHiddenEffectBarHidden();
    void pageThatClosesItsWindowEndsTheLocalPreview();
    void externalPreviewAsksTheShell();
    void fullScreenViewerShowsThePage();
    void pageThatClosesTheViewerEndsTheFullScreenPreview();
    void unwritablePreviewFileIsReportedAsSuch_data();
    void unwritablePreviewFileIsReportedAsSuch();

private:
    FrmTestFixture m;
};

void tst_Preview::previewFileHoldsTheEditorTextInGbk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Even an empty text gives a file of two bytes, because a line end follows whatever the editor
    // holds.
    QTest::addRow("empty editor") << "" << QByteArray("\r\n");
    QTest::addRow("chinese in GBK") << "<b>你好</b>" << (vex::toGbk(QStringLiteral("<b>你好</b>")) + "\r\n");
    // A character GBK cannot encode becomes a decimal character reference: 0x1F600 is 128512.
    // QString stores it as two surrogates, yet one reference is expected. The final b is text,
    // since \U takes exactly eight hex digits.
    QTest::addRow("beyond GBK") << "a\U0001F600b" << QByteArray("a&#128512;b\r\n");
}

void tst_Preview::previewFileHoldsTheEditorTextInGbk()
{
    QFETCH(QString, text);
    QVERIFY(WritePreviewFile(text));
    QTEST(readAll(PreviewFilePath()), "bytes");
    QCOMPARE(PreviewFilePath(), m.path() + QStringLiteral("/system/心情.html"));
}

void tst_Preview::localPreviewShowsThePageAndItsTitle()
{
    frmTest *w = m.loadWindow();
    frm::text1(w)->setText(QStringLiteral("<html><head><title>标题</title></head><body>预览</body></html>"));
    frm::Command4(w)->click();
    // The title comes from the loaded page, so it changes some time after the click has returned.
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("标题---本地浏览器"); }));
    QCOMPARE(readAll(PreviewFilePath()), vex::toGbk(frm::text1(w)->Text()) + "\r\n");
    QVERIFY(frm::Web(w)->isVisible());
    QVERIFY(!frm::text1(w)->isVisible());
    QVERIFY(frm::Frame8(w)->isVisible());
    QVERIFY(!frm::Frame6(w)->isVisible());
    QVERIFY(!frm::File2(w)->isEnabled());
    QVERIFY(!frm::File1(w)->isEnabled());
    QVERIFY(!frm::menuTXl(w)->isVisible());
    for (QAction *a : {frm::meunOpen(w), frm::menuSave(w), frm::menucopy(w), frm::menuallclear(w), frm::menuFind(w)})
        QVERIFY(!a->isEnabled());
    QCOMPARE(frm::Combo4(w)->currentText(), PreviewFilePath());
    QCOMPARE(frm::Web(w)->width(), vex::twips(11805));
    // The title can arrive before loading is finished, so the bar gets its own wait; its value
    // stays at 100 once it is hidden.
    QVERIFY(waitUntil([&] { return !frm::ProgressBar1(w)->isVisible(); }));
    QCOMPARE(frm::ProgressBar1(w)->value(), 100);

    frm::Command14(w)->click();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vexaly 7.26"));
    QVERIFY(frm::text1(w)->isVisible());
    QVERIFY(!frm::Web(w)->isVisible());
    QVERIFY(!frm::Frame8(w)->isVisible());
    QVERIFY(frm::Frame6(w)->isVisible());
    QVERIFY(frm::File2(w)->isEnabled());
    for (QAction *a : {frm::meunOpen(w), frm::menuSave(w), frm::menucopy(w), frm::menuallclear(w), frm::menuFind(w)})
        QVERIFY(a->isEnabled());
    // With the effect bar showing, the editor starts 1635 twips from the left; compare the left
    // edge of 0 when the bar is hidden.
    QCOMPARE(frm::text1(w)->geometry(), vex::twipsRect(1635, 600, 10260, 6495));
}

void tst_Preview::returnToTheCodeKeepsUnselectedFavouriteButtonsOff()
{
    // Written before the window loads, so that File1 can select it by name further down.
    QVERIFY(vex::test::writeBytes(m.path() + QStringLiteral("/html/用户自添加/预览的收藏.txt"), "<b>x</b>"));
    frmTest *w = m.loadWindow();
    QVERIFY(!w->favouritesTab().favouriteSelected());
    frm::Command4(w)->click();
    frm::Command2(w)->click();
    // These two buttons come back without a selection; the four in the loop below need a selected
    // favourite.
    QVERIFY(frm::Command16(w)->isEnabled());
    QVERIFY(frm::Command18(w)->isEnabled());
    for (QPushButton *b : {frm::Command15(w), frm::Command17(w), frm::Command19(w), frm::Command20(w)})
        QVERIFY(!b->isEnabled());

    // The second round trip is the counterpart: a return that simply left the four buttons off
    // would pass the first half and fail here.
    QVERIFY(frm::File1(w)->setFileName(QStringLiteral("预览的收藏.txt")));
    QVERIFY(w->favouritesTab().favouriteSelected());
    frm::Command4(w)->click();
    frm::Command2(w)->click();
    for (QPushButton *b : {frm::Command15(w), frm::Command17(w), frm::Command19(w), frm::Command20(w)})
        QVERIFY(b->isEnabled());
}

void tst_Preview::returnToTheCodeLeavesAHiddenEffectBarHidden()
{
    // Set before the window loads. With the value 2 Frame6 stays hidden and the editor takes the
    // full width from the left edge, so a return that always showed the bar would fail.
    m.set("窗体位置", "特效栏位置", QStringLiteral("2"));
    frmTest *w = m.loadWindow();
    frm::Command4(w)->click();
    frm::Command2(w)->click();
    QVERIFY(!frm::Frame6(w)->isVisible());
    QCOMPARE(frm::text1(w)->geometry(), vex::twipsRect(0, 600, 11805, 6495));
}

void tst_Preview::pageThatClosesItsWindowEndsTheLocalPreview()
{
    frmTest *w = m.loadWindow();
    frm::text1(w)->setText(kClosingPage);
    frm::Command4(w)->click();
    QVERIFY(waitUntil([&] { return frm::Web(w)->isClosed(); }));

    // Created only after the page has closed, so the single box counted below belongs to the
    // second click, which reports the closed preview and leaves the editor showing.
    vex::ScriptedBoxes boxes;
    frm::Command4(w)->click();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().prompt.contains(QStringLiteral("“本地预览”已经关闭")));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QVERIFY(frm::text1(w)->isVisible());
    QVERIFY(!frm::Frame8(w)->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vexaly 7.26"));
    QVERIFY(frm::meunOpen(w)->isEnabled());
}

void tst_Preview::externalPreviewAsksTheShell()
{
    frmTest *w = m.loadWindow();
    vex::RecordingLauncher launcher;
    vex::ScriptedBoxes boxes;
    frm::text1(w)->setText(QStringLiteral("<p>outside</p>"));
    frm::menuIEwbyl(w)->trigger();
    QCOMPARE(launcher.launches().size(), 1);
    QCOMPARE(launcher.launches().first().kind, vex::LaunchRecord::Shell);
    QCOMPARE(launcher.launches().first().program, PreviewFilePath());
    QCOMPARE(readAll(PreviewFilePath()), QByteArray("<p>outside</p>\r\n"));
    QVERIFY(frm::text1(w)->isVisible());
    QVERIFY(boxes.boxes().isEmpty());

    // When nothing on the desktop can open the page, the user is told which.
    launcher.shellSucceeds = false;
    // The box list was still empty after the first launch, so the one prompt expected here comes
    // from this failed launch alone.
    frm::menuIEwbyl(w)->trigger();
    QCOMPARE(boxes.prompts(), QStringList{vex::NoOpenerMessage(PreviewFilePath())});
}

void tst_Preview::fullScreenViewerShowsThePage()
{
    frmTest *w = m.loadWindow();
    frm::text1(w)->setText(QStringLiteral("<title>全屏</title>x"));
    frm::Command21(w)->click();
    QVERIFY(Browser::of(w));
    Browser *viewer = Browser::of(w);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("预览"));
    QVERIFY(viewer->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(waitUntil([&] { return viewer->Label2->text() == QStringLiteral("全屏"); }));
    QVERIFY(frm::text1(w)->isVisible()); // the main window keeps its view

    // This click ends the viewer: Browser::of() gives null afterwards, so the viewer pointer must
    // not be used again.
    viewer->Command2->click();
    QVERIFY(!Browser::of(w));
}

void tst_Preview::pageThatClosesTheViewerEndsTheFullScreenPreview()
{
    frmTest *w = m.loadWindow();
    frm::text1(w)->setText(kClosingPage);
    frm::menuAllqpyl(w)->trigger();
    Browser *viewer = Browser::of(w);
    QVERIFY(viewer);
    QVERIFY(waitUntil([&] { return viewer->Web->isClosed(); }));
    // Unlike the viewer's own button, a page closing itself only hides the viewer; the object is
    // still there to be asked.
    QVERIFY(!viewer->isVisible());

    vex::ScriptedBoxes boxes;
    frm::Command21(w)->click();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().prompt.contains(QStringLiteral("“全屏预览”已经关闭")));
    QVERIFY(frm::text1(w)->isVisible());
    // The local preview still works.
    frm::text1(w)->setText(QStringLiteral("<title>still</title>"));
    // The main window has a web control of its own, which must keep working after the viewer's has
    // closed.
    frm::Command4(w)->click();
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("still---本地浏览器"); }));
}

void tst_Preview::unwritablePreviewFileIsReportedAsSuch_data()
{
    // Holds object names, which the test resolves with findChild() to click the real button.
    QTest::addColumn<QString>("button");
    QTest::addRow("local preview") << "Command4";
    QTest::addRow("external preview") << "Command1";
    QTest::addRow("full-screen preview") << "Command21";
}

void tst_Preview::unwritablePreviewFileIsReportedAsSuch()
{
    QFETCH(QString, button);
    frmTest *w = m.loadWindow();
    const QString title = w->windowTitle();
    // A folder in the preview file's place cannot be written over.
    QFile::remove(PreviewFilePath());
    // The result of the remove above is ignored because there may be no file yet; if one were left
    // behind, mkdir would fail and stop the test here.
    QVERIFY(QDir().mkdir(PreviewFilePath()));
    vex::ScriptedBoxes boxes;
    vex::RecordingLauncher launcher;
    QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
    // Removed before the checks, since a failing check returns at once and would leave the folder
    // blocking later previews.
    QDir().rmdir(PreviewFilePath());

    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes().first().prompt.startsWith(QStringLiteral("无法写入预览文件：")),
             qPrintable(boxes.boxes().first().prompt));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QVERIFY(launcher.launches().isEmpty());
    QVERIFY(frm::text1(w)->isVisible());
    QVERIFY(!frm::Frame8(w)->isVisible());
    QCOMPARE(w->windowTitle(), title);
    // Either no viewer was created or it exists without being shown; both are accepted.
    QVERIFY(!Browser::of(w) || !Browser::of(w)->isVisible());
}

// Written out instead of QTEST_MAIN because prepareWebEngine() has to run before the QApplication
// is constructed: Qt WebEngine needs its setup, such as shared OpenGL contexts, in place by then.
int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_Preview test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview.moc"
