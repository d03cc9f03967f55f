#pragma once

#include "main/form6.h"
#include "main/frmtest.h"
#include "platform/modal.h"
#include "platform/files/filelistbox.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "tests/support/programfoldercopy.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

// A fresh program folder and a loaded main window per test case (the dialogs
// move, replace and rename library files), and a modal runner that hands
// each modal dialog to the test instead of waiting for a user.
class DialogsFixture
{
public:
    bool load()
    {
        vex::MciPlayer::setMuted(true);
        m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
        if (!m_folder->isValid())
            return false;
        vex::setAppPath(m_folder->path());
        QDir().mkpath(file(QStringLiteral("song/音乐素材")));
        QDir().mkpath(file(QStringLiteral("动画图片/用户自添图片")));
        frmTest::setProgramEndHook([] {});
        {
            vex::ScriptedBoxes quiet;
            w = frmTest::Load();
        }
        return w != nullptr;
    }

    void unload()
    {
        vex::setModalRunner({});
        if (frmTest::isLoaded())
            delete frmTest::instance();
        Form6::unload();
        w = nullptr;
        m_folder.reset();
    }

    // Runs every modal dialog of type D through act (shown, so that a close
    // is seen as the dialog going away); other dialogs are left unanswered.
    template<typename D>
    void onModal(std::function<void(D &)> act)
    {
        vex::setModalRunner([act](QDialog *d) {
            if (auto *dialog = qobject_cast<D *>(d)) {
                dialog->show();
                act(*dialog);
                dialog->hide();
            }
        });
    }

    QString file(const QString &relative) const { return m_folder->file(relative); }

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

    frmTest *w = nullptr;

private:
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
};
