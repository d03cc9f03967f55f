/*
 * Checks the song menu: which file the music player holds, what state it is in and which song item
 * carries the mark after each action. The cases trigger the menu actions directly, script the file
 * chooser and read the command logs of two players, one for music and one for operation sounds.
 * Each case gets its own loaded window and starts with both logs empty. The mark is state of its
 * own and can differ from the player: a paused song has none, and an audition leaves the old one
 * standing.
 */
#include "tests/main/loadedmainwindow.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "main/sounds/module1.h"
#include "main/window/materialstab.h"
#include "platform/dialogs.h"
#include "platform/files/filelistbox.h"
#include "platform/web/webengine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Which song items carry a mark: "-" for none, else their numbers ("3").
QString marks(const frmTest *w)
{
    // Numbers are run together without a separator, so marks on songs 3 and 5 would give "35".
    QString s;
    for (int i = 0; i < 8; ++i)
        if (frm::munyy(w, i)->isChecked())
            s += QString::number(i + 1);
    return s.isEmpty() ? QStringLiteral("-") : s;
}

QString modeText(vex::MciPlayer::Mode mode)
{
    // Turns the mode into a word so that the data table can hold plain text and a failure prints
    // something readable. The empty string after the switch matches no expected mode.
    switch (mode) {
    case vex::MciPlayer::NotOpen: return QStringLiteral("closed");
    case vex::MciPlayer::Stopped: return QStringLiteral("stopped");
    case vex::MciPlayer::Playing: return QStringLiteral("playing");
    case vex::MciPlayer::Paused: return QStringLiteral("paused");
    }
    return {};
}

} // namespace

class tst_Music : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m.load()); }
    void cleanup() { m.unload(); }

    void songItemsAreUnmarkedAtStart();
    void songItemPlaysItsSong_data();
    void songItemPlaysItsSong();
    void eachMenuSequenceLeavesTheRightSongAndMark_data();
    void eachMenuSequenceLeavesTheRightSongAndMark();
    void userSongAsksInTheSongFolderAndPlaysTheChoice();
    void userSongReplacesASongThatPlays();
    void cancelledChooserKeepsThePreviousFile();
    void cancelledFirstChooserChoosesNothingAndClearsTheMark();
    void f8PausesAndResumesAPlayingSong();
    void auditionKeepsTheMarkAndTheMarkedItemStopsIt();
    void operationSoundsNeverStopTheMusic();

private:
    LoadedMainWindow m;
};

void tst_Music::songItemsAreUnmarkedAtStart()
{
    // Being checkable and being checked are separate: each item must be able to carry a mark, yet
    // none has one after loading.
    for (int i = 0; i < 8; ++i)
        QVERIFY(frm::munyy(m.w, i)->isCheckable());
    QCOMPARE(marks(m.w), QStringLiteral("-"));
}

void tst_Music::songItemPlaysItsSong_data()
{
    QTest::addColumn<int>("index");
    // The index counts from 0 and the files from 1, so index 0 stands for song1.mid.
    for (int i = 0; i < 8; ++i)
        QTest::addRow("song%d", i + 1) << i;
}

void tst_Music::songItemPlaysItsSong()
{
    QFETCH(int, index);
    m.operationSounds()->clearLog();
    frm::munyy(m.w, index)->trigger();
    // Close, Open, Play is the full log of one song item. Stop would come first only where
    // something is stopped on purpose, as in the user song cases.
    QCOMPARE(m.music()->commandLog(), QStringList({"Close", "Open", "Play"}));
    QCOMPARE(m.music()->openedFile(), m.file(QStringLiteral("song/song%1.mid").arg(index + 1)));
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    QCOMPARE(marks(m.w), QString::number(index + 1));
    QVERIFY(m.operationSounds()->commandLog().isEmpty()); // the music answers for itself
}

void tst_Music::eachMenuSequenceLeavesTheRightSongAndMark_data()
{
    QTest::addColumn<QString>("steps"); // song numbers, "F8", "pick" (a chooser that picks 伦敦桥)
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("playing"); // file name in the player
    QTest::addColumn<QString>("mode");
    // The first trigger plays song1 and marks it, the second finds the mark and stops it. The file
    // stays in the player, so its name is still expected.
    QTest::addRow("marked song stops") << "1 1" << "-" << "song1.mid" << "stopped";
    QTest::addRow("and starts again") << "1 1 1" << "1" << "song1.mid" << "playing";
    QTest::addRow("another song switches") << "1 2" << "2" << "song2.mid" << "playing";
    QTest::addRow("back and forth") << "3 5 3" << "3" << "song3.mid" << "playing";
    QTest::addRow("F8 pauses") << "4 F8" << "-" << "song4.mid" << "paused";
    QTest::addRow("F8 twice resumes") << "4 F8 F8" << "-" << "song4.mid" << "playing";
    QTest::addRow("song after pause") << "4 F8 6" << "6" << "song6.mid" << "playing";
    // Pausing took the mark away, so the second 4 counts as a new choice and starts the song again
    // instead of stopping it. Compare "1 1", where the mark was still there.
    QTest::addRow("paused song item starts it anew") << "4 F8 4" << "4" << "song4.mid" << "playing";
    QTest::addRow("user's song clears the mark") << "7 pick" << "-" << "伦敦桥.mid" << "playing";
    QTest::addRow("song after user's song") << "pick 8" << "8" << "song8.mid" << "playing";
}

