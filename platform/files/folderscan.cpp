/*
 * Reads a folder once and sorts its entries into matching files and real subfolders, so a tree
 * walk needs no second pass. Entries come straight from getdents64 in large blocks, and the type
 * in each record decides where it goes. Hidden names are kept, and the device is handed back so
 * that a caller can notice a change of volume.
 */
#include "platform/files/folderscan.h"

#include "platform/files/longpath.h"
#include "platform/files/wildcardmatcher.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

FolderEntry entryOf(const char *name, size_t length)
{
    FolderEntry entry;
    entry.raw = QByteArray(name, qsizetype(length));
    entry.name = QFile::decodeName(entry.raw);
    return entry;
}

// Closes the descriptor on every way out of scanFolder. It must not be copied, or the same
// descriptor would be closed twice.
struct Fd
{
    int fd;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

ScannedFolder scanFolder(const QByteArray &rawFolder, const WildcardMatcher &matcher, bool followLink)
{
    ScannedFolder out;
    const QByteArray folder = rawFolder.isEmpty() ? QByteArray(".") : rawFolder;
    // Without followLink, a folder that has been replaced by a link fails to open and is reported
    // through error.
    const Fd dir{openLongPath(folder, O_RDONLY | O_DIRECTORY | (followLink ? 0 : O_NOFOLLOW))};
    if (dir.fd < 0) {
        out.error = errno;
        return out;
    }
    struct stat own {};
    if (::fstat(dir.fd, &own) != 0) {
        out.error = errno;
        return out;
    }
    out.device = own.st_dev;

    // Large reads: a folder of a few hundred entries comes in one system call.
    alignas(8) char buffer[32 * 1024];
    for (;;) {
        const ssize_t got = ::getdents64(dir.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // What was read so far stays in the lists, unsorted, with ok still false.
            out.error = errno;
            return out;
        }
        if (got == 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
            // Records vary in length, so the step comes from the record itself. It is taken before
            // the first continue; otherwise a skipped entry would be read forever.
            at += entry->d_reclen;
            const char *name = entry->d_name;
            if (isDotOrDotDot(name))
                continue;
            const size_t length = std::strlen(name);
            unsigned char type = entry->d_type;
            if (type == DT_UNKNOWN) {
                struct stat lst {};
                if (::fstatat(dir.fd, name, &lst, AT_SYMLINK_NOFOLLOW) != 0)
                    continue; // gone since the reading began
                // DT_FIFO stands for every other kind here; the branches below drop it.
                type = S_ISREG(lst.st_mode) ? DT_REG : S_ISDIR(lst.st_mode) ? DT_DIR : S_ISLNK(lst.st_mode) ? DT_LNK : DT_FIFO;
            }
            if (type == DT_DIR) {
                // Subfolders are not held against the pattern: with "*.gif" a walk must still
                // enter "photos".
                out.subfolders.append(entryOf(name, length));
            } else if (type == DT_REG || type == DT_LNK) {
                // The name is tested first because it is cheap; links that do not match cost no
                // fstatat.
                if (!matcher.matchesRaw(name, length))
                    continue;
                if (type == DT_LNK) {
                    struct stat target {};
                    // A link to a folder fails this test and is not added to subfolders either, so
                    // a walk cannot run in circles through links.
                    if (::fstatat(dir.fd, name, &target, 0) != 0 || !S_ISREG(target.st_mode))
                        continue;
                }
                out.files.append(entryOf(name, length));
            }
        }
    }
    std::stable_sort(out.files.begin(), out.files.end(), folderEntryLess);
    std::stable_sort(out.subfolders.begin(), out.subfolders.end(), folderEntryLess);
    out.ok = true;
    return out;
}

} // namespace vex
