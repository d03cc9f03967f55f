#pragma once

#include "main/sounds/form6.h"
#include "main/startup/mainprogram.h"
#include "main/window/frmtest.h"
#include "platform/files/filelistbox.h"
#include "platform/mciplayer.h"
#include "platform/modal.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/testfiles.h"
#include "tests/support/desktopdoubles.h"

#include <QDir>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A fresh program folder and a loaded main window per test case: the tests
// move, replace, rename and delete library files, so no case may see
// another's leftovers.
class LoadedMainWindow
{
public:
    bool load()
    {
        static const vex::test::MutedPlayers muted;
        m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
        if (!m_folder->isValid())
            return false;
        vex::setAppPath(m_folder->path());
        QDir().mkpath(file(QStringLiteral("song/音乐素材")));
        QDir().mkpath(file(QStringLiteral("动画图片/用户自添图片")));
        m_program = std::make_unique<MainProgram>(MainProgram::Steps());
        {
            vex::ScriptedBoxes quiet; // settings boxes of the load, if any
            w = m_program->showFullWindow();
        }
        // The sounds of the load are no case's business.
        music()->clearLog();
        operationSounds()->clearLog();
        return w != nullptr;
    }

    void unload()
    {
        modal.reset();
        if (m_program) {
            delete m_program->fullWindow(false);
            m_program->unloadSoundPlayers();
        }
        m_program.reset();
        w = nullptr;
        m_folder.reset();
    }

    QString file(const QString &relative) const { return m_folder->file(relative); }
    vex::MciPlayer *music() { return m_program->soundPlayers(true)->MM1; }
    vex::MciPlayer *operationSounds() { return m_program->soundPlayers(true)->My2; }

    static QByteArray contents(const QString &path) { return vex::test::readAll(path); }
    static bool write(const QString &path, const QByteArray &bytes)
    {
        return vex::test::writeBytes(path, bytes);
    }
    static QStringList listed(const vex::FileListBox *list)
    {
        QStringList names;
        for (int i = 0; i < list->ListCount(); ++i)
            names << list->List(i);
        return names;
    }
    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Hands each modal dialog to act until the case ends.
    void runModalsWith(std::function<void(QDialog *)> act)
    {
        modal.reset();
        modal.emplace(std::move(act));
    }

    frmTest *w = nullptr;

private:
    std::optional<vex::test::ModalRunner> modal;
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    std::unique_ptr<MainProgram> m_program;
};
