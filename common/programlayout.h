#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace vex {
struct EffectCategory;
}

// Where everything the programs keep for themselves lies in the program
// folder: relative paths with "/" only; full() hangs one from the folder.
namespace vex::layout {

inline constexpr QStringView EffectsRoot = u"html/最新";
inline constexpr QStringView Favourites = u"html/用户自添加";
inline constexpr QStringView NewDocument = u"html/000.txt";
inline constexpr QStringView MusicMaterials = u"song/音乐素材";
inline constexpr QStringView PictureMaterials = u"动画图片/用户自添图片";
inline constexpr QStringView SongFolder = u"song";
inline constexpr QStringView StartupTune = u"song/y2.mid";
inline constexpr QStringView TypingSound = u"song/声音/3.wav";
inline constexpr QStringView Icons = u"动画图片/ico";
// Also the neutral folder through which a list refresh points a folder list and back.
inline constexpr QStringView SystemFolder = u"system";
inline constexpr QStringView PreviewFile = u"system/心情.html";
// Written by the program; not shipped.
inline constexpr QStringView AutoBackupFile = u"system/自动备份.rtf";
inline constexpr QStringView Splash = u"system/splash.png";
inline constexpr QStringView SimplifiedPicture = u"system/vexaly.png";
inline constexpr QStringView SimplifiedPage = u"system/1.html";
inline constexpr QStringView Tutorial = u"system/转载/jstur.htm";
inline constexpr QStringView Help = u"help/help.htm";
inline constexpr QStringView ClipboardHelp = u"help/粘贴板.htm";
inline constexpr QStringView HandOffHelp = u"help/高级编辑.htm";
inline constexpr QStringView Settings = u"system.ini";
// The scratch copy every settings write leaves; not shipped.
inline constexpr QStringView SettingsScratch = u"system.tmp";
inline constexpr QStringView AboutPicture = u"system/about.png";

inline constexpr int SongCount = 8;
inline constexpr int SoundSetCount = 16;
inline constexpr int AnimationFrameCount = 8;

// EffectsRoot/<the category's folder>.
QString category(const EffectCategory &c);
// EffectsRoot/<the neighbour folder a refresh of the category passes through>.
QString categoryNeighbour(const EffectCategory &c);
// song/song<n>.mid, index 0 … SongCount - 1.
QString song(int index);
// Icons/<set>/<n>.wav: set "1" … "16", n 2 … 6.
QString operationSound(const QString &set, int n);
// Icons/icon<n>.ico, n 1 … AnimationFrameCount.
QString animationFrame(int n);
// A file of the system folder by its name (toolbar pictures, the launcher).
QString systemFile(QStringView name);
// Icons/<file>: a picture of a colour scheme.
QString schemePicture(const QString &file);

// The fixed paths above that ship with the program folder.
const QList<QStringView> &ShippedPaths();

// The full path in the program folder (vex::AppFile).
QString full(QStringView relative);

// Every fixed path above, the shipped ones and those the programs write.
const QList<QStringView> &Places();

} // namespace vex::layout
