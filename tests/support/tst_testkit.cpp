/*
 * Checks the helpers that find a form's controls by object name: that a name and type lead to the
 * right object, and that a lookup without exactly one match ends the program. Form builds a small
 * widget tree to search in, while the last test compares the main window's accessors with the
 * objects its parts hand out. Since a failed lookup takes the process down with it, that case runs
 * in a second copy of this program. The parent sets an environment variable, main() sees it and
 * makes one lookup instead of running the tests, and the parent judges the exit status and the
 * error text.
 */
#include "tests/main/frmtestfixture.h"
#include "tests/support/controls.h"
#include "tests/support/mainwindowcontrols.h"

#include "main/window/listtab.h"
#include "main/window/materialstab.h"
#include "platform/files/dirlistbox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using vex::test::control;
using vex::test::controlsNamed;

namespace {

// A form with a frame, a popup menu and a child window (a tool window kept
// by the form, as the viewers are) that reuses one of the form's names.
struct Form
{
    // Must stay the first member: the initialisers below run in declaration order, and each needs
    // its parent to exist already. The widgets are freed with window, their root, so the raw
    // pointers own nothing.
    QWidget window;
    QWidget *frame = new QWidget(&window);
    QPushButton *ok = new QPushButton(frame);
    QLabel *label = new QLabel(frame);
    QMenu *menu = new QMenu(frame);
    QAction *item = menu->addAction(QStringLiteral("item"));
    // The Qt::Tool flag makes this a window of its own although window is its parent. The lookups
    // have to stop at it, or toolLabel would count as a second Label2 of the form.
    QWidget *tool = new QWidget(&window, Qt::Tool);
    QLabel *toolLabel = new QLabel(tool);
    QLabel *toolOnly = new QLabel(tool);

    Form()
    {
        window.setObjectName(QStringLiteral("Form"));
        frame->setObjectName(QStringLiteral("Frame1"));
        ok->setObjectName(QStringLiteral("Command1"));
        label->setObjectName(QStringLiteral("Label2"));
        menu->setObjectName(QStringLiteral("menuFile"));
        // The menu's action gets the same name as the menu on purpose, so that one name stands for
        // two objects of different types.
        menu->menuAction()->setObjectName(QStringLiteral("menuFile"));
        item->setObjectName(QStringLiteral("menuOpen"));
        tool->setObjectName(QStringLiteral("Tool"));
        toolLabel->setObjectName(QStringLiteral("Label2"));
        toolOnly->setObjectName(QStringLiteral("Label9"));
    }
};

// What the child lookup below is asked for, by the parent test.
const char kLookupVariable[] = "VEX_TESTKIT_LOOKUP";

} // namespace

class tst_TestKit : public QObject
{
    Q_OBJECT

private slots:
    void controlIsFoundByNameAndType();
    void lookupCountsOnlyTheFormsOwnControls_data();
    void lookupCountsOnlyTheFormsOwnControls();
    void noneOrTwoEndTheTestNamingTheControl_data();
    void noneOrTwoEndTheTestNamingTheControl();
    void everyMainWindowAccessorFindsTheWindowsOwnControl();
};

void tst_TestKit::controlIsFoundByNameAndType()
{
    // The expected pointers come straight from Form, so a lookup that returns another object of
    // the same name and type fails too.
    Form f;
    QCOMPARE(control<QPushButton>(&f.window, u"Command1"), f.ok);
    // Without a type argument the name alone has to be enough: one object under the form is called
    // Command1.
    QCOMPARE(control(&f.window, u"Command1"), f.ok);
    // A menu and the action that opens it share their name; the type tells
    // which is meant.
    QCOMPARE(control<QMenu>(&f.window, u"menuFile"), f.menu);
    QCOMPARE(control<QAction>(&f.window, u"menuFile"), f.menu->menuAction());
    // The item lies three levels down, under the frame and then the menu, so the search has to go
    // deeper than direct children.
    QCOMPARE(control<QAction>(&f.window, u"menuOpen"), f.item);
    // The root's own children count even when the root is a window.
    QCOMPARE(control<QLabel>(f.tool, u"Label9"), f.toolOnly);
}

