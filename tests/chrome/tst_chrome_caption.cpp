/*
 * Drives skinned main windows with simulated mouse and key input and checks the frame, the
 * caption, the hit testing and the menus that result. The tests build their windows with
 * makeSkinnedWindow, which attaches the skin before the window is shown and returns once it is
 * active and laid out. A bar popup runs its own loop inside the press or key that opens it, so a
 * test registers a whenPopupOpens callback first, and that callback has to end the popup before
 * the test can go on. The frame count, the keyboard and menu filters and the timer slots are
 * shared by the whole program, so one test's leftovers would show in the next.
 */
#include "chrome/captionskin.h"
#include "chrome/cmenubar.h"
#include "chrome/cnccalcsize.h"
#include "chrome/cneocaption.h"
#include "chrome/ctimer.h"
#include "chrome/ctoolbarmenu.h"
#include "chrome/cwindowmenu.h"
#include "chrome/mdeclares.h"
#include "chrome/mtimer.h"
#include "chrome/popupitemstyle.h"
#include "tests/support/popups.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using vex::test::closePopups;
using vex::test::whenPopupOpens;

namespace {

// Distinct colours, as OLE values (&HBBGGRR) and as what they draw.
constexpr qint32 kCaptionText = 0x00FFFF;   // yellow
// The low byte is red in this order, so the tests look for 0x0000FF as QColor(255, 0, 0) and for
// kMenuOver, 0xFF0000, as QColor(0, 0, 255).
constexpr qint32 kMenuText = 0x0000FF;      // red
constexpr qint32 kMenuOver = 0xFF0000;      // blue
constexpr qint32 kMenuBack = 0x00FF00;      // green

// One skinned window with pointers to its parts. Only the window is deleted here: the bar, menus,
// action and caption go with it, so the plain pointers must not be used after that.
struct SkinnedWindow
{
    // A QPointer turns null if the window is destroyed earlier, which makes the delete in the
    // destructor harmless then.
    QPointer<QMainWindow> window;
    QMenuBar *bar = nullptr;
    QMenu *file = nullptr;
    QMenu *edit = nullptr;
    QMenu *cascade = nullptr;
    QAction *newAction = nullptr;
    cNeoCaption *caption = nullptr;

    ~SkinnedWindow() { delete window.data(); }

    cMenuBar *menuBar() const { return caption->MenuBar(); }
    cNCCalcSize *manager() const { return caption->Manager(); }
    // The centre of bar item k in window coordinates.
    QPoint itemCentre(int k) const
    {
        // TopItemRect counts y from the line CaptionHeight() below the window's top, so only y is
        // shifted. Items are numbered from 1; index 0 stands for no item.
        return menuBar()->TopItemRect(k).center() + QPoint(0, menuBar()->CaptionHeight());
    }
};

// Fills s in place instead of returning a window, because QVERIFY leaves its function with a plain
// return and so needs a void one. 文件 becomes bar item 1 with the letter F, 编辑 item 2 with the
// letter E and a cascade as its last entry; the tests rely on these numbers and letters.
void makeSkinnedWindow(SkinnedWindow &s, bool fixedSize = false)
{
    s.window = new QMainWindow;
    s.window->setWindowTitle(QStringLiteral("Vexaly 7.26"));
    s.bar = s.window->menuBar();
    s.file = s.bar->addMenu(QStringLiteral("文件(&F)"));
    s.newAction = s.file->addAction(QStringLiteral("新建"));
    s.newAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    s.file->addSeparator();
    s.file->addAction(QStringLiteral("退出"));
    s.edit = s.bar->addMenu(QStringLiteral("编辑(&E)"));
    s.edit->addAction(QStringLiteral("撤消"));
    s.cascade = s.edit->addMenu(QStringLiteral("更多"));
    s.cascade->addAction(QStringLiteral("全部选定"));
    s.window->setCentralWidget(new QWidget);
    s.window->setGeometry(100, 100, 600, 400);
    if (fixedSize)
        s.window->setFixedSize(600, 400);
    CaptionSkinOptions o;
    o.ActiveCaptionColor = kCaptionText;
    // The same colour for both activation states, so a search for the yellow title does not depend
    // on which window is active.
    o.InActiveCaptionColor = kCaptionText;
    o.ActiveMenuColor = kMenuText;
    o.ActiveMenuColorOver = kMenuOver;
    o.MenuBackgroundColor = kMenuBack;
    o.CaptionFontSize = 12;
    s.caption = AttachCaptionSkin(s.window, s.bar, o);
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window));
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    s.window->grab();   // lays out the caption and its bar items
}

// A pixel counts when each channel is less than 40 away, so blended edges of thin text still
// match: for pure red, (216, 39, 0) is a hit and (215, 0, 0) is not. The area is clipped to the
// image, and one that lies wholly outside gives false.
bool hasColourNear(const QImage &img, const QRect &area, const QColor &c)
{
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) < 40 && qAbs(p.green() - c.green()) < 40 && qAbs(p.blue() - c.blue()) < 40)
                return true;
        }
    }
    return false;
}

