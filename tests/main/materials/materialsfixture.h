#pragma once

#include "main/form6.h"
#include "main/frmtest.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/programfoldercopy.h"

#include <QFile>
#include <QTest>

#include <memory>

// A fresh program folder and a loaded main window per test case: the tests
// rename and delete material files, so no case may see another's leftovers.
class LoadedMainWindow
{
public:
    bool load()
    {
        vex::MciPlayer::setMuted(true);
        m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
        if (!m_folder->isValid())
            return false;
        vex::setAppPath(m_folder->path());
        frmTest::setProgramEndHook([] {});
        vex::ScriptedBoxes quiet; // settings boxes of the load, if any
        w = frmTest::Load();
        Form6::instance()->MM1->clearLog();
        Form6::instance()->My2->clearLog();
        return w != nullptr;
    }

    void unload()
    {
        if (frmTest::isLoaded())
            delete frmTest::instance();
        Form6::unload();
        w = nullptr;
        m_folder.reset();
    }

    QString file(const QString &relative) const { return m_folder->file(relative); }
    static vex::MciPlayer *music() { return Form6::instance()->MM1; }
    static vex::MciPlayer *operationSounds() { return Form6::instance()->My2; }

    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    frmTest *w = nullptr;

private:
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
};