// Expected counts follow from Form's tree. Label2 exists twice, under the frame and under the tool
// window, and counts once; Label9 exists under the tool window alone and counts zero times. A
// popup menu is technically a window as well, yet its items do count, which the last row pins
// down.
void tst_TestKit::lookupCountsOnlyTheFormsOwnControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("found");
    QTest::addRow("a name nobody has") << QStringLiteral("Command9") << 0;
    QTest::addRow("a name the child window also has") << QStringLiteral("Label2") << 1;
    QTest::addRow("a name only the child window has") << QStringLiteral("Label9") << 0;
    QTest::addRow("an item inside a popup menu") << QStringLiteral("menuOpen") << 1;
}

void tst_TestKit::lookupCountsOnlyTheFormsOwnControls()
{
    QFETCH(QString, name);
    QFETCH(int, found);
    Form f;
    // QObject is the widest type, so widgets and actions are counted alike. A name such as
    // menuFile would match both the menu and its action here.
    QCOMPARE(controlsNamed<QObject>(&f.window, name).size(), found);
}

// The first column is the value handed to the child through the environment, and main() builds the
// matching tree from it. The message has to name the control, the wanted type, the root's object
// name and the number found, so changing a name in Form or in main() means changing these texts.
void tst_TestKit::noneOrTwoEndTheTestNamingTheControl_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("message");
    QTest::addRow("none") << QStringLiteral("none")
                          << QStringLiteral("control Command9 of type QPushButton under Form: 0 found, expected one");
    QTest::addRow("two") << QStringLiteral("two")
                         << QStringLiteral("control Command1 of type QPushButton under Form: 2 found, expected one");
}

// The lookup runs in a child copy of this program: ending the program is
// what it must do.
void tst_TestKit::noneOrTwoEndTheTestNamingTheControl()
{
    QFETCH(QString, lookup);
    QFETCH(QString, message);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set in the child's environment only. The parent's stays as it was, so the parent goes on
    // running tests while the child takes the lookup branch in main().
    env.insert(QString::fromLatin1(kLookupVariable), lookup);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForFinished(120000), "the child lookup did not end within two minutes");
    // A crash and a non-zero exit code both count as ending the program. Exit code 0 means the
    // lookup returned and main() reached its own return.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, "the child lookup ended well");
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    // The way it ended is not enough, as a child that failed to start up properly would also exit
    // badly; the message proves that the lookup was the cause. On a mismatch the child's whole
    // error output is shown.
    QVERIFY2(err.contains(message), qPrintable(err));
}