// The painted pixels of bar item k.
QImage barItemPixels(const SkinnedWindow &s, int k)
{
    const QRect item = s.menuBar()->TopItemRect(k).translated(0, s.menuBar()->CaptionHeight());
    // grab paints the region anew, so the image shows the state at the moment of the call. Its
    // origin is the item's corner, which is why callers search the image's own rect().
    return s.window->grab(item).toImage();
}

// Counts the events of one type that reach an object.
class EventCounter : public QObject
{
public:
    // The watched object must outlive the counter's use, and the counter sees an event before the
    // object itself does.
    EventCounter(QObject *watched, QEvent::Type type) : m_type(type) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == m_type)
            ++count;
        // The event is passed on, so the watched window still handles the close that is being
        // counted.
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

// Qt Test runs the private slots in the order declared, calls init() and cleanup() around each
// test and each data row, and feeds a test from the slot of the same name ending in _data.
class tst_ChromeCaption : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void attachingTakesTheFrameOver();
    void captionPaintsTitleAndMenuTitlesInTheirColours();
    void captionButtonsAndTextSitOnA600PixelWindow();
    void eachPointOfTheFrameHitTestsAsItsPart_data();
    void eachPointOfTheFrameHitTestsAsItsPart();
    void fixedSizeWindowHasNoSizingEdges();
    void clickingAMenuTitleOpensItsPopupOwnerDrawn();
    void altAndLetterOpensTheMenu();
    void altWithAnUnknownLetterPassesTheKeyOn();
    void leftAndRightMoveBetweenMenus();
    void rightOnACascadeOpensItInstead();
    void contextMenuIsOwnerDrawnForItsLoopOnly();
    void commandRunsOnceTheLoopHasEnded_data();
    void commandRunsOnceTheLoopHasEnded();
    void clickOnABarItemOnlyOpensItsPopup_data();
    void clickOnABarItemOnlyOpensItsPopup();
    void typingALetterCarriesOutTheFirstItemWithIt_data();
    void typingALetterCarriesOutTheFirstItemWithIt();
    void captionIconOpensTheWindowMenu_data();
    void captionIconOpensTheWindowMenu();
    void onlyAQuickSecondClickOnTheIconCloses_data();
    void onlyAQuickSecondClickOnTheIconCloses();
    void closeButtonClosesTheWindow();
    void releasingOffTheButtonDoesNothing();
    void maximiseButtonToggles();
    void captionDragMovesTheWindowByHand();
    void pollingRunsOnlyWhileHovered();
    void hoverWithEveryTimerTakenFollowsTheMouseWithoutPolling();
    void destructionDetachesAndTheLastRemovesTheKeyboardFilter();

private:
    // Made by init() and deleted by cleanup(), so each data row has a fresh one.
    QTimer *m_watchdog = nullptr;
};

void tst_ChromeCaption::init()
{
    // A test that fails with a popup open would otherwise wait forever.
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, closePopups);
    // The time starts before the window is built. When it runs out only the popups are closed; the
    // test goes on to its own checks.
    m_watchdog->start(5000);
}

void tst_ChromeCaption::cleanup()
{
    delete m_watchdog;
    closePopups();
    // The window of a test is destroyed when its function returns, also after a failed check, so a
    // count above 0 here means a frame outlived its window.
    QCOMPARE(FrameCount(), 0);
}

void tst_ChromeCaption::attachingTakesTheFrameOver()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    QVERIFY(s.window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(s.window->windowFlags() & Qt::CustomizeWindowHint));
    // Left 10, top 48, right 10, bottom 10. In a 600 x 400 window this leaves the central widget
    // 600 - 20 = 580 by 400 - 58 = 342, as the next check has it.
    QCOMPARE(s.window->contentsMargins(), QMargins(10, 48, 10, 10));
    QCOMPARE(s.window->centralWidget()->geometry(), QRect(10, 48, 580, 342));
    QVERIFY(s.bar->isHidden());
    QCOMPARE(s.manager()->hMenu(), s.bar);
    // The hidden bar's shortcuts keep working through the window.
    QVERIFY(s.window->actions().contains(s.newAction));
    QVERIFY(KeyboardHookInstalled());
    QCOMPARE(s.menuBar()->TopItemCount(), 2);
    QCOMPARE(s.window->palette().color(QPalette::Window), QColor(207, 203, 207));
}

