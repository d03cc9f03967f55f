#include "main/sounds/module1.h"

#include "common/moduleini.h"
#include "main/sounds/form6.h"
#include "platform/programfolder.h"

namespace {

void playOperationSound(const char *file)
{
    const QString set = ReadIniValue(vex::IniPath(), QStringLiteral("音效"), QStringLiteral("总音效"));
    Form6 *players = Form6::instance();
    if (!players)
        return;
    vex::MciPlayer *p = players->My2;
    p->setCommand(QStringLiteral("Stop"));
    p->setCommand(QStringLiteral("Close"));
    p->setFileName(vex::AppFile(QStringLiteral("动画图片/ico/") + set + QLatin1Char('/') + QLatin1String(file)));
    p->setCommand(QStringLiteral("Open"));
    p->setCommand(QStringLiteral("Play"));
}

} // namespace

void PlayButtonSound() { playOperationSound("2.wav"); }
void PlayOpenSound() { playOperationSound("3.wav"); }
void PlayMenuSound() { playOperationSound("4.wav"); }
void PlayWindowSound() { playOperationSound("5.wav"); }
void PlayRefreshSound() { playOperationSound("6.wav"); }

void PlayTypingSound()
{
    Form6 *players = Form6::instance();
    if (!players)
        return;
    vex::MciPlayer *p = players->MM3;
    p->setCommand(QStringLiteral("Close"));
    p->setFileName(vex::AppFile(QStringLiteral("song/声音/3.wav")));
    p->setCommand(QStringLiteral("Open"));
    p->setCommand(QStringLiteral("Play"));
}
