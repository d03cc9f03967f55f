// The main window's caption menus as the user works them: real clicks on
// the bar items, keys to the focus widget, the real settings centre.
#include "frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"

#include "chrome/cmenubar.h"
#include "chrome/cnccalcsize.h"
#include "chrome/cneocaption.h"
#include "chrome/ctoolbarmenu.h"
#include "chrome/mdeclares.h"
#include "platform/rtf/richtextbox.h"
#include "tests/support/popups.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <functional>

using vex::test::closePopups;
using vex::test::whenPopupOpens;

namespace {

cMenuBar *captionBar(frmTest *w)
{
    cNCCalcSize *frame = FrameOfWindow(w);
    auto *caption = frame ? qobject_cast<cNeoCaption *>(frame->parent()) : nullptr;
    return caption ? caption->MenuBar() : nullptr;
}

QPoint itemCentre(cMenuBar *bar, int k)
{
    return bar->TopItemRect(k).center() + QPoint(0, bar->CaptionHeight());
}

QImage itemPixels(frmTest *w, cMenuBar *bar, int k)
{
    return w->grab(bar->TopItemRect(k).translated(0, bar->CaptionHeight())).toImage();
}

} // namespace

class tst_frmTestCaption : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m.setUp()); }
    void init();
    void cleanup();
    void settingsChosenFromTheMenuFindsTheBarReleased();
    void clickOnFileOnlyOpensItsPopup();

private:
    FrmTestFixture m;
    QTimer *m_watchdog = nullptr;
};

void tst_frmTestCaption::init()
{
    m.restoreSettings();
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, [] {
        closePopups();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    m_watchdog->start(8000);
}

void tst_frmTestCaption::cleanup()
{
    delete m_watchdog;
    closePopups();
    m.unloadWindow();
}

void tst_frmTestCaption::settingsChosenFromTheMenuFindsTheBarReleased()
{
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    cMenuBar *bar = captionBar(w);
    QVERIFY(bar);
    w->grab();
    QCOMPARE(bar->TopItemCount(), 7);
    bool centreOpened = false, filterLive = true, activeInCentre = true;
    QImage inCentrePixels;
    // Inside the settings centre: how the bar looks behind it, then the
    // centre is closed.
    auto inCentre = [&] {
        QWidget *centre = QApplication::activeModalWidget();
        centreOpened = centre && centre->objectName() == QLatin1String("Form2");
        if (!centreOpened)
            return;
        filterLive = MenuFilterHookInstalled();
        activeInCentre = FrameOfWindow(w)->WindowActive();
        inCentrePixels = itemPixels(w, bar, 5);
        centre->close();
    };
    whenPopupOpens([&](QMenu *settings) {
        QCOMPARE(settings->objectName(), QStringLiteral("meunSetsystem"));
        QTimer::singleShot(300, w, inCentre);
        // 设置选项 is the third item (after a separator). While a popup is
        // open the keyboard is the popup's, whichever widget has the focus.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QCOMPARE(settings->activeAction(), frm::menuSet(w));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(w, Qt::LeftButton, {}, itemCentre(bar, 5));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(centreOpened);
    QVERIFY(!filterLive);
    // What the bar showed behind the centre is its released look (in the
    // same caption colours: the window was inactive behind its modal child).
    FrameOfWindow(w)->setWindowActive(activeInCentre);
    QCOMPARE(itemPixels(w, bar, 5), inCentrePixels);
    // Nothing of the loop comes back once the centre has closed.
    QTest::qWait(100);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(bar->PressedIndex(), 0);
    QCOMPARE(bar->HotIndex(), 0);
    QCOMPARE(bar->Tracker()->State(), 0);
    QVERIFY(!bar->Tracker()->Busy());
}

void tst_frmTestCaption::clickOnFileOnlyOpensItsPopup()
{
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    cMenuBar *bar = captionBar(w);
    w->grab();
    const QString before = frm::text1(w)->Text();
    QSignalSpy news(frm::meunKbwy(w), &QAction::triggered);
    QRect item;
    QVERIFY(bar->TopItemScreenRect(1, item));
    QRect popupAt;
    whenPopupOpens([&](QMenu *p) {
        popupAt = p->geometry();
        for (int i = 0; i < 8; ++i)
            QTest::mouseMove(p, p->mapFromGlobal(item.center() + QPoint(i % 2, i % 3)));
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFromGlobal(item.center()));
        closePopups();
    });
    QTest::mousePress(w, Qt::LeftButton, {}, itemCentre(bar, 1));
    QTest::mouseRelease(w, Qt::LeftButton, {}, itemCentre(bar, 1));
    QVERIFY(!popupAt.intersects(item));
    QCOMPARE(news.count(), 0);
    QCOMPARE(frm::text1(w)->Text(), before);
}

QTEST_MAIN(tst_frmTestCaption)
#include "tst_frmtest_caption.moc"