void tst_ChromeCaption::captionPaintsTitleAndMenuTitlesInTheirColours()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    const QImage img = s.window->grab().toImage();
    // Yellow must be in the title and red must not, so that a mix-up of the caption and menu
    // colours shows.
    QVERIFY(hasColourNear(img, s.caption->CaptionTextRect(), QColor(255, 255, 0)));
    QVERIFY(!hasColourNear(img, s.caption->CaptionTextRect(), QColor(255, 0, 0)));
    QRect item1 = s.menuBar()->TopItemRect(1).translated(0, 48);
    QRect item2 = s.menuBar()->TopItemRect(2).translated(0, 48);
    QVERIFY(hasColourNear(img, item1, QColor(255, 0, 0)));
    QVERIFY(hasColourNear(img, item2, QColor(255, 0, 0)));
    QVERIFY(item1.right() < item2.left());
    QCOMPARE(item1.left(), 90 + 6);   // the first box starts 6 pixels into the strip

    // A hot item is drawn in the over colour.
    s.menuBar()->SetHotItem(2);
    const QImage hot = s.window->grab().toImage();
    QVERIFY(hasColourNear(hot, item2, QColor(0, 0, 255)));
    QVERIFY(!hasColourNear(hot, item2, QColor(255, 0, 0)));
    // Index 0 takes the hot mark away again, so the inactive picture below differs from the first
    // one by the activation alone.
    s.menuBar()->SetHotItem(0);

    // Inactive: the other caption strip; the text colour given for it.
    s.manager()->setWindowActive(false);
    const QImage inactive = s.window->grab().toImage();
    // The title's rectangle starts at y 11, so the point at y 5 lies above the text and the
    // difference must come from the strip itself.
    QVERIFY(inactive.pixelColor(300, 5) != img.pixelColor(300, 5));
}

void tst_ChromeCaption::captionButtonsAndTextSitOnA600PixelWindow()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    // The 20-pixel buttons stand side by side, ending 5 pixels short of the right edge: 600 - 5 -
    // 20 = 575, then 555, then 535.
    QCOMPARE(s.caption->ButtonRect(cNeoCaption::CloseButton), QRect(575, 5, 20, 20));
    QCOMPARE(s.caption->ButtonRect(cNeoCaption::MaximizeButton), QRect(555, 5, 20, 20));
    QCOMPARE(s.caption->ButtonRect(cNeoCaption::MinimizeButton), QRect(535, 5, 20, 20));
    // A QRect made from two points includes both of them, so this one is 503 - 92 + 1 = 412 wide
    // and 28 - 11 + 1 = 18 high.
    QCOMPARE(s.caption->CaptionTextRect(), QRect(QPoint(92, 11), QPoint(503, 28)));
}

// The points are for the 600 x 400 window of makeSkinnedWindow. The edge points lie 5 pixels
// inside the frame; at x 300, y 5 is still the sizing edge while y 15 is already the caption.
void tst_ChromeCaption::eachPointOfTheFrameHitTestsAsItsPart_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("code");
    QTest::addRow("top-left corner") << QPoint(5, 5) << int(HTTOPLEFT);
    QTest::addRow("top edge") << QPoint(300, 5) << int(HTTOP);
    QTest::addRow("left edge") << QPoint(5, 200) << int(HTLEFT);
    QTest::addRow("right edge") << QPoint(595, 200) << int(HTRIGHT);
    QTest::addRow("bottom edge") << QPoint(300, 395) << int(HTBOTTOM);
    QTest::addRow("bottom-right corner") << QPoint(595, 395) << int(HTBOTTOMRIGHT);
    QTest::addRow("caption line") << QPoint(300, 15) << int(HTCAPTION);
    QTest::addRow("menu bar strip is client") << QPoint(300, 40) << int(HTCLIENT);
    QTest::addRow("client area") << QPoint(300, 200) << int(HTCLIENT);
    // The icon and the caption buttons answer with the same code, so the hit test alone does not
    // tell which of them was hit.
    QTest::addRow("window icon") << QPoint(20, 20) << int(HTSYSMENU);
    QTest::addRow("close button") << QPoint(585, 15) << int(HTSYSMENU);
    QTest::addRow("minimise button") << QPoint(545, 15) << int(HTSYSMENU);
}

void tst_ChromeCaption::eachPointOfTheFrameHitTestsAsItsPart()
{
    QFETCH(QPoint, point);
    QFETCH(int, code);
    SkinnedWindow s;
    makeSkinnedWindow(s);
    QCOMPARE(s.manager()->HitTestAt(point), code);
}

void tst_ChromeCaption::fixedSizeWindowHasNoSizingEdges()
{
    SkinnedWindow s;
    makeSkinnedWindow(s, true);
    // Without sizing, the edge points count as client and not as caption, even (300, 5) at the
    // top; only the caption line below still answers HTCAPTION.
    for (const QPoint p : {QPoint(5, 5), QPoint(300, 5), QPoint(5, 200), QPoint(595, 395)})
        QCOMPARE(s.manager()->HitTestAt(p), int(HTCLIENT));
    QCOMPARE(s.manager()->HitTestAt(QPoint(300, 15)), int(HTCAPTION));
}

