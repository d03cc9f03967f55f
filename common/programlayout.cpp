/*
 * Builds the relative paths of the program folder by joining a fixed folder and a name with "/",
 * and leaves it to full() to make one absolute.
 */
#include "common/programlayout.h"

#include "common/effectcategories.h"
#include "platform/programfolder.h"

namespace vex::layout {

namespace {

QString under(QStringView folder, const QString &name) { return folder.toString() + u'/' + name; }

} // namespace

QString category(const EffectCategory &c) { return under(EffectsRoot, c.folder); }

QString categoryNeighbour(const EffectCategory &c) { return under(EffectsRoot, c.refreshVia); }

// Callers count from 0 but the files from 1: index 0 gives song/song1.mid and index 7 gives
// song/song8.mid.
QString song(int index) { return under(SongFolder, QStringLiteral("song%1.mid").arg(index + 1)); }

QString operationSound(const QString &set, int n)
{
    // Set "3" with n 2 gives the Icons folder followed by /3/2.wav.
    return under(Icons, set + QStringLiteral("/%1.wav").arg(n));
}

QString animationFrame(int n) { return under(Icons, QStringLiteral("icon%1.ico").arg(n)); }

QString systemFile(QStringView name) { return under(SystemFolder, name.toString()); }

QString schemePicture(const QString &file) { return under(Icons, file); }

const QList<QStringView> &ShippedPaths()
{
    // The views point at string literals, which last for the whole run, so the list can be kept
    // and returned by reference.
    static const QList<QStringView> paths{EffectsRoot, Favourites, NewDocument, MusicMaterials, PictureMaterials,
                                          SongFolder, StartupTune, TypingSound, Icons, SystemFolder, PreviewFile,
                                          Splash, SimplifiedPicture, SimplifiedPage, Tutorial, Help,
                                          ClipboardHelp, HandOffHelp, Settings, AboutPicture};
    return paths;
}

QString full(QStringView relative) { return vex::AppFile(relative.toString()); }

const QList<QStringView> &Places()
{
    static const QList<QStringView> places = ShippedPaths() + QList<QStringView>{AutoBackupFile, SettingsScratch};
    return places;
}

} // namespace vex::layout