void tst_Music::eachMenuSequenceLeavesTheRightSongAndMark()
{
    QFETCH(QString, steps);
    vex::ScriptedDialogs dialogs;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QStringLiteral("F8")) {
            frm::munyyStop(m.w)->trigger();
        } else if (step == QStringLiteral("pick")) {
            // The answer must be queued before the trigger, because the chooser asks for it while
            // the action runs.
            dialogs.queueFile(m.file(QStringLiteral("song/音乐素材/伦敦桥.mid")));
            frm::menuZxuan(m.w)->trigger();
        } else {
            // Steps are written as the user sees the songs, so "4" triggers index 3. Any word
            // other than F8 and pick must be a number from 1 to 8.
            frm::munyy(m.w, step.toInt() - 1)->trigger();
        }
        // "-" is also one character long, so no mark passes and two marks such as "35" fail.
        // Checking after every step catches a double mark that a later step would hide.
        QVERIFY2(marks(m.w).size() == 1, qPrintable(step)); // one mark at most
    }
    QTEST(marks(m.w), "marked");
    QTEST(QFileInfo(m.music()->openedFile()).fileName(), "playing");
    QTEST(modeText(m.music()->mode()), "mode");
}

void tst_Music::userSongAsksInTheSongFolderAndPlaysTheChoice()
{
    const QString song = m.file(QStringLiteral("song/音乐素材/卡农.mid"));
    vex::ScriptedDialogs dialogs;
    dialogs.queueFile(song);
    m.operationSounds()->clearLog();
    frm::menuZxuan(m.w)->trigger();

    QCOMPARE(dialogs.fileRequests().size(), 1);
    const vex::FileDialogRequest &r = dialogs.fileRequests()[0];
    QCOMPARE(r.kind, vex::FileDialogRequest::Open);
    QCOMPARE(r.title, QString());
    QCOMPARE(r.initialDir, m.file(QStringLiteral("song")));
    QCOMPARE(r.filter, QStringLiteral("Mid音频文件 (*.mid);;AVI音频文件( *.avi)"));
    // The menu sound goes to the other player, so it can't replace the song that was just chosen.
    QCOMPARE(m.operationSounds()->openedFile(), m.file(QStringLiteral("动画图片/ico/1/2.wav")));
    QCOMPARE(m.w->CMDialog1().FileName, song);
    QCOMPARE(m.music()->openedFile(), song);
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    // Only the last two commands are pinned here. The next case checks the complete sequence,
    // starting from a song that plays.
    QCOMPARE(m.music()->commandLog().mid(m.music()->commandLog().size() - 2), QStringList({"Open", "Play"}));
}

void tst_Music::userSongReplacesASongThatPlays()
{
    frm::munyy(m.w, 1)->trigger();
    const QString song = m.file(QStringLiteral("song/音乐素材/小步舞曲.mid"));
    vex::ScriptedDialogs dialogs;
    dialogs.queueFile(song);
    // Drops the commands that started song2, so the log below holds just what the chooser caused.
    // The playing song is stopped before it is closed and replaced.
    m.music()->clearLog();
    frm::menuZxuan(m.w)->trigger();
    QCOMPARE(m.music()->commandLog(), QStringList({"Stop", "Close", "Open", "Play"}));
    QCOMPARE(m.music()->openedFile(), song);
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    QCOMPARE(marks(m.w), QStringLiteral("-"));
}

void tst_Music::cancelledChooserKeepsThePreviousFile()
{
    const QString song = m.file(QStringLiteral("song/音乐素材/卡农.mid"));
    vex::ScriptedDialogs dialogs;
    dialogs.queueFile(song);
    frm::menuZxuan(m.w)->trigger();
    frm::munyy(m.w, 2)->trigger(); // song3 plays, marked
    m.music()->clearLog();

    // No value is a cancel. By now song3 is in the player, but the dialog still remembers 卡农.mid
    // from the first choice and offers it as the starting name.
    dialogs.queueFile(std::nullopt);
    frm::menuZxuan(m.w)->trigger();
    QCOMPARE(dialogs.fileRequests().size(), 2);
    QCOMPARE(dialogs.fileRequests()[1].fileName, song);
    QCOMPARE(m.w->CMDialog1().FileName, song);
    QCOMPARE(m.music()->FileName(), song);
    // The handler goes on with the old name; the player plays on.
    QCOMPARE(m.music()->commandLog(), QStringList({"Stop", "Open", "Play"}));
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    QCOMPARE(marks(m.w), QStringLiteral("-"));
}

