#pragma once

#include <QList>
#include <QString>

namespace vex {

// A "drive" is a mounted volume the user can keep files on.
struct DriveEntry
{
    QString rootPath; // "/" or "/media/user/USB"
    QString label;    // the volume's name, may be empty

    // As a drive list shows it: the root path, then the name in brackets
    // ("/media/user/USB [USB]"); the root volume without a name reads "/ [root]".
    QString text() const;
    bool operator==(const DriveEntry &) const = default;
};

// The mounted volumes, without the system's pseudo file systems, memory file
// systems and read-only images, sorted by root path ("/" first). The root
// volume is always there.
QList<DriveEntry> mountedDrives();

// Whether a file system type names a volume the drive lists leave out.
bool isHiddenFileSystemType(const QString &type);

// Index of the entry whose root holds the path (the longest matching root),
// -1 when none does.
int driveIndexOf(const QList<DriveEntry> &drives, const QString &path);

} // namespace vex
