#include "tests/main/frmtestfixture.h"
#include "tests/support/controls.h"
#include "tests/support/mainwindowcontrols.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using vex::test::control;
using vex::test::controlsNamed;

namespace {

// A form with a frame, a popup menu and a child window (a tool window kept
// by the form, as the viewers are) that reuses one of the form's names.
struct Form
{
    QWidget window;
    QWidget *frame = new QWidget(&window);
    QPushButton *ok = new QPushButton(frame);
    QLabel *label = new QLabel(frame);
    QMenu *menu = new QMenu(frame);
    QAction *item = menu->addAction(QStringLiteral("item"));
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
    Form f;
    QCOMPARE(control<QPushButton>(&f.window, u"Command1"), f.ok);
    QCOMPARE(control(&f.window, u"Command1"), f.ok);
    // A menu and the action that opens it share their name; the type tells
    // which is meant.
    QCOMPARE(control<QMenu>(&f.window, u"menuFile"), f.menu);
    QCOMPARE(control<QAction>(&f.window, u"menuFile"), f.menu->menuAction());
    QCOMPARE(control<QAction>(&f.window, u"menuOpen"), f.item);
    // The root's own children count even when the root is a window.
    QCOMPARE(control<QLabel>(f.tool, u"Label9"), f.toolOnly);
}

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
    QCOMPARE(controlsNamed<QObject>(&f.window, name).size(), found);
}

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
    env.insert(QString::fromLatin1(kLookupVariable), lookup);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForFinished(120000), "the child lookup did not end within two minutes");
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, "the child lookup ended well");
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
}

void tst_TestKit::everyMainWindowAccessorFindsTheWindowsOwnControl()
{
    FrmTestFixture m;
    QVERIFY(m.setUp());
    frmTest *w = frmTest::instance();
    struct Row
    {
        const char *name;
        const QObject *byName;
        const QObject *member;
    };
#define ROW(name) Row{#name, frm::name(w), w->name}
    const Row rows[] = {
        ROW(Frame1), ROW(Command31), ROW(Command2), ROW(Command4), ROW(Command1), ROW(Command21), ROW(Command3),
        ROW(Text5), ROW(Picture7), ROW(Picture3), ROW(Picture1), ROW(Picture9), ROW(ProgressBar1), ROW(Timer1),
        ROW(Frame6), ROW(Command30), ROW(PicCloseTab), ROW(SSTab1), ROW(Frame2), ROW(Frame4), ROW(Frame5), ROW(Combo1),
        ROW(File2), ROW(Command25), ROW(Command12), ROW(Command24), ROW(Command23), ROW(Command26), ROW(Command22),
        ROW(File1), ROW(Command15), ROW(Command16), ROW(Command18), ROW(Command17), ROW(Command19), ROW(Command20),
        ROW(Combo2), ROW(File3), ROW(Command5), ROW(Command6), ROW(Command7), ROW(Command8), ROW(Command9),
        ROW(Command10), ROW(Image1), ROW(Image2), ROW(Image3), ROW(Image4), ROW(Label2), ROW(Label1), ROW(Toolbar1),
        ROW(asPopup2), ROW(asPopup3), ROW(asPopup10), ROW(cmdUndo), ROW(cmdRedo), ROW(asPopup4), ROW(asPopup5),
        ROW(asPopup6), ROW(asPopup7), ROW(asPopup8), ROW(asPopup11), ROW(asPopup12), ROW(Frame3), ROW(Combo3),
        ROW(Frame8), ROW(Command14), ROW(Command11), ROW(Command13), ROW(Combo4), ROW(Command27), ROW(Command29),
        ROW(Command28), Row{"text1", frm::text1(w), w->editorBox()}, ROW(Web), ROW(Text4), ROW(Text2), ROW(Text3), ROW(Text6), ROW(Dir2), ROW(Dir1),
        ROW(Dir3), ROW(PicCaption), ROW(PicBorder), ROW(Timer2), ROW(Timer3), ROW(MenuBar), ROW(dsfsd), ROW(meunKbwy),
        ROW(meunOpen), ROW(menuSave), ROW(menuSaveAs), ROW(menuF1), ROW(menuSctx), ROW(meundrzdbf), ROW(menuwj2),
        ROW(menuExit), ROW(meunBanji), ROW(mnuUndo), ROW(mnuRedo), ROW(munbj6), ROW(menucut), ROW(menucopy),
        ROW(menuZhante), ROW(meunDelelt), ROW(meunB1), ROW(menuall), ROW(menuwbyl), ROW(menuallclear), ROW(menuB2),
        ROW(menuFind), ROW(menuhuatu), ROW(menuChakan), ROW(menuTXl), ROW(menuCaozuolan), ROW(menuCK1), ROW(menuIEwbyl),
        ROW(menuAllqpyl), ROW(munYinyue), ROW(menM3), ROW(menuZxuan), ROW(munyyStop), ROW(meunSetsystem),
        ROW(menuchuangtidonghaun), ROW(menuZDBF), ROW(menuZDBF1), ROW(menuSet), ROW(menuGrzl), ROW(menuTjwbtx),
        ROW(meunSsxzs), ROW(menuT2), ROW(menussss), ROW(menuJSQ), ROW(menuT1), ROW(menuXQ), ROW(menuWjsb),
        ROW(menuHelp), ROW(menuIeyulan), ROW(menuHelpZX), ROW(menuh2), ROW(menuAbout),
    };
#undef ROW
    for (const Row &row : rows)
        QVERIFY2(row.byName == row.member, row.name);
    for (int i = 0; i < 8; ++i)
        QVERIFY2(frm::munyy(w, i) == frm::munyy(w, i), qPrintable(QStringLiteral("munyy%1").arg(i + 1)));
    m.unloadWindow();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QByteArray lookup = qgetenv(kLookupVariable);
    if (!lookup.isEmpty()) {
        Form f;
        if (lookup == "two") {
            auto *second = new QPushButton(f.frame);
            second->setObjectName(QStringLiteral("Command1"));
        }
        control<QPushButton>(&f.window, lookup == "two" ? u"Command1" : u"Command9");
        return 0;
    }
    tst_TestKit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_testkit.moc"
