#pragma once

#include "common/moduleini.h"
#include "main/sounds/form6.h"
#include "main/startup/mainprogram.h"
#include "main/window/frmtest.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/desktopdoubles.h"

#include <QFile>
#include <QPointer>
#include <QTest>

#include <memory>

// One copy of the program folder per test program; every test starts from the
// shipped settings file and a window that is not loaded yet.
class FrmTestFixture
{
public:
    // steps: what of a real start the application object does besides
    // opening windows (none unless a test looks at it).
    bool setUp(MainProgram::Steps steps = {})
    {
        static const vex::test::MutedPlayers muted;
        m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
        if (!m_folder->isValid())
            return false;
        vex::setAppPath(m_folder->path());
        QFile ini(vex::IniPath());
        if (!ini.open(QIODevice::ReadOnly))
            return false;
        m_shippedIni = ini.readAll();
        // The windows belong to an application object, as in the program.
        m_program = std::make_unique<MainProgram>(steps);
        QObject::connect(m_program.get(), &MainProgram::lastMainWindowClosed, [this] { ++programEnds; });
        return true;
    }

    void restoreSettings()
    {
        QFile ini(vex::IniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(m_shippedIni);
    }

    void unloadWindow()
    {
        if (m_program)
            delete m_program->fullWindow(false);
        programEnds = 0;
    }

    // The application object's full main window: made (not loaded) if none
    // is open, loaded and shown, or only looked up.
    frmTest *window() { return m_program->fullWindow(true); }
    frmTest *loadWindow() { return m_program->showFullWindow(); }
    bool windowOpen() { return m_program->fullWindow(false) != nullptr; }

    // Its sound players, made on first use.
    Form6 *players() { return m_program->soundPlayers(true); }
    bool playersLoaded() { return m_program->soundPlayers(false) != nullptr; }
    void unloadPlayers() { m_program->unloadSoundPlayers(); }

    static void set(const char *section, const char *key, const QString &value)
    {
        WriteIniValue(vex::IniPath(), QString::fromUtf8(section), QString::fromUtf8(key), value);
    }
    static QString get(const char *section, const char *key)
    {
        return ReadIniValue(vex::IniPath(), QString::fromUtf8(section), QString::fromUtf8(key));
    }
    QString path() const { return m_folder->path(); }
    MainProgram &program() { return *m_program; }

    int programEnds = 0;

private:
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    std::unique_ptr<MainProgram> m_program;
    QByteArray m_shippedIni;
};