void tst_ChromeCaption::clickingAMenuTitleOpensItsPopupOwnerDrawn()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    QPointer<QMenu> seen;
    bool pressedWhileOpen = false, ownerDrawn = false, greenBackground = false, filterWhileOpen = false;
    QPoint popupAt;
    // The findings are stored in locals and checked after the click. A check that failed in here
    // would return before p->close() and leave the loop running until the watchdog ends it.
    whenPopupOpens([&](QMenu *p) {
        seen = p;
        popupAt = p->pos();
        pressedWhileOpen = s.menuBar()->PressedIndex() == 1 && s.menuBar()->HotIndex() == 1;
        ownerDrawn = qobject_cast<PopupItemStyle *>(p->style()) != nullptr;
        // The search stays 4 pixels inside the popup, so a match comes from the background rather
        // than from the outermost border.
        greenBackground = hasColourNear(p->grab().toImage(), p->rect().adjusted(4, 4, -4, -4), QColor(0, 255, 0));
        filterWhileOpen = MenuFilterHookInstalled();
        p->close();
    });
    QTest::mouseClick(s.window, Qt::LeftButton, {}, s.itemCentre(1));
    QCOMPARE(seen.data(), s.file);
    QVERIFY(pressedWhileOpen);
    QVERIFY(ownerDrawn);
    QVERIFY(greenBackground);
    QVERIFY(filterWhileOpen);
    QRect item;
    QVERIFY(s.menuBar()->TopItemScreenRect(1, item));
    // top() + height() is the first row under the item; QRect's bottom() is the item's own last
    // row, one less.
    QCOMPARE(popupAt, QPoint(item.left(), item.top() + item.height()));
    // After the loop: items drawn by the menu's own style again, nothing
    // pressed or hot, no menu filter.
    QVERIFY(!s.file->testAttribute(Qt::WA_SetStyle));
    QCOMPARE(s.file->style(), QApplication::style());
    QCOMPARE(s.file->actions().at(0)->text(), QStringLiteral("新建"));
    QCOMPARE(s.menuBar()->PressedIndex(), 0);
    QCOMPARE(s.menuBar()->HotIndex(), 0);
    QVERIFY(!MenuFilterHookInstalled());
    QCOMPARE(s.menuBar()->Tracker()->State(), 0);
}

