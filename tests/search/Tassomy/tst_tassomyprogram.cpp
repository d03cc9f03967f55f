// The program as the main program starts it: in a program folder of its own,
// by file name, with or without a pending start permit.

#include "tassomyfixture.h"

#include "common/moduleini.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <memory>

using tassomy::test::SearchFolder;

// Runs copies of the built program as child processes and judges them by exit state and by the
// pnod value in the ini file. Each test writes a value with grant(), launches through start() and
// then checks who stayed up. A fresh folder per test keeps one test's stored value from reaching
// the next. Processes left running are handed to m_running, which cleanup() empties.
class tst_TassomyProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void grantedStartComesUpOnce();
    void startWithoutGrantEnds_data();
    void startWithoutGrantEnds();
    void racingStartsShareOneGrant();

private:
    std::unique_ptr<QProcess> start();
    QString pnod() const
    {
        return ReadIniValue(m_folder->iniPath(), QStringLiteral("自动备份"), QStringLiteral("pnod"));
    }
    void grant(const QString &value)
    {
        WriteIniValue(m_folder->iniPath(), QStringLiteral("自动备份"), QStringLiteral("pnod"), value);
    }

    std::unique_ptr<SearchFolder> m_folder;
    // Owning raw pointers: whatever is appended here is killed and deleted by cleanup(), so it
    // must be released from its unique_ptr first.
    QList<QProcess *> m_running;
};

void tst_TassomyProgram::init()
{
    m_folder = std::make_unique<SearchFolder>();
    QVERIFY(m_folder->isValid());
    const QString built = vex::test::ProgramFolderCopy::buildAppDir() + QStringLiteral("/Tassomy");
    QVERIFY2(QFile::exists(built), qPrintable(built));
    QVERIFY(QFile::copy(built, m_folder->file(QStringLiteral("Tassomy"))));
}

// Also runs after a failed check. The processes go before the folder they were started in.
void tst_TassomyProgram::cleanup()
{
    for (QProcess *p : m_running) {
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
    m_running.clear();
    m_folder.reset();
}

std::unique_ptr<QProcess> tst_TassomyProgram::start()
{
    auto p = std::make_unique<QProcess>();
    p->setWorkingDirectory(m_folder->path());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(m_folder->file(QStringLiteral("Tassomy")), {});
    return p;
}

void tst_TassomyProgram::grantedStartComesUpOnce()
{
    grant(QStringLiteral("1"));
    std::unique_ptr<QProcess> first = start();
    QVERIFY(first->waitForStarted(10000));
    // It takes the grant and stays with its window.
    QTRY_COMPARE_WITH_TIMEOUT(pnod(), QStringLiteral("0"), 15000);
    QVERIFY(!first->waitForFinished(1500));

    // A second start without a new grant ends at once, writing nothing.
    std::unique_ptr<QProcess> second = start();
    QVERIFY(second->waitForFinished(15000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(pnod(), QStringLiteral("0"));
    // waitForFinished() also returns false for a process that has already ended, so this state is
    // what proves the first one is still up.
    QCOMPARE(first->state(), QProcess::Running);
    m_running.append(first.release());
}

void tst_TassomyProgram::startWithoutGrantEnds_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("refusing") << "0";
    QTest::newRow("not a number") << "x";
}

void tst_TassomyProgram::startWithoutGrantEnds()
{
    QFETCH(QString, stored);
    grant(stored);
    std::unique_ptr<QProcess> p = start();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
    // The stored text must survive unchanged: "x" stays "x" and is not normalised to "0".
    QCOMPARE(pnod(), stored);
}

void tst_TassomyProgram::racingStartsShareOneGrant()
{
    grant(QStringLiteral("1"));
    QList<QProcess *> starts;
    for (int i = 0; i < 3; ++i) {
        // Handed over at once, so a failed check below still leaves all three to cleanup().
        starts.append(start().release());
        m_running.append(starts.last());
    }
    const auto ended = [&] {
        return int(std::count_if(starts.begin(), starts.end(),
                                 [](QProcess *p) { return p->state() == QProcess::NotRunning; }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(ended(), 2, 15000);
    // Two ended could be a passing moment on the way to three; the pause gives a wrongly refused
    // last process time to end too.
    QTest::qWait(500);
    QCOMPARE(ended(), 2);
    QCOMPARE(pnod(), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(tst_TassomyProgram)

#include "tst_tassomyprogram.moc"
