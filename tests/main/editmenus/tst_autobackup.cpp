/*
 * Checks the automatic backup of the editor's text: the timer that writes it, the menu mark that
 * turns it on and off, the offer to restore it after a crash, and loading it by hand. Two ini
 * values steer this: one says whether backups are made, the other, "ff", is "1" after a clean end
 * and "0" while the program runs. A start that finds no clean end asks about the backup in the
 * system folder. Most tests answer through scripted boxes, one drives real message boxes from a
 * timer, and the last one kills a helper process.
 */
#include "tests/main/frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/startup/formqd.h"
#include "platform/rtf/richtextbox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

namespace {

// The tests find and compare boxes by their exact prompt, so these texts have to match the
// program's character for character.
const QString kQuestion = QStringLiteral(
    "上次“Vexaly”非正常关闭，这有可能造成用户正在编辑的文本丢失。“Vexaly”正试图恢复发生错误前一分的资料，即将导入系统自动备份中的文本。是否继续？");
const QString kRestored = QStringLiteral("恢复完毕！对因此而造成您的损失，我们深表谦意！");
// Ends with a full stop, unlike the message of the manual load further down, so the two cannot
// share a constant.
const QString kCannotImport = QStringLiteral("无法导入。");
const QString kSwitchOff = QStringLiteral(
    "你确定不要自动备份吗？说明：自动备份可以每隔1分钟时间，备份一次主窗体的文本。（在发生意外情况，没有来得及保存的文本可以从自动备份中恢复！只能恢复发生意外前一分钟的文本）");
const QString kManualQuestion = QStringLiteral("即将导入系统自动备份中的文本来替换现有窗体中的文本。是否继续？");

// Saves through the same control class the program uses, so the file is real rich text. The system
// folder must already exist.
void writeBackup(const QString &text)
{
    vex::RichTextBox box;
    box.setText(text);
    QVERIFY(box.SaveFile(vex::AppFile(QStringLiteral("system/自动备份.rtf")), vex::RtfFileType::RichText));
}

// Returns a marker text when the file cannot be loaded, which keeps a missing backup apart from an
// empty one.
QString backupText()
{
    vex::RichTextBox box;
    if (!box.LoadFile(vex::AppFile(QStringLiteral("system/自动备份.rtf")), vex::RtfFileType::RichText))
        return QStringLiteral("<no backup>");
    return box.Text();
}

// Boxes as "prompt|buttons|icon" lines, so one comparison checks a scenario.
QStringList shown(const vex::ScriptedBoxes &boxes)
{
    QStringList out;
    for (const vex::RecordedBox &b : boxes.boxes())
        out << QStringLiteral("%1|%2|%3").arg(b.prompt).arg(b.buttons).arg(b.icon);
    return out;
}

// Builds an expected line in the format of shown(); the two have to change together.
QString box(const QString &prompt, int buttons, int icon)
{
    return QStringLiteral("%1|%2|%3").arg(prompt).arg(buttons).arg(icon);
}

// A real message box that is up with this prompt, or nullptr.
QMessageBox *openBox(const QString &prompt)
{
    // Looks through all top-level windows, because a box runs its own loop and its caller holds no
    // pointer a test could use.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *mb = qobject_cast<QMessageBox *>(top);
        if (mb && mb->isVisible() && mb->text() == prompt)
            return mb;
    }
    return nullptr;
}

// The caption includes the shortcut mark, as in "是(&Y)". Gives nullptr if no button has it.
QPushButton *buttonOf(QMessageBox *mb, const QString &caption)
{
    for (QAbstractButton *b : mb->buttons())
        if (b->text() == caption)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// Ends every real box still up, so that a failed step cannot leave the test
// waiting in a box's loop.
void closeOpenBoxes()
{
    // Boxes can be nested, so this goes on until no modal window is left. done() ends the dialog's
    // loop with a rejection.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }
}

} // namespace

class tst_AutoBackup : public QObject
{
    Q_OBJECT

private slots:
    // The program folder is set up once for all tests, while the window is unloaded after each
    // one. Recovery is switched on here because the start has to make its offer.
    void initTestCase() { QVERIFY(m.setUp(MainProgram::OffersRecovery)); }
    void init()
    {
        // The folder is shared, so each test begins with the original settings and without a
        // backup. QFile::remove does not delete a folder, so a test that puts one there must clear
        // it away itself.
        m.restoreSettings();
        QFile::remove(vex::AppFile(QStringLiteral("system/自动备份.rtf")));
    }
    void cleanup() { m.unloadWindow(); }