void tst_ChromeCaption::altAndLetterOpensTheMenu()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    QPointer<QMenu> seen;
    whenPopupOpens([&](QMenu *p) {
        seen = p;
        p->close();
    });
    // The key goes to the central widget and not to the bar, which is hidden, as it does when the
    // user types in the client area.
    QTest::keyClick(s.window->centralWidget(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(seen.data(), s.edit);
}

void tst_ChromeCaption::altWithAnUnknownLetterPassesTheKeyOn()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    // The titles carry only the letters F and E, so Q has no menu to open: the call must answer
    // false and leave no popup behind.
    QVERIFY(!s.menuBar()->OpenMenuByLetter('Q'));
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_ChromeCaption::leftAndRightMoveBetweenMenus()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    QList<QMenu *> opened;
    QList<int> pressed;
    // The keys walk from 文件 right to 编辑, right again to 文件 and left to 编辑. Each callback registers
    // the next one after sending its key, and hands over the popup it was called with. The pressed
    // index is taken at the second and fourth popup, both of them item 2.
    whenPopupOpens([&](QMenu *first) {
        opened << first;
        QTest::keyClick(first, Qt::Key_Right);
        whenPopupOpens([&](QMenu *second) {
            opened << second;
            pressed << s.menuBar()->PressedIndex();
            QTest::keyClick(second, Qt::Key_Right);   // wraps round to the first
            whenPopupOpens([&](QMenu *third) {
                opened << third;
                QTest::keyClick(third, Qt::Key_Left);   // wraps round to the last
                whenPopupOpens([&](QMenu *fourth) {
                    opened << fourth;
                    pressed << s.menuBar()->PressedIndex();
                    QTest::keyClick(fourth, Qt::Key_Escape);
                }, third);
            }, second);
        }, first);
    });
    // The whole chain runs inside this call and ends with Escape, so the locals the callbacks hold
    // by reference are still alive and the lists are complete on the next line.
    QTest::keyClick(s.window->centralWidget(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(opened, (QList<QMenu *>{s.file, s.edit, s.file, s.edit}));
    QCOMPARE(pressed, (QList<int>{2, 2}));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(s.menuBar()->PressedIndex(), 0);
}

void tst_ChromeCaption::rightOnACascadeOpensItInstead()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    QPointer<QMenu> sub;
    whenPopupOpens([&](QMenu *edit) {
        // With the cascade entry active, Right belongs to the submenu. With no cascade active, the
        // same key moves on to the next bar menu, as leftAndRightMoveBetweenMenus checks.
        edit->setActiveAction(s.cascade->menuAction());
        QTest::keyClick(edit, Qt::Key_Right);
        whenPopupOpens([&](QMenu *p) {
            sub = p;
            // The cascade and its parent are both open, so all popups are closed and not just p.
            closePopups();
        }, edit);
    });
    QTest::keyClick(s.window->centralWidget(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(sub.data(), s.cascade);
}

void tst_ChromeCaption::contextMenuIsOwnerDrawnForItsLoopOnly()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    QMenu context(s.window->centralWidget());
    context.addAction(QStringLiteral("复制"));
    // popup() returns at once, unlike a click on the bar, so the test has to wait for the menu to
    // appear and, further down, for its style to be taken off.
    context.popup(s.window->mapToGlobal(QPoint(200, 200)));
    QTRY_VERIFY(context.isVisible());
    QVERIFY(qobject_cast<PopupItemStyle *>(context.style()));
    context.close();
    QTRY_VERIFY(!context.testAttribute(Qt::WA_SetStyle));
    QCOMPARE(context.style(), QApplication::style());
}

void tst_ChromeCaption::commandRunsOnceTheLoopHasEnded_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addRow("clicked") << false;
    QTest::addRow("Down and Return") << true;
}

// A chosen item's command must run only after the popup's loop has been wound up completely,
// because the command may start a modal loop of its own. The handler records what is left of the
// menu state at its start, then works a dialog with a context menu to see whether anything of the
// old loop reacts.
void tst_ChromeCaption::commandRunsOnceTheLoopHasEnded()
{
    QFETCH(bool, byKey);
    SkinnedWindow s;
    makeSkinnedWindow(s);
    // The item drawn as at rest: its title in the plain menu colour, none of
    // it in the colour of a hot or pressed item. (Its background follows the
    // window's activation, which the modal window below takes.)
    const auto drawnAtRest = [&] {
        const QImage item = barItemPixels(s, 1);
        return hasColourNear(item, item.rect(), QColor(255, 0, 0)) && !hasColourNear(item, item.rect(), QColor(0, 0, 255));
    };
    QVERIFY(drawnAtRest());
    int runs = 0;
    // The flags start at their failing values, so a command that never runs cannot pass the
    // checks.
    bool filterLive = true, barTouched = true, itemsDressed = true, looksUnpressed = false, contextShown = false;
    // The command opens a modal window, and the user works a context menu
    // in it with the keys, Right included.
    QObject::connect(s.newAction, &QAction::triggered, s.window, [&] {
        ++runs;
        filterLive = MenuFilterHookInstalled();
        barTouched = s.menuBar()->PressedIndex() != 0 || s.menuBar()->HotIndex() != 0
                     || s.menuBar()->Tracker()->Busy();
        itemsDressed = s.menuBar()->IsPrepared(s.file) || s.file->style() != QApplication::style();
        QDialog dialog(s.window);
        dialog.setGeometry(150, 150, 300, 200);
        // Declared after the dialog and so destroyed before it; otherwise the dialog would delete
        // its child, which lives on the stack.
        QMenu context(&dialog);
        context.addAction(QStringLiteral("复制"));
        context.addAction(QStringLiteral("粘贴"));
        // The zero timer fires once dialog.exec() runs its loop, so this block works while the
        // dialog is modal.
        QTimer::singleShot(0, &dialog, [&] {
            // The bar repaints once the loop has ended; wait for that paint.
            looksUnpressed = QTest::qWaitFor(drawnAtRest, 15000);
            context.popup(dialog.mapToGlobal(QPoint(40, 40)));
            contextShown = QTest::qWaitFor([&] { return context.isVisible(); });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            // This menu has no cascade, so Right has nothing to open. A bar loop still alive could
            // take the key as a move to the next bar menu.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            context.close();
            dialog.accept();
        });
        dialog.exec();
    });
    whenPopupOpens([&](QMenu *p) {
        QCOMPARE(p, s.file);
        if (byKey) {
            // Nothing is highlighted yet, so Down lands on the first item, 新建, whose action the
            // handler is connected to.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::mouseClick(p, Qt::LeftButton, {}, p->actionGeometry(s.newAction).center());
        }
    });
    QTest::mouseClick(s.window, Qt::LeftButton, {}, s.itemCentre(1));
    // The command waits for the end of the loop and may come after the click has returned, so its
    // run is waited for.
    QTRY_COMPARE(runs, 1);
    QVERIFY(!filterLive);
    QVERIFY(!barTouched);
    QVERIFY(!itemsDressed);
    QVERIFY(contextShown);
    QVERIFY(looksUnpressed);
    // Nothing of the bar's loop woke up again afterwards.
    QTest::qWait(50);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(s.menuBar()->Tracker()->State(), 0);
    // Compared a second time after the pause, to catch a command that is carried out twice.
    QCOMPARE(runs, 1);
}

void tst_ChromeCaption::clickOnABarItemOnlyOpensItsPopup_data()
{
    QTest::addColumn<bool>("roomBelow");
    QTest::addRow("room below the bar") << true;
    QTest::addRow("no room below the bar") << false;
}

// The press opens the popup while the button is still down. The small moves and the release that
// complete the click must neither close it nor carry out an item, whether it opens below the bar
// or above it.
void tst_ChromeCaption::clickOnABarItemOnlyOpensItsPopup()
{
    QFETCH(bool, roomBelow);
    SkinnedWindow s;
    makeSkinnedWindow(s);
    const QRect screen = s.window->screen()->availableGeometry();
    if (!roomBelow) {
        // The window's top goes 60 pixels above the last usable row of the screen, so the popup
        // finds too little room below the bar and has to open above it.
        s.window->move(100, screen.bottom() - 60);
        QTRY_COMPARE(s.window->pos(), QPoint(100, screen.bottom() - 60));
        s.window->grab();
    }
    int commands = 0;
    for (QAction *a : s.file->actions())
        QObject::connect(a, &QAction::triggered, s.window, [&] { ++commands; });
    QRect item;
    QVERIFY(s.menuBar()->TopItemScreenRect(1, item));
    QRect popupAt;
    bool openAfterClick = false;
    whenPopupOpens([&](QMenu *p) {
        popupAt = p->geometry();
        // The rest of a real click: the hand shakes a little with the button
        // down, then lets go where it pressed.
        const QPoint pressed = item.center();
        // The offsets stay within one pixel across and two down: i = 5 gives (1, 2). The pointer
        // stays near the press point, which the popup does not cover.
        for (int i = 0; i < 8; ++i)
            QTest::mouseMove(p, p->mapFromGlobal(pressed + QPoint(i % 2, i % 3)));
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFromGlobal(pressed));
        openAfterClick = p->isVisible();
        closePopups();
    });
    QTest::mousePress(s.window, Qt::LeftButton, {}, s.itemCentre(1));
    // The press returns only after the callback has closed the popup, so the window gets its own
    // release with no menu open.
    QTest::mouseRelease(s.window, Qt::LeftButton, {}, s.itemCentre(1));
    QVERIFY(popupAt.isValid());
    QVERIFY(!popupAt.intersects(item));
    // Below, the popup starts on the first row after the item; above, it ends on the last row
    // before it. Either way the two touch without sharing a row.
    if (roomBelow)
        QCOMPARE(popupAt.topLeft(), QPoint(item.left(), item.top() + item.height()));
    else
        QCOMPARE(popupAt.bottom(), item.top() - 1);
    QVERIFY(openAfterClick);
    QCOMPARE(commands, 0);
}

