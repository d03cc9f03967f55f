#include "main/window/musicmenu.h"

#include "common/programlayout.h"
#include "main/program/programhost.h"
#include "main/sounds/form6.h"
#include "main/sounds/module1.h"
#include "main/window/windowcontrols.h"
#include "platform/dialogs.h"
#include "platform/mciplayer.h"

#include <QAction>
#include <QMenu>

MusicMenu::MusicMenu(QMenu *menu, QWidget *window)
    : QObject(window)
    , m_window(window)
{
    for (int i = 0; i < vex::layout::SongCount; ++i) {
        const QByteArray name = "munyy" + QByteArray::number(i + 1);
        munyy[i] = addWindowMenuItem(window, menu, name.constData(), QStringLiteral("背景音乐%1").arg(i + 1));
    }
    menM3 = addMenuSeparator(menu, "menM3");
    menuZxuan = addWindowMenuItem(window, menu, "menuZxuan", QStringLiteral("自选歌曲"));
    munyyStop = addWindowMenuItem(window, menu, "munyyStop", QStringLiteral("背景音乐停止"), QKeySequence(Qt::Key_F8));

    for (int i = 0; i < vex::layout::SongCount; ++i) {
        munyy[i]->setCheckable(true);
        munyy[i]->setChecked(false);
        // A checkable action has toggled already when triggered arrives; the
        // handler decides the mark from the one before the click.
        connect(munyy[i], &QAction::triggered, this, [this, i](bool checked) {
            munyy[i]->setChecked(!checked);
            munyy_Click(i);
        });
    }
    connect(menuZxuan, &QAction::triggered, this, &MusicMenu::menuZxuan_Click);
    connect(munyyStop, &QAction::triggered, this, &MusicMenu::munyyStop_Click);
}

void MusicMenu::clearSongMarks()
{
    for (QAction *a : munyy)
        a->setChecked(false);
}

void MusicMenu::munyy_Click(int Index)
{
    if (Index < 0 || Index >= vex::layout::SongCount)
        return;
    const bool wasMarked = munyy[Index]->isChecked();
    clearSongMarks();
    vex::MciPlayer *MM1 = ProgramHost::current()->soundPlayers(true)->MM1;
    if (wasMarked) {
        MM1->setCommand(QStringLiteral("Stop"));
        return;
    }
    MM1->setCommand(QStringLiteral("Close"));
    MM1->setFileName(vex::layout::full(vex::layout::song(Index)));
    MM1->setCommand(QStringLiteral("Open"));
    MM1->setCommand(QStringLiteral("Play"));
    munyy[Index]->setChecked(true);
}

void MusicMenu::menuZxuan_Click()
{
    PlayButtonSound();
    vex::FileDialogRequest request;
    request.kind = vex::FileDialogRequest::Open;
    request.filter = QStringLiteral("Mid音频文件 (*.mid);;AVI音频文件( *.avi)");
    request.initialDir = vex::layout::full(vex::layout::SongFolder);
    request.fileName = CMDialog1.FileName;
    const std::optional<QString> chosen = vex::ShowOpen(m_window, request);
    // A cancel keeps the dialog's previous file name, and the player gets
    // that one again.
    if (chosen)
        CMDialog1.FileName = *chosen;

    vex::MciPlayer *MM1 = ProgramHost::current()->soundPlayers(true)->MM1;
    MM1->setFileName(CMDialog1.FileName);
    MM1->setCommand(QStringLiteral("Stop"));
    // The player opens nothing new while another file is open, so a song the
    // user has just picked needs the old one closed to be heard at all.
    if (chosen)
        MM1->setCommand(QStringLiteral("Close"));
    MM1->setCommand(QStringLiteral("Open"));
    MM1->setCommand(QStringLiteral("Play"));
    clearSongMarks();
}

void MusicMenu::munyyStop_Click()
{
    PlayButtonSound();
    clearSongMarks();
    // Pause on a paused player resumes it, so F8 pauses and resumes.
    ProgramHost::current()->soundPlayers(true)->MM1->setCommand(QStringLiteral("Pause"));
}