    void startAfterACrashOffersTheBackup_data();
    void startAfterACrashOffersTheBackup();
    void splashClosesBeforeTheQuestion();
    void recoveryBecomesOneUndoStep();
    void ticksWhileTheQuestionIsOpenKeepThePreviousRunsBackup();

    void backupTimerRunsFromCreationAtOneMinute();
    void backupSavesOnlyWhileTicked_data();
    void backupSavesOnlyWhileTicked();
    void failedBackupDisturbsNothing();
    void switchingAutoBackupOffAsksAndOnDoesNot();

    void manualLoadAsksAndReplacesTheTextWithTheBackup_data();
    void manualLoadAsksAndReplacesTheTextWithTheBackup();

    void killedProcessIsOfferedItsBackupAtTheNextStart();

private:
    FrmTestFixture m;
};

// ---- Recovery at start

void tst_AutoBackup::startAfterACrashOffersTheBackup_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("backupExists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("text");

    const QString question = box(kQuestion, vex::vbYesNo, vex::vbQuestion);
    QTest::addRow("clean end") << "1" << true << int(vex::vbYes) << QStringList() << "";
    // Yes leads to two boxes: the question, then the message that the text is restored.
    QTest::addRow("crash with backup, Yes") << "0" << true << int(vex::vbYes)
                                            << QStringList{question, box(kRestored, vex::vbOKOnly, vex::vbExclamation)}
                                            << "saved\r\ntext";
    QTest::addRow("crash with backup, No") << "0" << true << int(vex::vbNo) << QStringList{question} << "";
    // The question comes even when there is nothing to restore; the failure shows only after Yes.
    QTest::addRow("crash without backup, Yes") << "0" << false << int(vex::vbYes)
                                               << QStringList{question, box(kCannotImport, vex::vbOKCancel, vex::vbCritical)}
                                               << "";
    QTest::addRow("crash without backup, No") << "0" << false << int(vex::vbNo) << QStringList{question} << "";
    QTest::addRow("flag that is no number counts as a crash") << "" << true << int(vex::vbNo) << QStringList{question} << "";
}

void tst_AutoBackup::startAfterACrashOffersTheBackup()
{
    QFETCH(QString, flag);
    QFETCH(bool, backupExists);
    QFETCH(int, answer);
    m.set("自动备份", "ff", flag);
    if (backupExists)
        writeBackup(QStringLiteral("saved\r\ntext"));
    vex::ScriptedBoxes boxes;
    // The first answer is for the question, the second for the message after it. Rows with fewer
    // boxes leave answers unused.
    boxes.queueAnswer(answer);
    boxes.queueAnswer(vex::vbOK);
    frmTest *w = m.loadWindow();
    // Compares the recorded boxes with the "boxes" column of the current row.
    QTEST(shown(boxes), "boxes");
    QTEST(frm::text1(w)->Text(), "text");
    // Whatever the flag was before, the running program has marked itself as not cleanly ended.
    QCOMPARE(m.get("自动备份", "ff"), QStringLiteral("0"));
    // The offer never touches the backup itself.
    QCOMPARE(backupText(), backupExists ? QStringLiteral("saved\r\ntext") : QStringLiteral("<no backup>"));
}

void tst_AutoBackup::splashClosesBeforeTheQuestion()
{
    m.set("自动备份", "ff", QStringLiteral("0"));
    writeBackup(QStringLiteral("x"));
    // A start with its splash: while this one lives, the windows are its.
    MainProgram program(MainProgram::ShowsSplash | MainProgram::OffersRecovery);
    vex::ScriptedBoxes boxes;
    // Starts as true, so the test also fails if the question never comes and the callback leaves
    // it unchanged.
    bool splashShownAtQuestion = true;
    // Runs at the moment a box is asked for, the only point where the order of splash and question
    // can be seen.
    boxes.onBox = [&](const vex::RecordedBox &b) {
        if (b.prompt == kQuestion)
            splashShownAtQuestion = program.splash() && program.splash()->isVisible();
    };
    boxes.queueAnswer(vex::vbNo);
    program.showFullWindow();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(!splashShownAtQuestion);
}

