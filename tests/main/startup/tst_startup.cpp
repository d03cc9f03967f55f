/*
 * Tests the start of the program: storing and checking the password, the login form's choice
 * between asking, going straight to the chooser and refusing a second instance, and then the
 * chooser and the splash. Tests that load the login form first write a system.ini into one shared
 * temporary folder. Windows opened further on are replaced by RecordingOpeners, whose list shows
 * what was opened and in which order. Each data row gets its own instance name and ends with its
 * windows closed, because the checks search all top-level widgets of the application.
 */
#include "main/startup/formbb.h"
#include "main/startup/formqd.h"
#include "main/startup/frmlogin.h"
#include "main/startup/mainprogram.h"
#include "main/settings/passworddigest.h"
#include "platform/gbk.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"
#include "tests/support/desktopdoubles.h"
#include "tests/support/recordingopeners.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// In the tests below p1 "0" turns the password check on, p2 is the stored password and p3 "0"
// means none was ever set. An empty argument leaves its key in the file with nothing after the
// equals sign.
void writeSettings(const QString &folder, const QString &p1, const QString &p2, const QString &p3)
{
    // The three-argument arg() fills all places in one pass, so a percent sign inside a value is
    // not taken for a place marker.
    const QString text = QStringLiteral("[password]\r\npassword1=%1\r\npassword2=%2\r\npassword3=%3\r\n"
                                        "[database]\r\n资料1=小明\r\n[音效]\r\n总音效=0\r\n")
                             .arg(p1, p2, p3);
    QFile f(folder + QStringLiteral("/system.ini"));
    // On failure QVERIFY returns from this helper only; the calling test is marked as failed but
    // runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(vex::toGbk(text));
}

// Returns the first visible top-level widget of type T, or null. Hidden ones are passed over, so a
// window that exists but was never shown does not count.
template <typename T> T *visibleTopLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

void closeAllWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // Windows with WA_DeleteOnClose are only queued for deletion by close(). Sending the queued
    // events here destroys them now, so they cannot turn up in the next row's searches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A socket file nobody listens on, as a crashed instance leaves behind.
