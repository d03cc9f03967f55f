/*
 * Drives the open-address dialog through its own controls and checks what it does to the browser
 * and the address box it was handed. Those two and the copied program folder live for the whole
 * run, while each test gets a new dialog and new scripted file dialogs. An address reached by one
 * test is therefore still in the browser when the next one starts, so tests that expect no
 * navigation compare with the address read at their own start. The last test leaves these objects
 * aside and opens the dialog from the main window.
 */
#include "main/tools/formopenurl.h"
#include "main/window/frmtest.h"
#include "main/startup/mainprogram.h"
#include "platform/dialogs.h"
#include "platform/mciplayer.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/web/webengine.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class tst_OpenUrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyWithOpenDisabled();
    void openFollowsTheText();
    void browseFillsTheBox();
    void cancelledBrowseWritesTheEarlierName();
    void openNavigatesAndSetsAddressBox_data();
    void openNavigatesAndSetsAddressBox();
    void enterAndEscDoNothing();
    void cancelChangesNothingOutside();
    void browserBarOpensItModallyOverTheMainWindow();

private:
    // Members are destroyed in reverse order, so the dialog goes before the address box and the
    // browser whose raw pointers it was given.
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    std::unique_ptr<vex::ScriptedDialogs> m_dialogs;
    std::unique_ptr<vex::WebBrowser> m_web;
    std::unique_ptr<QComboBox> m_address;
    std::unique_ptr<Formopenurl> m_dialog;
};

void tst_OpenUrl::initTestCase()
{
    // Static, so that the object outlives this function and stays in place until the process ends.
    static const vex::test::MutedPlayers muted;
    m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
    // QVERIFY returns on failure, so with an invalid copy neither the path nor the shared controls
    // are set, and Qt Test then skips the test functions.
    QVERIFY(m_folder->isValid());
    vex::setAppPath(m_folder->path());
    m_web = std::make_unique<vex::WebBrowser>();
    m_web->resize(400, 300);
    m_address = std::make_unique<QComboBox>();
    m_address->setEditable(true);
}

void tst_OpenUrl::init()
{
    m_dialogs = std::make_unique<vex::ScriptedDialogs>();
    // The box is shared and a successful open writes to it, so it gets a known text again before
    // each test; the tests for Enter, Esc and cancel look for exactly this one.
    m_address->setEditText(QStringLiteral("https://before.example/"));
    m_dialog = std::make_unique<Formopenurl>(m_web.get(), m_address.get());
    m_dialog->show();
}

void tst_OpenUrl::cleanup()
{
    m_dialog.reset();
    m_dialogs.reset();
}

void tst_OpenUrl::startsEmptyWithOpenDisabled()
{
    Formopenurl &d = *m_dialog;
    QCOMPARE(d.windowTitle(), QStringLiteral("打开"));
    QCOMPARE(d.size(), vex::twipsSize(5250, 1875));
    QVERIFY(d.Combo1->currentText().isEmpty());
    QCOMPARE(d.Combo1->count(), 0);
    QVERIFY(d.Combo1->isEditable());
    QVERIFY(!d.Command1->isEnabled());
    QCOMPARE(d.Command1->text(), QStringLiteral("确 定"));
    QCOMPARE(d.Command3->text(), QStringLiteral("取 消"));
    QCOMPARE(d.Command2->text(), QStringLiteral("浏 览"));
    // Qt turns autoDefault on for push buttons in a dialog, which would let Enter press one of
    // them; both flags must be off for enterAndEscDoNothing to hold.
    for (QPushButton *b : {d.Command1, d.Command2, d.Command3})
        QVERIFY(!b->isDefault() && !b->autoDefault());
}

void tst_OpenUrl::openFollowsTheText()
{
    Formopenurl &d = *m_dialog;
    d.Combo1->setFocus();
    QTest::keyClicks(d.Combo1, QStringLiteral("www"));
    QVERIFY(d.Command1->isEnabled());
    d.Combo1->clearEditText();
    QVERIFY(!d.Command1->isEnabled());
}

