/*
 * Checks in the real main window that the bars and the decorations follow their rules: clicks,
 * menu items and timer ticks go in, and geometry, captions, stored settings and logged sounds are
 * compared. All tests share one fixture, which loads a window for each test and gives access to
 * the settings, so a position can be followed across an unload and a second load. Timer handlers
 * are mostly called directly, which makes the number of ticks exact; only a few tests wait for
 * real time. Expected places are given in twips and converted to pixels before they are compared.
 */
#include "../frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"

#include "main/window/decorationsteps.h"
#include "main/sounds/form6.h"
#include "main/window/layoutmodel.h"
#include "main/library/libraryfiles.h"
#include "platform/fonts.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webengine.h"
#include "tests/support/layoutfit.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using vex::twips;
using vex::twipsRect;

class tst_Bars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m.setUp()); }
    void init() { m.restoreSettings(); }
    // Runs after a failed check too, so neither an open window nor the Chinese locale of the clock
    // test reaches the next test.
    void cleanup()
    {
        m.unloadWindow();
        QLocale::setDefault(QLocale::c());
    }

    // Bars
    void mouseOverTheEditorCarriesTheEffectBar();
    void dockingRightStaysAtTheNextStart();
    void menuHidesTheEffectBarForTheNextStartToo();
    void operationBarPicturesCompactAndRestore();
    void operationBarTitleStartsRightOfItsPictures_data();
    void operationBarTitleStartsRightOfItsPictures();
    void operationBarControlsFitAndNoneOverlap_data();
    void operationBarControlsFitAndNoneOverlap();

    // Decorations
    void clockShowsTheTimeWithoutTimeZone();
    void bannerTypesOncePerSecond();
    void bannerStopsOnAnEffectNameAndTooltipFollows();
    void animationFramesAdvanceAndWrap();
    void missingAnimationFrameKeepsThePicture();
    void tenSecondTickCyclesColourAndCredit();
    void secondTickResetsTheBlankPageCaptionBlinksAndWalks();
    void animationSwitchStopsAndStartsBothTimers();
    void animationOffAtStartLeavesTheClockEmpty();
    void pressOnTheTabStripPlaysTheRefreshSound();

private:
    FrmTestFixture m;
};

// ---- Bars

void tst_Bars::mouseOverTheEditorCarriesTheEffectBar()
{
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The first click starts the move mode and the second ends it. The caption reads "Srart Move"
    // while the mode is on and "Stop Move" once it is off.
    QTest::mouseClick(frm::Command30(w), Qt::LeftButton);
    QCOMPARE(frm::Command30(w)->text(), QStringLiteral("Srart Move"));

    // The mouse event goes to the viewport, whose origin can lie inside the editor's frame. mapTo
    // turns the point into the editor's coordinates, the ones the bar is expected to follow.
    QWidget *area = frm::text1(w)->viewport();
    const QPoint inArea(200, 120);
    const QPoint inEditor = area->mapTo(frm::text1(w), inArea);
    QTest::mouseMove(area, inArea);

    // The bar's corner goes to the mouse position taken in the editor's own
    // coordinates, and the editor takes the whole width.
    QCOMPARE(frm::Frame6(w)->pos(), inEditor);
    // A floating bar is 6200 high instead of the docked 7815.
    QCOMPARE(frm::Frame6(w)->height(), twips(6200));
    QCOMPARE(frm::text1(w)->geometry(), twipsRect(0, 600, 11805, 6495));
    QCOMPARE(frm::Toolbar1(w)->geometry(), twipsRect(0, -120, 11895, 705));

    QTest::mouseClick(frm::Command30(w), Qt::LeftButton);
    QCOMPARE(frm::Command30(w)->text(), QStringLiteral("Stop Move"));
    QCOMPARE(frm::Frame6(w)->pos(), inEditor); // floating
    // Leaving the mode with the bar in the middle stores nothing, so the key still holds 0 and the
    // floating place is not remembered.
    QCOMPARE(m.get("窗体位置", "特效栏位置"), QStringLiteral("0"));

    // Out of move mode the bar stays where it floats.
    QTest::mouseMove(area, QPoint(20, 20));
    QCOMPARE(frm::Frame6(w)->pos(), inEditor);
}