void tst_Music::cancelledFirstChooserChoosesNothingAndClearsTheMark()
{
    vex::ScriptedDialogs dialogs; // answers nothing: a cancel
    frm::munyy(m.w, 0)->trigger();
    frm::menuZxuan(m.w)->trigger();
    QCOMPARE(m.w->CMDialog1().FileName, QString());
    // FileName() and openedFile() are separate values: the song item opened song1.mid, yet the
    // name that the chooser works with is still empty. The cancel leaves the opened file alone and
    // only the mark goes.
    QCOMPARE(m.music()->FileName(), QString());
    QCOMPARE(m.music()->openedFile(), m.file(QStringLiteral("song/song1.mid")));
    QCOMPARE(marks(m.w), QStringLiteral("-"));
}

void tst_Music::f8PausesAndResumesAPlayingSong()
{
    frmTest *w = m.w;
    w->activateWindow();
    // Qt delivers a shortcut only in the active window, so pressing F8 earlier could be lost. The
    // other cases trigger the action and need no focus.
    QVERIFY(QTest::qWaitForWindowActive(w));
    frm::munyy(w, 4)->trigger();
    m.operationSounds()->clearLog();

    QTest::keyClick(w, Qt::Key_F8);
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Paused);
    QCOMPARE(marks(w), QStringLiteral("-"));
    QCOMPARE(m.operationSounds()->openedFile(), m.file(QStringLiteral("动画图片/ico/1/2.wav")));

    QTest::keyClick(w, Qt::Key_F8);
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    QCOMPARE(m.music()->openedFile(), m.file(QStringLiteral("song/song5.mid")));
    QCOMPARE(marks(w), QStringLiteral("-"));
    // Both key presses send the same command. The second Pause resumes the song where a Play might
    // be expected.
    QCOMPARE(m.music()->commandLog().mid(m.music()->commandLog().size() - 2), QStringList({"Pause", "Pause"}));
}

void tst_Music::auditionKeepsTheMarkAndTheMarkedItemStopsIt()
{
    frmTest *w = m.w;
    frm::munyy(w, 5)->trigger();
    frm::File3(w)->setListIndex(0);
    QTest::mouseClick(frm::Command5(w), Qt::LeftButton);
    const QString material = w->materialsTab()->selectedMaterial();
    QCOMPARE(m.music()->openedFile(), material); // the song has ended
    // The audition uses the same player as the songs but does not touch the menu, so item 6 stays
    // marked although its song is no longer open.
    QCOMPARE(marks(w), QStringLiteral("6"));

    m.music()->clearLog();
    frm::munyy(w, 5)->trigger();
    // The mark decides what the item does, not the file in the player. Item 6 is marked, so it
    // stops the material and does not open song6.mid again.
    QCOMPARE(m.music()->commandLog(), QStringList{QStringLiteral("Stop")});
    QCOMPARE(m.music()->openedFile(), material);
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Stopped);
    QCOMPARE(marks(w), QStringLiteral("-"));
    QCOMPARE(frm::Command5(w)->text(), QStringLiteral("停止"));
}

void tst_Music::operationSoundsNeverStopTheMusic()
{
    frmTest *w = m.w;
    // Index 3 is song4. Both logs are cleared after it starts, so an empty music log at the end
    // means that no sound below sent the music player a single command.
    frm::munyy(w, 3)->trigger();
    m.music()->clearLog();
    m.operationSounds()->clearLog();

    frm::File3(w)->setListIndex(1);
    QTest::mouseClick(frm::Command6(w), Qt::LeftButton); // refresh sound
    frm::Combo2(w)->setCurrentIndex(1);
    Q_EMIT frm::Combo2(w)->activated(1); // refresh sound
    PlayButtonSound();
    PlayOpenSound();
    PlayMenuSound();
    PlayWindowSound();
    PlayTypingSound();

    // A lower bound rather than an exact count: it shows that the sounds were really played,
    // without which the checks on the music would prove nothing.
    QVERIFY(m.operationSounds()->commandLog().count(QStringLiteral("Play")) >= 6);
    QCOMPARE(m.music()->commandLog(), QStringList());
    QCOMPARE(m.music()->openedFile(), m.file(QStringLiteral("song/song4.mid")));
    QCOMPARE(m.music()->mode(), vex::MciPlayer::Playing);
    QCOMPARE(marks(w), QStringLiteral("4"));
}

// The web engine is prepared before the application object is built, as Qt WebEngine requires, and
// the loaded main window needs both.
int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_Music test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_music.moc"