void tst_OpenUrl::browseFillsTheBox()
{
    const QString page = m_folder->file(QStringLiteral("help/help.htm"));
    m_dialogs->queueFile(page);
    m_dialog->Command2->click();
    QCOMPARE(m_dialogs->fileRequests().size(), 1);
    QCOMPARE(m_dialogs->fileRequests().first().kind, vex::FileDialogRequest::Open);
    QCOMPARE(m_dialogs->fileRequests().first().title, QStringLiteral("打开"));
    QCOMPARE(m_dialogs->fileRequests().first().filter, QStringLiteral("All Files (*)"));
    QCOMPARE(m_dialog->Combo1->currentText(), page);
    QVERIFY(m_dialog->Command1->isEnabled());

    // An empty optional plays the cancelled file dialog. The box goes from page to "typed" and
    // back to page, because the name chosen last is written again even on cancel.
    m_dialogs->queueFile(std::nullopt);
    m_dialog->Combo1->setEditText(QStringLiteral("typed"));
    m_dialog->Command2->click();
    QCOMPARE(m_dialog->Combo1->currentText(), page);
}

void tst_OpenUrl::cancelledBrowseWritesTheEarlierName()
{
    // This dialog has not browsed yet, so the earlier name is empty: cancelling wipes the typed
    // address and thereby disables Command1.
    m_dialog->Combo1->setEditText(QStringLiteral("http://typed.example/"));
    QVERIFY(m_dialog->Command1->isEnabled());
    m_dialogs->queueFile(std::nullopt);
    m_dialog->Command2->click();
    QVERIFY(m_dialog->Combo1->currentText().isEmpty());
    QVERIFY(!m_dialog->Command1->isEnabled());
}

void tst_OpenUrl::openNavigatesAndSetsAddressBox_data()
{
    QTest::addColumn<QString>("address");
    // The words in angle brackets are replaced by paths in the copied folder inside the test; the
    // third row contains neither and goes through unchanged.
    QTest::newRow("folder") << QStringLiteral("<folder>");
    QTest::newRow("page") << QStringLiteral("<page>");
    QTest::newRow("web address") << QStringLiteral("http://127.0.0.1:9/");
}

void tst_OpenUrl::openNavigatesAndSetsAddressBox()
{
    QFETCH(QString, address);
    address.replace(QStringLiteral("<folder>"), m_folder->file(QStringLiteral("help")));
    address.replace(QStringLiteral("<page>"), m_folder->file(QStringLiteral("help/粘贴板.htm")));
    m_dialog->Combo1->setEditText(address);
    m_dialog->Command1->click();
    // Read straight after the click, without waiting for a page, so the browser must report the
    // new address at once. It gives the form made by webAddress, while the address box keeps the
    // text as entered.
    QCOMPARE(m_web->LocationURL(), vex::webAddress(address).toString());
    QCOMPARE(m_address->currentText(), address);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(!m_dialog->isVisible());
}

void tst_OpenUrl::enterAndEscDoNothing()
{
    const QString before = m_web->LocationURL();
    m_dialog->Combo1->setEditText(QStringLiteral("http://127.0.0.1:9/enter"));
    m_dialog->Combo1->setFocus();
    QTest::keyClick(m_dialog->Combo1, Qt::Key_Return);
    QTest::keyClick(m_dialog->Combo1, Qt::Key_Escape);
    // Sent to the dialog itself as well, since QDialog closes on Esc in its own key handler.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_web->LocationURL(), before);
    QCOMPARE(m_address->currentText(), QStringLiteral("https://before.example/"));
}

void tst_OpenUrl::cancelChangesNothingOutside()
{
    const QString before = m_web->LocationURL();
    m_dialog->Combo1->setEditText(QStringLiteral("http://127.0.0.1:9/cancel"));
    m_dialog->Command3->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_web->LocationURL(), before);
    QCOMPARE(m_address->currentText(), QStringLiteral("https://before.example/"));
}

void tst_OpenUrl::browserBarOpensItModallyOverTheMainWindow()
{
    MainProgram program{MainProgram::Steps()}; // which owns the main window
    frmTest *w = program.fullWindow(true);
    const QString folder = m_folder->file(QStringLiteral("song"));
    bool modal = false;
    // Queued before the click, because the click returns only after the modal dialog has closed;
    // the timer fires inside the dialog's own event loop. If another widget is the active modal
    // one, modal stays false and the test fails.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<Formopenurl *>(QApplication::activeModalWidget());
        if (!d)
            return;
        modal = d->isModal() && d->parentWidget() == w;
        d->Combo1->setEditText(folder);
        d->Command1->click();
    });
    frm::Command29(w)->click();
    QVERIFY(modal);
    QCOMPARE(frm::Web(w)->LocationURL(), vex::webAddress(folder).toString());
    QCOMPARE(frm::Combo4(w)->currentText(), folder);
    delete w;
}

int main(int argc, char **argv)
{
    // Qt WebEngine needs its start-up settings made before the application object is constructed,
    // hence this order.
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    tst_OpenUrl t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_openurl.moc"