void tst_ChromeCaption::typingALetterCarriesOutTheFirstItemWithIt_data()
{
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<int>("key");
    // The caption of the item that must be carried out; an empty one means that none is and that
    // the popup stays open.
    QTest::addColumn<QString>("expected");
    // Both 保存 and 另存为 carry the letter S; the one added first wins.
    QTest::addRow("bar popup, letter of two items") << false << int(Qt::Key_S) << QStringLiteral("保存(&S)");
    QTest::addRow("bar popup, letter of one item") << false << int(Qt::Key_A) << QStringLiteral("全部(&A)");
    QTest::addRow("bar popup, letter of none") << false << int(Qt::Key_Q) << QString();
    QTest::addRow("context menu, letter of two items") << true << int(Qt::Key_S) << QStringLiteral("保存(&S)");
}

void tst_ChromeCaption::typingALetterCarriesOutTheFirstItemWithIt()
{
    QFETCH(bool, contextMenu);
    QFETCH(int, key);
    QFETCH(QString, expected);
    SkinnedWindow s;
    makeSkinnedWindow(s);
    for (const QString &caption : {QStringLiteral("保存(&S)"), QStringLiteral("另存为(&S)"), QStringLiteral("全部(&A)")})
        s.file->addAction(caption);
    QStringList carriedOut;
    bool filterLive = false;
    // The texts are collected in a list, so a second command set off by the same key would show as
    // an extra entry.
    for (QAction *a : s.file->actions())
        QObject::connect(a, &QAction::triggered, s.window, [&, a] {
            carriedOut << a->text();
            // Once set, the flag stays set, so a later command cannot hide that an earlier one ran
            // with the filter or a popup still there.
            filterLive = filterLive || MenuFilterHookInstalled() || QApplication::activePopupWidget();
        });
    bool stillOpen = false;
    whenPopupOpens([&](QMenu *p) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        stillOpen = p->isVisible();
        closePopups();
    });
    // The same menu is opened in two ways: popup() returns at once and its callback comes later,
    // while Alt+F runs the bar's loop inside the key click. The wait below serves both.
    if (contextMenu)
        s.file->popup(s.window->mapToGlobal(QPoint(200, 200)));
    else
        QTest::keyClick(s.window->centralWidget(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Gives a late command time to arrive before the list is compared, which matters most for the
    // row that expects none.
    QTest::qWait(20);
    QCOMPARE(carriedOut, expected.isEmpty() ? QStringList() : QStringList{expected});
    QCOMPARE(stillOpen, expected.isEmpty());
    QVERIFY(!filterLive);
}

void tst_ChromeCaption::captionIconOpensTheWindowMenu_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<bool>>("enabled");   // 还原 移动 大小 最小化 最大化 关闭
    QTest::addColumn<int>("key");
    QTest::addRow("normal, maximise") << QStringLiteral("normal") << QList<bool>{false, true, true, true, true, true}
                                      << int(Qt::Key_X);
    // Against the normal row, 还原 is now available while 移动, 大小 and 最大化 are not.
    QTest::addRow("maximised, restore") << QStringLiteral("maximised")
                                        << QList<bool>{true, false, false, true, false, true} << int(Qt::Key_R);
    // A fixed size takes away only 大小; 最大化 stays available.
    QTest::addRow("fixed size, close") << QStringLiteral("fixed") << QList<bool>{false, true, false, true, true, true}
                                       << int(Qt::Key_C);
}