void tst_AutoBackup::recoveryBecomesOneUndoStep()
{
    m.set("自动备份", "ff", QStringLiteral("0"));
    writeBackup(QStringLiteral("restored"));
    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(vex::vbYes);
    frmTest *w = m.loadWindow();
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("restored"));
    QVERIFY(frm::cmdUndo(w)->isEnabled());
    // A single Undo has to go from the restored text straight back to the empty editor.
    w->Undo();
    QCOMPARE(frm::text1(w)->Text(), QString());
}

void tst_AutoBackup::ticksWhileTheQuestionIsOpenKeepThePreviousRunsBackup()
{
    m.set("自动备份", "自动备份", QStringLiteral("1"));
    m.set("自动备份", "ff", QStringLiteral("0"));
    const QString typed = QStringLiteral("<p>崩溃前打的字</p>");
    writeBackup(typed);
    // Gets the window before it is loaded, so the timer can be made fast and its ticks counted
    // before the question opens.
    frmTest *w = m.window();
    frm::Timer3(w)->setInterval(20);
    int ticks = 0;
    connect(frm::Timer3(w), &QTimer::timeout, this, [&] { ++ticks; });

    // The user reads the question for a while, then clicks 是 and OK. The
    // boxes run their own loops, so the user is a timer that looks at what
    // is up at each turn.
    QStringList steps;
    // The steps of the simulated user, run through strictly in this order.
    enum { AwaitQuestion, Reading, AwaitApology, Done } state = AwaitQuestion;
    int ticksAtQuestion = 0;
    QTimer user;
    QElapsedTimer sinceStart;
    sinceStart.start();
    connect(&user, &QTimer::timeout, this, [&] {
        // Gives up after 30 seconds. Closing the boxes lets loadWindow return, and the noted state
        // then makes the comparison fail with a hint where it stuck.
        if (sinceStart.elapsed() > 30000) {
            steps << QStringLiteral("gave up waiting in state %1").arg(int(state));
            user.stop();
            return closeOpenBoxes();
        }
        switch (state) {
        case AwaitQuestion:
            if (openBox(kQuestion)) {
                ticksAtQuestion = ticks;
                state = Reading;
            }
            break;
        case Reading:
            // Waits for five more ticks after the question was seen, about 100 ms at 20 ms each,
            // so the backup had real chances to be overwritten by the still empty editor.
            if (ticks < ticksAtQuestion + 5)
                break;
            steps << QStringLiteral("backup while asked: ") + backupText();
            // The state moves on before the click, so a timer turn during the click cannot repeat
            // this step.
            state = AwaitApology;
            QTest::mouseClick(buttonOf(openBox(kQuestion), QStringLiteral("是(&Y)")), Qt::LeftButton);
            break;
        case AwaitApology:
            if (QMessageBox *restored = openBox(kRestored)) {
                // The text must be in the editor by the time the message claims it was restored.
                steps << QStringLiteral("editor at the apology: ") + frm::text1(w)->Text();
                state = Done;
                user.stop();
                QTest::mouseClick(restored->buttons().constFirst(), Qt::LeftButton);
            }
            break;
        case Done:
            break;
        }
    });
    user.start(10);
    // Returns only when the boxes have been answered, so the whole scenario plays inside this
    // call.
    m.loadWindow();
    QCOMPARE(steps, QStringList({QStringLiteral("backup while asked: ") + typed,
                                 QStringLiteral("editor at the apology: ") + typed}));
    QCOMPARE(frm::text1(w)->Text(), typed);
    QCOMPARE(backupText(), typed);

    // Once the offer is over the ticks back up this run again.
    frm::text1(w)->setText(QStringLiteral("this run"));
    QVERIFY2(QTest::qWaitFor([] { return backupText() == QStringLiteral("this run"); }, 20000),
             "a tick after the recovery saving the editor's text");
}

// ---- The backup

