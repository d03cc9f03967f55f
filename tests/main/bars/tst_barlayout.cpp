/*
 * Checks the arithmetic of the window's bars and decorations without opening a window. Each table
 * row gives a stored position and a script of commands; the script runs on a fresh BarLayout, the
 * resulting places are written out as text, and these are compared with the row's remaining
 * columns. The state lives in the layout object alone, so the order of commands in a script
 * matters. The later tests call the small step functions for banner, colour, animation frame and
 * credits, which take the present value and return the next.
 */
#include "main/window/decorationsteps.h"
#include "main/window/layoutmodel.h"

#include <QtTest>

namespace {

// The four numbers are left, top, width and height in twips, so "1680,600,10215,6495" is a place
// that starts 1680 from the left and ends at 11895.
QString place(const TwipsPlace &p)
{
    return QStringLiteral("%1,%2,%3,%4").arg(p.Left).arg(p.Top).arg(p.Width).arg(p.Height);
}

// The effect bar as one text: place, shown or hidden, the tick of 特效栏 and
// the move mode.
QString effectBar(const BarLayout &l)
{
    // Shown and ticked are read from two separate fields because they can differ: during the local
    // preview the bar is expected "hidden ticked".
    return place(l.Frame6) + (l.Frame6Visible ? " shown" : " hidden") + (l.menuTXlChecked ? " ticked" : " unticked")
         + (l.effectBarMoving() ? " moving" : "");
}

QString operationBar(const BarLayout &l)
{
    return place(l.Frame1) + (l.Frame1Visible ? " shown" : " hidden")
         + (l.menuCaozuolanChecked ? " ticked" : " unticked") + (l.operationBarMoving() ? " moving" : "");
}

// Only left and width are compared; a change of the toolbar's top or height would not be noticed
// by these rows.
QString toolbar(const BarLayout &l) { return QStringLiteral("%1,%2").arg(l.Toolbar1.Left).arg(l.Toolbar1.Width); }

// Runs a script of commands on a layout that the load placed from `stored`:
// E and O are the move buttons of the effect and operation bar, "m x y" a
// mouse move over the editor, TXl and Cz the View menu items, X6 the effect
// bar's close picture, P1/P3/P7 the operation bar's pictures, preview and
// code the local preview and the return to the code. Returns every value
// written to the key, joined by commas.
QString run(BarLayout &l, const QString &stored, const QString &script)
{
    // The load always comes first, so a row with an empty script checks the starting places alone.
    l.placeEffectBarAtStart(stored);
    QStringList writes;
    // A command that stores nothing returns an empty value and adds nothing here. The list
    // therefore shows the real writes in their order: "0,1" means that 0 was written first and 1
    // later.
    const auto note = [&](const BarLayout::StoredPosition &w) {
        if (w)
            writes << *w;
    };
    // Without SkipEmptyParts an empty script would split into one empty word and end in the qFatal
    // below.
    const QStringList words = script.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        const QString &w = words[i];
        if (w == "E")
            note(l.toggleEffectBarMove());
        else if (w == "O")
            l.toggleOperationBarMove();
        else if (w == "m") {
            // The two words after "m" are its coordinates. They have to be skipped, or the loop
            // would take them for commands and abort. A missing coordinate reads as 0, since
            // value() gives an empty string past the end.
            l.editorMouseMove(words.value(i + 1).toInt(), words.value(i + 2).toInt());
            i += 2;
        } else if (w == "TXl")
            note(l.switchEffectBar());
        else if (w == "X6")
            note(l.closeEffectBar());
        else if (w == "Cz")
            l.switchOperationBar();
        else if (w == "P1")
            l.compactOperationBar();
        else if (w == "P3")
            l.dockOperationBarAtBottom();
        else if (w == "P7")
            l.closeOperationBar();
        else if (w == "preview")
            l.enterLocalPreview();
        else if (w == "code")
            l.leaveLocalPreview();
        else
            qFatal("unknown command %s", qPrintable(w));
    }
    // A script that writes nothing gives an empty string, which is what the rows with "" in the
    // last column expect.
    return writes.join(u',');
}

} // namespace

class tst_BarLayout : public QObject
{
    Q_OBJECT

private slots:
    void barsStandAsStoredAndFollowEveryMove_data();
    void barsStandAsStoredAndFollowEveryMove();
    void browserStaysInTheEditorsPlace();
    void walkingPictureReturnsAtItsEnd();

