#pragma once

#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

namespace vex {

class WildcardMatcher;

// One name read from a folder. On Linux a name is a string of bytes that need
// not be valid UTF-8; `name` is its decoded form for display and matching,
// `raw` the bytes that reach the file again.
struct FolderEntry
{
    QString name;
    QByteArray raw;
};

enum class ListOption {
    None = 0,
    Hidden = 0x1,        // include names beginning with "." (the hidden files)
    NoFolderLinks = 0x2, // subfolders: leave out links to folders
    SameDevice = 0x4,    // subfolders: leave out folders on another mounted volume
};
Q_DECLARE_FLAGS(ListOptions, ListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ListOptions)

// The files of one folder whose names match the pattern list (WildcardMatcher).
// Only regular files count, also through a link; folders, FIFOs, sockets,
// devices and dangling links never do. Read-only files are listed like any
// other. Sorted case-insensitively, ties broken by the raw bytes, so the
// order is the same at every reading. *ok is false when the folder cannot be
// opened or read to its end; the entries read before such a failure are
// still returned.
QList<FolderEntry> listFolderEntries(const QByteArray &rawFolder, const WildcardMatcher &matcher,
                                     ListOptions options = ListOption::Hidden, bool *ok = nullptr);
QStringList listFolder(const QString &folder, const QString &pattern,
                       ListOptions options = ListOption::Hidden, bool *ok = nullptr);

// The subfolders of one folder (links to folders included unless
// NoFolderLinks is given), in the same order as the files.
QList<FolderEntry> listSubfolderEntries(const QByteArray &rawFolder,
                                        ListOptions options = ListOption::None, bool *ok = nullptr);
QStringList listSubfolders(const QString &folder, ListOptions options = ListOption::None,
                           bool *ok = nullptr);

// Whether the folder exists and can be listed.
bool isReadableFolder(const QByteArray &rawFolder);

// A folder and a raw name joined by one "/" (none added after a trailing one).
QByteArray joinRawPath(const QByteArray &rawFolder, const QByteArray &rawName);

// The stable order used by every list: case-insensitive, then by raw bytes.
bool folderEntryLess(const FolderEntry &a, const FolderEntry &b);

} // namespace vex