void tst_AutoBackup::backupTimerRunsFromCreationAtOneMinute()
{
    // Even with backups switched off the timer runs; the setting decides what a tick does, not
    // whether it comes.
    m.set("自动备份", "自动备份", QStringLiteral("0"));
    frmTest *w = m.window();
    QVERIFY(frm::Timer3(w)->isActive());
    QCOMPARE(frm::Timer3(w)->interval(), 60000);
    m.loadWindow();
    QVERIFY(frm::Timer3(w)->isActive());
    QVERIFY(!QFileInfo::exists(vex::AppFile(QStringLiteral("system/自动备份.rtf"))));
}

void tst_AutoBackup::backupSavesOnlyWhileTicked_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("saves");
    QTest::addRow("on") << "1" << true;
    QTest::addRow("off") << "0" << false;
}

void tst_AutoBackup::backupSavesOnlyWhileTicked()
{
    QFETCH(QString, setting);
    QFETCH(bool, saves);
    m.set("自动备份", "自动备份", setting);
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    frm::text1(w)->setText(QStringLiteral("<p>中文 ü 😀</p>\r\nmore"));
    // The short interval replaces the minute, so the test need not wait for it.
    frm::Timer3(w)->setInterval(10);
    if (saves) {
        QTRY_VERIFY(QFileInfo::exists(vex::AppFile(QStringLiteral("system/自动备份.rtf"))));
        QCOMPARE(backupText(), QStringLiteral("<p>中文 ü 😀</p>\r\nmore"));
        // Each tick overwrites the backup with the text of that moment.
        frm::text1(w)->setText(QStringLiteral("later"));
        QTRY_COMPARE(backupText(), QStringLiteral("later"));
    } else {
        // Long enough for about 15 ticks at 10 ms, none of which may write a file.
        QTest::qWait(150);
        QVERIFY(!QFileInfo::exists(vex::AppFile(QStringLiteral("system/自动备份.rtf"))));
    }
    QVERIFY(boxes.boxes().isEmpty());
}

void tst_AutoBackup::failedBackupDisturbsNothing()
{
    // A folder where the backup should be: the save cannot replace it.
    QVERIFY(QDir().mkpath(vex::AppFile(QStringLiteral("system/自动备份.rtf"))));
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    frm::text1(w)->setText(QStringLiteral("work"));
    // Calls the tick's handler directly, so the failing save has surely been tried when the checks
    // run.
    w->Timer3_Timer();
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(frm::text1(w)->Text(), QStringLiteral("work"));
    QVERIFY(QFileInfo(vex::AppFile(QStringLiteral("system/自动备份.rtf"))).isDir());
    // The cleaning in init() would leave this folder behind, and later tests could not write their
    // backup.
    QVERIFY(QDir(vex::AppFile(QStringLiteral("system/自动备份.rtf"))).removeRecursively());
}

void tst_AutoBackup::switchingAutoBackupOffAsksAndOnDoesNot()
{
    m.set("自动备份", "自动备份", QStringLiteral("1"));
    vex::ScriptedBoxes boxes;
    frmTest *w = m.loadWindow();
    QVERIFY(frm::menuZDBF(w)->isChecked());

    // Cancel must keep both the mark in the menu and the stored setting.
    boxes.queueAnswer(vex::vbCancel);
    frm::menuZDBF(w)->trigger();
    QVERIFY(frm::menuZDBF(w)->isChecked());
    QCOMPARE(m.get("自动备份", "自动备份"), QStringLiteral("1"));
    QCOMPARE(shown(boxes), QStringList{box(kSwitchOff, vex::vbOKCancel, vex::vbQuestion)});

    // The same command with OK turns both off, after a second question.
    boxes.queueAnswer(vex::vbOK);
    frm::menuZDBF(w)->trigger();
    QVERIFY(!frm::menuZDBF(w)->isChecked());
    QCOMPARE(m.get("自动备份", "自动备份"), QStringLiteral("0"));
    QCOMPARE(boxes.boxes().size(), 2);

    // Ticking it again asks nothing.
    frm::menuZDBF(w)->trigger();
    QVERIFY(frm::menuZDBF(w)->isChecked());
    QCOMPARE(m.get("自动备份", "自动备份"), QStringLiteral("1"));
    QCOMPARE(boxes.boxes().size(), 2);

    // A change of the setting elsewhere leaves the mark as it is until the
    // next start.
    m.set("自动备份", "自动备份", QStringLiteral("0"));
    frm::text1(w)->setText(QStringLiteral("still backed up"));
    // Backs up although the ini file now says "0", because a tick goes by the menu mark.
    w->Timer3_Timer();
    QCOMPARE(backupText(), QStringLiteral("still backed up"));
}