void tst_Bars::dockingRightStaysAtTheNextStart()
{
    frmTest *w = m.loadWindow();
    frm::Command30(w)->click();
    // Calling the handler directly passes exact twips with no rounding to pixels. 9900 lies beyond
    // the limit of 9840, so the next click docks the bar at 10250.
    w->text1_MouseMove(0, 0, 9900, 300);
    frm::Command30(w)->click();
    QCOMPARE(frm::Frame6(w)->geometry(), twipsRect(10250, 0, 1650, 7815));
    QCOMPARE(frm::text1(w)->geometry(), twipsRect(0, 600, 10260, 6495));
    QCOMPARE(m.get("窗体位置", "特效栏位置"), QStringLiteral("1"));

    // Only the stored 1 carries the position over to the second window. The pointer has to be
    // fetched again, since the old one belongs to the window just unloaded.
    m.unloadWindow();
    w = m.loadWindow();
    QCOMPARE(frm::Frame6(w)->geometry(), twipsRect(10250, 0, 1650, 7815));
    QVERIFY(frm::Frame6(w)->isVisible());
    QCOMPARE(frm::text1(w)->geometry(), twipsRect(0, 600, 10260, 6495));
    QCOMPARE(frm::Toolbar1(w)->x(), 0);

    // The rules go on from the place the load gave the bar: entering move
    // mode docks it right again.
    frm::Command30(w)->click();
    QCOMPARE(frm::Frame6(w)->geometry(), twipsRect(10250, 0, 1650, 7815));
    // The geometry above is in pixels and this value in twips: the window and its layout model
    // must agree on where the bar stands.
    QCOMPARE(w->barLayout().Frame6.Left, 10250);
}

void tst_Bars::menuHidesTheEffectBarForTheNextStartToo()
{
    frmTest *w = m.loadWindow();
    QVERIFY(frm::menuTXl(w)->isChecked());
    // trigger() acts like the user's choice in the menu: it flips the tick and runs the command.
    frm::menuTXl(w)->trigger();
    QVERIFY(!frm::menuTXl(w)->isChecked());
    QVERIFY(!frm::Frame6(w)->isVisible());
    QCOMPARE(frm::text1(w)->geometry(), twipsRect(0, 600, 11805, 6495));
    QCOMPARE(m.get("窗体位置", "特效栏位置"), QStringLiteral("2"));

    m.unloadWindow();
    // The stored 2 makes the second window start without the bar and without the tick.
    w = m.loadWindow();
    QVERIFY(!frm::menuTXl(w)->isChecked());
    QVERIFY(!frm::Frame6(w)->isVisible());
    frm::menuTXl(w)->trigger();
    QVERIFY(frm::menuTXl(w)->isChecked());
    QVERIFY(frm::Frame6(w)->isVisible());
    // Showing the bar docks it left by the running rules, so the editor begins at 1635 and not at
    // the 1680 of a start docked left.
    QCOMPARE(frm::text1(w)->geometry(), twipsRect(1635, 600, 10260, 6495));
    QCOMPARE(m.get("窗体位置", "特效栏位置"), QStringLiteral("0"));
}

void tst_Bars::operationBarTitleStartsRightOfItsPictures_data()
{
    QTest::addColumn<QString>("title");
    QTest::addRow("effects") << LibraryCountText(3);
    // The leading blanks belong to the title: they push its characters to the right, past the
    // pictures that lie over the frame's start.
    QTest::addRow("materials") << QStringLiteral("      本类共收藏了3个素材！");
    QTest::addRow("many effects") << LibraryCountText(1234);
}

