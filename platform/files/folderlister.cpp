/*
 * Reads one folder, without descending, into a sorted list of either its files or its subfolders.
 * The public listing functions all end in readFolder, which opens the folder once, settles the
 * kind of each entry, filters and sorts. The QString variants encode the folder name on the way in
 * and keep just the decoded names on the way out.
 */
#include "platform/files/folderlister.h"

#include "platform/files/wildcardmatcher.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

enum class Wanted { Files, Folders };

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Reads the folder once; the kind of each entry is decided through its link
// target, because a link to a file is a file for the user as well.
QList<FolderEntry> readFolder(const QByteArray &rawFolder, Wanted wanted,
                              const WildcardMatcher *matcher, ListOptions options, bool *ok)
{
    QList<FolderEntry> out;
    bool good = true;
    // An empty folder name means the working folder here, while isReadableFolder answers false for
    // it.
    const QByteArray folder = rawFolder.isEmpty() ? QByteArray(".") : rawFolder;
    // Opened by descriptor so that the fstatat calls below look names up relative to this very
    // folder, even if it is renamed meanwhile. After a successful fdopendir the descriptor belongs
    // to dir and closedir releases it; when fdopendir fails it must be closed separately.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        if (ok)
            *ok = false;
        return out;
    }
    struct stat own {};
    const bool haveOwn = ::fstat(fd, &own) == 0;
    for (;;) {
        // readdir returns null both at the end and on an error, and errno alone tells them apart.
        // It is cleared on every round because the fstatat calls may have left a value behind.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                good = false;
            break;
        }
        const char *cname = entry->d_name;
        if (isDotOrDotDot(cname))
            continue;
        if (cname[0] == '.' && !(options & ListOption::Hidden))
            continue;

        bool isLink = entry->d_type == DT_LNK;
        bool isDir = entry->d_type == DT_DIR;
        bool isRegular = entry->d_type == DT_REG;
        dev_t device = haveOwn ? own.st_dev : 0;
        // The type given by readdir spares a system call for plain entries. A closer look is
        // needed for an unknown type, for a link, whose target decides, and for a folder when its
        // volume matters: a mount point appears as an ordinary folder until its st_dev is read.
        if (entry->d_type == DT_UNKNOWN || isLink || (wanted == Wanted::Folders && isDir && (options & ListOption::SameDevice))) {
            struct stat st {};
            if (entry->d_type == DT_UNKNOWN) {
                struct stat lst {};
                // The second fstatat follows links and would hide that the entry is one, so this
                // is asked first; NoFolderLinks depends on it.
                if (::fstatat(fd, cname, &lst, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                isLink = S_ISLNK(lst.st_mode);
            }
            if (::fstatat(fd, cname, &st, 0) != 0)
                continue; // dangling link, or gone since the listing began
            isDir = S_ISDIR(st.st_mode);
            isRegular = S_ISREG(st.st_mode);
            device = st.st_dev;
        }

        if (wanted == Wanted::Files) {
            if (!isRegular)
                continue;
        } else {
            if (!isDir)
                continue;
            if (isLink && (options & ListOption::NoFolderLinks))
                continue;
            // If the folder's own volume could not be read there is nothing to compare with, and
            // the folder is kept.
            if ((options & ListOption::SameDevice) && haveOwn && device != own.st_dev)
                continue;
        }

        FolderEntry item;
        item.raw = QByteArray(cname);
        item.name = QFile::decodeName(item.raw);
        // Subfolder listings pass no matcher, so every name gets through.
        if (matcher && !matcher->matches(item.name))
            continue;
        out.append(std::move(item));
    }
    ::closedir(dir);
    // Runs after a failed reading as well, so a partial result is in order too.
    std::stable_sort(out.begin(), out.end(), folderEntryLess);
    if (ok)
        *ok = good;
    return out;
}

QStringList namesOf(const QList<FolderEntry> &entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const FolderEntry &e : entries)
        names << e.name;
    return names;
}

} // namespace

bool folderEntryLess(const FolderEntry &a, const FolderEntry &b)
{
    const int c = a.name.compare(b.name, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    // "a.txt" and "A.txt" compare equal above; by bytes "A.txt" comes first. Without this, their
    // order would follow the order on disk.
    return a.raw < b.raw;
}

QList<FolderEntry> listFolderEntries(const QByteArray &rawFolder, const WildcardMatcher &matcher,
                                     ListOptions options, bool *ok)
{
    return readFolder(rawFolder, Wanted::Files, &matcher, options, ok);
}

QStringList listFolder(const QString &folder, const QString &pattern, ListOptions options, bool *ok)
{
    // The raw bytes are dropped here. A caller that must reopen a file whose name is not valid
    // UTF-8 needs listFolderEntries.
    return namesOf(listFolderEntries(QFile::encodeName(folder), WildcardMatcher(pattern), options, ok));
}

QList<FolderEntry> listSubfolderEntries(const QByteArray &rawFolder, ListOptions options, bool *ok)
{
    return readFolder(rawFolder, Wanted::Folders, nullptr, options, ok);
}

QStringList listSubfolders(const QString &folder, ListOptions options, bool *ok)
{
    return namesOf(listSubfolderEntries(QFile::encodeName(folder), options, ok));
}

bool isReadableFolder(const QByteArray &rawFolder)
{
    if (rawFolder.isEmpty())
        return false;
    // Really opening the folder tests existence, kind and read permission in one step.
    DIR *dir = ::opendir(rawFolder.constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

QByteArray joinRawPath(const QByteArray &rawFolder, const QByteArray &rawName)
{
    if (rawFolder.isEmpty())
        return rawName;
    if (rawFolder.endsWith('/'))
        return rawFolder + rawName;
    return rawFolder + '/' + rawName;
}

} // namespace vex
