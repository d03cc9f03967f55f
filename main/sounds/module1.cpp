/*
 * Plays the program's short sounds through the players held by the application object. Operation
 * sounds share the player My2 and differ only in their number within the chosen set, while typing
 * has MM3 to itself.
 */
#include "main/sounds/module1.h"

#include "common/programlayout.h"
#include "common/settingskeys.h"
#include "main/program/programhost.h"
#include "main/sounds/form6.h"
#include "platform/programfolder.h"

namespace {

void playOperationSound(int sound)
{
    const QString set = vex::ini::text(vex::ini::SoundSet);
    ProgramHost *host = ProgramHost::current();
    if (!host)
        return;
    Form6 *players = host->soundPlayers(true);
    vex::MciPlayer *p = players->My2;
    // The player is reused, so the previous sound is stopped and its device closed before the file
    // name changes; Open and Play then work on the new file.
    p->setCommand(QStringLiteral("Stop"));
    p->setCommand(QStringLiteral("Close"));
    p->setFileName(vex::layout::full(vex::layout::operationSound(set, sound)));
    p->setCommand(QStringLiteral("Open"));
    p->setCommand(QStringLiteral("Play"));
}

} // namespace

void PlayButtonSound() { playOperationSound(2); }
void PlayOpenSound() { playOperationSound(3); }
void PlayMenuSound() { playOperationSound(4); }
void PlayWindowSound() { playOperationSound(5); }
void PlayRefreshSound() { playOperationSound(6); }

void PlayTypingSound()
{
    ProgramHost *host = ProgramHost::current();
    if (!host)
        return;
    Form6 *players = host->soundPlayers(true);
    vex::MciPlayer *p = players->MM3;
    // Closing first lets fast typing restart the sound at each call.
    p->setCommand(QStringLiteral("Close"));
    p->setFileName(vex::layout::full(vex::layout::TypingSound));
    p->setCommand(QStringLiteral("Open"));
    p->setCommand(QStringLiteral("Play"));
}
