#pragma once

#include "common/moduleini.h"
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
    bool setUp()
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
        frmTest::setProgramEndHook([this] { ++programEnds; });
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
        if (frmTest::isLoaded())
            delete frmTest::instance();
        programEnds = 0;
    }

    static void set(const char *section, const char *key, const QString &value)
    {
        WriteIniValue(vex::IniPath(), QString::fromUtf8(section), QString::fromUtf8(key), value);
    }
    static QString get(const char *section, const char *key)
    {
        return ReadIniValue(vex::IniPath(), QString::fromUtf8(section), QString::fromUtf8(key));
    }
    QString path() const { return m_folder->path(); }

    int programEnds = 0;

private:
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    QByteArray m_shippedIni;
};