    void bannerTypesTheSlogan_data();
    void bannerTypesTheSlogan();
    void bannerColourCycles();
    void animationFrameAdvancesAndWrapsAfterTheEighth_data();
    void animationFrameAdvancesAndWrapsAfterTheEighth();
    void creditCycles();
};

void tst_BarLayout::barsStandAsStoredAndFollowEveryMove_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("tools");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("writes");

    // The editor's place as the load leaves it beside a bar docked left. Docking during the run
    // gives 1635 and 10260 instead; both end at 11895, so the right edge is the same and only the
    // left one differs.
    const QString designEditor = "1680,600,10215,6495";
    const QString bottomBar = "0,7080,11895,735 shown ticked";

    // The load.
    QTest::addRow("start docked left") << "0" << "" << "0,0,1650,7815 shown ticked" << designEditor << "1680,10215" << bottomBar << "";
    // Docked right, the bar starts at 10250 and the editor goes back to the left edge with a width
    // of 10260.
    QTest::addRow("start docked right") << "1" << "" << "10250,0,1650,7815 shown ticked" << "0,600,10260,6495" << "0,10215" << bottomBar << "";
    // A stored 2 means hidden: the editor and the toolbar take the full width, and the menu item
    // loses its tick.
    QTest::addRow("start hidden") << "2" << "" << "0,0,1650,7815 hidden unticked" << "0,600,11805,6495" << "0,11895" << bottomBar << "";
    // An empty stored value has to give the same places as 0.
    QTest::addRow("start with no number") << "" << "" << "0,0,1650,7815 shown ticked" << designEditor << "1680,10215" << bottomBar << "";

    // Move mode of the effect bar.
    QTest::addRow("entering move mode docked left re-docks left")
        << "0" << "E" << "0,0,1650,7815 shown ticked moving" << "1635,600,10260,6495" << "1680,10215" << bottomBar << "0";
    // Entering move mode already docks and writes once, before the mouse has moved; here the
    // stored 1 is written again.
    QTest::addRow("entering move mode docked right re-docks right")
        << "1" << "E" << "10250,0,1650,7815 shown ticked moving" << "0,600,10260,6495" << "0,10215" << bottomBar << "1";
    // The writes are 0 on entering and 1 on leaving. The toolbar ends at 11895 because the mouse
    // move widened it and docking right leaves that width alone; without a mouse move it keeps
    // 10215, as in the row above.
    QTest::addRow("moved beyond 9840 docks right")
        << "0" << "E m 9900 300 E" << "10250,0,1650,7815 shown ticked" << "0,600,10260,6495" << "0,11895" << bottomBar << "0,1";
    QTest::addRow("moved between 9000 and 9840 docks right")
        << "0" << "E m 9500 300 E" << "10250,0,1650,7815 shown ticked" << "0,600,10260,6495" << "0,11895" << bottomBar << "0,1";
    // At 3000 the bar is near neither side. Its top of 100 is raised to 600, its height is 6200
    // instead of the docked 7815, and the only write is the 0 from entering.
    QTest::addRow("left in the middle floats and writes nothing")
        << "0" << "E m 3000 100 E" << "3000,600,1650,6200 shown ticked" << "0,600,11805,6495" << "0,11895" << bottomBar << "0";
    QTest::addRow("moved below 500 docks left")
        << "1" << "E m 300 2000 E" << "0,0,1650,7815 shown ticked" << "1635,600,10260,6495" << "1680,10215" << bottomBar << "1,0";
    QTest::addRow("mouse moves outside move mode leave docked bars")
        << "0" << "m 5000 5000" << "0,0,1650,7815 shown ticked" << designEditor << "1680,10215" << bottomBar << "";

    // 特效栏 and the close picture.
    QTest::addRow("menu hides a bar docked right, toolbar stays narrow")
        << "1" << "TXl" << "10250,0,1650,7815 hidden unticked" << "0,600,11805,6495" << "0,10215" << bottomBar << "2";
    // The same hiding as by the menu in the row above, and the same write of 2, but the close
    // picture also widens the toolbar from 10215 to 11895.
    QTest::addRow("close picture hides a bar docked right, toolbar full")
        << "1" << "X6" << "10250,0,1650,7815 hidden unticked" << "0,600,11805,6495" << "0,11895" << bottomBar << "2";
    // A hidden bar keeps its left of 10250, and showing it picks the side from that, so the second
    // command writes 1 and not 0.
    QTest::addRow("menu shows a bar hidden at the right docked right")
        << "1" << "TXl TXl" << "10250,0,1650,7815 shown ticked" << "0,600,10260,6495" << "0,10215" << bottomBar << "2,1";
    QTest::addRow("menu shows a bar hidden at the left docked left")
        << "2" << "TXl" << "0,0,1650,7815 shown ticked" << "1635,600,10260,6495" << "1680,11895" << bottomBar << "0";
    // Hiding writes 2, but showing a floating bar writes nothing, so 2 remains the last value
    // written.
    QTest::addRow("menu shows a floating bar where it was, writing nothing")
        << "0" << "E m 3000 1000 E TXl TXl" << "3000,1000,1650,6200 shown ticked" << "0,600,11805,6495" << "0,11895" << bottomBar << "0,2";

    // The operation bar.
    QTest::addRow("operation bar left beyond 9840 keeps a top above 600")
        << "0" << "O m 9900 100 O" << "0,0,1650,7815 shown ticked" << "1680,600,10215,7215" << "1680,10215" << "9839,100,7395,735 shown ticked" << "";
    // The top of 100 is raised to 600 here, whereas the row above, beyond 9840, keeps 100 and only
    // pulls the left back to 9839. Away from the bottom the editor gains 720 in height, from 6495
    // to 7215.
    QTest::addRow("operation bar above 600 is put at 600")
        << "0" << "O m 2000 100 O" << "0,0,1650,7815 shown ticked" << "1680,600,10215,7215" << "1680,10215" << "2000,600,7395,735 shown ticked" << "";
    // A top of 6500 lies below the limit of 6000, so the bar returns to 7080. Its width is then
    // 11835, not the 11895 it has after the load.
    QTest::addRow("operation bar below 6000 docks at the bottom")
        << "0" << "O m 2000 6500 O" << "0,0,1650,7815 shown ticked" << designEditor << "1680,10215" << "0,7080,11835,735 shown ticked" << "";
    // The script has no second O, so the bar is still in move mode at the end. It keeps the
    // compact width of 3735 where a full bar would float with 7395.
    QTest::addRow("compact bar keeps its width when moved")
        << "0" << "P1 O m 2000 3000" << "0,0,1650,7815 shown ticked" << "1680,600,10215,7215" << "1680,10215" << "2000,3000,3735,735 shown ticked moving" << "";
    QTest::addRow("compact ends the move mode")
        << "0" << "O P1" << "0,0,1650,7815 shown ticked" << "1680,600,10215,7215" << "1680,10215" << "5880,600,3735,735 shown ticked" << "";
    QTest::addRow("restore picture docks at the bottom")
        << "0" << "P1 P3" << "0,0,1650,7815 shown ticked" << designEditor << "1680,10215" << "0,7080,11835,735 shown ticked" << "";
    // The hidden bar keeps its bottom place, while the editor grows to 7215 over the freed strip.
    QTest::addRow("close picture hides the operation bar")
        << "0" << "P7" << "0,0,1650,7815 shown ticked" << "1680,600,10215,7215" << "1680,10215" << "0,7080,11895,735 hidden unticked" << "";
    QTest::addRow("menu hides and shows the operation bar at the bottom")
        << "0" << "Cz Cz" << "0,0,1650,7815 shown ticked" << designEditor << "1680,10215" << bottomBar << "";
    // The compact bar does not stand at the bottom, so showing it again leaves the editor at 7215.
    QTest::addRow("menu shows a compact bar where it was")
        << "0" << "P1 Cz Cz" << "0,0,1650,7815 shown ticked" << "1680,600,10215,7215" << "1680,10215" << "5880,600,3735,735 shown ticked" << "";

    // The local preview and the return to the code.
    QTest::addRow("preview takes the whole width")
        << "0" << "preview" << "0,0,1650,7815 hidden ticked" << "0,600,11805,6495" << "0,11895" << bottomBar << "";
    // The preview hides the bar but leaves its tick, and the return brings it back on the side it
    // had. Neither step writes to the key.
    QTest::addRow("return docks a left bar left again")
        << "0" << "preview code" << "0,0,1650,7815 shown ticked" << "1635,600,10260,6495" << "1680,11895" << bottomBar << "";
    QTest::addRow("return docks a right bar right again")
        << "1" << "preview code" << "10250,0,1650,7815 shown ticked" << "0,600,10260,6495" << "0,11895" << bottomBar << "";
    // The bar was hidden and unticked before the preview, so the return must not show it.
    QTest::addRow("return leaves a hidden bar hidden")
        << "2" << "preview code" << "0,0,1650,7815 hidden unticked" << "0,600,11805,6495" << "0,11895" << bottomBar << "";
}