void tst_TestKit::everyMainWindowAccessorFindsTheWindowsOwnControl()
{
    FrmTestFixture m;
    QVERIFY(m.setUp());
    frmTest *w = m.window();
    // One accessor's result beside what it should be. With a null member there is no second
    // pointer to compare, and the row is checked by ownership instead. The name is the macro's
    // argument as text, used to report a failing row.
    struct Row
    {
        const char *name;
        const QObject *byName;
        const QObject *member;
    };
    // A control the window keeps itself: found under the window, nowhere else.
#define ROW(name) Row{#name, frm::name(w), nullptr}
    // A control a part of the window owns, as the part or the window's menu hands it out.
#define PART_ROW(name, owned) Row{#name, frm::name(w), owned}
    const MaterialsTab *materials = w->materialsTab();
    const ListTab &effects = w->effectsTab();
    const ListTab &favourites = w->favouritesTab();
    // Buttons and some menu entries are matched by position. Position 0 of the effects tab has to
    // be Command25, position 1 Command12, and so on, so reordering a part's buttons, or adding an
    // entry or separator ahead of a numbered menu action, means renumbering the rows here.
    const Row rows[] = {
        ROW(Frame2), PART_ROW(Frame4, effects.frame()), PART_ROW(Frame5, favourites.frame()),
        PART_ROW(Combo1, effects.categoryBox()), PART_ROW(File2, effects.list()),
        PART_ROW(Command25, effects.buttons().at(0)), PART_ROW(Command12, effects.buttons().at(1)),
        PART_ROW(Command24, effects.buttons().at(2)), PART_ROW(Command23, effects.buttons().at(3)),
        PART_ROW(Command26, effects.buttons().at(4)), PART_ROW(Command22, effects.buttons().at(5)),
        PART_ROW(File1, favourites.list()),
        PART_ROW(Command15, favourites.buttons().at(0)), PART_ROW(Command16, favourites.buttons().at(1)),
        PART_ROW(Command18, favourites.buttons().at(2)), PART_ROW(Command17, favourites.buttons().at(3)),
        PART_ROW(Command19, favourites.buttons().at(4)), PART_ROW(Command20, favourites.buttons().at(5)),
        PART_ROW(Combo2, materials->kindBox()), PART_ROW(File3, materials->fileList()),
        PART_ROW(Command5, materials->buttons().at(0)), PART_ROW(Command6, materials->buttons().at(1)),
        PART_ROW(Command7, materials->buttons().at(2)), PART_ROW(Command8, materials->buttons().at(3)),
        PART_ROW(Command9, materials->buttons().at(4)), PART_ROW(Command10, materials->buttons().at(5)),
        ROW(Image1), PART_ROW(Image2, effects.image()), PART_ROW(Image3, favourites.image()), ROW(Toolbar1),
        ROW(asPopup2), ROW(asPopup3), ROW(asPopup10), ROW(cmdUndo), ROW(cmdRedo), ROW(asPopup4), ROW(asPopup5),
        ROW(asPopup6), ROW(asPopup7), ROW(asPopup8), ROW(asPopup11), ROW(asPopup12), ROW(Frame3), ROW(Combo3),
        PART_ROW(Frame8, w->browserBar().frame()), PART_ROW(Command14, w->browserBar().buttons().at(0)),
        PART_ROW(Command11, w->browserBar().buttons().at(1)), PART_ROW(Command13, w->browserBar().buttons().at(2)),
        PART_ROW(Combo4, w->browserBar().addressBox()), PART_ROW(Command27, w->browserBar().buttons().at(3)),
        PART_ROW(Command29, w->browserBar().buttons().at(4)), PART_ROW(Command28, w->browserBar().buttons().at(5)),
        Row{"text1", frm::text1(w), w->editorBox()}, ROW(Web),
        PART_ROW(Dir3, materials->frame()->findChild<vex::DirListBox *>(QStringLiteral("Dir3"))), ROW(PicCaption), ROW(PicBorder), PART_ROW(Timer3, w->findChild<QTimer *>(QStringLiteral("Timer3"))), ROW(MenuBar), ROW(dsfsd), ROW(meunKbwy),
        ROW(meunOpen), ROW(menuSave), ROW(menuSaveAs), ROW(menuF1), ROW(menuSctx), PART_ROW(meundrzdbf, frm::dsfsd(w)->actions().at(6)), ROW(menuwj2),
        ROW(menuExit), ROW(meunBanji), ROW(mnuUndo), ROW(mnuRedo), ROW(munbj6), ROW(menucut), ROW(menucopy),
        ROW(menuZhante), ROW(meunDelelt), ROW(meunB1), ROW(menuall), ROW(menuwbyl), ROW(menuallclear), ROW(menuB2),
        ROW(menuFind), ROW(menuhuatu), ROW(menuChakan), ROW(menuTXl), ROW(menuCaozuolan), ROW(menuCK1), ROW(menuIEwbyl),
        ROW(menuAllqpyl), ROW(munYinyue), PART_ROW(menM3, frm::munYinyue(w)->actions().at(8)),
        PART_ROW(menuZxuan, frm::munYinyue(w)->actions().at(9)), PART_ROW(munyyStop, frm::munYinyue(w)->actions().at(10)),
        ROW(meunSetsystem), ROW(menuchuangtidonghaun), PART_ROW(menuZDBF, frm::meunSetsystem(w)->actions().at(1)),
        PART_ROW(menuZDBF1, frm::meunSetsystem(w)->actions().at(2)), ROW(menuSet), ROW(menuGrzl), ROW(menuTjwbtx),
        ROW(meunSsxzs), ROW(menuT2), ROW(menussss), ROW(menuJSQ), ROW(menuT1), ROW(menuXQ), ROW(menuWjsb),
        ROW(menuHelp), ROW(menuIeyulan), ROW(menuHelpZX), ROW(menuh2), ROW(menuAbout),
    };
#undef PART_ROW
#undef ROW
    // Climbs the parent chain until it meets the window or runs out. A null pointer skips the loop
    // and compares unequal to w, so a control that was not found counts as not owned.
    const auto ownedByWindow = [w](const QObject *o) {
        while (o && o != w)
            o = o->parent();
        return o == w;
    };
    // The first row that fails ends the test, with its control name as the message.
    for (const Row &row : rows)
        QVERIFY2(row.member ? row.byName == row.member : ownedByWindow(row.byName), row.name);

    // The controls the window's parts own privately: each is found where its
    // part puts it, the bars on the window's client area, their controls on
    // the bars, the timers on the decorations, a child of the window.
    struct Placed
    {
        const char *name;
        const QObject *byName;
        const QObject *owner;
    };
    const QObject *client = w->centralWidget();
    const QObject *operationBar = frm::Frame1(w);
    const QObject *effectBar = frm::Frame6(w);
    // The decorations object is reached through one of its timers. Comparing Timer1 with its own
    // parent proves nothing by itself, so the check below establishes that this parent is a
    // separate object directly under the window; Timer2 is then held to the same owner.
    const QObject *decorations = frm::Timer1(w)->parent();
    QVERIFY(decorations && decorations != w && decorations->parent() == w);
#define PLACED(name, owner) Placed{#name, frm::name(w), owner}
    const Placed placed[] = {
        PLACED(Frame1, client), PLACED(Command31, operationBar), PLACED(Command2, operationBar),
        PLACED(Command4, operationBar), PLACED(Command1, operationBar), PLACED(Command21, operationBar),
        PLACED(Command3, operationBar), PLACED(Text5, operationBar), PLACED(Picture7, operationBar),
        PLACED(Picture3, operationBar), PLACED(Picture1, operationBar), PLACED(Picture9, operationBar),
        PLACED(ProgressBar1, operationBar), PLACED(Timer1, decorations), PLACED(Frame6, client),
        PLACED(Command30, effectBar), PLACED(PicCloseTab, effectBar), PLACED(SSTab1, effectBar),
        PLACED(Image4, effectBar), PLACED(Label2, effectBar), PLACED(Label1, effectBar), PLACED(Timer2, decorations),
    };
#undef PLACED
    // Stricter than the ownership walk above: the direct parent has to match, so Command31 sitting
    // on the client area instead of on Frame1 would fail.
    for (const Placed &p : placed)
        QVERIFY2(p.byName->parent() == p.owner, p.name);
    // The numbered entries take positions 0 to 7 of the music menu, and the rows above continue
    // with menM3 at 8. The index starts at 0 but the reported name at 1, so i = 0 is reported as
    // munyy1.
    for (int i = 0; i < 8; ++i)
        QVERIFY2(frm::munyy(w, i) == frm::munYinyue(w)->actions().at(i), qPrintable(QStringLiteral("munyy%1").arg(i + 1)));
    m.unloadWindow();
}

// Written out instead of using QTEST_MAIN because the choice between lookup and tests has to be
// made before QTest::qExec starts. The application object comes first in both cases, since widgets
// cannot be created without it.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QByteArray lookup = qgetenv(kLookupVariable);
    if (!lookup.isEmpty()) {
        Form f;
        // For "two" a second button takes the name Command1, which gives two matches; any other
        // value asks for Command9, which no object in Form carries.
        if (lookup == "two") {
            auto *second = new QPushButton(f.frame);
            second->setObjectName(QStringLiteral("Command1"));
        }
        control<QPushButton>(&f.window, lookup == "two" ? u"Command1" : u"Command9");
        // Reached only when the lookup came back. The parent reads this 0 as a failure.
        return 0;
    }
    tst_TestKit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_testkit.moc"
