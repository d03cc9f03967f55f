/*
 * Drives the Kelvaro search window and its preview window through their buttons, with the web
 * engine loading pages from a temporary folder. The setup writes two small pages with different
 * titles, so a test can tell from the title which page has come up. The first test goes from pick
 * to preview to exit and preview again, counting navigations on the way; the second closes the
 * search window while a preview is open. Page loads and window deletion finish later in the event
 * loop, so those checks wait instead of comparing at once.
 */
#include "search/Kelvaro/browser.h"
#include "search/Kelvaro/form1.h"
#include "search/Kelvaro/kelvarotexts.h"
#include "tests/support/desktopdoubles.h"

#include "platform/files/classiclistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kelvaro;

using vex::test::waitUntil;

namespace {

void writePage(const QString &path, const QByteArray &title)
{
    // A failed QVERIFY returns from this helper alone; initTestCase would go on to its next line
    // with the failure recorded.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><meta charset=utf-8><title>" + title + "</title></head><body>x</body></html>");
}

} // namespace

class tst_KelvaroPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void previewShowsTheHitInTheWebEngine();
    void previewWindowLeavesWithTheSearchWindow();

private:
    QTemporaryDir m_dir;
};

void tst_KelvaroPreview::initTestCase()
{
    vex::setProgramTitle(texts::programTitle());
    writePage(m_dir.filePath(QStringLiteral("one.htm")), "第一页");
    writePage(m_dir.filePath(QStringLiteral("two.htm")), "第二页");
}

void tst_KelvaroPreview::previewShowsTheHitInTheWebEngine()
{
    vex::ScriptedBoxes boxes;
    Form1 form;
    form.show();
    form.Drive1->setDrives({{m_dir.path(), QString()}});
    form.Command6->click();
    QCOMPARE(form.List1->count(), 2);

    // The first preview navigates twice, later ones once.
    form.List1->selectRow(0, true);
    form.Command9->click();
    // QPointer turns null when the window is destroyed, which later tells a deletion from a mere
    // hide.
    QPointer<Browser> browser = form.previewWindow();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->windowTitle(), QStringLiteral("Kelvaro预览"));
    QCOMPARE(browser->navigations(), 2);
    QVERIFY(form.PreviewShown);
    QVERIFY(waitUntil([&] { return browser->Web->LocationName() == u"第一页"; }));

    form.List1->selectRow(1, true);
    QTest::mouseDClick(form.List1->viewport(), Qt::LeftButton, {},
                       form.List1->visualItemRect(form.List1->item(1)).center());
    QCOMPARE(form.previewWindow(), browser.data());
    // The same window with one navigation more: 2 + 1 = 3.
    QCOMPARE(browser->navigations(), 3);
    QVERIFY(waitUntil([&] { return browser->Web->LocationName() == u"第二页"; }));
    QCOMPARE(QUrl(browser->Web->LocationURL()).toLocalFile(), m_dir.filePath(QStringLiteral("two.htm")));

    // The page fills the window but for a margin; the exit button stays on top.
    browser->resize(vex::twipsSize(9000, 7000));
    const QRect outer = browser->frameGeometry();
    QCOMPARE(browser->Web->size(), QSize(outer.width() - vex::twips(20), outer.height() - vex::twips(150)));
    QVERIFY(browser->rect().contains(browser->Command2->geometry()));

    // 退出 closes the window; the next preview makes a new one and navigates once.
    browser->Command2->click();
    QVERIFY(waitUntil([&] { return browser.isNull(); }));
    // The menu entry previews the row still selected, two.htm, without a new pick.
    form.menucbd->trigger();
    QVERIFY(form.previewWindow());
    QCOMPARE(form.previewWindow()->navigations(), 1);
    QVERIFY(waitUntil([&] { return form.previewWindow()->Web->LocationName() == u"第二页"; }));
    QCOMPARE(boxes.boxes().size(), 0);
}

void tst_KelvaroPreview::previewWindowLeavesWithTheSearchWindow()
{
    Form1 form;
    form.show();
    // Nothing selected: an empty page, and the program carries on.
    form.Command9->click();
    QPointer<Browser> browser = form.previewWindow();
    QVERIFY(browser && browser->isVisible());
    form.close();
    // form itself is still alive here, so the preview has to go on the close and not on the
    // destruction of form.
    QVERIFY(waitUntil([&] { return browser.isNull(); }));
}

int main(int argc, char **argv)
{
    // Comes before the QApplication, since Qt WebEngine needs its OpenGL context sharing set up by
    // then.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    tst_KelvaroPreview test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kelvaropreview.moc"