void tst_ChromeCaption::captionIconOpensTheWindowMenu()
{
    QFETCH(QString, state);
    QFETCH(QList<bool>, enabled);
    QFETCH(int, key);
    SkinnedWindow s;
    makeSkinnedWindow(s, state == QLatin1String("fixed"));
    if (state == QLatin1String("maximised")) {
        s.window->showMaximized();
        QTRY_VERIFY(s.window->isMaximized());
    }
    QList<bool> seen;
    QStringList captions;
    // Both start as true and must turn false, so the test also fails if the window menu never
    // opens.
    bool ownerDrawn = true, skinColoured = true;
    whenPopupOpens([&](QMenu *p) {
        for (QAction *a : p->actions()) {
            if (!a->isSeparator()) {
                seen << a->isEnabled();
                captions << a->text();
            }
        }
        ownerDrawn = qobject_cast<PopupItemStyle *>(p->style()) != nullptr;
        skinColoured = hasColourNear(p->grab().toImage(), p->rect().adjusted(4, 4, -4, -4), QColor(0, 255, 0));
        // The letter picks an entry and that ends the menu, so this callback needs no close().
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    });
    QTest::mouseClick(s.window, Qt::LeftButton, {}, QPoint(20, 20));   // the caption icon
    QCOMPARE(captions, (QStringList{QStringLiteral("还原(&R)"), QStringLiteral("移动(&M)"), QStringLiteral("大小(&S)"),
                                    QStringLiteral("最小化(&N)"), QStringLiteral("最大化(&X)"),
                                    QStringLiteral("关闭(&C)\tAlt+F4")}));
    QCOMPARE(seen, enabled);
    QVERIFY(!ownerDrawn);
    QVERIFY(!skinColoured);
    // The key tells which effect to wait for: X maximises, R restores and C closes the window.
    if (key == Qt::Key_X)
        QTRY_VERIFY(s.window->isMaximized());
    else if (key == Qt::Key_R)
        QTRY_VERIFY(!s.window->isMaximized());
    else
        QTRY_VERIFY(!s.window->isVisible());
}

void tst_ChromeCaption::onlyAQuickSecondClickOnTheIconCloses_data()
{
    QTest::addColumn<QPoint>("second");   // where the second click lands
    QTest::addColumn<bool>("quick");      // within the double-click time
    QTest::addColumn<bool>("closes");
    QTest::addRow("double click on the icon") << QPoint(20, 20) << true << true;
    QTest::addRow("slow second click on the icon") << QPoint(20, 20) << false << false;
    QTest::addRow("quick second click on the caption") << QPoint(300, 15) << true << false;
}

// The first press opens the window menu and stays inside its loop, so the rest of the clicking is
// sent from the callback. A second press closes the window only when it is both quick and on the
// icon; the other rows just dismiss the menu.
void tst_ChromeCaption::onlyAQuickSecondClickOnTheIconCloses()
{
    QFETCH(QPoint, second);
    QFETCH(bool, quick);
    QFETCH(bool, closes);
    SkinnedWindow s;
    makeSkinnedWindow(s);
    EventCounter closeEvents(s.window, QEvent::Close);
    // The clicks come through the window system, which hands them to the
    // open popup as it does a user's.
    QWindow *handle = s.window->windowHandle();
    bool windowMenuOpened = false;
    whenPopupOpens([&](QMenu *p) {
        windowMenuOpened = cWindowMenu::IsWindowMenu(p);
        // Holds the time stamp of the press that opened the menu. The quick rows set the clock to
        // 80 ms after it before the second press.
        const int pressedAt = QTest::lastMouseTimestamp;
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(20, 20));
        // QTest moves its clock past the double-click time after every
        // release; a double click's second press follows the first closely.
        if (quick)
            QTest::lastMouseTimestamp = pressedAt + 80;
        QTest::mousePress(handle, Qt::LeftButton, {}, second);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, second);
    });
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(20, 20));   // the first press opens the menu
    QVERIFY(windowMenuOpened);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::qWait(50);
    QCOMPARE(s.window->isVisible(), !closes);
    // The events are counted as well as the visibility checked, since a window closed twice would
    // look the same as one closed once.
    QCOMPARE(closeEvents.count, closes ? 1 : 0);
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_ChromeCaption::closeButtonClosesTheWindow()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    const QPoint close = s.caption->ButtonRect(cNeoCaption::CloseButton).center();
    QTest::mousePress(s.window, Qt::LeftButton, {}, close);
    // The press only marks the button; the window closes on the release, provided that it lands on
    // the button too.
    QVERIFY(s.caption->ButtonPressed(cNeoCaption::CloseButton));
    QTest::mouseRelease(s.window, Qt::LeftButton, {}, close);
    QTRY_VERIFY(!s.window->isVisible());
}

