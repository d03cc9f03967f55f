#include "common/moduleini.h"
#include "main/form6.h"
#include "main/module1.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/programfoldercopy.h"

#include <QFile>
#include <QtTest>

#include <memory>

class tst_Sounds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { vex::MciPlayer::setMuted(true); }
    void init()
    {
        m_app = std::make_unique<vex::test::ProgramFolderCopy>();
        QVERIFY(m_app->isValid());
        vex::setAppPath(m_app->path());
    }
    void cleanup() { Form6::unload(); }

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
        void (*play[])() = {PlayButtonSound, PlayOpenSound, PlayMenuSound, PlayWindowSound, PlayRefreshSound};
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("7"));
        play[which]();
        vex::MciPlayer *p = Form6::instance()->My2;
        QCOMPARE(p->openedFile(), vex::AppFile(QStringLiteral("动画图片/ico/7/") + file));
        QCOMPARE(p->mode(), vex::MciPlayer::Playing);
    }

    void changedSetAppliesToTheNextSound()
    {
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("1"));
        PlayButtonSound();
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("16"));
        PlayButtonSound();
        QCOMPARE(Form6::instance()->My2->openedFile(), vex::AppFile(QStringLiteral("动画图片/ico/16/2.wav")));
    }

    void setZeroIsSilentAndQuiet()
    {
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("0"));
        vex::ScriptedBoxes boxes;
        PlayOpenSound();
        QCOMPARE(Form6::instance()->My2->mode(), vex::MciPlayer::NotOpen);
        QVERIFY(boxes.boxes().isEmpty());
    }

    void missingSoundFileIsSilent()
    {
        QVERIFY(QFile::remove(vex::AppFile(QStringLiteral("动画图片/ico/1/2.wav"))));
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("1"));
        vex::ScriptedBoxes boxes;
        PlayButtonSound();
        QCOMPARE(Form6::instance()->My2->mode(), vex::MciPlayer::NotOpen);
        QVERIFY(boxes.boxes().isEmpty());
    }

    void soundsOfOneKindCutOnlyEachOther()
    {
        WriteIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"), QStringLiteral("1"));
        Form6 *f = Form6::instance();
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

private:
    std::unique_ptr<vex::test::ProgramFolderCopy> m_app;
};

QTEST_MAIN(tst_Sounds)
#include "tst_sounds.moc"