void tst_BarLayout::barsStandAsStoredAndFollowEveryMove()
{
    QFETCH(QString, stored);
    QFETCH(QString, script);
    // A new layout for each row, so no move mode or width carries over from the row before.
    BarLayout l;
    const QString writes = run(l, stored, script);
    QTEST(effectBar(l), "effect");
    QTEST(place(l.text1), "editor");
    QTEST(toolbar(l), "tools");
    QTEST(operationBar(l), "operation");
    QTEST(writes, "writes");
}

void tst_BarLayout::browserStaysInTheEditorsPlace()
{
    BarLayout l;
    QCOMPARE(l.Web.Width, 10185); // as drawn, a little narrower than the editor
    // The effect bar's move changes the editor's left and width, the operation bar's changes its
    // height. The browser starts with another width, so equality at the end shows that it is given
    // the editor's place anew.
    run(l, "0", "E m 3000 1000 O m 2000 3000");
    QCOMPARE(place(l.Web), place(l.text1));
}

void tst_BarLayout::walkingPictureReturnsAtItsEnd()
{
    BarLayout l;
    QCOMPARE(l.Picture1Left, 720);
    l.stepWalkingPicture();
    QCOMPARE(l.Picture1Left, 820);
    // Starts at 1 because one step is already done. After 103 steps of 100 the picture stands at
    // 720 + 10300 = 11020, the last place before it returns.
    for (int i = 1; i < 103; ++i)
        l.stepWalkingPicture();
    QCOMPARE(l.Picture1Left, 11020);
    l.stepWalkingPicture();
    QCOMPARE(l.Picture1Left, 720);
}

