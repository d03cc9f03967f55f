#pragma once

#include "common/filenames.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace vex {
class DirListBox;
class FileListBox;
} // namespace vex

// The file operations of the library folders: the effect categories, the
// favourites and the materials, and the dialogs that move, import, export and
// rename their files. Every tab and dialog goes through these, so a name is
// judged, a file renamed or deleted and a list re-read the same way
// everywhere. Paths are full paths with "/" separators, as vex::AppFile
// gives them.

// The message of every rename whose new name cannot be taken (a character a
// file name cannot hold, a name already there, the old file gone).
QString InvalidFileNameMessage(); // "文件名称为空或不合法！（文件名中不能有“\ / : ? “ < > |）"

// The caption of the operation bar for a list of count files:
// "      本类共收藏了" + count + "个特效！".
QString LibraryCountText(int count);

// A folder and a file name joined by one "/" (none added when the folder
// already ends in "/" or "\"), the way the tabs build Text4, Text2 and Text6.
QString JoinLibraryPath(const QString &folder, const QString &name);


enum class RenameResult {
    Renamed,
    InvalidName,   // IsListedFileName says no
    NameTaken,     // a file (or folder) of the new name is there already; nothing changed
    SourceMissing, // the old file is gone or is no regular file
    Failed,        // the file system refused (permissions, another volume, ...)
};

// The rename under RenameLibraryFile, raw paths: 0 when done, else the
// errno (EEXIST when to is taken, by a file, a folder or a link, even one
// that appears meanwhile). It refuses to replace on its own: the kernel's
// no-replace rename where the file system has it, else a hard link and
// unlink, which fails on an existing name just as atomically.
int RenameWithoutReplacing(const QByteArray &from, const QByteArray &to);

// Renames (moves) the file oldPath to newName in folder. The new name must be
// a plain file name, taken exactly as typed (no extension is added or kept),
// and an existing file of that name is never replaced, not even by a file
// that appears during the rename: the kernel refuses atomically. Only
// Renamed changed anything on disk.
RenameResult RenameLibraryFile(const QString &oldPath, const QString &folder, const QString &newName);

// Deletes the file at path for good (no recycle bin). False when the path is
// empty, names no file, names a folder, or the file cannot be removed. A link
// is removed itself, never what it points to.
bool DeleteLibraryFile(const QString &path);

// Makes files re-read its folder the way the lists always have: dir is
// pointed at via, then (after midway, when given, e.g. the refresh sound) at
// folder (dir's current folder when folder is empty); files follows dir
// through dir's change handler, which its window connects. When via cannot
// be shown, files is re-read directly, so the refresh still happens. The
// list ends with nothing selected. False when folder cannot be shown (dir
// and files then show what they showed before, or via).
bool RereadFileList(vex::DirListBox *dir, vex::FileListBox *files, const QString &via,
                    const QString &folder = {}, const std::function<void()> &midway = {});
