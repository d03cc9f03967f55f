#pragma once

#include "platform/files/wildcardmatcher.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>

namespace kelvaro {

// How a walk ended.
enum class WalkEnd {
    Finished, // every folder of the tree was searched
    Stopped,  // a stop was taken up, or the walk was abandoned
    Failed,   // a folder could not be opened or read; the hits so far stand
};

// The walk behind a search: the files of a folder tree whose names match a
// pattern, reported one by one in the order the folder lister gives them.
// The walk stays on the volume it starts on: it does not follow links to
// folders and does not enter other mounts. Hidden, read-only and system files
// are found like any other; FIFOs, sockets and devices are not files.
//
// The window stays usable during a walk because the walk hands control back
// (doEvents) after every hit and before every subfolder. Whatever runs there
// may ask for a stop (taken up once per folder, after that folder's own files)
// or abandon the walk (checked after every hand-back).
class FolderSearch
{
public:
    // path as shown to the user, raw the bytes that reach the file again.
    std::function<void(const QString &path, const QByteArray &raw)> onHit;
    // A folder's own files have been listed; its subfolders come next.
    std::function<void(const QString &folder)> onFolder;
    std::function<void()> doEvents;
    // Reads and clears the stop request.
    std::function<bool()> takeStop;
    // True once the walk must end at once (the window is closing).
    std::function<bool()> abandoned;

    // Mount points the walk must not enter (other volumes, bind mounts of the
    // same volume); the start folder itself is always searched.
    void setMountPoints(const QSet<QByteArray> &mountPoints) { m_mountPoints = mountPoints; }

    WalkEnd run(const QByteArray &rawRoot, const QString &pattern);

private:
    WalkEnd walk(const QByteArray &rawFolder);
    bool handBack();

    vex::WildcardMatcher m_matcher;
    QSet<QByteArray> m_mountPoints;
};

// The mount points of the machine as raw paths, pseudo file systems included.
QSet<QByteArray> currentMountPoints();

} // namespace kelvaro