void tst_BarLayout::bannerTypesTheSlogan_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("next");
    // The full slogan starts again at its first character. The rows below show that a text which
    // is not a beginning of the slogan stays as it is, and so does an empty one.
    QTest::addRow("whole slogan") << "谢谢使用Vexaly" << "谢";
    QTest::addRow("first character") << "谢" << "谢谢";
    QTest::addRow("all but one") << "谢谢使用Vexal" << "谢谢使用Vexaly";
    QTest::addRow("an effect's name") << "下拉菜单.txt" << "下拉菜单.txt";
    QTest::addRow("empty") << "" << "";
}

void tst_BarLayout::bannerTypesTheSlogan()
{
    QFETCH(QString, shown);
    QTEST(NextBannerText(shown), "next");
}

void tst_BarLayout::bannerColourCycles()
{
    QList<qint32> seen{0};
    for (int i = 0; i < 7; ++i)
        seen << NextBannerColor(seen.last());
    // The values hold red in the lowest byte: 255 is red, 65535 yellow, 65280 green and 16711680
    // blue. Seven steps lead back to 0.
    QCOMPARE(seen, (QList<qint32>{0, 255, 65535, 65280, 16711680, 16776960, 16711935, 0}));
    // A colour outside the cycle is returned unchanged.
    QCOMPARE(NextBannerColor(0x123456), 0x123456);
}

void tst_BarLayout::animationFrameAdvancesAndWrapsAfterTheEighth_data()
{
    // Frame numbers are text because the window keeps the current one in the picture's tooltip. A
    // text outside 1 to 8 comes back unchanged.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("next");
    QTest::addRow("first") << "1" << "2";
    QTest::addRow("seventh") << "7" << "8";
    QTest::addRow("last") << "8" << "1";
    QTest::addRow("outside") << "9" << "9";
    QTest::addRow("no number") << "" << "";
}

void tst_BarLayout::animationFrameAdvancesAndWrapsAfterTheEighth()
{
    QFETCH(QString, frame);
    QTEST(NextAnimationFrame(frame), "next");
}

void tst_BarLayout::creditCycles()
{
    const QList<Credit> &credits = Credits();
    QCOMPARE(credits.size(), 4);
    QStringList tips;
    for (const Credit &c : credits)
        tips << c.toolTip;
    // The order is part of the check, since the next credit is found by position: after 0 comes 1,
    // after 3 comes 0. An unknown caption gives -1, which must not be used as an index.
    QCOMPARE(tips, (QStringList{"作者的网名", "作者的姓名", "作者的拼音网名", "作者英文名"}));
    QCOMPARE(NextCreditIndex(credits[0].caption), 1);
    QCOMPARE(NextCreditIndex(credits[3].caption), 0);
    QCOMPARE(NextCreditIndex(QStringLiteral("别的")), -1);
}

// Runs without an application object, so no test in this class may create a widget.
QTEST_APPLESS_MAIN(tst_BarLayout)
#include "tst_barlayout.moc"