void tst_ChromeCaption::releasingOffTheButtonDoesNothing()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    const QPoint close = s.caption->ButtonRect(cNeoCaption::CloseButton).center();
    QTest::mousePress(s.window, Qt::LeftButton, {}, close);
    // (450, 15) is on the caption line, left of all three buttons, the first of which starts at x
    // 535.
    QTest::mouseRelease(s.window, Qt::LeftButton, {}, QPoint(450, 15));
    QTest::qWait(20);
    QVERIFY(s.window->isVisible());
    QVERIFY(!s.caption->ButtonPressed(cNeoCaption::CloseButton));
}

void tst_ChromeCaption::maximiseButtonToggles()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    auto clickMaximise = [&] {
        // The buttons follow the window's width, so after maximising the caption is painted again
        // before the rectangle is read.
        s.window->grab();
        const QPoint p = s.caption->ButtonRect(cNeoCaption::MaximizeButton).center();
        QTest::mouseClick(s.window, Qt::LeftButton, {}, p);
    };
    clickMaximise();
    QTRY_VERIFY(s.window->isMaximized());
    clickMaximise();
    QTRY_VERIFY(!s.window->isMaximized());
}

void tst_ChromeCaption::captionDragMovesTheWindowByHand()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    const QPoint before = s.window->pos();
    QTest::mousePress(s.window, Qt::LeftButton, {}, QPoint(300, 15));
    QTest::mouseMove(s.window, QPoint(340, 35));
    QTRY_COMPARE(s.window->pos(), before + QPoint(40, 20));
    // The window has moved along by (40, 20), so the pointer is over the window point it took hold
    // of: (340 - 40, 35 - 20) = (300, 15).
    QTest::mouseRelease(s.window, Qt::LeftButton, {}, QPoint(300, 15));
    QTest::mouseMove(s.window, QPoint(100, 100));   // released: no more moving
    QCOMPARE(s.window->pos(), before + QPoint(40, 20));
}

void tst_ChromeCaption::pollingRunsOnlyWhileHovered()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    const QPoint item = s.itemCentre(1);
    // The real cursor is placed as well as the move event sent: the event makes the item hot,
    // while the later poll goes by where the cursor is.
    QCursor::setPos(s.window->mapToGlobal(item));
    QTest::mouseMove(s.window, item);
    QCOMPARE(s.menuBar()->HotIndex(), 1);
    QVERIFY(s.menuBar()->HotTrackTimer());
    QCOMPARE(s.menuBar()->HotTrackTimer()->Interval(), 50);
    // The mouse leaves without the window seeing it: the next poll notices.
    QCursor::setPos(s.window->mapToGlobal(QPoint(300, 250)) + QPoint(2000, 0));
    QTRY_COMPARE_WITH_TIMEOUT(s.menuBar()->HotIndex(), 0, 15000);
    // An interval of 0 means the timer is stopped.
    QCOMPARE(s.menuBar()->HotTrackTimer()->Interval(), 0);
}

void tst_ChromeCaption::hoverWithEveryTimerTakenFollowsTheMouseWithoutPolling()
{
    SkinnedWindow s;
    makeSkinnedWindow(s);
    std::vector<std::unique_ptr<CTimer>> taken;
    // Setting an interval starts the timer and takes a slot, which is what ends this loop. At
    // 60000 ms none of them fires during the test.
    while (RunningTimerCount() < TimerSlotCount) {
        taken.push_back(std::make_unique<CTimer>());
        taken.back()->setInterval(60000);
    }
    // The bar's poll cannot start; the move that wants it must not end the
    // program (an error leaving an event handler would).
    const QPoint item = s.itemCentre(1);
    QCursor::setPos(s.window->mapToGlobal(item));
    QTest::mouseMove(s.window, item);
    QCOMPARE(s.menuBar()->HotIndex(), 1);
    QTest::mouseMove(s.window, s.itemCentre(2));
    QCOMPARE(s.menuBar()->HotIndex(), 2);
    // Destroying the timers frees their slots, so the next move onto an item can start the poll at
    // its usual 50 ms.
    taken.clear();
    QTest::mouseMove(s.window, item);
    QCOMPARE(s.menuBar()->HotTrackTimer()->Interval(), 50);
}

// The windows are made with new so that each can be destroyed at a chosen moment. The keyboard
// filter serves all frames together: it stays while one is left and goes with the last.
void tst_ChromeCaption::destructionDetachesAndTheLastRemovesTheKeyboardFilter()
{
    auto *a = new SkinnedWindow;
    makeSkinnedWindow(*a);
    auto *b = new SkinnedWindow;
    makeSkinnedWindow(*b);
    QCOMPARE(FrameCount(), 2);
    // A QPointer, because deleting the window must take the caption along, and only a guarded
    // pointer can be asked about that afterwards.
    QPointer<cNeoCaption> captionA = a->caption;
    delete a;
    QVERIFY(captionA.isNull());
    QCOMPARE(FrameCount(), 1);
    QVERIFY(KeyboardHookInstalled());
    delete b;
    QCOMPARE(FrameCount(), 0);
    QVERIFY(!KeyboardHookInstalled());
}

// Makes a main() with the application object that widgets need. The moc output is included after
// it because the class is declared in this source and not in a header.
QTEST_MAIN(tst_ChromeCaption)
#include "tst_chrome_caption.moc"
