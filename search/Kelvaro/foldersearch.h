#pragma once

#include "platform/files/wildcardmatcher.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace kelvaro {

// How a walk ended.
enum class WalkEnd {
    Finished, // every folder of the tree was searched
    Stopped,  // a stop was taken up, or the walk was abandoned
    Failed,   // a folder could not be opened or read for any reason but the
              // user's rights (a drive not ready, a read error), or the start
              // folder could not be read at all; the hits so far stand
};

// The walk behind a search: the files of a folder tree whose names match a
// pattern, reported one by one, folder by folder in depth-first order, each
// folder's files and subfolders in the order of the folder lister.
// The walk stays on the volume it starts on: it does not follow links to
// folders and does not enter other mounts. Hidden, read-only and system files
// are found like any other; FIFOs, sockets and devices are not files.
// A folder the user may not read is passed over and the walk goes on. Paths
// may be longer than the system takes at once: depth does not end a walk.
//
// Folders may be read ahead by reading threads (setReaders); what the walk
// reports, and where a stop or a failure cuts it, stays that of a walk that
// reads each folder as it gets there, because the reports are made on the
// caller's thread in that order. The walk hands control back (doEvents)
// after every hit and before every subfolder; whatever runs there may ask for
// a stop (taken up once per folder, after that folder's own files) or abandon
// the walk (checked after every hand-back).
class FolderSearch
{
public:
    FolderSearch();
    ~FolderSearch();
    FolderSearch(const FolderSearch &) = delete;
    FolderSearch &operator=(const FolderSearch &) = delete;

    // path as shown to the user, raw the bytes that reach the file again.
    std::function<void(const QString &path, const QByteArray &raw)> onHit;
    // A folder's own files have been reported; its subfolders come next.
    std::function<void(const QString &folder)> onFolder;
    std::function<void()> doEvents;
    // Reads and clears the stop request.
    std::function<bool()> takeStop;
    // True once the walk must end at once (the window is closing).
    std::function<bool()> abandoned;

    // Mount points the walk must not enter (other volumes, bind mounts of the
    // same volume); the start folder itself is always searched.
    void setMountPoints(const QSet<QByteArray> &mountPoints) { m_mountPoints = mountPoints; }
    // Threads that read folders ahead of the walk; 0 (the default): the walk
    // reads each folder itself when it gets there.
    void setReaders(int readers) { m_readers = readers; }
    // Folders the readers may have read and the walk not yet reported; past
    // it they wait, so that a walk held up by its window (a dialog open over
    // it) does not take a whole drive into memory.
    void setReadAheadLimit(int folders) { m_readAheadLimit = std::max(1, folders); }

    // The whole walk at once.
    WalkEnd run(const QByteArray &rawRoot, const QString &pattern);

    // The walk in slices: start, then advance until it gives an end. Each
    // advance reports as far as it can within about the given time (waiting
    // for folders still being read counts) and returns nothing while more
    // is to come.
    void start(const QByteArray &rawRoot, const QString &pattern);
    std::optional<WalkEnd> advance(qint64 budgetNanoseconds);
    // Ends the reading threads and forgets the walk; an unfinished walk
    // reports nothing more.
    void cancel();

private:
    struct Node;
    struct Shared;

    bool handBack();
    bool isRead(Node *node, qint64 deadline);
    WalkEnd finish(WalkEnd end);

    vex::WildcardMatcher m_matcher;
    QSet<QByteArray> m_mountPoints;
    int m_readers = 0;
    int m_readAheadLimit = 16384;
    std::unique_ptr<Shared> m_shared;
};

// The mount points of the machine as raw paths, pseudo file systems included.
QSet<QByteArray> currentMountPoints();

// How many reading threads a search uses on this machine.
int searchReaders();

} // namespace kelvaro
