#include "main/window/frmtest.h"

#include "main/sounds/form6.h"
#include "main/sounds/module1.h"
#include "platform/dialogs.h"
#include "platform/mciplayer.h"
#include "platform/programfolder.h"

#include <QAction>

// Background music. All music shares the one music player of Form6 with the
// start-up tune and the auditions of the materials tab; the marks of the song
// items say only which song was last started from the menu.

void frmTest::connectMusic()
{
    for (int i = 0; i < 8; ++i) {
        munyy[i]->setCheckable(true);
        munyy[i]->setChecked(false);
        // A checkable action has toggled already when triggered arrives; the
        // handler decides the mark from the one before the click.
        connect(munyy[i], &QAction::triggered, this, [this, i](bool checked) {
            munyy[i]->setChecked(!checked);
            munyy_Click(i);
        });
    }
    connect(menuZxuan, &QAction::triggered, this, &frmTest::menuZxuan_Click);
    connect(munyyStop, &QAction::triggered, this, &frmTest::munyyStop_Click);
}

void frmTest::clearSongMarks()
{
    for (QAction *a : munyy)
        a->setChecked(false);
}

void frmTest::munyy_Click(int Index)
{
    if (Index < 0 || Index >= 8)
        return;
    const bool wasMarked = munyy[Index]->isChecked();
    clearSongMarks();
    vex::MciPlayer *MM1 = Form6::instance()->MM1;
    if (wasMarked) {
        MM1->setCommand(QStringLiteral("Stop"));
        return;
    }
    MM1->setCommand(QStringLiteral("Close"));
    MM1->setFileName(vex::AppFile(QStringLiteral("song\\song%1.mid").arg(Index + 1)));
    MM1->setCommand(QStringLiteral("Open"));
    MM1->setCommand(QStringLiteral("Play"));
    munyy[Index]->setChecked(true);
}

void frmTest::menuZxuan_Click()
{
    PlayButtonSound();
    vex::FileDialogRequest request;
    request.kind = vex::FileDialogRequest::Open;
    request.filter = QStringLiteral("Mid音频文件 (*.mid);;AVI音频文件( *.avi)");
    request.initialDir = vex::AppFile(QStringLiteral("song"));
    request.fileName = CMDialog1.FileName;
    const std::optional<QString> chosen = vex::ShowOpen(this, request);
    // A cancel keeps the dialog's previous file name, and the player gets
    // that one again.
    if (chosen)
        CMDialog1.FileName = *chosen;

    vex::MciPlayer *MM1 = Form6::instance()->MM1;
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

void frmTest::munyyStop_Click()
{
    PlayButtonSound();
    clearSongMarks();
    // Pause on a paused player resumes it, so F8 pauses and resumes.
    Form6::instance()->MM1->setCommand(QStringLiteral("Pause"));
}
