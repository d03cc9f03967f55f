/*
 * Plays the program's sounds through its own functions and reads the result from the players on
 * the form that MainProgram hands out. A test picks the sound set by writing its number to the ini
 * file, calls a play function, then checks which file a player opened and its mode. One
 * MainProgram serves the whole run, while each data row gets its own copy of the program folder
 * and ends with the players unloaded. Players are muted except in the last test, which plays to a
 * fake sink and watches the position advance.
 */
#include "common/moduleini.h"
#include "main/sounds/form6.h"
#include "main/sounds/module1.h"
#include "main/startup/mainprogram.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/desktopdoubles.h"

#include <QDataStream>
#include <QFile>
#include <QMediaPlayer>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <memory>

class tst_Sounds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Static, so the object outlives this function and still covers the tests that follow.
        static const vex::test::MutedPlayers muted;
        // A real audio sink that needs no sound card: GStreamer's fake audio
        // sink, which takes the samples at the pace of a clock, put first in
        // the choice of the automatic sink Qt's GStreamer backend uses. Set
        // before the first player starts GStreamer.
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        qputenv("GST_PLUGIN_FEATURE_RANK", "fakeaudiosink:MAX");
        // The sound players belong to the application object.
        m_program = std::make_unique<MainProgram>(MainProgram::Steps());
    }
    void init()
    {
        m_app = std::make_unique<vex::test::ProgramFolderCopy>();
        QVERIFY(m_app->isValid());
        vex::setAppPath(m_app->path());
    }
    // Runs after each data row, even a failed one. The silent cases rely on it: they expect
    // NotOpen, which a player left open by an earlier row would spoil.
    void cleanup() { m_program->unloadSoundPlayers(); }

    void eachSoundPlaysItsFileOfTheChosenSet_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("file");
        QTest::addRow("button") << 0 << "2.wav";
        QTest::addRow("open") << 1 << "3.wav";
        QTest::addRow("menu") << 2 << "4.wav";
        QTest::addRow("window") << 3 << "5.wav";
        QTest::addRow("refresh") << 4 << "6.wav";
    }
    void eachSoundPlaysItsFileOfTheChosenSet()
    {
        QFETCH(int, which);
        QFETCH(QString, file);
        // The order must match the column "which": row "menu" holds 2, so it calls PlayMenuSound
        // and expects 4.wav from folder ico/7.
        void (*play[])() = {PlayButtonSound, PlayOpenSound, PlayMenuSound, PlayWindowSound, PlayRefreshSound};
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("7"));
        play[which]();
        vex::MciPlayer *p = m_program->soundPlayers(true)->My2;
        QCOMPARE(p->openedFile(), vex::AppFile(QStringLiteral("动画图片/ico/7/") + file));
        QCOMPARE(p->mode(), vex::MciPlayer::Playing);
    }

    // Nothing is unloaded between the two sounds, so a set number remembered from the first call
    // would leave ico/1/2.wav open and fail the comparison.
    void changedSetAppliesToTheNextSound()
    {
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("1"));
        PlayButtonSound();
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("16"));
        PlayButtonSound();
        QCOMPARE(m_program->soundPlayers(true)->My2->openedFile(), vex::AppFile(QStringLiteral("动画图片/ico/16/2.wav")));
    }

    void setZeroIsSilentAndQuiet()
    {
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("0"));
        vex::ScriptedBoxes boxes;
        PlayOpenSound();
        QCOMPARE(m_program->soundPlayers(true)->My2->mode(), vex::MciPlayer::NotOpen);
        QVERIFY(boxes.boxes().isEmpty());
    }

    void missingSoundFileIsSilent()
    {
        // Deletes from this row's copy of the program folder; the next init() makes a new one.
        QVERIFY(QFile::remove(vex::AppFile(QStringLiteral("动画图片/ico/1/2.wav"))));
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("1"));
        vex::ScriptedBoxes boxes;
        PlayButtonSound();
        QCOMPARE(m_program->soundPlayers(true)->My2->mode(), vex::MciPlayer::NotOpen);
        QVERIFY(boxes.boxes().isEmpty());
    }

    // Three players run side by side: MM1 with the song, MM3 with the typing sound, and My2, which
    // goes from 2.wav to 6.wav while the other two keep playing.
    void soundsOfOneKindCutOnlyEachOther()
    {
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("1"));
        Form6 *f = m_program->soundPlayers(true);
        f->MM1->setFileName(vex::AppFile(QStringLiteral("song/song1.mid")));
        f->MM1->setCommand(QStringLiteral("Open"));
        f->MM1->setCommand(QStringLiteral("Play"));
        PlayButtonSound();
        PlayTypingSound();
        PlayRefreshSound(); // cuts the button sound only
        QCOMPARE(f->My2->openedFile(), vex::AppFile(QStringLiteral("动画图片/ico/1/6.wav")));
        QCOMPARE(f->MM3->mode(), vex::MciPlayer::Playing);
        QCOMPARE(f->MM1->mode(), vex::MciPlayer::Playing);
        QCOMPARE(f->MM3->openedFile(), vex::AppFile(QStringLiteral("song/声音/3.wav")));
    }

    void playsToARealSink_data()
    {
        QTest::addColumn<QString>("file"); // in the program folder; empty: a tone we write
        QTest::addRow("WAV") << QString();
        QTest::addRow("MIDI") << "song/song1.mid";
    }
    void playsToARealSink()
    {
        QFETCH(QString, file);
        QString path = vex::AppFile(file);
        if (file.isEmpty()) {
            path = m_app->file(QStringLiteral("tone.wav"));
            // Two seconds leave room for the 300 ms of progress awaited below and for the check
            // that the device is still playing after it.
            QVERIFY(writeTone(path, 2000));
        }
        vex::test::TakeOver unmuted(vex::seams().playersMuted, false);
        vex::MciPlayer device;
        device.setFileName(path);
        device.setCommand(QStringLiteral("Open"));
        device.setCommand(QStringLiteral("Play"));
        auto *player = device.findChild<QMediaPlayer *>();
        QVERIFY(player);
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0, 5000);
        const qint64 first = player->position();
        // The playing state alone does not show that samples are being consumed. With a first
        // reading of 40 ms, the position has to reach 340 ms within five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= first + 300, 5000);
        QCOMPARE(player->error(), QMediaPlayer::NoError);
        QCOMPARE(device.mode(), vex::MciPlayer::Playing);
        device.setCommand(QStringLiteral("Close"));
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
    }

private:
    std::unique_ptr<MainProgram> m_program;

    // A sine tone as 16-bit mono PCM at 8 kHz.
    static bool writeTone(const QString &path, int ms)
    {
        // For 2000 ms this gives 16000 samples and 32000 bytes. The product is 32-bit and would
        // wrap for tones longer than about 536 seconds.
        const quint32 rate = 8000, samples = rate * quint32(ms) / 1000, bytes = samples * 2;
        QByteArray wav;
        QDataStream out(&wav, QIODevice::WriteOnly);
        // WAV numbers are little-endian, while QDataStream writes big-endian by default.
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
        // the data chunk's header, then the samples.
        out << quint32(36 + bytes);
        out.writeRawData("WAVEfmt ", 8);
        // The integer types fix the field widths, so they matter as much as the values. The byte
        // rate is rate * 2 because a mono sample takes two bytes.
        out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << bytes;
        for (quint32 i = 0; i < samples; ++i)
            out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
    }

    std::unique_ptr<vex::test::ProgramFolderCopy> m_app;
};

QTEST_MAIN(tst_Sounds)
#include "tst_sounds.moc"