// ---- Loading the backup by hand

void tst_AutoBackup::manualLoadAsksAndReplacesTheTextWithTheBackup_data()
{
    QTest::addColumn<bool>("backupExists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("text");
    const QString question = box(kManualQuestion, vex::vbYesNo, vex::vbQuestion);
    QTest::addRow("Yes") << true << int(vex::vbYes) << QStringList{question} << "from\r\nbackup";
    QTest::addRow("No") << true << int(vex::vbNo) << QStringList{question} << "mine";
    // After Yes without a file, the failure message has only an OK button and no icon, and the
    // editor keeps its text.
    QTest::addRow("no backup yet") << false << int(vex::vbYes)
                                   << QStringList{question, box(QStringLiteral("无法导入"), vex::vbOKOnly, 0)} << "mine";
}

void tst_AutoBackup::manualLoadAsksAndReplacesTheTextWithTheBackup()
{
    QFETCH(bool, backupExists);
    QFETCH(int, answer);
    frmTest *w = m.loadWindow();
    frm::text1(w)->setText(QStringLiteral("mine"));
    // Written after the window has loaded, so the file is met only by the menu command and not by
    // the start.
    if (backupExists)
        writeBackup(QStringLiteral("from\r\nbackup"));
    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(answer);
    frm::meundrzdbf(w)->trigger();
    QTEST(shown(boxes), "boxes");
    QTEST(frm::text1(w)->Text(), "text");
}

// ---- A real crash

void tst_AutoBackup::killedProcessIsOfferedItsBackupAtTheNextStart()
{
    m.set("自动备份", "自动备份", QStringLiteral("1"));
    // Marks the last end as clean, so the helper starts without a recovery question.
    m.set("自动备份", "ff", QStringLiteral("1"));
    const QString text = QStringLiteral("<html>\r\n<body>崩溃前的文本</body>\r\n</html>");

    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The helper's path is fixed at build time. It works on this test's program folder, so both
    // processes share the ini file and the backup.
    run.start(QStringLiteral(VEX_CRASH_HELPER), {m.path(), text});
    QVERIFY2(run.waitForStarted(10000), qPrintable(run.errorString()));
    QByteArray out;
    // The line may arrive in pieces, so each try adds what has come in since the last one and
    // searches the whole.
    QTRY_VERIFY_WITH_TIMEOUT((out += run.readAllStandardOutput()).contains("backed-up"), 20000);
    // The run is going on: its start marked it so.
    QCOMPARE(m.get("自动备份", "ff"), QStringLiteral("0"));
    run.kill(); // SIGKILL: no close, no clean-exit flag
    QVERIFY(run.waitForFinished(10000));
    // Confirms that the process was really killed and did not end by itself.
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    QCOMPARE(m.get("自动备份", "ff"), QStringLiteral("0"));

    vex::ScriptedBoxes boxes;
    boxes.queueAnswer(vex::vbYes);
    frmTest *w = m.loadWindow();
    QCOMPARE(shown(boxes), QStringList({box(kQuestion, vex::vbYesNo, vex::vbQuestion),
                                        box(kRestored, vex::vbOKOnly, vex::vbExclamation)}));
    // What was typed after the last backup is the minute that is lost.
    QCOMPARE(frm::text1(w)->Text(), text);
    QCOMPARE(m.get("自动备份", "ff"), QStringLiteral("0"));

    // A clean close of this run: the next start offers nothing.
    boxes.queueAnswer(vex::vbOK);
    QVERIFY(w->close());
    QCOMPARE(m.get("自动备份", "ff"), QStringLiteral("1"));
    // Carries out pending deferred deletions now, so that a window waiting for deletion is gone
    // before the next one is loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Counted after the close, so boxes from closing do not matter and only one raised by the new
    // start would change the number.
    const qsizetype before = boxes.boxes().size();
    m.loadWindow();
    QCOMPARE(boxes.boxes().size(), before);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_AutoBackup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_autobackup.moc"