bool makeStaleSocket(const QString &name)
{
    // QLocalServer puts a plain name into the temporary folder on Unix, so the file made here lies
    // where an instance of that name would have its socket.
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // A path too long for sun_path is cut short. The socket then gets another name, and the
    // existence check at the end returns false.
    qstrncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path));
    ::unlink(path.constData());
    // bind() creates the file and fails if one is already there, hence the unlink before it.
    // Without listen() connections are refused, and closing the descriptor leaves the file behind.
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return ok && QFile::exists(QString::fromLocal8Bit(path));
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        static const vex::test::MutedPlayers muted;
        QVERIFY(m_dir.isValid());
        vex::setAppPath(m_dir.path());
    }
    void init()
    {
        // Also drops the onFirstPassword handler that a test may have set, so it cannot run in a
        // later one.
        m_open = vex::test::RecordingOpeners{};
        // The process id keeps parallel runs apart and the counter keeps rows apart: the third row
        // of process 4321 uses "vexaly-test-4321-3".
        m_instanceName = QStringLiteral("vexaly-test-%1-%2").arg(::getpid()).arg(++m_round);
    }
    void cleanup() { closeAllWindows(); }

    void digestHasItsFormAndAFreshSalt()
    {
        const QString a = PasswordDigest(QStringLiteral("秘密"));
        const QString b = PasswordDigest(QStringLiteral("秘密"));
        // The form is the tag, the iteration count, a 16-byte salt and a 32-byte hash, the last
        // two in upper-case hex. The same password must give two different digests, which the
        // fresh salt brings about.
        const QRegularExpression form(QStringLiteral("^PBKDF2-SHA256\\$(\\d+)\\$[0-9A-F]{32}\\$[0-9A-F]{64}$"));
        const auto m = form.match(a);
        QVERIFY2(m.hasMatch(), qPrintable(a));
        QVERIFY(m.captured(1).toInt() >= 600000);
        QVERIFY(a != b);
        QVERIFY(!a.contains(QStringLiteral("秘密")));
    }

    void typedPasswordMatchesDigestOrOldPlainValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        const QString abc = PasswordDigest(QStringLiteral("abc"));
        const QString empty = PasswordDigest(QString());
        QTest::addRow("digest, right") << abc << "abc" << true;
        QTest::addRow("digest, case differs") << abc << "ABC" << false;
        QTest::addRow("digest, empty entry") << abc << "" << false;
        QTest::addRow("digest of the empty text") << empty << "" << true;
        QTest::addRow("nothing stored, empty entry") << "" << "" << true;
        QTest::addRow("nothing stored, any entry") << "" << "x" << false;
        QTest::addRow("old plain value") << "secret" << "secret" << true;
        QTest::addRow("old plain value, wrong") << "secret" << "Secret" << false;
        // Lower-casing breaks the digest form, so the stored text is compared as it stands and
        // typing exactly that text matches.
        QTest::addRow("digest-like but lower-case hex is a plain value")
            << abc.toLower() << abc.toLower() << true;
    }
    void typedPasswordMatchesDigestOrOldPlainValue()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(PasswordMatches(typed, stored), matches);
    }

    // Login is expected for password1 "0" with password3 "1", and when both are empty. In the
    // other rows the chooser must be visible straight after Form_Load instead.
    void loginAppearsWhenCheckedAndSetOrKeysAreMissing_data()
    {
        QTest::addColumn<QString>("password1");
        QTest::addColumn<QString>("password3");
        QTest::addColumn<bool>("loginShown");
        QTest::addRow("check off, password set") << "1" << "1" << false;
        QTest::addRow("check on, password set") << "0" << "1" << true;
        QTest::addRow("check off, never set") << "1" << "0" << false;
        QTest::addRow("check on, never set") << "0" << "0" << false;
        QTest::addRow("keys missing") << "" << "" << true;
    }
    void loginAppearsWhenCheckedAndSetOrKeysAreMissing()
    {
        QFETCH(QString, password1);
        QFETCH(QString, password3);
        QFETCH(bool, loginShown);
        writeSettings(m_dir.path(), password1, QString(), password3);
        vex::ScriptedBoxes boxes;
        vex::SingleInstance instance(m_instanceName);
        auto *login = new frmLogin(m_open);
        login->setAttribute(Qt::WA_DeleteOnClose);
        // True means the start may go on, whether the login form or the chooser came up; a refused
        // second instance gets false.
        QVERIFY(login->Form_Load(instance));
        QCOMPARE(login->isVisible(), loginShown);
        QCOMPARE(visibleTopLevel<Formbb>() != nullptr, !loginShown);
        if (loginShown)
            QCOMPARE(login->txtUserName->text(), QStringLiteral("小明"));
        if (!loginShown)
            QVERIFY(boxes.boxes().isEmpty());
    }

    void neverSetPasswordOpensFullWindowThenSettingsCentre()
    {
        writeSettings(m_dir.path(), QStringLiteral("1"), QString(), QStringLiteral("0"));
        // Called while Form_Load is still running, so the chooser is checked at that very moment.
        // If the check fails, the lambda returns before adding "settings" and the comparison of
        // the list fails too.
        m_open.onFirstPassword = [this] {
            QVERIFY(visibleTopLevel<Formbb>()); // over the chooser
            m_open.opened << QStringLiteral("settings");
        };
        vex::SingleInstance instance(m_instanceName);
        auto *login = new frmLogin(m_open);
        login->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(login->Form_Load(instance));
        QCOMPARE(m_open.opened, (QStringList{QStringLiteral("full"), QStringLiteral("settings")}));
    }

    void wrongPasswordSelectsTheTextRightOneOpensTheChooser()
    {
        writeSettings(m_dir.path(), QStringLiteral("0"), PasswordDigest(QStringLiteral("pw")), QStringLiteral("1"));
        vex::ScriptedBoxes boxes;
        vex::SingleInstance instance(m_instanceName);
        auto *login = new frmLogin(m_open);
        login->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(login->Form_Load(instance));
        QVERIFY(login->isVisible());
        QCOMPARE(login->text2->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, login->text2),
                 int('*'));
        // Differs from the stored password in case only.
        login->text2->setText(QStringLiteral("PW"));
        login->cmdOK->click();
        QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("密码不正确，请重试!")});
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("登录"));
        QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
        // With the whole entry selected, the next typing replaces it.
        QCOMPARE(login->text2->selectedText(), QStringLiteral("PW"));
        QVERIFY(login->isVisible());
        QVERIFY(!visibleTopLevel<Formbb>());

        login->text2->setText(QStringLiteral("pw"));
        // The Return key has to work like the OK button. The box count staying at 1 shows that the
        // right password brings no further message.
        QTest::keyClick(login->text2, Qt::Key_Return);
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY(visibleTopLevel<Formbb>());
    }

    void secondInstanceIsRefusedAndActivatesTheFirst()
    {
        writeSettings(m_dir.path(), QStringLiteral("1"), QString(), QStringLiteral("1"));
        vex::SingleInstance first(m_instanceName);
        QVERIFY(!first.otherInstanceRunning());
        QSignalSpy activated(&first, &vex::SingleInstance::activationRequested);

        vex::ScriptedBoxes boxes;
        // The running instance comes to the front only after the message.
        int activationsWhileTheMessageShows = -1;
        // The wait runs the event loop while the message is up, so an activation sent too early
        // would be counted. The starting value of -1 tells "no message appeared" from "no
        // activation", which gives 0.
        boxes.onBox = [&](const vex::RecordedBox &) {
            QTest::qWait(300);
            activationsWhileTheMessageShows = int(activated.count());
        };
        vex::SingleInstance second(m_instanceName);
        frmLogin login(m_open);
        QVERIFY(!login.Form_Load(second));
        QCOMPARE(activationsWhileTheMessageShows, 0);
        QVERIFY(!login.isVisible());
        QVERIFY(!visibleTopLevel<Formbb>());
        QCOMPARE(boxes.prompts(),
                 QStringList{QStringLiteral("只能同时打开一个程序！如果此窗口重复出现，请尝试重启计算机！")});
        QCOMPARE(boxes.boxes().first().icon, int(vex::vbCritical));
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("Vexaly"));
        // wait() needs a signal that arrives during the wait itself, so nothing before it may run
        // the event loop once the message is gone.
        QVERIFY(activated.wait(3000));
        vex::setProgramTitle(QStringLiteral("Vexaly"));
    }

    // The left-over file must neither count as a running instance nor keep the new one from
    // listening. The connection at the end shows that a client reaches the new listener under the
    // same name.
    void staleSocketNeverBlocksAStart()
    {
        QVERIFY(makeStaleSocket(m_instanceName));
        vex::SingleInstance instance(m_instanceName);
        QVERIFY(!instance.otherInstanceRunning());
        QVERIFY(instance.isListening());
        QLocalSocket s;
        s.connectToServer(m_instanceName);
        QVERIFY(s.waitForConnected(2000));
    }

    void chooserOpensTheEditionPicked_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("opened");
        QTest::addRow("nothing ticked") << 0 << "full";
        QTest::addRow("simplified") << 1 << "simplified";
        QTest::addRow("full") << 2 << "full";
    }
    void chooserOpensTheEditionPicked()
    {
        QFETCH(int, ticked);
        QFETCH(QString, opened);
        auto *chooser = new Formbb(m_open);
        chooser->show();
        // Neither option is set beforehand, so the row "nothing ticked" really tests the default,
        // which is the full edition.
        QVERIFY(!chooser->Option1->isChecked() && !chooser->Option2->isChecked());
        if (ticked == 1)
            chooser->Option1->setChecked(true);
        if (ticked == 2)
            chooser->Option2->setChecked(true);
        QPointer<Formbb> guard(chooser);
        chooser->Command1->click();
        QCOMPARE(m_open.opened, QStringList{opened});
        // The chooser's deletion is queued by its own button handler; once the queue is sent, the
        // guarded pointer must be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void splashClosesByTimerOrClick()
    {
        MainProgram program{MainProgram::Steps()};
        formqd *s = program.showSplash();
        QVERIFY(s->isVisible());
        QVERIFY(s->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(s->Timer1->interval(), 2000);
        QVERIFY(s->Timer1->isActive());
        QPointer<formqd> guard(s);
        // The splash may be hidden or already deleted, and the null check comes first so that a
        // deleted one is not touched. The limit is far above the timer's two seconds to allow for
        // a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull() || !guard->isVisible(), 15000);

        s = program.showSplash();
        // The guard moves to the new splash before the click, since the click may delete it and
        // leave s dangling.
        guard = s;
        QTest::mouseClick(s, Qt::LeftButton);
        QVERIFY(guard.isNull() || !guard->isVisible());
    }

private:
    QTemporaryDir m_dir;
    vex::test::RecordingOpeners m_open;
    QString m_instanceName;
    int m_round = 0;
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