void tst_Bars::operationBarTitleStartsRightOfItsPictures()
{
    QFETCH(QString, title);
    // Has to come before the window is loaded, so that the title is measured in the substituted
    // fonts; main() does not install them.
    vex::InstallFontSubstitutions();
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<QWidget *> pictures{frm::Picture7(w), frm::Picture3(w), frm::Picture1(w)};
    // Becomes the rightmost pixel column covered by a picture. QRect::right() is the last column
    // inside the rectangle, so the title is clear of the pictures only when it starts at a greater
    // x.
    int clear = 0;
    for (QWidget *p : pictures)
        clear = std::max(clear, p->geometry().right());
    // The pictures would hide what runs under them: paint without them.
    for (QWidget *p : pictures)
        p->hide();
    frm::Frame1(w)->setTitle(title);
    const QImage withTitle = frm::Frame1(w)->grab().toImage();
    // The same frame with the title's blanks only, so that only the
    // characters differ.
    qsizetype blanks = 0;
    // Relies on a title with at least one character that is not a blank; otherwise the index would
    // run past the end.
    while (title.at(blanks).isSpace())
        ++blanks;
    // Setting the blanks instead of an empty title keeps the frame's own drawing as alike as
    // possible in both images.
    frm::Frame1(w)->setTitle(title.left(blanks));
    const QImage without = frm::Frame1(w)->grab().toImage();
    for (QWidget *p : pictures)
        p->show();
    // Searches the columns from left to right and stops at the first pixel that differs, which is
    // the left edge of the first character. Only the strip of the title is searched, the font's
    // height plus 4 rows. The value stays -1 if both images are equal there.
    int first = -1;
    for (int x = 0; x < withTitle.width() && first < 0; ++x)
        for (int y = 0; y < frm::Frame1(w)->fontMetrics().height() + 4 && first < 0; ++y)
            if (withTitle.pixel(x, y) != without.pixel(x, y))
                first = x;
    // Checked apart from the position, so that a title that was not painted is reported as such
    // and not as one that starts too far left.
    QVERIFY2(first >= 0, "the title painted nothing");
    QVERIFY2(first > clear, qPrintable(QStringLiteral("the title starts at x %1, under the pictures up to x %2")
                                           .arg(first).arg(clear)));
}

void tst_Bars::operationBarControlsFitAndNoneOverlap_data()
{
    QTest::addColumn<QString>("picture");
    // The empty name means that no picture is clicked, so the bar is checked as the load places
    // it.
    QTest::addRow("full width") << QString();
    QTest::addRow("compacted") << "Picture1";
}

