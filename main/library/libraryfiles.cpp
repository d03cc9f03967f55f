/*
 * Does the disk work for library files: joining paths, renaming without overwriting, deleting, and
 * refreshing a folder list together with its file list. RenameLibraryFile checks the name and both
 * ends first, then calls RenameWithoutReplacing and turns its errno into a RenameResult. The early
 * checks give clear answers, but the disk can change after them, so the errno is still sorted case
 * by case. Outcomes go back as return values, and no message box is opened here.
 */
#include "main/library/libraryfiles.h"

#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString InvalidFileNameMessage()
{
    return QStringLiteral("文件名称为空或不合法！（文件名中不能有“\\ / : ? “ < > |）");
}

QString LibraryCountText(int count)
{
    return QStringLiteral("      本类共收藏了") + QString::number(count) + QStringLiteral("个特效！");
}

QString JoinLibraryPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

namespace {

// stat follows links, so a link to a regular file passes and a dangling one does not.
bool isRegularFile(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// lstat looks at the link itself, so even a dangling link counts as a taken name.
bool exists(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

} // namespace

int RenameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These codes can mean that the call or its no-replace flag is unsupported, so another way is
    // tried; other errors, such as EEXIST, are final.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) == 0)
            return 0;
        // Saved before the cleanup unlink, which may overwrite errno. That cleanup takes the new
        // link away again, so the file keeps just its old name.
        const int e = errno;
        ::unlink(to.constData());
        return e;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
        return errno;
    // A file system with neither (some network and FAT volumes): test, then
    // rename; the window for a race is as small as it gets there.
    if (exists(to))
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

RenameResult RenameLibraryFile(const QString &oldPath, const QString &folder, const QString &newName)
{
    if (!IsListedFileName(newName))
        return RenameResult::InvalidName;
    const QByteArray from = QFile::encodeName(oldPath);
    if (oldPath.isEmpty() || !isRegularFile(from))
        return RenameResult::SourceMissing;
    const QByteArray to = QFile::encodeName(JoinLibraryPath(folder, newName));
    if (exists(to))
        return RenameResult::NameTaken;
    switch (RenameWithoutReplacing(from, to)) {
    case 0:
        return RenameResult::Renamed;
    case EEXIST:
    case ENOTEMPTY:
        return RenameResult::NameTaken;
    case ENOENT:
        // ENOENT fits a vanished source as well as a missing target folder; a second look at the
        // source tells them apart.
        return isRegularFile(from) ? RenameResult::Failed : RenameResult::SourceMissing;
    default:
        return RenameResult::Failed;
    }
}

bool DeleteLibraryFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray raw = QFile::encodeName(path);
    struct stat st;
    if (::lstat(raw.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(raw.constData()) == 0;
}

bool RereadFileList(vex::DirListBox *dir, vex::FileListBox *files, const QString &via,
                    const QString &folder, const std::function<void()> &midway)
{
    // Read before dir moves to via, after which Path() may no longer name the starting folder.
    const QString target = folder.isEmpty() ? dir->Path() : folder;
    dir->setPath(via);
    if (midway)
        midway();
    int changes = 0;
    // Connected after the step to via, so only changes on the way back count. The lambda refers to
    // a local variable and must be disconnected before the function returns.
    const QMetaObject::Connection counting =
        QObject::connect(dir, &vex::DirListBox::Change, dir, [&changes] { ++changes; });
    const bool shown = dir->setPath(target);
    QObject::disconnect(counting);
    if (!shown)
        return false;
    // No change on the way back (via could not be shown, or is the folder
    // itself), or a list that does not follow its folder list: read directly.
    if (changes == 0 || files->Path() != dir->Path())
        return files->setPath(dir->Path());
    return true;
}
