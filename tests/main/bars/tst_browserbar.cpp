/*
 * Checks the browser bar of the main window with pages from local files. A helper previews a small
 * page and waits for its title; the tests then enter addresses, press the buttons or pick from the
 * list, and read the outcome from the window title, the address box and the log of played sounds.
 * Navigation runs asynchronously, so a test waits for the expected title before it compares
 * anything else. The second page is written once and used by several tests.
 */
#include "../frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"

#include "common/addresses.h"
#include "main/sounds/form6.h"
#include "common/previewfile.h"
#include "main/tools/formopenurl.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using vex::test::waitUntil;

// The total of logged Play commands, so callers either take the difference from an earlier count
// or clear the log first.
int buttonSounds()
{
    return int(ProgramHost::current()->soundPlayers(true)->My2->commandLog().count(QStringLiteral("Play")));
}

} // namespace

class tst_BrowserBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m.setUp());
        QVERIFY(m_pages.isValid());
        m_second = m_pages.filePath(QStringLiteral("second.html"));
        // The local QFile is closed when this function ends, which puts the page on the disk
        // before any test opens it.
        QFile page(m_second);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>second</title></head><body>2</body></html>");
    }
    void init() { m.restoreSettings(); }
    void cleanup() { m.unloadWindow(); }

    void addressListOffersTheHomePageFirst();
    void placeholderBecomesTheHomePageWithoutNavigating();
    void enterNavigatesOnce_data();
    void enterNavigatesOnce();
    void connectAndPickingAnEntryNavigate();
    void backAndForwardWorkDuringTheLocalPreview();
    void backWithNoEarlierPageShowsTheCurrentLocation();
    void openPlaysTheButtonSoundThenShowsTheDialog();

private:
    // Returns null if the page does not finish loading in time, so callers must check the result
    // before they use the window.
    frmTest *previewPage(const QString &title);

    FrmTestFixture m;
    // Removes the folder with the second page when the test object is destroyed, and so has to
    // live as long as the tests.
    QTemporaryDir m_pages;
    QString m_second;
};

frmTest *tst_BrowserBar::previewPage(const QString &title)
{
    frmTest *w = m.loadWindow();
    // The title is the mark by which the tests recognise a page: "first" appears in the window as
    // "first---本地浏览器".
    frm::text1(w)->setText(QStringLiteral("<html><head><title>%1</title></head><body>1</body></html>").arg(title));
    frm::Command4(w)->click();
    // The title comes while the page loads; the load's end follows.
    if (!waitUntil([&] { return w->windowTitle() == title + QStringLiteral("---本地浏览器") && !frm::Web(w)->Busy(); }))
        return nullptr;
    return w;
}

void tst_BrowserBar::addressListOffersTheHomePageFirst()
{
    frmTest *w = m.loadWindow();
    QCOMPARE(frm::Combo4(w)->count(), 4);
    QCOMPARE(frm::Combo4(w)->itemText(0), vex::HomePageAddress());
    QCOMPARE(frm::Combo4(w)->currentText(), vex::HomePageAddress());
}

void tst_BrowserBar::placeholderBecomesTheHomePageWithoutNavigating()
{
    frmTest *w = m.loadWindow();
    frm::Combo4(w)->lineEdit()->clear();
    // Typed key by key, so the box passes through incomplete texts; the replacement is expected
    // once the last slash completes the placeholder. The call further down sets the same text in
    // one step.
    QTest::keyClicks(frm::Combo4(w)->lineEdit(), QStringLiteral("http:///"));
    QCOMPARE(frm::Combo4(w)->currentText(), vex::HomePageAddress());
    frm::Combo4(w)->setEditText(QStringLiteral("http:///"));
    QCOMPARE(frm::Combo4(w)->currentText(), vex::HomePageAddress());
    // The browser's view has not even been created, which shows that the change of text started no
    // navigation.
    QVERIFY(!frm::Web(w)->hasView()); // nothing was asked of the browser
}

void tst_BrowserBar::enterNavigatesOnce_data()
{
    // The two flags give four rows. The list entry matters because QComboBox also reports an entry
    // as activated when Enter is pressed on its text, so one key press could navigate twice.
    QTest::addColumn<bool>("alsoInTheList");
    QTest::addColumn<bool>("typedAfterAClick");
    QTest::addRow("typed address") << false << false;
    QTest::addRow("address of a list entry") << true << false;
    // The user's route: a click into the box, then keys to the focus widget.
    QTest::addRow("typed address, clicked and typed") << false << true;
    QTest::addRow("address of a list entry, clicked and typed") << true << true;
}