void tst_Bars::operationBarControlsFitAndNoneOverlap()
{
    QFETCH(QString, picture);
    vex::InstallFontSubstitutions();
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The name in the row is the object name of the picture to click; Picture1 is the one that
    // compacts the bar.
    if (!picture.isEmpty())
        QTest::mouseClick(frm::Frame1(w)->findChild<QWidget *>(picture), Qt::LeftButton);
    // The listed pair is an overlap that belongs to the design, given with its reason. Any other
    // fault returned for the frame fails the test, and all of them are printed together.
    const QStringList faults = vex::test::layoutFaults(frm::Frame1(w), {
        {"ProgressBar1", "Picture9", "the download progress lies over the animation's right edge, as placed"},
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_Bars::operationBarPicturesCompactAndRestore()
{
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(frm::Picture1(w), Qt::LeftButton);
    // Compact, the bar leaves the bottom for the top of the editor, which grows from 6495 to 7215.
    QCOMPARE(frm::Frame1(w)->geometry(), twipsRect(5880, 600, 3735, 735));
    QCOMPARE(frm::text1(w)->height(), twips(7215));
    QTest::mouseClick(frm::Picture3(w), Qt::LeftButton);
    // Picture3 brings the bar back to the bottom with a width of 11835, and the editor gives up
    // the strip again.
    QCOMPARE(frm::Frame1(w)->geometry(), twipsRect(0, 7080, 11835, 735));
    QCOMPARE(frm::text1(w)->height(), twips(6495));
    QTest::mouseClick(frm::Picture7(w), Qt::LeftButton);
    QVERIFY(!frm::Frame1(w)->isVisible());
    QVERIFY(!frm::menuCaozuolan(w)->isChecked());
    frm::menuCaozuolan(w)->trigger();
    QVERIFY(frm::Frame1(w)->isVisible());
    QVERIFY(frm::menuCaozuolan(w)->isChecked());
    // The closed bar kept its place at the bottom, so showing it takes the strip from the editor
    // once more.
    QCOMPARE(frm::text1(w)->height(), twips(6495));
}

// ---- Decorations

void tst_Bars::clockShowsTheTimeWithoutTimeZone()
{
    // Set before the window is loaded. A locale's long time format can carry the time zone, which
    // is the case this test guards against.
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    frmTest *w = m.loadWindow();
    w->Timer1_Timer();
    // The anchors at both ends reject any text around the time, such as a zone name. One or two
    // digits are allowed for the hour, so both 9:05:07 and 09:05:07 pass.
    static const QRegularExpression timeOfDay(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}$"));
    QVERIFY2(timeOfDay.match(frm::Label1(w)->text()).hasMatch(), qPrintable(frm::Label1(w)->text()));
    static const QRegularExpression tip(QStringLiteral("^日期：\\S+  时间：\\d{1,2}:\\d{2}:\\d{2}$"));
    QVERIFY2(tip.match(frm::Label1(w)->toolTip()).hasMatch(), qPrintable(frm::Label1(w)->toolTip()));
}

void tst_Bars::bannerTypesOncePerSecond()
{
    frmTest *w = m.loadWindow();
    QVERIFY(frm::Timer1(w)->isActive());
    // From the full slogan the next tick starts again at the first character, which gives the wait
    // below a known beginning.
    frm::Text5(w)->setText(BannerSlogan());
    QTRY_COMPARE_WITH_TIMEOUT(frm::Text5(w)->text(), QStringLiteral("谢"), 15000);
    // A busy machine may hold a tick back, but none comes early: the next
    // character takes at least most of a second.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QTRY_COMPARE_WITH_TIMEOUT(frm::Text5(w)->text(), QStringLiteral("谢谢"), 15000);
    // The clock starts only when the first character has been noticed, which may be a little after
    // its tick; the limit of 900 ms instead of 1000 allows for that.
    QVERIFY2(sinceFirst.elapsed() >= 900, qPrintable(QString::number(sinceFirst.elapsed()) + " ms between two characters"));
    QCOMPARE(frm::Text5(w)->toolTip(), QStringLiteral("当前你选取的特效名称:谢谢"));
}

void tst_Bars::bannerStopsOnAnEffectNameAndTooltipFollows()
{
    frmTest *w = m.loadWindow();
    frm::Text5(w)->setText(QStringLiteral("下拉菜单"));
    // The tooltip is already right before any tick, so it follows the text itself and not the
    // timer.
    QCOMPARE(frm::Text5(w)->toolTip(), QStringLiteral("当前你选取的特效名称:下拉菜单"));
    w->Timer1_Timer();
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("下拉菜单"));
    // This text is a beginning of the slogan, so the tick goes on typing and adds the next
    // character.
    frm::Text5(w)->setText(QStringLiteral("谢谢使用"));
    w->Timer1_Timer();
    QCOMPARE(frm::Text5(w)->text(), QStringLiteral("谢谢使用V"));
}

void tst_Bars::animationFramesAdvanceAndWrap()
{
    frmTest *w = m.loadWindow();
    // The tooltip carries the number of the frame shown.
    QCOMPARE(frm::Picture9(w)->toolTip(), QStringLiteral("1"));
    QVERIFY(!frm::Picture9(w)->pixmap().isNull());
    // A pixmap's cache key changes with its content, so two keys tell whether another picture was
    // loaded without comparing pixels.
    const qint64 first = frm::Picture9(w)->pixmap().cacheKey();
    w->Timer1_Timer();
    QCOMPARE(frm::Picture9(w)->toolTip(), QStringLiteral("2"));
    QVERIFY(!frm::Picture9(w)->pixmap().isNull());
    QVERIFY(frm::Picture9(w)->pixmap().cacheKey() != first);
    // One tick has led to frame 2; six more reach 8, and the one after wraps to 1.
    for (int i = 0; i < 6; ++i)
        w->Timer1_Timer();
    QCOMPARE(frm::Picture9(w)->toolTip(), QStringLiteral("8"));
    w->Timer1_Timer();
    QCOMPARE(frm::Picture9(w)->toolTip(), QStringLiteral("1"));
}

void tst_Bars::missingAnimationFrameKeepsThePicture()
{
    // The file of frame 2 is moved away before the window loads, so the first tick finds nothing
    // to show.
    const QString frame = m.path() + QStringLiteral("/动画图片/ico/icon2.ico");
    QVERIFY(QFile::rename(frame, frame + QStringLiteral(".away")));
    frmTest *w = m.loadWindow();
    const qint64 shown = frm::Picture9(w)->pixmap().cacheKey();
    w->Timer1_Timer();
    // Renamed back before the comparisons, because a failed comparison leaves the function at once
    // and the file would stay missing for later tests.
    QVERIFY(QFile::rename(frame + QStringLiteral(".away"), frame));
    // The number advances although the picture stays. Otherwise the animation would stop at the
    // missing frame instead of going on to 3.
    QCOMPARE(frm::Picture9(w)->toolTip(), QStringLiteral("2"));
    QCOMPARE(frm::Picture9(w)->pixmap().cacheKey(), shown);
    w->Timer1_Timer();
    QCOMPARE(frm::Picture9(w)->toolTip(), QStringLiteral("3"));
    QVERIFY(frm::Picture9(w)->pixmap().cacheKey() != shown);
}

void tst_Bars::tenSecondTickCyclesColourAndCredit()
{
    frmTest *w = m.loadWindow();
    QCOMPARE(frm::Text5(w)->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(frm::Label2(w)->text(), Credits().at(0).caption);
    w->Timer2_Timer();
    // The step from 0 to 255 appears as red, since the lowest byte of these colour values is red.
    QCOMPARE(frm::Text5(w)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(frm::Label2(w)->text(), Credits().at(1).caption);
    QCOMPARE(frm::Label2(w)->toolTip(), QStringLiteral("作者的姓名"));
    // With the tick above this makes four. The colour goes through 255, 65535 and 65280 to
    // 16711680, which is blue, while the four credits are back at the first: the two cycles have
    // different lengths.
    for (int i = 0; i < 3; ++i)
        w->Timer2_Timer();
    QCOMPARE(frm::Text5(w)->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(frm::Label2(w)->text(), Credits().at(0).caption);
    QCOMPARE(frm::Label2(w)->toolTip(), QStringLiteral("作者的网名"));
}

void tst_Bars::secondTickResetsTheBlankPageCaptionBlinksAndWalks()
{
    frmTest *w = m.loadWindow();
    // The title of a blank page, with no page name before the dashes. One tick has to replace it
    // by the program's own title.
    w->setWindowTitle(QStringLiteral("http:///---本地浏览器"));
    QCOMPARE(frm::Command14(w)->text(), QStringLiteral("代码"));
    const int walkedFrom = frm::Picture1(w)->x();
    w->Timer1_Timer();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vexaly 7.26"));
    QCOMPARE(frm::Command14(w)->text(), QStringLiteral("代√"));
    // The layout counts in twips and the picture stands in pixels, so the model's value is
    // converted before the two are compared.
    QCOMPARE(frm::Picture1(w)->x(), twips(w->barLayout().Picture1Left));
    QVERIFY(frm::Picture1(w)->x() > walkedFrom);
    w->Timer1_Timer();
    QCOMPARE(frm::Command14(w)->text(), QStringLiteral("代码"));

    // A title that names a page must survive the tick.
    w->setWindowTitle(QStringLiteral("页---本地浏览器"));
    w->Timer1_Timer();
    QCOMPARE(w->windowTitle(), QStringLiteral("页---本地浏览器"));
}

void tst_Bars::animationSwitchStopsAndStartsBothTimers()
{
    frmTest *w = m.loadWindow();
    QVERIFY(frm::menuchuangtidonghaun(w)->isChecked());
    QVERIFY(frm::Timer1(w)->isActive() && frm::Timer2(w)->isActive());

    frm::menuchuangtidonghaun(w)->trigger();
    QVERIFY(!frm::menuchuangtidonghaun(w)->isChecked());
    QVERIFY(!frm::Timer1(w)->isActive());
    QVERIFY(!frm::Timer2(w)->isActive());
    // The choice is stored at once, 0 for off and 1 for on, and does not wait for the window to
    // close.
    QCOMPARE(m.get("窗体动画", "窗体动画"), QStringLiteral("0"));

    frm::menuchuangtidonghaun(w)->trigger();
    QVERIFY(frm::menuchuangtidonghaun(w)->isChecked());
    QVERIFY(frm::Timer1(w)->isActive() && frm::Timer2(w)->isActive());
    QCOMPARE(m.get("窗体动画", "窗体动画"), QStringLiteral("1"));
}

void tst_Bars::animationOffAtStartLeavesTheClockEmpty()
{
    // Written before the load, because the window reads the setting as it starts.
    m.set("窗体动画", "窗体动画", QStringLiteral("0"));
    frmTest *w = m.loadWindow();
    QVERIFY(!frm::menuchuangtidonghaun(w)->isChecked());
    frm::Text5(w)->setText(BannerSlogan());
    // Longer than the one second between ticks: a running timer would by then have filled the
    // clock and cut the slogan to its first character.
    QTest::qWait(1200);
    QVERIFY(frm::Label1(w)->text().isEmpty());
    QCOMPARE(frm::Text5(w)->text(), BannerSlogan());
}

void tst_Bars::pressOnTheTabStripPlaysTheRefreshSound()
{
    frmTest *w = m.loadWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    vex::MciPlayer *sounds = m.players()->My2;
    // Empties the log, so that the count of Play below belongs to this press alone.
    sounds->clearLog();
    QTabBar *strip = frm::SSTab1(w)->tabBar();
    // Only a press is sent before the checks, so the sound has to come with the press and not with
    // the release.
    QTest::mousePress(strip, Qt::LeftButton, {}, strip->tabRect(2).center());
    QVERIFY(sounds->openedFile().endsWith(QStringLiteral("/6.wav")));
    QCOMPARE(sounds->commandLog().count(QStringLiteral("Play")), 1);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(2).center());

    sounds->clearLog();
    // A press on the frame itself, near its lower left corner, has to play the same sound, again
    // exactly once.
    QTest::mousePress(frm::Frame5(w), Qt::LeftButton, {}, QPoint(5, frm::Frame5(w)->height() - 5));
    QCOMPARE(sounds->commandLog().count(QStringLiteral("Play")), 1);
    QVERIFY(sounds->openedFile().endsWith(QStringLiteral("/6.wav")));
}

int main(int argc, char **argv)
{
    // Has to run before the application object exists, since Qt WebEngine needs its setup done by
    // then.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    // A fixed style keeps the painting and the sizes of controls from depending on the desktop the
    // tests run on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_Bars test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bars.moc"
