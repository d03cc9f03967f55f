#pragma once

#include "platform/files/folderlister.h"

#include <QByteArray>
#include <QList>

#include <sys/types.h>

namespace vex {

class WildcardMatcher;

// One folder read in a single pass for a tree walk: its files that match the
// pattern and its subfolders, each list in the order of folderEntryLess.
// The kind of an entry comes from the folder itself wherever the file system
// gives it, so only links and entries of unknown kind cost a look at the file.
// - Files are regular files, also through a link; FIFOs, sockets, devices and
//   dangling links are not. Hidden and read-only files count like any other.
// - Subfolders are real folders: a link to a folder is none.
struct ScannedFolder
{
    bool ok = false;    // opened and read to its end
    int error = 0;      // when not: the errno of the opening or reading
    dev_t device = 0;   // the volume the folder lives on
    QList<FolderEntry> files;
    QList<FolderEntry> subfolders;
};

// The folder's path may be of any length (openLongPath).
// followLink: whether the folder may itself be reached through a link (the
// start of a walk may; a subfolder met in a walk may not).
ScannedFolder scanFolder(const QByteArray &rawFolder, const WildcardMatcher &matcher, bool followLink);

} // namespace vex