void tst_BrowserBar::enterNavigatesOnce()
{
    QFETCH(bool, alsoInTheList);
    QFETCH(bool, typedAfterAClick);
    frmTest *w = previewPage(QStringLiteral("first"));
    QVERIFY(w);
    if (alsoInTheList)
        frm::Combo4(w)->addItem(m_second);
    // Counted after the optional entry is added. An editable QComboBox by default inserts the
    // typed text on Enter, and the last check makes sure that this does not happen.
    const int itemsBefore = frm::Combo4(w)->count();
    int navigations = 0;
    // Connected after the preview has finished loading, so that its own navigation is not counted.
    connect(frm::Web(w), &vex::WebBrowser::NavigateComplete, this, [&] { ++navigations; });

    int soundsBefore = 0;
    if (typedAfterAClick) {
        // The focus widget is defined only while the window is active, so the keys below need this
        // wait.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(frm::Combo4(w)->lineEdit(), Qt::LeftButton);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Selects the old address, so that typing replaces it instead of adding to it.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, m_second);
        QCOMPARE(frm::Combo4(w)->currentText(), m_second);
        // Taken just before Enter, so that sounds from the click and the typing do not count.
        soundsBefore = buttonSounds();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        frm::Combo4(w)->setEditText(m_second);
        soundsBefore = buttonSounds();
        QTest::keyClick(frm::Combo4(w)->lineEdit(), Qt::Key_Return);
    }
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("second---本地浏览器"); }));
    // Leaves time for a second navigation to arrive; counting as soon as the title changes could
    // miss it.
    QTest::qWait(200);
    QCOMPARE(buttonSounds() - soundsBefore, 1);
    QCOMPARE(navigations, 1);
    QCOMPARE(frm::Combo4(w)->count(), itemsBefore);
}

void tst_BrowserBar::connectAndPickingAnEntryNavigate()
{
    frmTest *w = previewPage(QStringLiteral("first"));
    QVERIFY(w);
    frm::Combo4(w)->setEditText(m_second);
    const int soundsBefore = buttonSounds();
    frm::Command27(w)->click();
    QCOMPARE(buttonSounds() - soundsBefore, 1);
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("second---本地浏览器"); }));

    // The preview file still holds the page "first", so its title shows that the picked entry was
    // opened.
    frm::Combo4(w)->addItem(PreviewFilePath());
    frm::Combo4(w)->setCurrentIndex(frm::Combo4(w)->count() - 1);
    // setCurrentIndex does not emit activated, which QComboBox reserves for the user's choice, so
    // the test emits it itself.
    emit frm::Combo4(w)->activated(frm::Combo4(w)->count() - 1); // the user's pick from the list
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("first---本地浏览器"); }));
}

void tst_BrowserBar::backAndForwardWorkDuringTheLocalPreview()
{
    frmTest *w = previewPage(QStringLiteral("first"));
    QVERIFY(w);
    frm::Combo4(w)->setEditText(m_second);
    frm::Command27(w)->click();
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("second---本地浏览器"); }));

    frm::Command11(w)->click();
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("first---本地浏览器"); }));
    // The box may show a file URL or a plain path; converting both ways of writing to a local path
    // makes them comparable.
    QCOMPARE(QUrl::fromUserInput(frm::Combo4(w)->currentText()).toLocalFile(), PreviewFilePath());

    frm::Command13(w)->click();
    QVERIFY(waitUntil([&] { return w->windowTitle() == QStringLiteral("second---本地浏览器"); }));
    QCOMPARE(QUrl::fromUserInput(frm::Combo4(w)->currentText()).toLocalFile(), m_second);
}

void tst_BrowserBar::backWithNoEarlierPageShowsTheCurrentLocation()
{
    frmTest *w = previewPage(QStringLiteral("only"));
    QVERIFY(w);
    // Text that leads nowhere: going back has to replace it by the location of the page still
    // shown.
    frm::Combo4(w)->setEditText(QStringLiteral("typed but not gone to"));
    frm::Command11(w)->click();
    QCOMPARE(frm::Combo4(w)->currentText(), frm::Web(w)->LocationURL());
    QCOMPARE(QUrl::fromUserInput(frm::Combo4(w)->currentText()).toLocalFile(), PreviewFilePath());
    QCOMPARE(w->windowTitle(), QStringLiteral("only---本地浏览器"));
}

void tst_BrowserBar::openPlaysTheButtonSoundThenShowsTheDialog()
{
    frmTest *w = m.loadWindow();
    m.players()->My2->clearLog();
    bool shownAfterTheSound = false;
    // The click below does not return while the modal dialog is open. The timer fires in the
    // dialog's own event loop, so the check runs while it is on the screen.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<Formopenurl *>(QApplication::activeModalWidget());
        // The sound must already be logged at this moment, which proves its order before the
        // dialog. The cast gives null if another dialog or none is open, and the flag then stays
        // false.
        shownAfterTheSound = dialog && m.players()->My2->openedFile().endsWith(QStringLiteral("/2.wav"))
                          && buttonSounds() == 1;
        // Closes the dialog, so that the click can return and the test go on.
        if (dialog)
            dialog->reject();
    });
    frm::Command29(w)->click();
    QVERIFY(shownAfterTheSound);
}

int main(int argc, char **argv)
{
    // As Qt WebEngine requires, its preparation comes before the application object is made.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_BrowserBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserbar.moc"
